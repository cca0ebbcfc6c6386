// The window's DefineWindow statement and what a new window starts with.
#include <QtTest>

#include "gen_oohg/text_writers.h"
#include "window_builder.h"

using namespace dd;

namespace {

// The exact statement the window from shapeExampleWindow must write; the name on the left is
// padded with spaces to ten characters before " := ", and propertyPositions measures each other
// case against this argument list.
const QString kExample = QStringLiteral(
    "oDlg1      := DefineWindow( 'oDlg1','Dialog',010,020,400,300,.F.,.F.,.F.,.F.,.F.,,,,,,,{255,255,255},,.F.,.F.,,"
    "'Tahoma',8,,,,,,,,,,,,,,.F.,,,,.F.,,,.F.,.F.,,.F.,.F.,.T.,.F.,.F.,.T.,.F.,.F.,.F.,.F.,.F.,,.F.)");

// The 60 arguments between "DefineWindow( " and the closing parenthesis; commas inside a
// colour triple's braces separate no arguments. The other texts used here hold no commas.
QStringList windowArguments(const QString &statement)
{
    // The arguments start two characters after "( " and end one before the last character, so the
    // length drops those three; for "X( a,b)" open is 1 and mid(3, 3) gives "a,b".
    const qsizetype open = statement.indexOf(QLatin1String("( "));
    const QString arguments = statement.mid(open + 2, statement.size() - open - 3);
    // Starting with one empty entry keeps empty arguments: n commas at depth zero give n + 1
    // entries, and ",," yields an empty one between them.
    QStringList split = {QString()};
    int depth = 0;
    for (QChar c : arguments) {
        if (c == QLatin1Char(',') && depth == 0) {
            split.append(QString());
            continue;
        }
        // Braces stay in the argument text and only move the depth, so "{255,255,255}" comes out
        // as one entry.
        depth += c == QLatin1Char('{') ? 1 : c == QLatin1Char('}') ? -1 : 0;
        split.last() += c;
    }
    return split;
}

} // namespace

class TestOohgWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void exampleStatement();
    void newWindowDefaults();
    void propertyPositions_data();
    void propertyPositions();
    void longNameCutOnlyInThePaddedName();
    void coordinatesUnhalved();
    void systemColourAndFontSize();
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TestOohgWindow::initTestCase() { installOohgTextWriters(); }

void TestOohgWindow::exampleStatement()
{
    THWindow window;
    oohgtest::shapeExampleWindow(window);
    QCOMPARE(window.script(), kExample);
    QCOMPARE(window.property("Script").toString(), kExample);
}

void TestOohgWindow::newWindowDefaults()
{
    THWindow window;
    QCOMPARE(window.property("Prename").toString(), QStringLiteral("Dlg"));
    QCOMPARE(window.preName(), QStringLiteral("Dlg"));
    QCOMPARE(window.showHint(), true);
    QCOMPARE(window.lCentered(), true);
    QCOMPARE(window.property("lmodal").toBool(), true);
    QCOMPARE(window.property("lmain").toBool(), false);
    QVERIFY(window.cFuncName().isEmpty());
    // Both are null on a new window.
    QVERIFY(!window.oVars() && !window.oFunctions());
}

