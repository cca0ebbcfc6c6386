// The editing commands on the selection: clipboard, delete, stacking, new page, tab order.
#include "surface_fixture.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include "app/surface/tab_order_dialog.h"
#include "designfile/design_writer.h"
#include "designfile/stream_text.h"
#include "gen_advpl/advpl_program.h"
#include "gen_oohg/oohg_program.h"
#include "model/containers.h"
#include "model/font_component.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

// Each test builds its own SurfaceFixture, so no design, selection or undo history carries from
// one test to the next; only the system clipboard is shared, which is why some tests clear it
// first.
class TestSurfaceEditing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyThenPasteOffsetsAndRenames();
    void pasteOntoAnotherContainerKeepsPosition();
    void pasteOfForeignTextDoesNothing();
    void pasteOffsetsEachBlockByItsOwnOrigin();
    void pastedControlsComeLastInTabOrder();
    void pasteLandsInsideTheContainer_data();
    void pasteLandsInsideTheContainer();
    void pastedGroupKeepsItsArrangement();
    void cutPutsWhatItDeletesOnTheClipboard_data();
    void cutPutsWhatItDeletesOnTheClipboard();
    void cutPageGoesBackOntoAFolder_data();
    void cutPageGoesBackOntoAFolder();
    void deletingAFontClearsItsReferences();
    void bringToFrontAndSendToBack_data();
    void bringToFrontAndSendToBack();
    void newPageOnAFolder();
    void tabOrderReorders_data();
    void tabOrderReorders();
    void alignToGridRoundsHalfUp();
};

void TestSurfaceEditing::copyThenPasteOffsetsAndRenames()
{
    SurfaceFixture f;
    // Placing a control leaves it selected, so copy() below works on the label without an explicit
    // select().
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    f.surface->copy();
    // The paste goes back onto the container it was copied from, so the copy is moved 10 right and
    // 10 down from the original and takes the next free name, oSay2.
    f.surface->paste();
    auto *copy = f.control(QStringLiteral("oSay2"));
    QVERIFY(copy);
    QCOMPARE(copy->parentControl(), f.root());
    QCOMPARE(QPoint(copy->left(), copy->top()), QPoint(label->left() + 10, label->top() + 10));
    QCOMPARE(copy->caption(), QStringLiteral("oSay1")); // the stored caption stays
    QCOMPARE(f.surface->selection(), QList<Component *>{copy});
}

void TestSurfaceEditing::pasteOntoAnotherContainerKeepsPosition()
{
    SurfaceFixture f;
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {16, 80}));
    f.surface->select(label);
    // Cutting frees the name oSay1, which is why the pasted control gets it back below.
    f.surface->cut();
    QVERIFY(!f.root()->findComponent(u"oSay1"));
    f.surface->select(panel);
    f.surface->paste();
    auto *moved = f.control(QStringLiteral("oSay1")); // the name is free again
    QVERIFY(moved);
    QCOMPARE(moved->parentControl(), panel);
    // On a different container the copy is not offset: it keeps the (16, 16) it had on the root,
    // now relative to the panel.
    QCOMPARE(QPoint(moved->left(), moved->top()), QPoint(16, 16));
}

void TestSurfaceEditing::pasteOfForeignTextDoesNothing()
{
    SurfaceFixture f;
    f.place(QStringLiteral("TTSay"), {16, 16});
    const QString before = f.text();
    // The block is not well formed, so nothing is added and the design text must come back
    // unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("object broken: TTSay\r\n  Left = \r\n"));
    f.surface->paste();
    QCOMPARE(f.text(), before);
}

