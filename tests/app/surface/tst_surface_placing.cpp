// Placing from the palette with the mouse: parent, name, grid, font, refusals, icons.
#include "surface_fixture.h"

#include "model/containers.h"
#include "model/font_component.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

// Each test builds its own SurfaceFixture, so names and counters start afresh in every test.
class TestSurfacePlacing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labelOnPanelSnapsAndIsNamed();
    void sharedPrefixCountsOn();
    void fontComesFromParent_data();
    void fontComesFromParent();
    void enchoiceBarGoesOnTheRoot();
    void secondEnchoiceIsRefused();
    void nonVisualGetsAnIcon();
    void placingEndsOnRelease();
};

void TestSurfacePlacing::labelOnPanelSnapsAndIsNamed()
{
    SurfaceFixture f;
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {16, 16}));
    QVERIFY(panel);
    panel->setBounds(16, 16, 200, 120);
    // The spy is created before placing so it counts just the placingFinished of this placement.
    QSignalSpy finished(f.surface.get(), &DesignSurface::placingFinished);
    auto *label = qobject_cast<Control *>(f.placeOn(QStringLiteral("TTSay"), panel, {40, 20}));
    QVERIFY(label);
    QCOMPARE(label->name(), QStringLiteral("oSay1"));
    QCOMPARE(label->caption(), QStringLiteral("oSay1"));
    QCOMPARE(label->parentControl(), panel);
    // Placed at (40, 20) inside the panel, the label lands on (40, 24): 20 snaps to the nearest
    // multiple of 8, and 40 already is one.
    QCOMPARE(QPoint(label->left(), label->top()), QPoint(40, 24));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.surface->selection(), QList<Component *>{label});
    QCOMPARE(f.inspector.objects, QList<Component *>{label});
    // Placing marks the design modified.
    QVERIFY(f.surface->isModified());
    // The view lies inside the panel's view where the model says.
    QCOMPARE(f.window->rectInWindow(label).topLeft(), f.windowPoint(panel, {40, 24}));
}

void TestSurfacePlacing::sharedPrefixCountsOn()
{
    SurfaceFixture f;
    // TTComboBox and TTCheckBox share the prefix oCBox, so the check box takes the next number, 2,
    // not 1.
    QCOMPARE(f.place(QStringLiteral("TTComboBox"), {8, 8})->name(), QStringLiteral("oCBox1"));
    Component *check = f.place(QStringLiteral("TTCheckBox"), {8, 100});
    QCOMPARE(check->name(), QStringLiteral("oCBox2"));
    // A button's and a get's text starts empty.
    QCOMPARE(qobject_cast<Control *>(f.place(QStringLiteral("TTGet"), {8, 200}))->caption(), QString());
    QCOMPARE(qobject_cast<Control *>(f.place(QStringLiteral("TTSButton"), {200, 200}))->caption(), QString());
}

void TestSurfacePlacing::fontComesFromParent_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<bool>("inherits");
    QTest::newRow("group publishes oFont") << QStringLiteral("TTGroup") << true;
    QTest::newRow("panel does not") << QStringLiteral("TTPanel") << false;
}

void TestSurfacePlacing::fontComesFromParent()
{
    QFETCH(QString, container);
    QFETCH(bool, inherits);
    SurfaceFixture f;
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {300, 250}));
    auto *box = qobject_cast<Control *>(f.place(container, {16, 16}));
    box->setBounds(16, 16, 200, 150);
    // Only a container that publishes oFont is given the font, and the new label inherits oFont
    // only from such a parent; otherwise it stays null.
    if (box->publishes("oFont"))
        box->setOFont(font);
    auto *label = qobject_cast<Control *>(f.placeOn(QStringLiteral("TTSay"), box, {40, 40}));
    QCOMPARE(label->parentControl(), box);
    QCOMPARE(label->oFont(), inherits ? font : nullptr);
}

void TestSurfacePlacing::enchoiceBarGoesOnTheRoot()
{
    SurfaceFixture f;
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {16, 16}));
    panel->setBounds(16, 16, 200, 120);
    // Although dropped onto the panel, the bar is expected to end up with the root as its parent.
    auto *bar = qobject_cast<Control *>(f.placeOn(QStringLiteral("TTEnchoiceBar"), panel, {40, 40}));
    QVERIFY(bar);
    QCOMPARE(bar->parentControl(), f.root());
}

void TestSurfacePlacing::secondEnchoiceIsRefused()
{
    SurfaceFixture f;
    QVERIFY(f.place(QStringLiteral("TTEnchoice"), {16, 16}));
    const QString before = f.text();
    QSignalSpy finished(f.surface.get(), &DesignSurface::placingFinished);
    // A design accepts one TTEnchoice; the second placing returns null yet still ends placing
    // mode.
    QVERIFY(!f.place(QStringLiteral("TTEnchoice"), {300, 200}));
    QCOMPARE(finished.count(), 1); // the palette goes back to its arrows
    QCOMPARE(f.text(), before);
    // There is one undo step, because only the first placing was recorded.
    QCOMPARE(f.surface->undoStack()->count(), 1);
}

void TestSurfacePlacing::nonVisualGetsAnIcon()
{
    SurfaceFixture f;
    Component *vars = f.place(QStringLiteral("TTVars"), {61, 45});
    QVERIFY(vars);
    // The icon snaps from (61, 45) to (64, 48) and takes a 28 x 28 rect in the window.
    QCOMPARE(QPoint(vars->iconLeft(), vars->iconTop()), QPoint(64, 48));
    QCOMPARE(f.window->rectInWindow(vars), QRect(64, 48, 28, 28));
    QCOMPARE(f.window->componentAt({70, 50}), vars);
    QCOMPARE(f.window->hintAt({70, 50}), QStringLiteral("oVars1: TTVars"));
    QCOMPARE(f.surface->selection(), QList<Component *>{vars});
    // Design mode off hides the icon.
    f.surface->setDesignMode(false);
    // With design mode off, hit-testing where the icon was finds nothing.
    QCOMPARE(f.window->componentAt({70, 50}), nullptr);
}

void TestSurfacePlacing::placingEndsOnRelease()
{
    SurfaceFixture f;
    // Arms placing mode with TTSay without going through the palette.
    f.surface->setPendingClass(f.session.classes().find(QStringLiteral("TTSay")));
    // A right click while placing creates nothing and ends placing mode.
    QTest::mouseClick(f.window, Qt::RightButton, {}, {50, 50});
    // Placing already ended with the right click, so this left click must not create a label, and
    // the root is expected to keep a single component.
    QTest::mouseClick(f.window, Qt::LeftButton, {}, {50, 50});
    QCOMPARE(f.root()->components().size(), 1);
}

QTEST_MAIN(TestSurfacePlacing)
#include "tst_surface_placing.moc"