void TestOohgWindow::propertyPositions_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    const QVariant on(true);
    // Positions count from 1 as in the statement; each flag row switches one property on and
    // expects ".T." there, with the other 59 arguments as in kExample.
    const struct {
        const char *name;
        int position;
    } flags[] = {{"lnominimize", 7}, {"lnomaximize", 8}, {"lnosize", 9}, {"lnosysmenu", 10}, {"lnocaption", 11},
                 {"lnoshow", 20}, {"ltopmost", 21}, {"lhelpbutton", 38}, {"lnoautorelease", 42}, {"lfocused", 45},
                 {"lbreak", 46}, {"lrtl", 48}, {"lmain", 49}, {"lsplitchild", 51}, {"lchild", 52},
                 {"lmodalsize", 54}, {"lmdi", 55}, {"linternal", 56}, {"lmdichild", 57}, {"lmdiclient", 58},
                 {"lclientarea", 60}};
    for (const auto &flag : flags)
        QTest::newRow(flag.name) << flag.name << on << flag.position << ".T.";
    // lmodal is true on a new window and written as ".T." at position 53, so this row turns it off
    // instead.
    QTest::newRow("lmodal off") << "lmodal" << QVariant(false) << 53 << ".F.";
    // Each code block property gets the same block and must appear at its position unquoted,
    // exactly as set.
    const struct {
        const char *name;
        int position;
    } blocks[] = {{"bInitProcedure", 12}, {"bReleaseProcedure", 13}, {"bMouseDragProcedure", 14},
                  {"bSizeProcedure", 15}, {"bClickProcedure", 16}, {"bMouseMoveProcedure", 17},
                  {"bPaintProcedure", 19}, {"bNotifyLeftClick", 27}, {"bGotFocusProcedure", 28},
                  {"bLostFocusProcedure", 29}, {"bScrollleft", 32}, {"bScrollright", 33}, {"bScrollup", 34},
                  {"bScrolldown", 35}, {"bHScrollBox", 36}, {"bVScrollBox", 37}, {"bMaximizeProcedure", 39},
                  {"bMinimizeProcedure", 40}, {"bInteractivecloseprocedure", 44}};
    for (const auto &block : blocks)
        QTest::newRow(block.name) << block.name << QVariant(QStringLiteral("{|| Ok() }")) << block.position
                                  << "{|| Ok() }";
    // The caption is quoted with single quotes, and a quote inside it is doubled.
    QTest::newRow("caption") << "Caption" << QVariant(QStringLiteral("Don't")) << 2 << "'Don''t'";
}

void TestOohgWindow::propertyPositions()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, position);
    QFETCH(QString, text);
    THWindow window;
    oohgtest::shapeExampleWindow(window);
    // QObject::setProperty returns false for a name that is not a declared property, so a misspelt
    // name fails here instead of adding a dynamic property.
    QVERIFY(window.setProperty(property.toLatin1().constData(), value));
    QStringList expected = windowArguments(kExample);
    expected[position - 1] = text;
    const QStringList arguments = windowArguments(window.script());
    // The count is checked on its own so a lost or extra comma shows as a wrong size first.
    QCOMPARE(arguments.size(), 60);
    QCOMPARE(arguments, expected);
}

void TestOohgWindow::longNameCutOnlyInThePaddedName()
{
    THWindow window;
    oohgtest::shapeExampleWindow(window);
    window.setName(QStringLiteral("oJanelaPrincipal"));
    const QString statement = window.script();
    // The full name stays in the quoted first argument; only the variable on the left is cut to
    // its first ten characters.
    QVERIFY2(statement.startsWith(QLatin1String("oJanelaPri := DefineWindow( 'oJanelaPrincipal','Dialog',")),
             qPrintable(statement));
}

void TestOohgWindow::coordinatesUnhalved()
{
    THWindow window;
    oohgtest::shapeExampleWindow(window);
    window.setBounds(-5, 7, 1234, 60);
    // Entries 2 to 5 are arguments 3 to 6; values are zero-padded to three characters with the
    // minus sign counted, so -5 is "0-5", 7 "007", 60 "060", while 1234 is written whole.
    QCOMPARE(windowArguments(window.script()).mid(2, 4), QStringList({"0-5", "007", "1234", "060"}));
}

void TestOohgWindow::systemColourAndFontSize()
{
    THWindow window;
    oohgtest::shapeExampleWindow(window);
    window.setColor(Color{Color::clBtnFace});
    Font font = window.font();
    font.name = QStringLiteral("Arial");
    font.height = -16;
    window.setFont(font);
    // Zero-based entries 17, 22 and 23 are arguments 18, 23 and 24: the system colour comes out as
    // a literal triple, and a pixel height of -16 as the size 12.
    const QStringList arguments = windowArguments(window.script());
    QCOMPARE(arguments.at(17), QStringLiteral("{240,240,240}"));
    QCOMPARE(arguments.at(22), QStringLiteral("'Arial'"));
    QCOMPARE(arguments.at(23), QStringLiteral("12"));
    // The same font height is written as 10 once the pixels per inch become 120, so the size
    // depends on that setting.
    window.setPixelsPerInch(120);
    QCOMPARE(windowArguments(window.script()).at(23), QStringLiteral("10"));
}

QTEST_GUILESS_MAIN(TestOohgWindow)
#include "tst_oohg_window.moc"
