// Undo and redo of every kind of change put the design back exactly as it was saved.
#include "surface_fixture.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

#include "app/surface/component_icon.h"
#include "app/surface/tab_order_dialog.h"
#include "app/views/component_view.h"
#include "model/data_controls.h"
#include "model/font_component.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

using Change = std::function<void(SurfaceFixture &)>;
// Registers the row type so QTest::addColumn and QFETCH can carry it. Each row holds a lambda that
// is run on a fresh fixture after build().
Q_DECLARE_METATYPE(Change)
using Selecting = std::function<QStringList(SurfaceFixture &)>;
// Registered for the same reason as Change. The lambda returns the names to select, in the order
// the selection is expected to come back after undo.
Q_DECLARE_METATYPE(Selecting)

namespace {

// A design with a font used by the root and a label, a panel with a button on it, and a folder.
void build(SurfaceFixture &f)
{
    // The rows below find these components by the names oFont1, oPanel1, oBtn1, oSay1 and oFld1,
    // so each class is placed once here.
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {360, 260}));
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {8, 8}));
    f.placeOn(QStringLiteral("TTButton"), panel, {16, 16});
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {216, 16}));
    label->setOFont(font);
    // The "align to grid" row needs this to change the text form. The drag test's expected 264,48
    // is worked out from 219,13.
    label->setBounds(219, 13, label->width(), label->height()); // off the grid, as a file may leave it
    static_cast<Control *>(f.root())->setOFont(font);
    f.place(QStringLiteral("TTFolder"), {216, 120});
    // The label is selected last, so rows that act on the selection without choosing one act on
    // it: keyboard sizing, paste, cut and align to grid.
    f.surface->select(label);
}

void selectNamed(SurfaceFixture &f, const QStringList &names)
{
    // Cleared first so the selection holds exactly `names`, added in the given order, which
    // deleteManyRestoresExactly compares after undo.
    f.surface->clearSelection();
    for (const QString &name : names)
        f.surface->addToSelection(f.root()->findComponent(name));
}

