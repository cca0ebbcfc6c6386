// The creation statement of every OOHG control class, argument by argument.
#include <QtTest>

#include "gen_oohg/control_statements.h"
#include "gen_oohg/text_writers.h"
#include "model/oohg/button_controls.h"
#include "model/oohg/choice_controls.h"
#include "model/oohg/containers.h"
#include "model/oohg/text_controls.h"
#include "model/oohg/view_controls.h"
#include "window_builder.h"

using namespace dd;
using oohgtest::add;
using oohgtest::place;

namespace {

// The example window, oDlg1 in 8-point Tahoma.
struct Fixture {
    THWindow window;
    // Each test builds its own Fixture, so components and their numbering never carry over between
    // tests or data rows.
    Fixture() { oohgtest::shapeExampleWindow(window); }
};

// Reads the generated statement through the published Script property. Unlike dd::scriptOf, used
// in buttonComponentIndexIsThePositionInTheWindow, it takes no component index.
QString scriptOf(const Component &c) { return c.property("Script").toString(); }

// The arguments of a creation statement's first line. Commas inside quoted texts, item
// arrays and code blocks separate no arguments; a doubled quote inside a quoted text closes
// and reopens it, which leaves it quoted.
QStringList statementArguments(const QString &script)
{
    // Only the text before the first carriage return is split, so closing lines such as _EndTab()
    // or _EndTree() are ignored.
    const QString line = script.section(QLatin1Char('\r'), 0, 0);
    // The first '(' after "Define" is used, so in "TButton():Define(" the empty "()" of the class
    // call is skipped, and "DefineTextBox(" is found as well.
    qsizetype start = line.indexOf(QLatin1Char('('), line.indexOf(QLatin1String("Define"))) + 1;
    if (line.at(start) == QLatin1Char(' ')) // DefineTextBox( writes a space before its name
        ++start;
    // The list starts with one empty argument, so the first character has somewhere to go and a
    // line with no commas still yields one element.
    QStringList split = {QString()};
    bool quoted = false;
    int depth = 0;
    // The length drops the last character, which the loop expects to be the statement's closing
    // ')'.
    for (QChar c : line.mid(start, line.size() - start - 1)) {
        // Quote characters fall through to the append below, so a quoted argument keeps its
        // quotes, for example "'Tahoma'".
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('{'))
            ++depth;
        else if (!quoted && c == QLatin1Char('}'))
            --depth;
        else if (!quoted && depth == 0 && c == QLatin1Char(',')) {
            split.append(QString());
            // continue keeps the separating comma out of both neighbouring arguments; for example
            // "010,020" splits into "010" and "020".
            continue;
        }
        // Braces, quotes and spaces are kept as written, so "{240,240,240}" stays one argument and
        // the help id " 7" keeps its leading space.
        split.last() += c;
    }
    return split;
}

} // namespace

// Compares the generated creation statements of the OOHG controls with exact texts. Whole
// statements cover new controls, and single arguments cover changed properties, located by the
// splitter above.
class TestOohgControlStatements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newControls_data();
    void newControls();
    void argumentPositions_data();
    void argumentPositions();
    void buttonExample();
    void buttonComponentIndexIsThePositionInTheWindow();
    void labelToolTipUnquotedElsewhereQuoted();
    void labelFlagsAndAlignment_data();
    void labelFlagsAndAlignment();
    void captionQuoteDoubled();
    void richEditReadOnlyLiteral();
    void editSettings();
    void itemsAndSelection_data();
    void itemsAndSelection();
    void frameAndTreeTopBeforeLeft();
    void controlOnFrameNamesTheFrame();
    void fontsOfTheControl();
    void treeNodeLines_data();
    void treeNodeLines();
    void browseHasAnEmptyScript();
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TestOohgControlStatements::initTestCase() { installOohgTextWriters(); }

