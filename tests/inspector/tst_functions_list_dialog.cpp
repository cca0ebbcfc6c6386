// The functions list: its entries, when it is offered, and the text a chosen entry gives.
#include <QListWidget>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "inspector/functions_list_dialog.h"
#include "modal_answers.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/variables.h"

using namespace dd;
using namespace dd::gui;
using inspector_test::ModalAnswer;

namespace {

// A dialog with a temporary table oTrab1 and the functions Valida (User) and Monta (Static).
struct FunctionsDesign {
    // The design root that the dialog is asked about; the table and the function list are created
    // with it as parent and then adopted in the constructor body.
    TTMSDialog root;
    TTCriaTrab *table = new TTCriaTrab(&root);
    TTFunctions *functions = new TTFunctions(&root);

    // Only Valida is given the User type; Monta keeps whatever type addFunction gives it, and the
    // data rows below expect that type to behave as a non-User function.
    FunctionsDesign()
    {
        root.adopt(table);
        root.adopt(functions);
        table->setName(QStringLiteral("oTrab1"));
        TFunction *valida = functions->addFunction();
        valida->setCName(QStringLiteral("Valida"));
        valida->setTFunction(TFuncType::User);
        functions->addFunction()->setCName(QStringLiteral("Monta"));
        // Making the list the root's function list is what puts Valida and Monta in the dialog;
        // offeredOnlyWithEntries shows that adopted but unset functions are not offered.
        root.setOFunctions(functions);
    }
};

// Texts are taken in row order, so comparing the result also checks the order of the entries.
QStringList entriesOf(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TestFunctionsListDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenEntryGivesText_data();
    void chosenEntryGivesText();
    void entriesListTablesThenFunctions();
    void offeredOnlyWithEntries_data();
    void offeredOnlyWithEntries();
    void oohgShowsNothing();
    void cancelOrNoSelectionGivesNothing_data();
    void cancelOrNoSelectionGivesNothing();
    void doubleClickConfirms();
};

// Whether a property is a code block follows from its first letter. A block wraps the choice in
// {||...}: a User function gets the U_ prefix, a static keeps its bare name, and a table entry
// keeps its "()". A non-block callback takes only User functions, as U_Valida; any other choice
// gives an empty text and one message box.
void TestFunctionsListDialog::chosenEntryGivesText_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("user function in a block") << "bValid" << "Valida" << "{||U_Valida}" << "";
    QTest::newRow("static function in a block") << "bWhen" << "Monta" << "{||Monta}" << "";
    QTest::newRow("table's function in a block") << "bValid" << "oTrab1()" << "{||oTrab1()}" << "";
    QTest::newRow("user function as callback") << "uLinhaOk" << "Valida" << "U_Valida" << "";
    QTest::newRow("static function as callback") << "uLinhaOk" << "Monta" << "" << "|not User Function!";
    QTest::newRow("table's function as callback") << "uLinhaOk" << "oTrab1()" << "" << "|not User Function!";
}

void TestFunctionsListDialog::chosenEntryGivesText()
{
    QFETCH(QString, property);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, message);
    FunctionsDesign design;
    test::ScriptedMessageBoxes boxes;
    FunctionsListDialog dialog(dd::Language::Advpl, boxes);
    // The scripted answer runs against the dialog that chooseFor shows. It picks the entry by
    // exact text, expects it exactly once, and then accepts.
    auto modal = ModalAnswer::next<FunctionsListDialog>([&entry](FunctionsListDialog *shown) {
        QCOMPARE(shown->windowTitle(), QStringLiteral("Functions List"));
        const QList<QListWidgetItem *> found = shown->list()->findItems(entry, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        shown->list()->setCurrentItem(found.first());
        shown->accept();
    });
    // For example, "bValid" gives true and "uLinhaOk" gives false.
    const bool codeBlock = property.startsWith(QLatin1Char('b'));
    QCOMPARE(dialog.chooseFor(design.root, property, codeBlock), text);
    QVERIFY(modal->shown());
    // A message is expected only in the rows that give one; in every other row, no message box may
    // appear at all.
    QCOMPARE(boxes.shown, message.isEmpty() ? QStringList() : QStringList{message});
}