// Answers the modal dialog the next command opens: `choose` sets it up, then OK.
void answerDialog(const std::function<void(QDialog *)> &choose)
{
    // The command's dialog runs modally and blocks the caller. The answer is therefore queued with
    // a zero timer before the command is called, and it runs once the dialog's own event loop
    // starts.
    QTimer::singleShot(0, [choose] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        choose(dialog);
        // Accepting with OK is what makes the command apply its change, so the row's change lands
        // as one step.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// The caption must match the radio button's text exactly, including the & mnemonic marker. If no
// button matches, the test fails.
void clickChoice(QDialog *dialog, const QString &caption)
{
    for (QRadioButton *button : dialog->findChildren<QRadioButton *>())
        if (button->text() == caption) {
            button->click();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no choice ") + caption));
}

} // namespace

class TestSurfaceUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undoRedoRestoreExactly_data();
    void undoRedoRestoreExactly();
    void undoLeavesTheWindowWhereItIs();
    void nudgesMerge();
    void undoSetsModified();
    void undoKeepsTreeNodesAsHeld();
    void dragLandsOnceOnTheDrop();
    void deleteManyRestoresExactly_data();
    void deleteManyRestoresExactly();
};

// Each row is one kind of change to build()'s design. The test requires that it alters the text
// form and pushes exactly one undo step.
void TestSurfaceUndo::undoRedoRestoreExactly_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("place") << Change([](SurfaceFixture &f) { f.place(QStringLiteral("TTGet"), {16, 200}); });
    QTest::newRow("delete a font") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oFont1"));
        f.surface->deleteSelection();
    });
    QTest::newRow("delete a panel") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oPanel1"));
        f.surface->deleteSelection();
    });
    // The label is pressed at its centre and dropped 17,9 further on. Only the release writes a
    // step.
    QTest::newRow("move with the mouse") << Change([](SurfaceFixture &f) {
        const QPoint start = f.centre(f.root()->findComponent(u"oSay1"));
        QTest::mousePress(f.window, Qt::LeftButton, {}, start);
        QTest::mouseMove(f.window, start + QPoint(17, 9));
        QTest::mouseRelease(f.window, Qt::LeftButton, {}, start + QPoint(17, 9));
    });
    // Shift+Right sizes the label that build() left selected.
    QTest::newRow("size with the keys")
        << Change([](SurfaceFixture &f) { QTest::keyClick(f.window, Qt::Key_Right, Qt::ShiftModifier); });
    // Copy and paste together must add a single step, so copying alone writes none.
    QTest::newRow("paste") << Change([](SurfaceFixture &f) {
        f.surface->copy();
        f.surface->paste();
    });
    QTest::newRow("bring to front") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oPanel1"));
        f.surface->bringSelectionToFront();
    });
    QTest::newRow("new page") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oFld1"));
        f.surface->newPage();
    });
    QTest::newRow("property") << Change([](SurfaceFixture &f) {
        f.surface->editor().setProperty({f.root()->findComponent(u"oSay1")}, "cMsg", QStringLiteral("Hello"));
    });
    QTest::newRow("reference property") << Change([](SurfaceFixture &f) {
        // Clearing the label's font link must be undone back to a reference to oFont1, not just to
        // a value.
        f.surface->editor().setProperty({f.root()->findComponent(u"oSay1")}, "oFont", QVariant::fromValue<TToFont *>(nullptr));
    });
    QTest::newRow("rename")
        << Change([](SurfaceFixture &f) { f.surface->editor().setProperty({f.root()->findComponent(u"oSay1")}, "Name", QStringLiteral("oTitle")); });
    // Cuts the label that build() left selected.
    QTest::newRow("cut") << Change([](SurfaceFixture &f) { f.surface->cut(); });
    QTest::newRow("send to back") << Change([](SurfaceFixture &f) {
        selectNamed(f, {QStringLiteral("oFld1")});
        f.surface->sendSelectionToBack();
    });
    QTest::newRow("tab order") << Change([](SurfaceFixture &f) {
        answerDialog([](QDialog *dialog) {
            // Row 1 is made current and moved up, so it swaps places with the first entry in the
            // tab order.
            static_cast<TabOrderDialog *>(dialog)->list()->setCurrentRow(1);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("moveUp")), Qt::LeftButton);
        });
        f.surface->showTabOrderDialog();
    });
    QTest::newRow("Align dialog") << Change([](SurfaceFixture &f) {
        selectNamed(f, {QStringLiteral("oPanel1"), QStringLiteral("oSay1")});
        // Two controls are selected and lined up by their tops, so at least the label, at top 13,
        // moves.
        answerDialog([](QDialog *dialog) { clickChoice(dialog, QStringLiteral("&Tops")); });
        f.surface->showAlignmentDialog();
    });
    QTest::newRow("Size dialog") << Change([](SurfaceFixture &f) {
        selectNamed(f, {QStringLiteral("oPanel1"), QStringLiteral("oSay1")});
        answerDialog([](QDialog *dialog) { clickChoice(dialog, QStringLiteral("&Grow to largest")); });
        f.surface->showSizeDialog();
    });
    // The label stands at 219,13, off the grid, so this changes its bounds.
    QTest::newRow("align to grid") << Change([](SurfaceFixture &f) { f.surface->alignSelectionToGrid(); });
}

void TestSurfaceUndo::undoRedoRestoreExactly()
{
    QFETCH(Change, change);
    SurfaceFixture f;
    build(f);
    // The text form is the saved design, so comparing it shows the design is back exactly as it
    // was.
    const QString before = f.text();
    // Counted before the change, so the check below proves the change pushed one step and not
    // several.
    const int steps = f.surface->undoStack()->count();
    change(f);
    const QString after = f.text();
    // Without a real change, the undo and redo comparisons would pass trivially.
    QVERIFY(after != before);
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    // Undo and redo go through the window's key shortcuts rather than through the stack, so the
    // shortcuts are tested too.
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text(), before);
    QTest::keyClick(f.window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.text(), after);
    // Undone a second time after a redo, to show the step survives a full round trip.
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text(), before);
    // Ctrl+Shift+Z is checked as a second redo shortcut next to Ctrl+Y.
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.text(), after);
}

// Moving or sizing the design window is no step: undoing the steps around it leaves it there.
void TestSurfaceUndo::undoLeavesTheWindowWhereItIs()
{
    SurfaceFixture f;
    // Placing the label is the only step. The window is moved and sized after it.
    f.place(QStringLiteral("TTSay"), {16, 16});
    f.window->move(f.window->pos() + QPoint(40, 30));
    f.window->resize(f.window->size() + QSize(64, 48));
    const QRect moved(f.window->pos(), f.window->size());
    QCOMPARE(bounds(f.root()), moved); // the design follows its window
    // Undo removes the label, but must not put the window back to where it stood when the label
    // was placed.
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!f.root()->findComponent(u"oSay1"));
    QCOMPARE(QRect(f.window->pos(), f.window->size()), moved);
    QCOMPARE(bounds(f.root()), moved);
    QTest::keyClick(f.window, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(f.root()->findComponent(u"oSay1"));
    QCOMPARE(QRect(f.window->pos(), f.window->size()), moved);
    QCOMPARE(bounds(f.root()), moved);
}