// A block this run cannot read is skipped; the blocks after it still know where they came from.
void TestSurfaceEditing::pasteOffsetsEachBlockByItsOwnOrigin()
{
    SurfaceFixture f;
    auto *onRoot = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {16, 80}));
    auto *onPanel = qobject_cast<Control *>(f.placeOn(QStringLiteral("TTSay"), panel, {16, 16}));
    // A THLabel taken from the OOHG class list is put on this root.
    Component *foreign = createComponent(f.root(), *oohgClasses().find(QStringLiteral("THLabel")), f.root(), nullptr);
    QVERIFY(f.root()->assignComponentName(foreign, QStringLiteral("Label")));
    f.surface->select(onRoot);
    f.surface->addToSelection(foreign);
    f.surface->addToSelection(onPanel);
    f.surface->copy();
    // Copy still writes the foreign block to the clipboard; it is only paste that skips it.
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("object oLabel1: THLabel")));

    f.surface->paste(); // onto the root, where the first selected control is
    const QList<Component *> pasted = f.surface->selection();
    // Three blocks were copied, but only the two TTSay controls come back; the THLabel block is
    // dropped.
    QCOMPARE(pasted.size(), 2);
    auto *fromRoot = qobject_cast<Control *>(pasted[0]);
    auto *fromPanel = qobject_cast<Control *>(pasted[1]);
    QCOMPARE(fromRoot->parentControl(), f.root());
    QCOMPARE(fromPanel->parentControl(), f.root());
    // This block came from the root it is pasted onto, so it gets the usual +10, +10 offset.
    QCOMPARE(QPoint(fromRoot->left(), fromRoot->top()), QPoint(onRoot->left() + 10, onRoot->top() + 10));
    // This block came from the panel, a different container, so its coordinates are kept as they
    // were on the panel, with no offset.
    QCOMPARE(QPoint(fromPanel->left(), fromPanel->top()), QPoint(onPanel->left(), onPanel->top()));
}

// Two controls never share a tab position: the pasted ones follow the container's own.
void TestSurfaceEditing::pastedControlsComeLastInTabOrder()
{
    SurfaceFixture f;
    auto *first = qobject_cast<Control *>(f.place(QStringLiteral("TTGet"), {16, 16}));
    auto *second = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 64}));
    // Two windowed controls take positions 0 and 1; this label takes none, so it does not move
    // later numbers.
    f.place(QStringLiteral("TTSay"), {16, 112}); // not windowed: no tab position
    QCOMPARE(first->tabOrder(), 0);
    QCOMPARE(second->tabOrder(), 1);
    // The selection order is second then first, yet the copies below still take the originals'
    // relative order.
    f.surface->select(second);
    f.surface->addToSelection(first);
    f.surface->copy();
    f.surface->paste();
    const QList<Component *> pasted = f.surface->selection();
    QCOMPARE(pasted.size(), 2);
    QList<int> orders;
    for (Component *c : pasted)
        orders.append(qobject_cast<Control *>(c)->tabOrder());
    // The copy of the first keeps coming before the copy of the second.
    const auto *copyOfFirst = qobject_cast<Control *>(f.root()->findComponent(u"oGet2"));
    const auto *copyOfSecond = qobject_cast<Control *>(f.root()->findComponent(u"oBtn2"));
    QVERIFY(copyOfFirst && copyOfSecond);
    // The copies are numbered after the root's highest existing position (1): the copy of first
    // gets 2 and the copy of second gets 3, while the originals keep 0 and 1.
    QCOMPARE(copyOfFirst->tabOrder(), 2);
    QCOMPARE(copyOfSecond->tabOrder(), 3);
    QCOMPARE(first->tabOrder(), 0);
    QCOMPARE(second->tabOrder(), 1);
}

void TestSurfaceEditing::pasteLandsInsideTheContainer_data()
{
    QTest::addColumn<QRect>("copied");   // the copied label's bounds on the root
    QTest::addColumn<QRect>("panel");    // the panel pasted onto
    QTest::addColumn<QPoint>("expected"); // where the copy lands on the panel
    QTest::newRow("far right and below: moved in to the panel's edges")
        << QRect(300, 200, 64, 24) << QRect(8, 8, 120, 80) << QPoint(56, 56);
    // At (16, 16) a 64 x 24 label ends at (80, 40), inside the 200 x 120 panel, so nothing
    // changes.
    QTest::newRow("fits: the position kept") << QRect(16, 16, 64, 24) << QRect(8, 100, 200, 120) << QPoint(16, 16);
    QTest::newRow("larger than the panel: its top left at the panel's")
        << QRect(200, 150, 180, 100) << QRect(8, 8, 120, 80) << QPoint(0, 0);
}