// Each row holds the full script of a new control named oCtl1 at 10, 20, sized 100 by 50, in the
// example window. The tab and tree add a closing line after a carriage return, frame and tree
// write 020 before 010, and the browse writes nothing.
void TestOohgControlStatements::newControls_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("statement");
    QTest::newRow("THLabel")
        << "THLabel"
        << "oCtl1      := TLabel():Define('oCtl1',oDlg1,010,020,'',100,050,'Tahoma',8,.F.,.F.,.F.,.F.,.F.,.F.,"
           "{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("THEditRich")
        << "THEditRich"
        << "oCtl1      := TEditRich():Define('oCtl1',oDlg1,010,020,100,050,,,,'',0,,,,.F.,.F., ,.F.,.F.,.F.,.F.,.F.,"
           ".F.,,{255,255,255},,.F.)";
    QTest::newRow("THEdit")
        << "THEdit"
        << "oCtl1      := DefineTextBox( 'oCtl1',oDlg1,010,020,100,050,,'Tahoma',8,'',0,,,,,,,,,0,.F.,.F.,.F.,.F.,"
           ".F.,,{255,255,255},{0,0,0},.F.,.F.,,,,,.F.,,,,,,)";
    QTest::newRow("THComboBox")
        << "THComboBox"
        << "oCtl1      := TCombo():Define('oCtl1',oDlg1,010,020,100,{},,,,'',,050,,,,,.F.,.F.,,.F.,.F.,.F.,.F.,,,,,"
           ".F., \"\", ,,)";
    QTest::newRow("THListBox")
        << "THListBox"
        << "oCtl1      := TList():Define('oCtl1',oDlg1,010,020,100,050,{},0,'Tahoma',8,'',,,,,.F., 0,.F.,.F.,.F.,"
           ".F.,.F.,.F.,.F.,{255,255,255},{0,0,0},)";
    QTest::newRow("THFrame")
        << "THFrame"
        << "oCtl1      := TFrame():Define('oCtl1',oDlg1,020,010,100,050,'','Tahoma',8,.F.,.F.,.F.,.F.,.F.,"
           "{240,240,240},{0,0,0},.F.,)";
    QTest::newRow("THRadioGroup")
        << "THRadioGroup"
        << "oCtl1      := TRadioGroup():Define('oCtl1',oDlg1,010,020,{},,'Tahoma',8,'',,100,,,.F.,.T.,.F.,.F.,.F.,"
           ".F.,{240,240,240},{0,0,0},,,)";
    QTest::newRow("THCheckBox")
        << "THCheckBox"
        << "oCtl1      := TCheckBox():Define('oCtl1',oDlg1,010,020,'',.F.,,,'',,100,050,,,,.F.,.F.,.F.,.F.,.F.,"
           ".F.,,{240,240,240},{0,0,0},.F.,.F.,)";
    QTest::newRow("THTab") << "THTab"
                           << "oCtl1      := TTab():Define('oCtl1',oDlg1,010,020,100,050,{}, {}, ,,,'',,,,,,.F.,,.F.,"
                              ".F.,.F.,.F.,{}, ,)\r_EndTab()";
    QTest::newRow("THImage") << "THImage"
                             << "oCtl1      := TImage():Define('oCtl1',oDlg1,010,020,'',100,050,,,.F.,.T.,,,,,'',)";
    QTest::newRow("THTree") << "THTree"
                            << "oCtl1      := TTree():Define('oCtl1',oDlg1,020,010,100,050,,'','Tahoma',8,,,,.F.,,,,,"
                               ",.F.,.F.,.F.,.F.,,)\r_EndTree()";
    QTest::newRow("THBrowse") << "THBrowse" << "";
}

void TestOohgControlStatements::newControls()
{
    QFETCH(QString, className);
    QFETCH(QString, statement);
    Fixture f;
    const ComponentClass *cls = oohgClasses().find(className);
    QVERIFY(cls);
    auto *control = static_cast<Control *>(createComponent(&f.window, *cls, &f.window, nullptr));
    control->setName(QStringLiteral("oCtl1"));
    // Coordinates and sizes are written with three digits, so 10 becomes 010 and 50 becomes 050.
    control->setBounds(10, 20, 100, 50);
    QCOMPARE(scriptOf(*control), statement);
}