void TestSurfaceUndo::nudgesMerge()
{
    // Nudging with Ctrl+arrow moves the selected label one unit per key.
    SurfaceFixture f;
    build(f);
    auto *label = f.control(QStringLiteral("oSay1"));
    const QRect start = bounds(label);
    const int steps = f.surface->undoStack()->count();
    // Three presses move the label three units to the right, yet they must merge into a single
    // step.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(label->left(), start.left() + 3);
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    // One undo takes all three nudges back.
    f.surface->undoStack()->undo();
    QCOMPARE(bounds(label), start);
}

void TestSurfaceUndo::undoSetsModified()
{
    SurfaceFixture f;
    build(f);
    // Cleared first, so only the undo can set the flag again.
    f.surface->setModified(false);
    f.surface->undoStack()->undo();
    QVERIFY(f.surface->isModified());
    // Turning design mode on clears the modified flag, as this check expects.
    f.surface->setDesignMode(true);
    QVERIFY(!f.surface->isModified());
}

// Undo rebuilds the design from its text form, which keeps no expanded flag and no tree text
// longer than 255 characters: neither may get lost on the way.
void TestSurfaceUndo::undoKeepsTreeNodesAsHeld()
{
    SurfaceFixture f;
    build(f);
    auto *tree = qobject_cast<TTDbTree *>(f.place(QStringLiteral("TTDbTree"), {8, 200}));
    QVERIFY(tree);
    // One expanded root node with a child whose text is 300 characters, beyond the 255 the text
    // form keeps. The child is not expanded.
    const QList<TreeNode> nodes{{QStringLiteral("Raiz"), true, {{QString(300, 'x'), false, {}, 1, 2, -1, -1}}}};
    tree->setNodes(nodes);
    const QString name = tree->name(); // undo rebuilds the tree: a new object
    // Deleting and restoring an unrelated panel is enough to make undo rebuild the whole design,
    // tree included.
    f.surface->select(f.root()->findComponent(u"oPanel1"));
    f.surface->deleteSelection();
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    auto *restored = qobject_cast<TTDbTree *>(f.root()->findComponent(name));
    QVERIFY(restored);
    // The whole node list is compared, so both the expanded flag and the full long text must
    // survive.
    QVERIFY(restored->nodes() == nodes);
}

// While a selection is dragged only its picture moves; the drop writes the new places as one
// step, and every view stands where its control now is, shown again.
void TestSurfaceUndo::dragLandsOnceOnTheDrop()
{
    SurfaceFixture f;
    build(f);
    // Three things are dragged together: a parent-drawn label, a panel carrying a button, and the
    // font's icon.
    selectNamed(f, {QStringLiteral("oSay1"), QStringLiteral("oPanel1"), QStringLiteral("oFont1")});
    const QString before = f.text();
    const int steps = f.surface->undoStack()->count();
    const QPoint start = f.centre(f.root()->findComponent(u"oSay1"));
    QTest::mousePress(f.window, Qt::LeftButton, {}, start);
    // The text form must not change during the moves, since only the dragged picture may follow
    // the mouse.
    for (const QPoint by : {QPoint(9, 3), QPoint(25, 17), QPoint(41, 33)}) {
        QTest::mouseMove(f.window, start + by);
        QCOMPARE(f.text(), before);
    }
    // The release at the last offset is the drop, which writes every new place at once.
    QTest::mouseRelease(f.window, Qt::LeftButton, {}, start + QPoint(41, 33));
    const QString after = f.text();
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    auto *label = f.control(QStringLiteral("oSay1"));
    QCOMPARE(QPoint(label->left(), label->top()), QPoint(264, 48)); // 219 + 41 and 13 + 33 land on the grid
    // oBtn1 is not selected, but it rides on the moved panel, so its view must be back and in
    // place as well.
    for (const QString &name : {QStringLiteral("oSay1"), QStringLiteral("oPanel1"), QStringLiteral("oBtn1")}) {
        Control *control = f.control(name);
        QVERIFY2(f.window->viewOf(control)->isVisible(), qPrintable(name));
        QCOMPARE(f.window->viewOf(control)->geometry(), bounds(control));
    }
    // The font has an icon rather than a control view, and it too must be shown again after the
    // drop.
    QVERIFY(f.window->iconOf(f.root()->findComponent(u"oFont1"))->isVisible());
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), after);
}