void TestSurfaceEditing::pasteLandsInsideTheContainer()
{
    QFETCH(QRect, copied);
    QFETCH(QRect, panel);
    QFETCH(QPoint, expected);
    SurfaceFixture f;
    // The root is made large enough to hold the label at every row's bounds before it is copied.
    f.root()->setBounds(10, 10, 500, 400);
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    label->setBounds(copied.x(), copied.y(), copied.width(), copied.height());
    // The panel is first placed away from the label and only then given the row's bounds.
    auto *target = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {400, 300}));
    target->setBounds(panel.x(), panel.y(), panel.width(), panel.height());
    f.surface->select(label);
    f.surface->copy();
    f.surface->select(target);
    f.surface->paste();
    auto *copy = f.control(QStringLiteral("oSay2"));
    QVERIFY(copy);
    QCOMPARE(copy->parentControl(), target);
    QCOMPARE(QPoint(copy->left(), copy->top()), expected);
    // Only the position is adjusted to fit; the size is never changed.
    QCOMPARE(QSize(copy->width(), copy->height()), copied.size());
}

// Pasted where it was copied from, a group keeps its arrangement and the offset where it fits,
// and moves back inside as one where it does not.
void TestSurfaceEditing::pastedGroupKeepsItsArrangement()
{
    SurfaceFixture f; // the root is 400 x 300
    auto *a = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    auto *b = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 64}));
    a->setBounds(330, 200, 64, 24);
    // The two labels are 66 apart vertically; that gap must survive the paste.
    b->setBounds(330, 266, 64, 24);
    f.surface->select(a);
    f.surface->addToSelection(b);
    f.surface->copy();
    f.surface->paste();
    // oSay1 and oSay2 are the originals, so the copies are oSay3 and oSay4.
    auto *copyOfA = f.control(QStringLiteral("oSay3"));
    auto *copyOfB = f.control(QStringLiteral("oSay4"));
    QVERIFY(copyOfA && copyOfB);
    // 10 down fits; 10 right would cross the right edge by 4.
    QCOMPARE(QPoint(copyOfA->left(), copyOfA->top()), QPoint(336, 210));
    QCOMPARE(QPoint(copyOfB->left(), copyOfB->top()), QPoint(336, 276));
}

void TestSurfaceEditing::cutPutsWhatItDeletesOnTheClipboard_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a label") << QStringLiteral("oSay1");
    // The Copy command leaves pages alone; cut takes them, with what is on them.
    QTest::newRow("a folder page") << QStringLiteral("oaDialogs1");
}