// Each row gives a class, a property, a value different from its default, the argument's 1-based
// position and the text expected there. Setting Visible or TabStop off writes .T., because the
// argument holds the negated flag.
void TestOohgControlStatements::argumentPositions_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // Blocks and texts with commas in them, so that a shifted argument shows.
    const QVariant block(QStringLiteral("{|x| Ok(x, 1) }"));
    const QVariant tip(QStringLiteral("Don't, please"));
    // Inside single quotes the apostrophe is doubled, and statementArguments keeps the comma
    // inside the quotes, so the tip stays one argument.
    const QString quotedTip = QStringLiteral("'Don''t, please'");
    const QVariant on(true), off(false);
    auto row = [](const char *cls, const char *prop, const QVariant &value, int position, const QString &text) {
        // Rows are named like "THCheckBox.bChange at 10", so a failure names the argument that
        // moved.
        QTest::addRow("%s.%s at %d", cls, prop, position) << cls << prop << value << position << text;
    };
    row("THCheckBox", "bChange", block, 10, block.toString());
    row("THCheckBox", "bLostFocus", block, 13, block.toString());
    row("THCheckBox", "bGotFocus", block, 14, block.toString());
    row("THCheckBox", "lTransparent", on, 25, ".T.");
    row("THListBox", "cToolTip", tip, 11, quotedTip);
    row("THListBox", "bChange", block, 12, block.toString());
    row("THListBox", "bDblclick", block, 13, block.toString());
    row("THListBox", "bGotFocus", block, 14, block.toString());
    row("THListBox", "bLostFocus", block, 15, block.toString());
    // The default help id is written as " 0" with a leading space, and 7 keeps that form.
    row("THListBox", "nHelpId", 7, 17, " 7");
    row("THListBox", "Visible", off, 18, ".T.");
    row("THListBox", "TabStop", off, 19, ".T.");
    row("THListBox", "lSort", on, 20, ".T.");
    row("THComboBox", "cToolTip", tip, 10, quotedTip);
    row("THComboBox", "bGotFocus", block, 13, block.toString());
    row("THComboBox", "bLostFocus", block, 14, block.toString());
    row("THComboBox", "Visible", off, 17, ".T.");
    row("THComboBox", "TabStop", off, 18, ".T.");
    row("THRadioGroup", "cToolTip", tip, 9, quotedTip);
    row("THRadioGroup", "bChange", block, 10, block.toString());
    row("THRadioGroup", "Visible", off, 14, ".T.");
    row("THRadioGroup", "TabStop", on, 15, ".F."); // a group box is no tab stop of its own
    row("THFrame", "Caption", tip, 7, quotedTip);
    row("THFrame", "lOpaque", on, 10, ".T.");
    row("THFrame", "lTransparent", on, 17, ".T.");
    row("THTab", "cToolTip", tip, 12, quotedTip);
    row("THTab", "bChange", block, 13, block.toString());
    row("THTab", "TabStop", off, 18, ".T.");
    row("THImage", "cFileName", QVariant("logo, big.bmp"), 5, "'logo, big.bmp'");
    row("THImage", "bAction", block, 8, block.toString());
    row("THImage", "Visible", off, 10, ".T.");
    row("THImage", "Stretch", off, 11, ".F.");
    row("THImage", "HBitmap", QVariant("LOGO"), 16, "'LOGO'");
    row("THTree", "cToolTip", tip, 8, quotedTip);
    row("THEditRich", "cToolTip", tip, 10, quotedTip);
    row("THEditRich", "bGotFocus", block, 12, block.toString());
    row("THEditRich", "bLostFocus", block, 14, block.toString());
    row("THEditRich", "Visible", off, 18, ".T.");
    row("THEditRich", "Enabled", off, 27, ".T.");
}

// One property changed from its default changes its own argument and no other.
void TestOohgControlStatements::argumentPositions()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, position);
    QFETCH(QString, text);
    // The argument count of each class is checked before the change. A statement that gained or
    // lost an argument then fails here, instead of shifting the compared position.
    static const QHash<QString, int> argumentCounts = {
        {"THCheckBox", 27}, {"THListBox", 27}, {"THComboBox", 32}, {"THRadioGroup", 24}, {"THFrame", 18},
        {"THTab", 26},      {"THImage", 17},   {"THTree", 25},     {"THEditRich", 27}};
    Fixture f;
    auto *control = static_cast<Control *>(
        createComponent(&f.window, *oohgClasses().find(className), &f.window, nullptr));
    control->setName(QStringLiteral("oCtl1"));
    control->setBounds(10, 20, 100, 50);
    QStringList expected = statementArguments(scriptOf(*control));
    QCOMPARE(expected.size(), argumentCounts.value(className));
    // The new text must differ from the default at that position; otherwise the row would pass
    // even if the property never reached the statement.
    QVERIFY(expected.at(position - 1) != text);
    // Positions in the data are 1-based, hence the -1.
    expected[position - 1] = text;

    // setProperty returns false for a name the class does not publish, so a misspelt property
    // fails here rather than at the comparison.
    QVERIFY(control->setProperty(property.toLatin1().constData(), value));
    // Comparing the whole argument list proves that the one position changed and every other
    // argument stayed the same.
    QCOMPARE(statementArguments(scriptOf(*control)), expected);
}