void TestSurfaceUndo::deleteManyRestoresExactly_data()
{
    QTest::addColumn<Selecting>("selecting");
    // Inclusive range. For example, labels(5, 40, 3) gives oSay5, oSay8 and so on up to oSay38: 12
    // names.
    const auto labels = [](int from, int to, int stride) {
        QStringList names;
        for (int i = from; i <= to; i += stride)
            names.append(QStringLiteral("oSay%1").arg(i));
        return names;
    };
    QTest::newRow("every other label between the others") << Selecting([=](SurfaceFixture &) {
        // oSay2 to oSay200 in steps of two: 100 names, interleaved with the labels that stay.
        return labels(2, 200, 2);
    });
    QTest::newRow("labels on the panel and beside it") << Selecting([=](SurfaceFixture &) {
        // Labels 5 to 38 lie on the panel (labels up to 40 are created there), and labels 100 to
        // 160 lie on the window.
        return labels(5, 40, 3) + labels(100, 160, 4);
    });
    QTest::newRow("the font the labels use, with some of them") << Selecting([=](SurfaceFixture &) {
        // Every third label uses the font, so deleting it changes the links held by labels that
        // are neither selected nor deleted.
        return QStringList{QStringLiteral("oFont1")} + labels(60, 200, 7);
    });
    QTest::newRow("the panel with its labels and tree, and labels it covers") << Selecting([=](SurfaceFixture &) {
        // Labels 3 to 9 are on the panel and go with it anyway. Labels 150 to 200 sit under the
        // panel, which is brought to the front.
        return QStringList{QStringLiteral("oPanel1")} + labels(3, 9, 1) + labels(150, 200, 1);
    });
}

// Deleting a hundred controls spread through a large design, then undoing it, gives back the
// design's text form exactly, with the same selection.
void TestSurfaceUndo::deleteManyRestoresExactly()
{
    QFETCH(Selecting, selecting);
    SurfaceFixture f;
    // The design is enlarged to 800 by 600 so that all 200 labels and the font icon fit inside it.
    f.root()->setBounds(10, 10, 800, 600);
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {760, 560}));
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {8, 8}));
    panel->setBounds(8, 8, 400, 300);
    // The tree holds the same long, expanded node data as in undoKeepsTreeNodesAsHeld, to be
    // restored after a delete.
    auto *tree = qobject_cast<TTDbTree *>(f.placeOn(QStringLiteral("TTDbTree"), panel, {200, 200}));
    tree->setNodes({{QStringLiteral("Raiz"), true, {{QString(300, 'x'), false, {}, 1, 2, -1, -1}}}});
    // The class is looked up once. The labels are then created through createComponent and named
    // with assignComponentName, not through f.place.
    const ComponentClass &say = *f.session.classes().find(u"TTSay");
    for (int i = 1; i <= 200; ++i) {
        // Labels 1 to 40 go on the panel, the rest on the window.
        Control *parent = i <= 40 ? panel : f.root();
        auto *label = qobject_cast<Control *>(createComponent(f.root(), say, parent, nullptr));
        f.root()->assignComponentName(label, label->preName());
        // Column i % 20, row i / 20, each label 60 wide on a 20-unit pitch, so neighbours overlap.
        // For example, label 45 stands at 108,40.
        label->setBounds(8 + (i % 20) * 20, 8 + (i / 20) * 16, 60, 13);
        // Every third label links to the font: oSay3, oSay6 and so on.
        if (i % 3 == 0)
            label->setOFont(font);
    }
    // The panel, at 8,8 and 400 by 300, is raised above the window's labels. Labels 150 to 200
    // stand at x up to 388 and y from 120 to 168, so it covers them.
    panel->bringToFront();
    const QStringList names = selecting(f);
    selectNamed(f, names);
    const QString before = f.text();
    const int steps = f.surface->undoStack()->count();
    f.surface->deleteSelection();
    const QString after = f.text();
    QVERIFY(after != before);
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
    // The restored selection must name the same components in the same order as they were
    // selected.
    QStringList selected;
    for (Component *c : f.surface->selection())
        selected.append(c->name());
    QCOMPARE(selected, names);
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), after);
    // A second undo after the redo checks that redoing the delete did not spoil its undo.
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
}

QTEST_MAIN(TestSurfaceUndo)
#include "tst_surface_undo.moc"
