// The object inspector window over a real design, offscreen: the combo, hints, shown and
// typed values, undo, multi-selection, bold rows, the filter, refusals, following the surface
// and the editors behind the "..." button.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QUndoStack>
#include <QtTest>

#include "app/surface/design_snapshot.h"
#include "app/surface/design_window.h"
#include "inspector/component_combo.h"
#include "inspector/functions_list_dialog.h"
#include "inspector/inspected_rows.h"
#include "inspector/string_list_editor.h"
#include "inspector_fixture.h"
#include "modal_answers.h"
#include "model/dialog.h"
#include "model/variables.h"

using namespace inspector_test;

class TestInspectorWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowParts();
    void comboPickSelectsOnSurface_data();
    void comboPickSelectsOnSurface();
    void hintOfCurrentRow_data();
    void hintOfCurrentRow();
    void listPositionsShownFromOne_data();
    void listPositionsShownFromOne();
    void typedValuesStored_data();
    void typedValuesStored();
    void undoRestoresSavedTextExactly();
    void multiSelectionEditsAsOneStep();
    void changedRowsBold_data();
    void changedRowsBold();
    void filterOnBothTabs();
    void refusalKeepsOldValue_data();
    void refusalKeepsOldValue();
    void followsSurfaceDrag();
    void editorsWriteTheirResult();
    void codeBlockFromFunctionsList_data();
    void codeBlockFromFunctionsList();
};

// A new inspector shows the root, the two tabs, and a read-only hint memo that holds the default
// text.
void TestInspectorWindow::windowParts()
{
    InspectorFixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Object Inspector"));
    QCOMPARE(f.window.tabs()->tabText(0), QStringLiteral("Properties"));
    QCOMPARE(f.window.tabs()->tabText(1), QStringLiteral("Events"));
    QVERIFY(f.window.hintMemo()->isReadOnly());
    QCOMPARE(f.window.hintMemo()->toPlainText(), QStringLiteral("No information"));
    // The combo spans the window but for 7 pixels, also after a resize.
    f.window.resize(300, 500);
    // A window 300 wide gives a combo 293 wide and 24 high, placed at the origin.
    QCOMPARE(f.window.combo()->geometry(), QRect(0, 0, 293, 24));
    // Combo entries read "name: ClassName". With nothing selected, the root is the entry shown.
    QCOMPARE(f.window.combo()->currentText(), f.root().name() + QStringLiteral(": TTMSDialog"));
}

// Three cases: a name picked from the combo that has a component, a name with no component, and
// the root. Only the first one selects anything on the surface.
void TestInspectorWindow::comboPickSelectsOnSurface_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("selected");
    QTest::newRow("existing component") << QStringLiteral("oGet2: TTGet") << true;
    QTest::newRow("name no longer there") << QStringLiteral("oGone: TTGet") << false;
    QTest::newRow("the root") << QStringLiteral("oDlg1: TTMSDialog") << false;
}

void TestInspectorWindow::comboPickSelectsOnSurface()
{
    QFETCH(QString, entry);
    QFETCH(bool, selected);
    InspectorFixture f;
    Component *first = f.place(QStringLiteral("TTGet"));
    Component *second = f.place(QStringLiteral("TTGet"), 8, 40);
    QCOMPARE(second->name(), QStringLiteral("oGet2"));
    f.surface().select(first);
    QComboBox *combo = f.window.combo();
    int index = combo->findText(entry);
    // An entry missing from the combo is appended at the end, so activated can carry a valid index
    // for it.
    if (index < 0) {
        combo->addItem(entry);
        index = combo->count() - 1;
    }
    Q_EMIT combo->activated(index);
    f.settle();
    // The pick replaces the earlier selection of the first control rather than adding to it, and
    // the inspector then shows oGet2.
    if (selected) {
        QCOMPARE(f.surface().selection(), QList<Component *>{second});
        QCOMPARE(f.window.inspectedComponent(), second);
        QCOMPARE(combo->currentText(), QStringLiteral("oGet2: TTGet"));
        QCOMPARE(f.value(QStringLiteral("cName")), QStringLiteral("oGet2"));
    } else {
        QVERIFY(f.surface().selection().isEmpty());
        QCOMPARE(f.window.inspectedComponent(), &f.root());
    }
}