void TestOohgControlStatements::buttonExample()
{
    Fixture f;
    add<TTVars>(f.window, "oVars1");
    add<TTFunctions>(f.window, "oFunctions1");
    // oVars1 and oFunctions1 come first in the window, so the button is its third component and
    // argument 16 reads 3.
    auto *button = place<THButton>(f.window, nullptr, "oBtn1", 10, 20, 75, 25);
    button->setCaption("OK");
    QCOMPARE(scriptOf(*button),
             QStringLiteral("oBtn1      := TButton():Define('oBtn1',oDlg1,010,020,'OK',,075,025,'Tahoma',8,'',,,.F.,.T.,"
                            "3,.F.,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,,,,,)"));

    button->setProperty("bAction", "{|| Salva() }");
    button->setProperty("bGotFocus", "{|| G() }");
    button->setProperty("bLostFocus", "{|| L() }");
    button->setProperty("lFlat", true);
    button->setProperty("lTabStop", true);
    button->setProperty("cToolTip", "Hello");
    button->setVisible(false);
    button->setEnabled(false);
    // Traced against the first text: the action goes to argument 6 and the tooltip to 11. The
    // focus blocks fill 12 and 13, and lFlat writes .T. at 14. lTabStop on writes .F. at 15, while
    // hiding and disabling write .T. at 17 and 24.
    QCOMPARE(scriptOf(*button),
             QStringLiteral("oBtn1      := TButton():Define('oBtn1',oDlg1,010,020,'OK',{|| Salva() },075,025,'Tahoma',8,"
                            "'Hello',{|| G() },{|| L() },.T.,.F.,3,.T.,.F.,.F.,.F.,.F.,.F.,.F.,.T.,,,,,,)"));
}

// The index counts every component of the window from 1, labels included: oBtn1 is 1, oLbl1 is 2
// and oBtn2 is 3.
void TestOohgControlStatements::buttonComponentIndexIsThePositionInTheWindow()
{
    Fixture f;
    auto *first = place<THButton>(f.window, nullptr, "oBtn1", 0, 0, 10, 10);
    place<THLabel>(f.window, nullptr, "oLbl1", 0, 0, 10, 10);
    auto *second = place<THButton>(f.window, nullptr, "oBtn2", 0, 0, 10, 10);
    QVERIFY(scriptOf(*first).contains(QLatin1String(",.F.,.T.,1,.F.,")));
    QVERIFY(scriptOf(*second).contains(QLatin1String(",.F.,.T.,3,.F.,")));
    // dd::scriptOf with the explicit index 3 gives the same text as the Script property, so the
    // property uses the component's own position.
    QCOMPARE(dd::scriptOf(*second, 3), scriptOf(*second));
}

void TestOohgControlStatements::labelToolTipUnquotedElsewhereQuoted()
{
    Fixture f;
    auto *label = place<THLabel>(f.window, nullptr, "oLbl1", 10, 20, 100, 50);
    auto *button = place<THButton>(f.window, nullptr, "oBtn1", 10, 20, 100, 50);
    label->setProperty("cToolTip", "Hello");
    button->setProperty("cToolTip", "Hello");
    // The label writes the tooltip bare between its colours and the help id; the button quotes it
    // after the font size.
    QVERIFY(scriptOf(*label).contains(QLatin1String("{0,0,0},,Hello,0,")));
    QVERIFY(scriptOf(*button).contains(QLatin1String(",8,'Hello',")));
}

