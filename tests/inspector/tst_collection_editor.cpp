// The collection editor: the listing and its renumbering, the EnchoiceBar's button limit, the
// grid of one or several items, and a whole session as one undo step of the design.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "../app/surface/surface_fixture.h"
#include "inspector/collection_editor.h"
#include "inspector/functions_list_dialog.h"
#include "inspector/item_row_source.h"
#include "modal_answers.h"
#include "model/enchoice_bar.h"
#include "model/variables.h"

#include <QListWidgetItem>

using namespace dd;
using namespace dd::gui;
using inspector_test::ModalAnswer;

namespace {

// An EnchoiceBar on a dialog whose buttons carry the messages A, B, C, ... in order.
struct ButtonsDesign {
    TTMSDialog root;
    TTEnchoiceBar *bar = new TTEnchoiceBar(&root);
    test::ScriptedMessageBoxes messages;

    // The bar is created with the dialog as parent and adopted by it; button i gets the letter 'A'
    // + i as cMensagem, so four buttons read "ABCD" and messagesInOrder shows every reorder or
    // deletion.
    explicit ButtonsDesign(int buttons)
    {
        root.adopt(bar);
        for (int i = 0; i < buttons; ++i)
            bar->addButton()->writeProperty("cMensagem", QString(QChar('A' + i)));
    }
    QString messagesInOrder() const
    {
        QString order;
        for (const CollectionItem *item : bar->aButtons()->items())
            order += item->property("cMensagem").toString();
        return order;
    }
};

QStringList labels(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Row numbers come out ascending, whatever order the rows were selected in.
QList<int> selected(const QListWidget *list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

// Clears first, so the rows given are the whole selection; each row must exist, since item()
// returns null outside the list.
void select(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

} // namespace

class TestCollectionEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheFirstItem_data();
    void opensOnTheFirstItem();
    void buttonLimit_data();
    void buttonLimit();
    void editsRenumberTheList_data();
    void editsRenumberTheList();
    void dropMovesTheCollection();
    void gridShowsWhatTheSelectionShares();
    void codeBlockRowChoosesAFunction_data();
    void codeBlockRowChoosesAFunction();
    void sessionIsOneUndoStep();
};

void TestCollectionEditor::opensOnTheFirstItem_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::newRow("two buttons") << 2 << QStringList{"0 - TaButton", "1 - TaButton"} << true;
    QTest::newRow("none") << 0 << QStringList{} << false;
}

// The limit 20 is the editor's second argument. Opening selects the first item, so the grid holds
// one item; with no buttons nothing is selected and Delete is off.
void TestCollectionEditor::opensOnTheFirstItem()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, labels);
    QFETCH(bool, deleteEnabled);
    ButtonsDesign design(buttons);
    CollectionEditor editor(*design.bar->aButtons(), 20, *design.bar, inspector::Language::Advpl, design.messages);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Collection Editor"));
    QVERIFY(editor.minimumWidth() >= 415 && editor.minimumHeight() >= 200);
    QCOMPARE(::labels(editor.list()), labels);
    QCOMPARE(selected(editor.list()), buttons ? QList<int>{0} : QList<int>{});
    QCOMPARE(editor.deleteButton()->isEnabled(), deleteEnabled);
    QCOMPARE(editor.rowSource()->items().size(), buttons ? 1 : 0);

    // Delete follows the selection, not only the state at opening.
    editor.list()->clearSelection();
    QVERIFY(!editor.deleteButton()->isEnabled());
}

// With 19 buttons Add gives the 20th and selects it at row 19; with 20 the add is refused, one
// message is recorded, the count stays 20 and the selection stays on row 0 from opening.
void TestCollectionEditor::buttonLimit_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("the 20th is added") << 19 << 20 << QStringList{} << 19;
    QTest::newRow("the 21st is refused") << 20 << 20 << QStringList{"|limit exceeded."} << 0;
}

void TestCollectionEditor::buttonLimit()
{
    QFETCH(int, buttons);
    QFETCH(int, after);
    QFETCH(QStringList, shown);
    QFETCH(int, selectedAfter);
    ButtonsDesign design(buttons);
    CollectionEditor editor(*design.bar->aButtons(), 20, *design.bar, inspector::Language::Advpl, design.messages);
    editor.addButton()->click();
    QCOMPARE(design.bar->aButtons()->size(), qsizetype(after));
    QCOMPARE(editor.list()->count(), after);
    QCOMPARE(design.messages.shown, shown);
    QCOMPARE(selected(editor.list()), QList<int>{selectedAfter});
}