void TestInspectorWindow::hintOfCurrentRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("hint");
    QTest::newRow("nLeft") << QStringLiteral("nLeft") << QStringLiteral("Margem esquerda do componente.");
    QTest::newRow("cName") << QStringLiteral("cName") << QStringLiteral("Nome do componente.");
    QTest::newRow("no row") << QString() << QStringLiteral("No information");
}

void TestInspectorWindow::hintOfCurrentRow()
{
    QFETCH(QString, row);
    QFETCH(QString, hint);
    InspectorFixture f;
    f.surface().select(f.place(QStringLiteral("TTGet")));
    // Starting on lShowHint, a row that has a hint, makes the "no row" case prove that the memo
    // returns to the default text instead of keeping the old hint.
    f.window.grid()->view()->setCurrentIndex(f.row(QStringLiteral("lShowHint")));
    f.window.grid()->view()->setCurrentIndex(row.isEmpty() ? QModelIndex() : f.row(row));
    QCOMPARE(f.window.hintMemo()->toPlainText(), hint);
}

// ItemIndex counts from zero, while nAt and nOption show positions from one. So 2 is shown as "3",
// 1 as "2", and -1 (no item) as "0".
void TestInspectorWindow::listPositionsShownFromOne_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("combo box, third item") << QStringLiteral("TTComboBox") << 2 << QStringLiteral("nAt") << QStringLiteral("3");
    QTest::newRow("combo box, none") << QStringLiteral("TTComboBox") << -1 << QStringLiteral("nAt") << QStringLiteral("0");
    QTest::newRow("radio menu") << QStringLiteral("TTRadMenu") << 1 << QStringLiteral("nOption") << QStringLiteral("2");
}

void TestInspectorWindow::listPositionsShownFromOne()
{
    QFETCH(QString, className);
    QFETCH(int, itemIndex);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    InspectorFixture f;
    Component *c = f.place(className);
    // The three items are written first, so ItemIndex values up to 2 are in range. An empty return
    // from writeProperty means the value was accepted.
    c->writeProperty("Items", QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QVERIFY(c->writeProperty("ItemIndex", itemIndex).isEmpty());
    f.surface().select(c);
    QCOMPARE(f.value(row), shown);
}

// Typed text is converted before it is stored. ".t." stores true and shows ".T.". "yes" is not a
// logical literal, so it stores false, yet no message box appears. nAt 3 stores ItemIndex 2, and
// nAt 0 stores -1.
void TestInspectorWindow::typedValuesStored_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow(".t.") << QStringLiteral("TTGet") << QStringLiteral("lShowHint") << QStringLiteral(".t.")
                         << QByteArray("ShowHint") << QVariant(true) << QStringLiteral(".T.");
    QTest::newRow("yes") << QStringLiteral("TTGet") << QStringLiteral("lShowHint") << QStringLiteral("yes")
                         << QByteArray("ShowHint") << QVariant(false) << QStringLiteral(".F.");
    QTest::newRow("nAt 3") << QStringLiteral("TTComboBox") << QStringLiteral("nAt") << QStringLiteral("3")
                           << QByteArray("ItemIndex") << QVariant(2) << QStringLiteral("3");
    QTest::newRow("nAt 0") << QStringLiteral("TTComboBox") << QStringLiteral("nAt") << QStringLiteral("0")
                           << QByteArray("ItemIndex") << QVariant(-1) << QStringLiteral("0");
    QTest::newRow("nLeft") << QStringLiteral("TTGet") << QStringLiteral("nLeft") << QStringLiteral("24")
                           << QByteArray("Left") << QVariant(24) << QStringLiteral("24");
}