void TestOohgControlStatements::labelFlagsAndAlignment_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    // head covers the first nine arguments; each row shows which single later argument changes.
    const QString head = QStringLiteral("oLbl1      := TLabel():Define('oLbl1',oDlg1,010,020,'',100,050,'Tahoma',8,");
    QTest::newRow("lBorder") << "lBorder" << QVariant(true)
                             << head + ".F.,.T.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("lClientEdge") << "lClientEdge" << QVariant(true)
                                 << head + ".F.,.F.,.T.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("lHScroll") << "lHScroll" << QVariant(true)
                              << head + ".F.,.F.,.F.,.T.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("lVScroll") << "lVScroll" << QVariant(true)
                              << head + ".F.,.F.,.F.,.F.,.T.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("Transparent") << "Transparent" << QVariant(true)
                                 << head + ".F.,.F.,.F.,.F.,.F.,.T.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("bAction") << "bAction" << QVariant("{|| A() }")
                             << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},{|| A() },,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("nHelpId") << "nHelpId" << QVariant(7)
                             << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,7,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("Visible off") << "Visible" << QVariant(false)
                                 << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.T.,.F.,.F.,.F.,.F.,.F.,.F.,,.T.,,)";
    QTest::newRow("AutoSize") << "AutoSize" << QVariant(true)
                              << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.T.,.F.,.F.,,.T.,,)";
    // Right and centre alignment each turn a flag of their own, at neighbouring positions; the
    // default alignment turns neither.
    QTest::newRow("right aligned") << "ctAlign" << QVariant::fromValue(THLabel::TLAlign::RIGHTALIGN)
                                   << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.T.,.F.,,.T.,,)";
    QTest::newRow("centred") << "ctAlign" << QVariant::fromValue(THLabel::TLAlign::CENTERALIGN)
                             << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.T.,,.T.,,)";
    // WordWrap on writes .F. in the argument that otherwise reads .T., again a negated flag.
    QTest::newRow("WordWrap") << "WordWrap" << QVariant(true)
                              << head + ".F.,.F.,.F.,.F.,.F.,.F.,{240,240,240},{0,0,0},,,0,.F.,.F.,.F.,.F.,.F.,.F.,.F.,,.F.,,)";
}

void TestOohgControlStatements::labelFlagsAndAlignment()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    Fixture f;
    auto *label = place<THLabel>(f.window, nullptr, "oLbl1", 10, 20, 100, 50);
    QVERIFY(label->setProperty(property.toLatin1().constData(), value));
    QCOMPARE(scriptOf(*label), expected);
}

void TestOohgControlStatements::captionQuoteDoubled()
{
    Fixture f;
    auto *check = place<THCheckBox>(f.window, nullptr, "oChk1", 10, 20, 97, 17);
    check->setCaption("Don't");
    check->setChecked(true);
    // The checked state is written as .T. right after the caption, and the caption's apostrophe is
    // doubled.
    QVERIFY(scriptOf(*check).startsWith(QLatin1String("oChk1      := TCheckBox():Define('oChk1',oDlg1,010,020,'Don''t',.T.,")));
}

void TestOohgControlStatements::richEditReadOnlyLiteral()
{
    Fixture f;
    auto *rich = place<THEditRich>(f.window, nullptr, "oERic1", 10, 20, 200, 100);
    rich->setReadOnly(true);
    rich->setMaxLength(500);
    rich->setTabStop(false);
    rich->setProperty("bChange", "{|| C() }");
    QCOMPARE(scriptOf(*rich),
             QStringLiteral("oERic1     := TEditRich():Define('oERic1',oDlg1,010,020,200,100,,,,'',500,,{|| C() },,.T.,"
                            ".F., ,.F.,.T.,.F.,.F.,.F.,.F.,,{255,255,255},,.F.)"));
}