// Four buttons read "ABCD". Add appends and selects row 4. Delete selects the item that followed
// the removed ones, or the new last row: removing B and C leaves D at row 1, removing C and D
// leaves B at row 1. Up and Down swap each selected item with its neighbour and keep it selected;
// an item at the edge stays, and one beside it cannot pass it, so Up on rows 0, 1 and 3 only moves
// D, giving "ABDC".
void TestCollectionEditor::editsRenumberTheList_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::newRow("add") << "Add" << QList<int>{1} << "ABCDE" << QList<int>{4};
    QTest::newRow("delete two") << "Delete" << QList<int>{1, 2} << "AD" << QList<int>{1};
    QTest::newRow("delete the last ones") << "Delete" << QList<int>{2, 3} << "AB" << QList<int>{1};
    QTest::newRow("delete all") << "Delete" << QList<int>{0, 1, 2, 3} << "" << QList<int>{};
    QTest::newRow("up") << "Up" << QList<int>{1, 3} << "BADC" << QList<int>{0, 2};
    QTest::newRow("up stops at the top") << "Up" << QList<int>{0, 1, 3} << "ABDC" << QList<int>{0, 1, 2};
    QTest::newRow("down") << "Down" << QList<int>{0, 2} << "BADC" << QList<int>{1, 3};
    QTest::newRow("down stops at the bottom") << "Down" << QList<int>{1, 3} << "ACBD" << QList<int>{2, 3};
}

void TestCollectionEditor::editsRenumberTheList()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, selection);
    QFETCH(QString, order);
    QFETCH(QList<int>, selectedAfter);
    ButtonsDesign design(4);
    CollectionEditor editor(*design.bar->aButtons(), 20, *design.bar, inspector::Language::Advpl, design.messages);
    select(editor.list(), selection);
    for (QPushButton *button : editor.findChildren<QPushButton *>())
        if (button->text() == action)
            button->click();

    if (action == QLatin1String("Add"))
        order.chop(1); // the new button has no message
    QCOMPARE(design.messagesInOrder(), order);
    QStringList expected;
    // After every edit the labels are renumbered from 0 in collection order.
    for (qsizetype i = 0; i < design.bar->aButtons()->size(); ++i)
        expected << QStringLiteral("%1 - TaButton").arg(i);
    QCOMPARE(labels(editor.list()), expected);
    QCOMPARE(selected(editor.list()), selectedAfter);
    // The grid holds exactly the selected items, and Delete is enabled only while something is
    // selected.
    QCOMPARE(editor.rowSource()->items().size(), selectedAfter.size());
    QCOMPARE(editor.deleteButton()->isEnabled(), !selectedAfter.isEmpty());
}

void TestCollectionEditor::dropMovesTheCollection()
{
    ButtonsDesign design(3);
    CollectionEditor editor(*design.bar->aButtons(), 20, *design.bar, inspector::Language::Advpl, design.messages);
    // What a drop of the first entry below the last does to the list's rows.
    QVERIFY(editor.list()->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    // QTRY_COMPARE keeps processing events until the order matches or it times out, so the
    // collection may follow the row move later; destination 3 is past the last of three rows, so A
    // goes to the end.
    QTRY_COMPARE(design.messagesInOrder(), QStringLiteral("BCA"));
    // Labels show positions rather than items, so they read the same after the move.
    QCOMPARE(labels(editor.list()), (QStringList{"0 - TaButton", "1 - TaButton", "2 - TaButton"}));
}

void TestCollectionEditor::gridShowsWhatTheSelectionShares()
{
    TTMSDialog root;
    // Two variables named through setCVarName and a third set to Private; the others keep the
    // VarType the grid shows as "Local".
    auto *vars = new TTVars(&root);
    root.adopt(vars);
    for (const char *name : {"Codigo", "Nome"})
        vars->addVar()->setCVarName(QString::fromLatin1(name));
    vars->addVar()->setVarType(TVarType::Private);
    test::ScriptedMessageBoxes messages;
    CollectionEditor editor(*vars->vars(), 0, *vars, inspector::Language::Advpl, messages);

    const auto valueOf = [&](const QString &name) {
        for (const PropertyRow &row : editor.rowSource()->rows())
            if (row.name == name)
                return row.value;
        return QStringLiteral("(no row)");
    };
    // Only the first item is selected at opening; its name set as "Codigo" is shown as "cCodigo".
    QCOMPARE(valueOf("cVarName"), QStringLiteral("cCodigo"));
    select(editor.list(), {0, 1});
    // A row whose value differs among the selected items is shown empty, while a shared one, such
    // as VarType "Local", is shown.
    QCOMPARE(valueOf("cVarName"), QString());
    QCOMPARE(valueOf("VarType"), QStringLiteral("Local"));
    select(editor.list(), {0, 1, 2});
    QCOMPARE(valueOf("VarType"), QString());

    // An edit reaches every selected item.
    const QList<PropertyRow> rows = editor.rowSource()->rows();
    // Index of the VarType row in rows; apply addresses rows by these indexes, and an empty text
    // back is the expected result.
    const int varType = int(std::find_if(rows.cbegin(), rows.cend(), [](const PropertyRow &r) {
                                return r.name == QLatin1String("VarType");
                            }) - rows.cbegin());
    QCOMPARE(editor.rowSource()->apply({varType}, QStringLiteral("Public")), QString());
    // Every one of the three selected items takes the new value, not only the first.
    for (const CollectionItem *item : vars->vars()->items())
        QCOMPARE(static_cast<const TVar *>(item)->varType(), TVarType::Public);
    QCOMPARE(valueOf("VarType"), QStringLiteral("Public"));
}

void TestCollectionEditor::codeBlockRowChoosesAFunction_data()
{
    QTest::addColumn<bool>("oohg");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");
    // In ADVPL choosing the user function "Valida" stores "{||U_Valida}"; an empty entry cancels
    // and the block keeps "{||Antes()}".
    QTest::newRow("user function") << false << "Valida" << "{||U_Valida}";
    QTest::newRow("cancelled") << false << "" << "{||Antes()}";
    // Code blocks are only typed in OOHG designs.
    QTest::newRow("OOHG") << true << "" << "{||Antes()}";
}

void TestCollectionEditor::codeBlockRowChoosesAFunction()
{
    QFETCH(bool, oohg);
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    ButtonsDesign design(1);
    // A functions component holding one user function, Valida, set on the root so the functions
    // dialog can offer it.
    auto *functions = new TTFunctions(&design.root);
    design.root.adopt(functions);
    TFunction *valida = functions->addFunction();
    valida->setCName(QStringLiteral("Valida"));
    valida->setTFunction(TFuncType::User);
    design.root.setOFunctions(functions);
    TaButton *button = static_cast<TaButton *>(design.bar->aButtons()->at(0));
    button->writeProperty("bBlock", QStringLiteral("{||Antes()}"));
    CollectionEditor editor(*design.bar->aButtons(), 20, *design.bar,
                            oohg ? inspector::Language::Oohg : inspector::Language::Advpl, design.messages);
    const QList<PropertyRow> rows = editor.rowSource()->rows();
    // Stays -1 if no bBlock row exists; rows.value(-1) then gives a default row, so the comparison
    // fails instead of reading out of range.
    int block = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].name == QLatin1String("bBlock"))
            block = i;
    QCOMPARE(rows.value(block).button, RowButton::Dialog);

    // Set up before openEditor, whose dialog runs its own event loop where the zero-interval timer
    // fires; when the entry is not listed the handler returns and the still-shown dialog is
    // rejected.
    auto modal = ModalAnswer::next<FunctionsListDialog>([&entry](FunctionsListDialog *shown) {
        const QList<QListWidgetItem *> found = shown->list()->findItems(entry, Qt::MatchExactly);
        if (found.isEmpty())
            return; // cancelled
        shown->list()->setCurrentItem(found.first());
        shown->accept();
    });
    editor.rowSource()->openEditor({block});
    // In OOHG no dialog opens and the block is left as it was.
    QCOMPARE(modal->shown(), !oohg);
    QCOMPARE(button->bBlock(), stored);
}

