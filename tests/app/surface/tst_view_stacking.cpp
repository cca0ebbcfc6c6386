// The order of the views in their container's area: controls drawn by their parent below the
// windowed ones, each group in stacking order, the icons and the grab handles above them all.
#include <QtTest>

#include "app/surface/component_icon.h"
#include "app/views/component_view.h"
#include "surface_fixture.h"

using namespace dd;
using namespace dd::gui;
using dd::gui::test::SurfaceFixture;

namespace {

// What a row does to one placed component before the order is read. None keeps the order of
// creation.
enum class Change { None, BringToFront, SendToBack, MoveToRoot };

// The components shown in `area`, bottom-most first; the grab handles as null.
QList<const Component *> shownOrder(QWidget *area)
{
    // For widgets, children() lists siblings bottom-most first, and raising or lowering one moves
    // it in that list. Children of any other kind are skipped.
    QList<const Component *> order;
    for (QObject *child : area->children()) {
        if (auto *view = qobject_cast<ComponentView *>(child))
            order.append(view->control());
        else if (auto *icon = qobject_cast<ComponentIcon *>(child))
            order.append(icon->component());
        else if (qobject_cast<SelectionOverlay *>(child))
            order.append(nullptr);
    }
    return order;
}

} // namespace

class TestViewStacking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderInTheWindow_data();
    void orderInTheWindow();
    void orderOnAPanel();
};

void TestViewStacking::orderInTheWindow_data()
{
    // The classes placed on the window, in order. Then the index of the one to change, and the
    // expected placed indices, bottom-most first.
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QList<int>>("expected");
    const QString say = QStringLiteral("TTSay");
    const QString button = QStringLiteral("TTButton");
    const QString font = QStringLiteral("TToFont");
    // Labels are drawn by their parent, so both sit below both buttons, each group keeping
    // creation order: 0, 2, 1, 3.
    QTest::newRow("labels below buttons") << QStringList{say, button, say, button} << Change::None << -1
                                          << QList<int>{0, 2, 1, 3};
    // The font, index 1, has an icon and sits above every control, whatever its place in creation
    // order.
    QTest::newRow("icons above controls") << QStringList{say, font, button, say} << Change::None << -1
                                          << QList<int>{0, 3, 2, 1};
    // Label 0 is raised above label 1, but stays within the parent-drawn group, below the button.
    QTest::newRow("label brought to front") << QStringList{say, say, button, font} << Change::BringToFront << 0
                                            << QList<int>{1, 0, 2, 3};
    // Button 0 is raised above button 2 but stays above the label group; the font icon is still on
    // top.
    QTest::newRow("button brought to front") << QStringList{button, say, button, font} << Change::BringToFront << 0
                                             << QList<int>{1, 2, 0, 3};
    // Button 1 goes below button 0, but the label stays below both, since sending to back only
    // reorders within its group.
    QTest::newRow("button sent to back") << QStringList{button, button, say} << Change::SendToBack << 1
                                         << QList<int>{2, 1, 0};
}

void TestViewStacking::orderInTheWindow()
{
    QFETCH(QStringList, classes);
    QFETCH(Change, change);
    QFETCH(int, changed);
    QFETCH(QList<int>, expected);
    SurfaceFixture f;
    QList<Component *> placed;
    for (const QString &name : classes)
        placed.append(createComponent(f.root(), *f.session.classes().find(name), f.root(), nullptr));
    if (change == Change::BringToFront)
        qobject_cast<Control *>(placed.at(changed))->bringToFront();
    else if (change == Change::SendToBack)
        qobject_cast<Control *>(placed.at(changed))->sendToBack();

    QList<const Component *> wanted;
    for (int index : expected)
        wanted.append(placed.at(index));
    // The grab handles come last, above every view and icon.
    wanted.append(nullptr);
    QCOMPARE(shownOrder(f.window), wanted);
}

// Controls read onto a panel, and one of them moved from there onto the window, which already
// shows a button and an icon.
void TestViewStacking::orderOnAPanel()
{
    SurfaceFixture f;
    const auto place = [&f](const char *name, Control *parent) {
        return createComponent(f.root(), *f.session.classes().find(QString::fromLatin1(name)), parent, nullptr);
    };
    auto *panel = qobject_cast<Control *>(place("TTPanel", f.root()));
    const Component *button = place("TTButton", panel);
    auto *label = qobject_cast<Control *>(place("TTSay", panel));
    const Component *other = place("TTSay", panel);
    const Component *font = place("TToFont", f.root());
    // The panel's own area holds only its children, and has no grab handles. The two labels sit
    // below the button, in creation order.
    QCOMPARE(shownOrder(f.window->clientArea(panel)), (QList<const Component *>{label, other, button}));

    // Moving the label to the window takes its view out of the panel's area and into the window's.
    label->setParentControl(f.root());
    QCOMPARE(shownOrder(f.window->clientArea(panel)), (QList<const Component *>{other, button}));
    // There the moved label joins the parent-drawn group, below the panel; the font icon and then
    // the grab handles stay above.
    QCOMPARE(shownOrder(f.window), (QList<const Component *>{label, panel, font, nullptr}));
}

QTEST_MAIN(TestViewStacking)
#include "tst_view_stacking.moc"