void TestInspectorWindow::typedValuesStored()
{
    QFETCH(QString, className);
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    InspectorFixture f;
    Component *c = f.place(className);
    c->writeProperty("Items", QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The index starts at 1 only on classes that publish ItemIndex, so both nAt rows really change
    // the value (to 2 and to -1).
    if (c->publishes("ItemIndex"))
        QVERIFY(c->writeProperty("ItemIndex", 1).isEmpty());
    f.surface().select(c);
    // Clearing the flag first lets the final check show that the typed edit is what marked the
    // design as modified.
    f.surface().setModified(false);
    QVERIFY(f.type(row, typed));
    QCOMPARE(c->property(property.constData()), stored);
    QCOMPARE(f.value(row), shown);
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(f.surface().isModified());
}

void TestInspectorWindow::undoRestoresSavedTextExactly()
{
    InspectorFixture f;
    Component *c = f.place(QStringLiteral("TTComboBox"), 8, 8);
    c->writeProperty("Items", QStringList{QStringLiteral("a"), QStringLiteral("b")});
    f.surface().select(c);
    const QString name = c->name();
    // The saved design text is compared whole after undo, so the restored text must match it
    // exactly.
    const QString saved = designText(f.root());
    QVERIFY(f.type(QStringLiteral("cName"), QStringLiteral("Total")));
    QCOMPARE(c->name(), QStringLiteral("Total"));
    QVERIFY(designText(f.root()) != saved);
    // Ctrl+Z in the design window.
    QTest::keyClick(f.surface().window(), Qt::Key_Z, Qt::ControlModifier);
    f.settle();
    QCOMPARE(designText(f.root()), saved);
    // The inspector row follows the undo as well and shows the name from before the rename.
    QCOMPARE(f.value(QStringLiteral("cName")), name);
}

// The three controls share a top of 40 but differ in left. A shared value is shown, a differing
// one is shown empty, and cName is dropped for a multi-selection.
void TestInspectorWindow::multiSelectionEditsAsOneStep()
{
    InspectorFixture f;
    QList<Component *> gets{f.place(QStringLiteral("TTGet"), 8, 40), f.place(QStringLiteral("TTGet"), 80, 40),
                            f.place(QStringLiteral("TTGet"), 160, 40)};
    f.select(gets);
    QCOMPARE(f.window.combo()->currentIndex(), -1);
    QCOMPARE(f.window.combo()->placeholderText(), QStringLiteral("3 Items selected"));
    QVERIFY(!f.names().contains(QStringLiteral("cName")));
    QCOMPARE(f.value(QStringLiteral("nTop")), QStringLiteral("40"));
    QCOMPARE(f.value(QStringLiteral("nLeft")), QString());
    const QString saved = designText(f.root());
    // The undo count is taken before the edit, to show that changing three controls adds exactly
    // one step.
    const int steps = f.surface().undoStack()->count();
    QVERIFY(f.type(QStringLiteral("nLeft"), QStringLiteral("120")));
    for (Component *c : gets)
        QCOMPARE(qobject_cast<Control *>(c)->left(), 120);
    QCOMPARE(f.value(QStringLiteral("nLeft")), QStringLiteral("120"));
    QCOMPARE(f.surface().undoStack()->count(), steps + 1);
    f.surface().undoStack()->undo();
    f.settle();
    // A single undo puts back all three lefts, and the nLeft row is empty again.
    QCOMPARE(designText(f.root()), saved);
    QCOMPARE(f.value(QStringLiteral("nLeft")), QString());
}

// Bold marks rows whose value differs from the one a new control has, not rows that were ever
// edited. A left of 40 is bold, but lShowHint switched on and then off again is not bold.
void TestInspectorWindow::changedRowsBold_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed"); // empty: left as placed
    QTest::addColumn<bool>("bold");
    QTest::newRow("placed away from the corner") << QStringLiteral("nLeft") << QString() << true;
    QTest::newRow("hint flag as new") << QStringLiteral("lShowHint") << QString() << false;
    QTest::newRow("hint flag switched on") << QStringLiteral("lShowHint") << QStringLiteral(".T.") << true;
    QTest::newRow("switched back off") << QStringLiteral("lShowHint") << QStringLiteral(".F.") << false;
}

