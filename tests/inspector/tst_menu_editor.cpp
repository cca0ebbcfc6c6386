// The menu editor: new items and their names, the caption shown in the tree, the two grid
// tabs, and OK (one undo step) against Cancel (nothing changed).
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "../app/surface/surface_fixture.h"
#include "inspector/item_row_source.h"
#include "inspector/menu_editor.h"
#include "inspector/property_grid.h"
#include "inspector/property_grid_model.h"
#include "modal_answers.h"
#include "inspector/functions_list_dialog.h"
#include "model/dialog.h"
#include "model/popup_menu.h"
#include "model/variables.h"

using namespace dd;
using namespace dd::gui;
using inspector_test::ModalAnswer;

namespace {

// "Caption" or "Caption(Sub,Sub)" for each item, joined by blanks.
QString outline(const TMenuItem &parent)
{
    // Each item's sub-outline has its blanks turned into commas, so nested items stay apart from
    // the top level. For example, Abrir holding Recente and NewItem1 becomes
    // "Abrir(Recente,NewItem1)".
    QStringList parts;
    for (const TMenuItem *item : parent.subItems()) {
        QString part = item->caption();
        if (!item->subItems().isEmpty())
            part += QLatin1Char('(') + outline(*item).replace(QLatin1Char(' '), QLatin1Char(',')) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// The tree's node texts in the same form.
QString outline(const QTreeWidgetItem *parent, const QTreeWidget *tree)
{
    QStringList parts;
    // A null parent means the tree's top level, which matches how the menu outline starts from the
    // menu's root items.
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *node = parent ? parent->child(i) : tree->topLevelItem(i);
        QString part = node->text(0);
        if (node->childCount() > 0)
            part += QLatin1Char('(') + outline(node, tree).replace(QLatin1Char(' '), QLatin1Char(',')) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Returns -1 when no row has the name. rows().value(-1) then gives a default row instead of
// failing.
int rowIndex(const ItemRowSource *source, const QString &name)
{
    const QList<PropertyRow> rows = source->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].name == name)
            return i;
    return -1;
}

// A menu "Abrir" with the sub-item "Recente", then "Sair" carrying a code block.
void fillMenu(TMenuItem &items)
{
    TMenuItem *open = items.addSubItem();
    open->setCaption(QStringLiteral("Abrir"));
    open->addSubItem()->setCaption(QStringLiteral("Recente"));
    TMenuItem *quit = items.addSubItem();
    quit->setCaption(QStringLiteral("Sair"));
    // The code block of "Sair" is kept in its Hint, which is where the editor's bAction row reads
    // it from.
    quit->setHint(QStringLiteral("{||oDlg1:End()}"));
}

} // namespace

class TestMenuEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newItemsAreNumbered_data();
    void newItemsAreNumbered();
    void captionIsTheNodeText();
    void tabsSplitTheRows();
    void actionPicksAFunction();
    void okReplacesTheItems_data();
    void okReplacesTheItems();
};

// Each step stands for one user action. "-iii3di" adds NewItem1 to NewItem3, deletes NewItem2
// (top-level index 3), and the next new item takes the freed number 2 at the end. In "0ss", the
// second subitem goes under the first, and "0d" removes Abrir together with Recente.
void TestMenuEditor::newItemsAreNumbered_data()
{
    // Steps: "i" New Item, "s" New Subitem, "d" Delete Item, "0".."9" select that top-level node,
    // "-" select nothing.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("tree");
    QTest::newRow("items at the end of the level") << "-ii" << "Abrir(Recente) Sair NewItem1 NewItem2";
    QTest::newRow("next to the selected one") << "1i" << "Abrir(Recente) Sair NewItem1";
    QTest::newRow("subitems") << "0ss" << "Abrir(Recente,NewItem1(NewItem2)) Sair";
    QTest::newRow("a deleted number is given again") << "-iii3di" << "Abrir(Recente) Sair NewItem1 NewItem3 NewItem2";
    QTest::newRow("delete with its subitems") << "0d" << "Sair";
}