void TestSurfaceEditing::cutPutsWhatItDeletesOnTheClipboard()
{
    QFETCH(QString, name);
    SurfaceFixture f;
    f.place(QStringLiteral("TTFolder"), {16, 16});
    f.surface->newPage();
    // newPage acted on the folder, which stayed selected after it was placed; the label goes onto
    // that new page.
    f.placeOn(QStringLiteral("TTSay"), f.control(QStringLiteral("oaDialogs1")), {16, 16});
    Component *target = f.root()->findComponent(name);
    // The expected clipboard text is written from the component before the cut, so it includes any
    // children such as the label on the page.
    const QString block = stream::writeTextObjects({designfile::writeComponent(*target)});
    const QString before = f.text();
    const int steps = f.surface->undoStack()->count();
    f.surface->select(target);
    // The clipboard is emptied so that the comparison below can only pass if the cut itself wrote
    // the block.
    QGuiApplication::clipboard()->setText(QString());

    // The cut is driven through the Ctrl+X shortcut on the window, not by calling cut().
    QTest::keyClick(f.window, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!f.root()->findComponent(name));
    QVERIFY(!f.root()->findComponent(u"oSay1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), block);
    QVERIFY(block.contains(QStringLiteral("object oSay1: TTSay")));
    // Deleting a page together with its label still counts as one undo step, and undoing it
    // restores the whole design text.
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
}

namespace {
// A sink that keeps only error texts, so that a test can check exactly which errors were reported.
struct RecordedMessages : MessageSink {
    QStringList errors;
    void message(const QString &) override {}
    void error(const QString &text) override { errors.append(text); }
};
} // namespace

void TestSurfaceEditing::cutPageGoesBackOntoAFolder_data()
{
    QTest::addColumn<QString>("selectedBeforePaste");
    QTest::addColumn<int>("pagesAfter");
    // With the folder, one of its pages, or a label on a page selected, the cut page goes back
    // onto the folder.
    QTest::newRow("the folder") << QStringLiteral("oFld1") << 2;
    QTest::newRow("a page of the folder") << QStringLiteral("oaDialogs2") << 2;
    QTest::newRow("a label on a page") << QStringLiteral("oSay1") << 2;
    // With nothing selected, the paste is refused.
    QTest::newRow("nothing with a folder") << QString() << 1;
}

// A page read onto anything but a folder would be a page of nothing; without a folder to take
// it, the user is told and the design stays as it was.
void TestSurfaceEditing::cutPageGoesBackOntoAFolder()
{
    QFETCH(QString, selectedBeforePaste);
    QFETCH(int, pagesAfter);
    SurfaceFixture f;
    RecordedMessages messages;
    // The sink is registered on the root, so errors raised during the paste below end up in
    // messages.
    f.root()->setMessageSink(&messages);
    auto *folder = qobject_cast<TTFolder *>(f.place(QStringLiteral("TTFolder"), {16, 16}));
    f.surface->newPage();
    f.placeOn(QStringLiteral("TTSay"), f.control(QStringLiteral("oaDialogs1")), {16, 16});
    f.surface->select(folder);
    f.surface->newPage(); // the new page shows now, so the label above went on the first
    f.surface->select(f.control(QStringLiteral("oaDialogs1")));
    f.surface->cut();
    // Only oaDialogs2 is left, and oSay1 went with the page that was cut.
    QCOMPARE(folder->pages().size(), 1);

    if (selectedBeforePaste.isEmpty()) {
        f.surface->clearSelection();
    } else {
        // The label went with its page; a fresh one stands in for "a label on a page".
        if (selectedBeforePaste == QLatin1String("oSay1"))
            f.placeOn(QStringLiteral("TTSay"), f.control(QStringLiteral("oaDialogs2")), {16, 16});
        f.surface->select(f.root()->findComponent(selectedBeforePaste));
    }
    const QString before = f.text();
    f.surface->paste();
    QCOMPARE(folder->pages().size(), pagesAfter);
    // When the paste was refused, both the design text and the single error message are checked,
    // and then the test ends early.
    if (pagesAfter == 1) {
        QCOMPARE(f.text(), before);
        QCOMPARE(messages.errors, QStringList{QStringLiteral("Select a folder to paste its pages into.")});
        return;
    }
    QVERIFY(messages.errors.isEmpty());
    // The pasted page is added as the folder's last page and becomes the only selected component.
    Control *page = folder->pages().last();
    QCOMPARE(page->parentControl(), folder);
    QCOMPARE(f.surface->selection(), QList<Component *>{page});
    QCOMPARE(page->childControls().size(), 1); // its label came along
}

void TestSurfaceEditing::deletingAFontClearsItsReferences()
{
    SurfaceFixture f;
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {300, 250}));
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    label->setOFont(font);
    // The root uses the font as well, so both kinds of reference must be cleared.
    static_cast<Control *>(f.root())->setOFont(font);
    f.surface->select(font);
    f.surface->deleteSelection();
    QVERIFY(!f.root()->findComponent(u"oFont1"));
    QCOMPARE(label->oFont(), nullptr);
    QCOMPARE(f.root()->oFont(), nullptr);
    // With the font gone, the inspector falls back to showing the root.
    QCOMPARE(f.inspector.objects, QList<Component *>{f.root()});
}

void TestSurfaceEditing::bringToFrontAndSendToBack_data()
{
    QTest::addColumn<bool>("toFront");
    QTest::newRow("bring to front") << true;
    QTest::newRow("send to back") << false;
}

void TestSurfaceEditing::bringToFrontAndSendToBack()
{
    QFETCH(bool, toFront);
    SurfaceFixture f;
    auto *a = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 16}));
    // The buttons are placed 8 px apart, so they overlap and the topmost one is what componentAt
    // finds.
    auto *b = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {24, 24}));
    auto *c = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {32, 32}));
    f.surface->select(a);
    f.surface->addToSelection(b);
    if (toFront) {
        f.surface->bringSelectionToFront();
        // The list runs from bottom to top: a, last in the list, is the one found at its centre.
        QCOMPARE(f.root()->stackingOrder(), (QList<Control *>{c, b, a}));
        QCOMPARE(f.window->componentAt(f.centre(a)), a); // A is drawn on top
    } else {
        f.surface->sendSelectionToBack();
        QCOMPARE(f.root()->stackingOrder(), (QList<Control *>{a, b, c}));
    }
}