void TestInspectorWindow::changedRowsBold()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(bool, bold);
    InspectorFixture f;
    f.surface().select(f.place(QStringLiteral("TTGet"), 40, 40));
    // Every typed row is first set to ".T.", so the ".F." row has been edited twice yet must end
    // up not bold.
    if (!typed.isEmpty()) {
        QVERIFY(f.type(row, QStringLiteral(".T.")));
        QVERIFY(f.type(row, typed));
    }
    QCOMPARE(f.row(row).data(Qt::FontRole).value<QFont>().bold(), bold);
}

// The filter ignores case ("LEFT" finds nLeft) and acts on the current tab's rows. After it is
// cleared on the Events tab, only event rows such as bWhen are listed, with no property rows like
// nLeft.
void TestInspectorWindow::filterOnBothTabs()
{
    InspectorFixture f;
    f.surface().select(f.place(QStringLiteral("TTGet")));
    f.window.grid()->filterBox()->setText(QStringLiteral("LEFT"));
    QCOMPARE(f.names(), QStringList{QStringLiteral("nLeft")});
    f.window.tabs()->setCurrentIndex(1);
    f.window.grid()->filterBox()->setText(QStringLiteral("valid"));
    QCOMPARE(f.names(), QStringList{QStringLiteral("bValid")});
    f.window.grid()->filterBox()->clear();
    QVERIFY(f.names().contains(QStringLiteral("bWhen")));
    QVERIFY(!f.names().contains(QStringLiteral("nLeft")));
}

// Text that is not a number in nLeft or nAt is refused with a stated message. A taken name is
// refused with a message whose text is not compared.
void TestInspectorWindow::refusalKeepsOldValue_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << QStringLiteral("nLeft") << QStringLiteral("abc")
                                  << QStringLiteral("'abc' is not a valid integer value for nLeft.");
    QTest::newRow("list position not a number") << QStringLiteral("nAt") << QStringLiteral("x1")
                                                << QStringLiteral("'x1' is not a valid integer value for nAt.");
    QTest::newRow("name taken") << QStringLiteral("cName") << QStringLiteral("<the other's name>") << QString();
}

void TestInspectorWindow::refusalKeepsOldValue()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    InspectorFixture f;
    Component *c = f.place(QStringLiteral("TTComboBox"));
    const Component *other = f.place(QStringLiteral("TTComboBox"), 8, 40);
    // The other combo's name is known only after it is placed, so the placeholder in the data is
    // replaced with it here.
    if (typed.startsWith(QLatin1Char('<')))
        typed = other->name();
    f.surface().select(c);
    const QString before = f.value(row);
    const QString saved = designText(f.root());
    const int steps = f.surface().undoStack()->count();
    QVERIFY(f.type(row, typed));
    // Exactly one message box must appear. Its text is compared from the first '|' onward, leaving
    // out whatever comes before it.
    QCOMPARE(f.messages.shown.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(f.messages.shown.constFirst().section(QLatin1Char('|'), 1), message);
    // A refusal leaves the row, the design text and the undo count exactly as they were.
    QCOMPARE(f.value(row), before);
    QCOMPARE(designText(f.root()), saved);
    QCOMPARE(f.surface().undoStack()->count(), steps);
}

void TestInspectorWindow::followsSurfaceDrag()
{
    InspectorFixture f;
    auto *get = qobject_cast<Control *>(f.place(QStringLiteral("TTGet"), 16, 16));
    f.surface().select(get);
    DesignWindow *design = f.surface().window();
    // The drag starts at the control's centre and moves it by 40 across and 24 down, as a mouse
    // user would.
    const QPoint start = design->rectInWindow(get).center();
    QTest::mousePress(design, Qt::LeftButton, {}, start);
    QTest::mouseMove(design, start + QPoint(40, 24));
    QTest::mouseRelease(design, Qt::LeftButton, {}, start + QPoint(40, 24));
    QVERIFY(get->left() != 16);
    f.settle();
    // The inspector picks up the new position from the control itself, whatever snapping the
    // surface applied.
    QCOMPARE(f.value(QStringLiteral("nLeft")), QString::number(get->left()));
    QCOMPARE(f.value(QStringLiteral("nTop")), QString::number(get->top()));
}