void TestMenuEditor::newItemsAreNumbered()
{
    QFETCH(QString, steps);
    QFETCH(QString, tree);
    TTPopupMenu menu(nullptr);
    fillMenu(*menu.items());
    test::ScriptedMessageBoxes messages;
    // The editor works on its own copy of the items, so the tree and editedItems change while the
    // menu itself does not.
    MenuEditor editor(*menu.items(), menu, inspector::Language::Advpl, messages);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Menu Editor"));
    QTreeWidget *view = editor.tree();
    for (QChar step : steps) {
        if (step == QLatin1Char('i'))
            editor.newItemButton()->click();
        else if (step == QLatin1Char('s'))
            editor.newSubitemButton()->click();
        else if (step == QLatin1Char('d'))
            editor.deleteItemButton()->click();
        else if (step == QLatin1Char('-'))
            view->setCurrentItem(nullptr);
        else
            view->setCurrentItem(view->topLevelItem(step.digitValue()));
    }
    QCOMPARE(outline(nullptr, view), tree);
    QCOMPARE(outline(editor.editedItems()), tree);
    QCOMPARE(outline(*menu.items()), QStringLiteral("Abrir(Recente) Sair")); // the menu waits for OK
}

void TestMenuEditor::captionIsTheNodeText()
{
    TTPopupMenu menu(nullptr);
    test::ScriptedMessageBoxes messages;
    MenuEditor editor(*menu.items(), menu, inspector::Language::Advpl, messages);
    // Shown, unlike the other tests here, because this test drives the grid's in-place editor.
    editor.show();
    editor.newItemButton()->click();
    ItemRowSource *source = editor.propertiesSource();
    // A first new item gets the caption NewItem1, which is also its node text.
    QCOMPARE(source->rows().value(rowIndex(source, "Caption")).value, QStringLiteral("NewItem1"));

    // Typed into the grid as the user does.
    QTreeView *view = editor.propertiesGrid()->view();
    const QModelIndex value = view->model()->index(rowIndex(source, "Caption"), PropertyGridModel::ValueColumn);
    view->setCurrentIndex(value);
    // Opens the editor only when making the index current did not already create one.
    if (!view->indexWidget(value))
        view->edit(value);
    QWidget *typing = view->indexWidget(value);
    QVERIFY(typing);
    // The in-place editor may be a line edit itself or a widget that contains one.
    auto *line = qobject_cast<QLineEdit *>(typing) ? qobject_cast<QLineEdit *>(typing) : typing->findChild<QLineEdit *>();
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("&Gravar"));
    QTest::keyClick(line, Qt::Key_Return);
    // QTRY_COMPARE keeps polling until the node text changes or its timeout runs out.
    QTRY_COMPARE(editor.tree()->topLevelItem(0)->text(0), QStringLiteral("&Gravar"));
    QCOMPARE(editor.editedItems().subItems().at(0)->caption(), QStringLiteral("&Gravar"));
}

void TestMenuEditor::tabsSplitTheRows()
{
    TTPopupMenu menu(nullptr);
    fillMenu(*menu.items());
    test::ScriptedMessageBoxes messages;
    MenuEditor editor(*menu.items(), menu, inspector::Language::Advpl, messages);
    QCOMPARE(editor.tabs()->tabText(0), QStringLiteral("Properties"));
    QCOMPARE(editor.tabs()->tabText(1), QStringLiteral("Events"));
    // For the second item, Sair, the Properties tab holds only Caption, and the Events tab holds
    // only bAction, with a dialog button.
    editor.tree()->setCurrentItem(editor.tree()->topLevelItem(1));
    const QList<PropertyRow> properties = editor.propertiesSource()->rows();
    const QList<PropertyRow> events = editor.eventsSource()->rows();
    QCOMPARE(properties.size(), 1);
    QCOMPARE(properties[0].name, QStringLiteral("Caption"));
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].name, QStringLiteral("bAction"));
    QCOMPARE(events[0].value, QStringLiteral("{||oDlg1:End()}"));
    QCOMPARE(events[0].button, RowButton::Dialog);
    // The block is written to the item's Hint.
    QCOMPARE(editor.eventsSource()->apply({0}, QStringLiteral("{||Gravar()}")), QString());
    QCOMPARE(editor.editedItems().subItems().at(1)->hint(), QStringLiteral("{||Gravar()}"));
}