void TestOohgControlStatements::editSettings()
{
    Fixture f;
    auto *edit = place<THEdit>(f.window, nullptr, "oEdt1", 10, 20, 120, 21);
    edit->setMaxLength(30);
    edit->setReadOnly(true);
    edit->setProperty("nHelpId", 4);
    edit->setVisible(false);
    edit->setTabStop(false);
    edit->setEnabled(false);
    edit->setColor(Color::rgb(255, 255, 0));
    QCOMPARE(scriptOf(*edit),
             QStringLiteral("oEdt1      := DefineTextBox( 'oEdt1',oDlg1,010,020,120,021,,'Tahoma',8,'',30,,,,,,,,,4,.T.,.F.,"
                            ".F.,.F.,.F.,,{255,255,0},{0,0,0},.T.,.T.,,,,,.T.,,,,,,)"));
}

// The list box writes its items followed by the selected index plus one, so -1 gives 0 and 0 gives
// 1. Items are written in double quotes with inner quotes left as they are.
void TestOohgControlStatements::itemsAndSelection_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("listArguments"); // positions 7 and 8 of the list box
    QTest::addColumn<QString>("itemsArgument");
    QTest::newRow("no items") << QStringList() << -1 << "{},0" << "{}";
    QTest::newRow("first selected") << QStringList{"A", "B"} << 0 << "{\"A\",\"B\"},1" << "{\"A\",\"B\"}";
    QTest::newRow("none selected") << QStringList{"A", "B"} << -1 << "{\"A\",\"B\"},0" << "{\"A\",\"B\"}";
    QTest::newRow("quote inside") << QStringList{"5\" disk"} << 0 << "{\"5\" disk\"},1" << "{\"5\" disk\"}";
}

void TestOohgControlStatements::itemsAndSelection()
{
    QFETCH(QStringList, items);
    QFETCH(int, itemIndex);
    QFETCH(QString, listArguments);
    QFETCH(QString, itemsArgument);
    Fixture f;
    auto *list = place<THListBox>(f.window, nullptr, "oLst1", 10, 20, 120, 97);
    auto *combo = place<THComboBox>(f.window, nullptr, "oCbo1", 10, 20, 100, 21);
    auto *radio = place<THRadioGroup>(f.window, nullptr, "oRGrp1", 10, 20, 150, 60);
    // The same items and selection go to all three controls, so each row compares their three ways
    // of writing them.
    for (Control *c : std::initializer_list<Control *>{list, combo, radio}) {
        c->setItems(items);
        c->setItemIndex(itemIndex);
    }
    QVERIFY2(scriptOf(*list).contains(QLatin1String(",120,097,") + listArguments + QLatin1String(",'Tahoma',")),
             qPrintable(scriptOf(*list)));
    QVERIFY2(scriptOf(*combo).contains(QLatin1String(",100,") + itemsArgument + QLatin1String(",,,,'',")),
             qPrintable(scriptOf(*combo)));
    // The radio group writes neither its height nor its selection.
    QVERIFY2(scriptOf(*radio).contains(QLatin1String(",010,020,") + itemsArgument + QLatin1String(",,'Tahoma',8,'',,150,,,")),
             qPrintable(scriptOf(*radio)));
}

void TestOohgControlStatements::frameAndTreeTopBeforeLeft()
{
    Fixture f;
    auto *frame = place<THFrame>(f.window, nullptr, "oFram1", 10, 20, 200, 100);
    auto *tree = place<THTree>(f.window, nullptr, "oTree1", 30, 40, 150, 100);
    auto *image = place<THImage>(f.window, nullptr, "oImg1", 50, 60, 64, 64);
    // Frame and tree write the top before the left, so a control placed at 10, 20 gives 020,010.
    // The image writes the left first, as most controls do.
    QVERIFY(scriptOf(*frame).startsWith(QLatin1String("oFram1     := TFrame():Define('oFram1',oDlg1,020,010,200,100,")));
    QVERIFY(scriptOf(*tree).startsWith(QLatin1String("oTree1     := TTree():Define('oTree1',oDlg1,040,030,150,100,")));
    QVERIFY(scriptOf(*image).startsWith(QLatin1String("oImg1      := TImage():Define('oImg1',oDlg1,050,060,")));
}

void TestOohgControlStatements::controlOnFrameNamesTheFrame()
{
    Fixture f;
    auto *frame = place<THFrame>(f.window, nullptr, "oFram1", 10, 20, 200, 100);
    auto *edit = place<THEdit>(f.window, frame, "oEdt1", -5, 1234, 120, 21);
    // The parent argument names the frame instead of the window. -5 is padded to three characters
    // as "0-5", and 1234 is written whole.
    QVERIFY2(scriptOf(*edit).startsWith(QLatin1String("oEdt1      := DefineTextBox( 'oEdt1',oFram1,0-5,1234,120,021,")),
             qPrintable(scriptOf(*edit)));
}