// The "..." button of ExecBefore opens the string list editor. Each line of its text becomes one
// list item, and OK adds one undo step.
void TestInspectorWindow::editorsWriteTheirResult()
{
    InspectorFixture f;
    Component *get = f.place(QStringLiteral("TTGet"));
    f.surface().select(get);
    const int steps = f.surface().undoStack()->count();
    auto answer = ModalAnswer::next<StringListEditor>([](StringListEditor *editor) {
        QCOMPARE(editor->windowTitle(), QStringLiteral("String List Editor"));
        editor->listEditor()->setPlainText(QStringLiteral("first\nsecond"));
        editor->accept();
    });
    // The row number comes from the fixture's model index for the named row.
    f.window.rows()->openEditor({int(f.row(QStringLiteral("ExecBefore")).row())});
    QVERIFY(answer->shown());
    QCOMPARE(get->property("ExecBefore").toStringList(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(f.surface().undoStack()->count(), steps + 1);

    // Cancelled: nothing changes.
    auto cancel = ModalAnswer::next<StringListEditor>([](StringListEditor *editor) { editor->reject(); });
    f.window.rows()->openEditor({int(f.row(QStringLiteral("ExecBefore")).row())});
    QVERIFY(cancel->shown());
    // A rejected editor leaves the undo count where the accepted edit put it.
    QCOMPARE(f.surface().undoStack()->count(), steps + 1);
}

void TestInspectorWindow::codeBlockFromFunctionsList_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");
    QTest::newRow("user function") << QStringLiteral("bValid") << QStringLiteral("Valida") << QStringLiteral("{||U_Valida}");
    QTest::newRow("static function") << QStringLiteral("bWhen") << QStringLiteral("Monta") << QStringLiteral("{||Monta}");
}

// On the Events tab a code block's "..." opens the functions list; the choice is one undo step.
void TestInspectorWindow::codeBlockFromFunctionsList()
{
    QFETCH(QString, row);
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    InspectorFixture f;
    // The function list is placed like any component and then set as the root's list; without that
    // step, the functions list would have no functions to offer.
    auto *functions = qobject_cast<TTFunctions *>(f.place(QStringLiteral("TTFunctions")));
    TFunction *valida = functions->addFunction();
    valida->setCName(QStringLiteral("Valida"));
    valida->setTFunction(TFuncType::User);
    functions->addFunction()->setCName(QStringLiteral("Monta"));
    qobject_cast<TTMSDialog *>(&f.root())->setOFunctions(functions);
    Component *get = f.place(QStringLiteral("TTGet"));
    f.surface().select(get);
    // Code-block rows such as bValid and bWhen are on the Events tab.
    f.window.tabs()->setCurrentIndex(1);
    const int steps = f.surface().undoStack()->count();
    auto answer = ModalAnswer::next<FunctionsListDialog>([&entry](FunctionsListDialog *shown) {
        const QList<QListWidgetItem *> found = shown->list()->findItems(entry, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        shown->list()->setCurrentItem(found.first());
        shown->accept();
    });
    f.window.rows()->openEditor({int(f.row(row).row())});
    QVERIFY(answer->shown());
    QCOMPARE(get->property(row.toLatin1().constData()).toString(), stored);
    // The chosen text is stored as the property in one undo step and, after settle, is also shown
    // in the row.
    QCOMPARE(f.surface().undoStack()->count(), steps + 1);
    f.settle();
    QCOMPARE(f.value(row), stored);
}

QTEST_MAIN(TestInspectorWindow)
#include "tst_inspector_window.moc"