void TestSurfaceEditing::newPageOnAFolder()
{
    SurfaceFixture f;
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {300, 250}));
    auto *folder = qobject_cast<Control *>(f.place(QStringLiteral("TTFolder"), {16, 16}));
    folder->setOFont(font);
    f.surface->newPage();
    auto *page = f.control(QStringLiteral("oaDialogs1"));
    QVERIFY(page);
    QCOMPARE(page->parentControl(), folder);
    // A new page takes its folder's font.
    QCOMPARE(page->oFont(), font);
    QCOMPARE(page->caption(), QStringLiteral("oaDialogs1"));
    QCOMPARE(f.surface->selection(), QList<Component *>{page});
    // With a page selected, the command finds the page's folder and adds the page there.
    f.surface->newPage(); // with the page selected: the same folder
    QCOMPARE(f.control(QStringLiteral("oaDialogs2"))->parentControl(), folder);
    // Copy does nothing with a page selected; a label lands on the page.
    QGuiApplication::clipboard()->setText(QString());
    f.surface->copy();
    // The clipboard, emptied just above, stays empty, so copy wrote nothing for the selected page.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    f.surface->select(nullptr);
    f.surface->newPage(); // nothing selected: nothing happens
    // With no folder to add to, no third page is created.
    QVERIFY(!f.root()->findComponent(u"oaDialogs3"));
}

void TestSurfaceEditing::tabOrderReorders_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::newRow("ADVPL") << true;
    QTest::newRow("OOHG") << false;
}

// The first line of the program naming `name` without `other` (declarations name both).
static qsizetype firstMention(const QStringList &lines, const QString &name, const QString &other)
{
    const auto names = [&lines](qsizetype i, const QString &n) {
        // The word boundaries stop a name such as oGet1 from also matching inside a longer one.
        return lines[i].contains(QRegularExpression(QStringLiteral("\\b") + n + QStringLiteral("\\b")));
    };
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (names(i, name) && !names(i, other))
            return i;
    // Returns -1 when every line that names `name` also names `other`, or when `name` is not
    // found.
    return -1;
}

void TestSurfaceEditing::tabOrderReorders()
{
    QFETCH(bool, advpl);
    SurfaceFixture f(advpl ? dd::Language::Advpl : dd::Language::Oohg);
    const QString cls = advpl ? QStringLiteral("TTGet") : QStringLiteral("THEdit");
    // Two controls of the same class are placed, so they differ only in name and order.
    const QString first = f.place(cls, {16, 16})->name();
    const QString second = f.place(cls, {16, 80})->name();
    f.surface->select(nullptr);
    const auto program = [&] {
        return advpl ? advplProgramLines(*static_cast<TTMSDialog *>(f.root()), nullptr)
                     : oohgProgramLines(*static_cast<THWindow *>(f.root()), nullptr);
    };
    QVERIFY(firstMention(program(), first, second) >= 0);
    // Before reordering, first appears in the generated program ahead of second in both languages.
    QVERIFY(firstMention(program(), first, second) < firstMention(program(), second, first));

    QStringList shown;
    // The dialog is modal, so these steps are queued with a zero timer to run once it is up; the
    // OK click closes it and lets showTabOrderDialog return.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TabOrderDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Tab Order"));
        for (int i = 0; i < dialog->list()->count(); ++i)
            shown.append(dialog->list()->item(i)->text());
        // Row 1 is second; Move up puts it ahead of first.
        dialog->list()->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("moveUp")), Qt::LeftButton);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    f.surface->showTabOrderDialog();
    // Each list entry is shown as "name: class", in the tab order before the change.
    QCOMPARE(shown, (QStringList{first + QStringLiteral(": ") + cls, second + QStringLiteral(": ") + cls}));
    QCOMPARE(f.control(second)->tabOrder(), 0);
    QCOMPARE(f.control(first)->tabOrder(), 1);
    // The move also reorders the root's component list, which now holds second at index 1.
    QCOMPARE(f.root()->components().at(1)->name(), second);
    // OOHG generates in tab order; ADVPL follows the stacking order of the controls.
    if (!advpl)
        QVERIFY(firstMention(program(), second, first) < firstMention(program(), first, second));
}

void TestSurfaceEditing::alignToGridRoundsHalfUp()
{
    SurfaceFixture f;
    auto *a = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 16}));
    a->setBounds(3, 12, 65, 17);
    f.surface->select(a);
    f.surface->alignSelectionToGrid();
    // 3 goes down to 0 and 12 goes up to 16; only the position is checked here.
    QCOMPARE(QPoint(a->left(), a->top()), QPoint(0, 16));
}

QTEST_MAIN(TestSurfaceEditing)
#include "tst_surface_editing.moc"