void TestOohgControlStatements::fontsOfTheControl()
{
    Fixture f;
    Font windowFont = f.window.font();
    windowFont.name = QStringLiteral("Arial");
    f.window.setFont(windowFont);
    auto *tree = place<THTree>(f.window, nullptr, "oTree1", 10, 20, 150, 100);
    auto *frame = place<THFrame>(f.window, nullptr, "oFram1", 10, 20, 200, 100);
    // The tree shows its parent's font; the frame has its own.
    QVERIFY(scriptOf(*tree).contains(QLatin1String(",'','Arial',8,")));
    QVERIFY(scriptOf(*frame).contains(QLatin1String(",'','Tahoma',8,")));

    Font bold;
    bold.name = QStringLiteral("Verdana");
    bold.height = -16;
    bold.style = TFontStyle::fsBold | TFontStyle::fsUnderline;
    bold.color = Color::rgb(128, 0, 0);
    frame->setFont(bold);
    frame->setColor(Color{Color::clWindowText});
    // Height -16 is written as size 12. Bold and underline turn arguments 11 and 13. The control
    // colour clWindowText is written as {0,0,0} at 15, and the font colour {128,0,0} at 16.
    QCOMPARE(scriptOf(*frame), QStringLiteral("oFram1     := TFrame():Define('oFram1',oDlg1,020,010,200,100,'','Verdana',"
                                              "12,.F.,.T.,.F.,.T.,.F.,{0,0,0},{128,0,0},.F.,)"));
}

// Each top-level node opens with _DefineTree and closes with _EndTreeNode, even with no children,
// as "Don't" shows. Every node below writes one _DefineTreeItem line; B and its child C are alike.
// The flag set on A changes none of the lines.
void TestOohgControlStatements::treeNodeLines_data()
{
    QTest::addColumn<QList<TreeNode>>("nodes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QList<TreeNode>() << QStringList{"_EndTree()"};
    QTest::newRow("a node with a child")
        << QList<TreeNode>{{"A", false, {{"B", false, {}}}}}
        << QStringList{"_DefineTree('A',,)", "_DefineTreeItem('B',,)", "_EndTreeNode()", "_EndTree()"};
    QTest::newRow("deeper and wider")
        << QList<TreeNode>{{"A", true, {{"B", false, {{"C", false, {}}}}, {"D", false, {}}}}, {"Don't", false, {}}}
        << QStringList{"_DefineTree('A',,)",   "_DefineTreeItem('B',,)", "_DefineTreeItem('C',,)",
                       "_EndTreeNode()",       "_DefineTreeItem('D',,)", "_EndTreeNode()",
                       "_DefineTree('Don''t',,)", "_EndTreeNode()",       "_EndTree()"};
}

void TestOohgControlStatements::treeNodeLines()
{
    QFETCH(QList<TreeNode>, nodes);
    QFETCH(QStringList, lines);
    Fixture f;
    auto *tree = place<THTree>(f.window, nullptr, "oTree1", 10, 20, 150, 100);
    tree->setNodes(nodes);
    // The statement and the node lines are separated by carriage returns, so the first part is the
    // Define line and the rest must match the node lines ending in _EndTree().
    const QStringList script = scriptOf(*tree).split(QLatin1Char('\r'));
    QVERIFY(script.first().startsWith(QLatin1String("oTree1     := TTree():Define(")));
    QCOMPARE(script.mid(1), lines);
}

void TestOohgControlStatements::browseHasAnEmptyScript()
{
    Fixture f;
    auto *browse = place<THBrowse>(f.window, nullptr, "oBrw1", 10, 20, 281, 100);
    // The browse publishes a Script property, but its value is empty, so nothing is written for
    // it.
    QVERIFY(browse->publishes("Script"));
    QVERIFY(scriptOf(*browse).isEmpty());
}

QTEST_GUILESS_MAIN(TestOohgControlStatements)
#include "tst_oohg_control_statements.moc"