// The questions table oPerg1 is adopted after the function list, yet it is listed before Valida.
// This shows that the entries come as tables in adoption order, followed by the functions.
void TestFunctionsListDialog::entriesListTablesThenFunctions()
{
    FunctionsDesign design;
    auto *questions = new TTPergunte(&design.root);
    design.root.adopt(questions);
    questions->setName(QStringLiteral("oPerg1"));
    test::ScriptedMessageBoxes boxes;
    FunctionsListDialog dialog(dd::Language::Advpl, boxes);
    // Used twice: the list is refilled, not added to.
    for (int use = 0; use < 2; ++use) {
        QStringList entries;
        auto modal = ModalAnswer::next<FunctionsListDialog>(
            [&entries](FunctionsListDialog *shown) { entries = entriesOf(shown->list()); });
        dialog.chooseFor(design.root, QStringLiteral("bValid"), true);
        // Both passes expect the same four entries, not eight on the second pass.
        QCOMPARE(entries, (QStringList{"oTrab1()", "oPerg1()", "Valida", "Monta"}));
    }
}

// The dialog appears only when there is something to choose: a table, or a function list set as
// the root's with at least one function. Unnamed functions still count. An adopted TTFunctions
// that is not set as the root's list adds nothing.
void TestFunctionsListDialog::offeredOnlyWithEntries_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<bool>("functionListSet");
    QTest::addColumn<int>("functionCount");
    QTest::addColumn<bool>("shown");
    QTest::newRow("table, no function list") << true << false << 0 << true;
    QTest::newRow("nothing at all") << false << false << 0 << false;
    QTest::newRow("table, empty function list") << true << true << 0 << false;
    QTest::newRow("one function, no table") << false << true << 1 << true;
    QTest::newRow("functions not set as the root's") << false << false << 2 << false;
}

void TestFunctionsListDialog::offeredOnlyWithEntries()
{
    QFETCH(bool, withTable);
    QFETCH(bool, functionListSet);
    QFETCH(int, functionCount);
    QFETCH(bool, shown);
    TTMSDialog root;
    if (withTable)
        root.adopt(new TTCriaTrab(&root));
    auto *functions = new TTFunctions(&root);
    root.adopt(functions);
    for (int i = 0; i < functionCount; ++i)
        functions->addFunction();
    if (functionListSet)
        root.setOFunctions(functions);
    test::ScriptedMessageBoxes boxes;
    FunctionsListDialog dialog(dd::Language::Advpl, boxes);
    // No answer is scripted, so the result is empty in every row; the only thing that differs is
    // whether a dialog was shown.
    auto modal = ModalAnswer::none();
    QCOMPARE(dialog.chooseFor(root, QStringLiteral("bWhen"), true), QString());
    QCOMPARE(modal->shown(), shown);
}

// The same design that offers four entries under Advpl shows no dialog under Oohg and gives an
// empty text.
void TestFunctionsListDialog::oohgShowsNothing()
{
    FunctionsDesign design;
    test::ScriptedMessageBoxes boxes;
    FunctionsListDialog dialog(dd::Language::Oohg, boxes);
    auto modal = ModalAnswer::none();
    QCOMPARE(dialog.chooseFor(design.root, QStringLiteral("bValid"), true), QString());
    QVERIFY(!modal->shown());
}

void TestFunctionsListDialog::cancelOrNoSelectionGivesNothing_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel with a selection") << true << false;
    QTest::newRow("OK without a selection") << false << true;
}

// Row 1 is Valida. Neither cancelling with it selected nor confirming with nothing selected gives
// a text or a message box.
void TestFunctionsListDialog::cancelOrNoSelectionGivesNothing()
{
    QFETCH(bool, select);
    QFETCH(bool, confirm);
    FunctionsDesign design;
    test::ScriptedMessageBoxes boxes;
    FunctionsListDialog dialog(dd::Language::Advpl, boxes);
    auto modal = ModalAnswer::next<FunctionsListDialog>([select, confirm](FunctionsListDialog *shown) {
        if (select)
            shown->list()->setCurrentRow(1);
        confirm ? shown->accept() : shown->reject();
    });
    QCOMPARE(dialog.chooseFor(design.root, QStringLiteral("uLinhaOk"), false), QString());
    QVERIFY(modal->shown());
    QVERIFY(boxes.shown.isEmpty());
}

// Row 2 is Monta, after oTrab1() and Valida. The double-click signal alone, without accept(),
// yields {||Monta}, so a double-click confirms the choice.
void TestFunctionsListDialog::doubleClickConfirms()
{
    FunctionsDesign design;
    test::ScriptedMessageBoxes boxes;
    FunctionsListDialog dialog(dd::Language::Advpl, boxes);
    auto modal = ModalAnswer::next<FunctionsListDialog>([](FunctionsListDialog *shown) {
        QListWidget *list = shown->list();
        list->setCurrentRow(2);
        Q_EMIT list->itemDoubleClicked(list->item(2));
    });
    QCOMPARE(dialog.chooseFor(design.root, QStringLiteral("bWhen"), true), QStringLiteral("{||Monta}"));
}

QTEST_MAIN(TestFunctionsListDialog)
#include "tst_functions_list_dialog.moc"