void TestCollectionEditor::sessionIsOneUndoStep()
{
    test::SurfaceFixture f;
    auto *bar = qobject_cast<TTEnchoiceBar *>(f.place(QStringLiteral("TTEnchoiceBar"), {40, 40}));
    QVERIFY(bar);
    // The bar starts with one button, and clearing the stack leaves the editor session as the only
    // step counted.
    bar->addButton();
    const QString barName = bar->name(); // undo and redo make the bar anew
    f.surface->undoStack()->clear();
    const QString before = f.text();
    test::ScriptedMessageBoxes messages;

    // Two adds give three buttons, each selecting the new one, so the rows read next belong to the
    // last added button and "Imprimir" goes to it.
    auto answer = ModalAnswer::next<CollectionEditor>([](CollectionEditor *editor) {
        editor->addButton()->click();
        editor->addButton()->click();
        const QList<PropertyRow> rows = editor->rowSource()->rows();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].name == QLatin1String("cMensagem"))
                QCOMPARE(editor->rowSource()->apply({i}, QStringLiteral("Imprimir")), QString());
        select(editor->list(), {0});
        editor->upButton()->click(); // nothing to move: not a step of its own
        editor->closeButton()->click();
    });
    // editCollection returns true here because the session changed the bar.
    QVERIFY(editCollection(f.window, *bar, "aButtons", f.surface->editor(), inspector::Language::Advpl, &messages));
    QVERIFY(answer->shown());
    QCOMPARE(bar->aButtons()->size(), qsizetype(3));
    const QString after = f.text();
    QVERIFY(after.contains(QStringLiteral("Imprimir")));
    // The two adds and the edit are recorded together as one step.
    QCOMPARE(f.surface->undoStack()->count(), 1);
    QVERIFY(f.surface->isModified());

    // Undo brings back the text from before the session, and redo the text after it.
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), after);

    // Closing without a change leaves no step.
    auto untouched = ModalAnswer::next<CollectionEditor>([](CollectionEditor *editor) { editor->closeButton()->click(); });
    // The pointer from before undo is not reused; the bar is found again by the name kept earlier.
    auto *again = qobject_cast<TTEnchoiceBar *>(f.root()->findComponent(barName));
    // Returns false when nothing changed, and the stack keeps its single step.
    QVERIFY(!editCollection(f.window, *again, "aButtons", f.surface->editor(), inspector::Language::Advpl, &messages));
    QCOMPARE(f.surface->undoStack()->count(), 1);
}

QTEST_MAIN(TestCollectionEditor)
#include "tst_collection_editor.moc"