// With the menu under a root whose function list holds only Gravar, and no tables, row 0 of the
// functions list is Gravar. Since Gravar is not a User function, it gives {||Gravar}. The result
// goes into the edited copy, and the menu keeps its old block.
void TestMenuEditor::actionPicksAFunction()
{
    TTMSDialog root;
    auto *menu = new TTPopupMenu(&root);
    root.adopt(menu);
    auto *functions = new TTFunctions(&root);
    root.adopt(functions);
    functions->addFunction()->setCName(QStringLiteral("Gravar"));
    root.setOFunctions(functions);
    fillMenu(*menu->items());
    test::ScriptedMessageBoxes messages;
    MenuEditor editor(*menu->items(), *menu, inspector::Language::Advpl, messages);
    editor.tree()->setCurrentItem(editor.tree()->topLevelItem(1));

    auto modal = ModalAnswer::next<FunctionsListDialog>([](FunctionsListDialog *shown) {
        shown->list()->setCurrentRow(0);
        shown->accept();
    });
    editor.eventsSource()->openEditor({0});
    QVERIFY(modal->shown());
    QCOMPARE(editor.editedItems().subItems().at(1)->hint(), QStringLiteral("{||Gravar}"));
    QCOMPARE(menu->items()->subItems().at(1)->hint(), QStringLiteral("{||oDlg1:End()}"));
}

void TestMenuEditor::okReplacesTheItems_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestMenuEditor::okReplacesTheItems()
{
    QFETCH(bool, confirm);
    test::SurfaceFixture f;
    auto *menu = qobject_cast<TTPopupMenu *>(f.place(QStringLiteral("TTPopupMenu"), {40, 40}));
    QVERIFY(menu);
    fillMenu(*menu->items());
    // Clearing after fillMenu makes the expected counts 0 for Cancel and 1 for OK.
    f.surface->undoStack()->clear();
    const QString before = f.text();
    test::ScriptedMessageBoxes messages;

    // The script adds NewItem1 under Abrir, deletes Sair, and then presses OK or Cancel.
    auto answer = ModalAnswer::next<MenuEditor>([confirm](MenuEditor *editor) {
        editor->tree()->setCurrentItem(editor->tree()->topLevelItem(0));
        editor->newSubitemButton()->click();
        editor->tree()->setCurrentItem(editor->tree()->topLevelItem(1));
        editor->deleteItemButton()->click();
        (confirm ? editor->okButton() : editor->cancelButton())->click();
    });
    // editMenuItems returns true only for OK.
    QCOMPARE(editMenuItems(f.window, *menu, "Items", f.surface->editor(), inspector::Language::Advpl, &messages),
             confirm);
    QVERIFY(answer->shown());
    if (!confirm) {
        QCOMPARE(f.text(), before);
        QCOMPARE(f.surface->undoStack()->count(), 0);
        return;
    }
    QCOMPARE(outline(*menu->items()), QStringLiteral("Abrir(Recente,NewItem1)"));
    const QString after = f.text();
    // The whole editor session is a single undo step: undo gives back the text from before, and
    // redo gives the text from after.
    QCOMPARE(f.surface->undoStack()->count(), 1);
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), after);
}

QTEST_MAIN(TestMenuEditor)
#include "tst_menu_editor.moc"
