/*
 * Tests the AdvPL statements that the installed text writers make script() return for TSay, TGet,
 * TMultiGet and TToFont components. A new root oDlg1 with font oFont1 is built before each test
 * and deleted after it, and the writers are installed once for the whole run. The expected strings
 * fix each statement's layout. The object name is padded or cut to 10 columns before " := ", and
 * each statement ends in \r. A disabled control adds a ":Disable()" line, and ExecBefore and
 * ExecAfter lines wrap the statement with CR LF.
 */
#include <QtTest>

#include "design_builder.h"
#include "gen_advpl/text_writers.h"
#include "model/containers.h"
#include "model/text_controls.h"

using namespace dd;
using testdesign::add;
using testdesign::place;

// A root «oDlg1» with the font «oFont1», as the statements below refer to them.
class TestTextStatements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void labelOnRoot();
    void labelOnFolderPageWithFontAndColour();
    void labelCaptionQuoteIsNotEscaped();
    void labelIgnoresEnabledAndVariable();
    void getOnRoot();
    void getWritesEveryArgumentInPlace();
    void getWithBlankVariableIsUnbound();
    void getDisabledAddsDisableLine();
    void getBetweenExecutionLines();
    void multiGetOnRoot();
    void multiGetWritesEveryArgumentInPlace();
    void longNameIsCutInStatementOnly();
    void fontStatement_data();
    void fontStatement();

private:
    // Rebuilt by init before each test and deleted by cleanup, so no setting carries from one test
    // to the next.
    TTMSDialog *m_root = nullptr;
    // Points at the font added to m_root; cleanup deletes only the root.
    TToFont *m_font = nullptr;
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TestTextStatements::initTestCase() { installAdvplTextWriters(); }

void TestTextStatements::init()
{
    // A fresh root per test means each test sees only the components it places itself.
    m_root = new TTMSDialog;
    testdesign::shapeRoot(*m_root, "oDlg1", 200, 100, 400, 300);
    m_font = add<TToFont>(*m_root, "oFont1");
}

void TestTextStatements::cleanup()
{
    delete m_root;
    // Nulling the pointer keeps a later cleanup from deleting the same root twice.
    m_root = nullptr;
}

void TestTextStatements::labelOnRoot()
{
    // The 8, 16, 60, 13 given here come out as 004, 008, 030, 006: halved, truncated, three digits
    // each, with the first two in swapped order.
    auto *say = place<TTSay>(*m_root, nullptr, "oSay1", 8, 16, 60, 13);
    say->setCaption("Nome");
    // The caption is written inside a {||"..."} block, and colours not set default to CLR_BLACK on
    // CLR_WHITE.
    QCOMPARE(say->script(),
             QString("oSay1      := TSay():New( 008,004,{||\"Nome\"},oDlg1,,,.F.,.F.,.F.,.T.,CLR_BLACK,CLR_WHITE,030,006)\r"));
}

void TestTextStatements::labelOnFolderPageWithFontAndColour()
{
    auto *folder = place<TTFolder>(*m_root, nullptr, "oFld1", 0, 0, 300, 200);
    place<TTaDialogs>(*m_root, folder, "oaDialogs1", 0, 0, 300, 200);
    // A control on the second page placed under the folder is parented as oFld1:aDialogs[2], so
    // pages count from 1 in the order they were placed.
    auto *second = place<TTaDialogs>(*m_root, folder, "oaDialogs2", 0, 0, 300, 200);
    auto *say = place<TTSay>(*m_root, second, "oSay2", 10, 20, 50, 13);
    say->setCaption("Valor");
    say->setOFont(m_font);
    say->setNClrText(TColorA::CLR_BLUE);
    QCOMPARE(say->script(), QString("oSay2      := TSay():New( 010,005,{||\"Valor\"},oFld1:aDialogs[2],,oFont1,"
                                    ".F.,.F.,.F.,.T.,CLR_BLUE,CLR_WHITE,025,006)\r"));
}

void TestTextStatements::labelCaptionQuoteIsNotEscaped()
{
    auto *say = place<TTSay>(*m_root, nullptr, "oSay1", 0, 0, 20, 20);
    // The inner quotes are copied unchanged, unlike a TGet picture, whose single quote is doubled.
    say->setCaption("Diga \"oi\"");
    say->setNClrBack(TColorA::CLR_HGRAY);
    QCOMPARE(say->script(), QString("oSay1      := TSay():New( 000,000,{||\"Diga \"oi\"\"},oDlg1,,,.F.,.F.,.F.,.T.,"
                                    "CLR_BLACK,CLR_HGRAY,010,010)\r"));
}

void TestTextStatements::labelIgnoresEnabledAndVariable()
{
    auto *say = place<TTSay>(*m_root, nullptr, "oSay1", 8, 16, 60, 13);
    // The statement is taken before the changes, so the comparison shows that a label ignores the
    // enabled flag, the variable and the length.
    const QString plain = say->script();
    say->setEnabled(false);
    say->setCVariable("cNome");
    say->setNLength(30);
    QCOMPARE(say->script(), plain);
}

void TestTextStatements::getOnRoot()
{
    auto *get = place<TTGet>(*m_root, nullptr, "oGet1", 72, 16, 120, 21);
    get->setCVariable("cNome");
    get->setNLength(30);
    // The variable is bound through a {|u| If(PCount()>0,...)} block and also repeated in quotes
    // near the end of the argument list.
    QCOMPARE(get->script(), QString("oGet1      := TGet():New( 008,036,{|u| If(PCount()>0,cNome:=u,cNome)},oDlg1,060,008,"
                                    "'',,CLR_BLACK,CLR_WHITE,,,,.T.,\"\",,,.F.,.F.,,.F.,.F.,\"\",\"cNome\",,)\r"));
}

void TestTextStatements::getWritesEveryArgumentInPlace()
{
    auto *get = place<TTGet>(*m_root, nullptr, "oGet2", 20, 40, 100, 25);
    // With the numeric type, the variable "Valor" is written as nValor in both the block and the
    // trailing quoted name.
    get->setTType(TTypeGet::tgNumeric);
    get->setCVariable("Valor");
    get->setNClrText(TColorA::CLR_RED);
    get->setNClrBack(TColorA::CLR_YELLOW);
    get->setOFont(m_font);
    // The single quote inside the picture is doubled in the single-quoted argument, giving '@E
    // 999''9'.
    get->setProperty("Picture", "@E 999'9");
    get->setProperty("bValid", "{|| Positivo()}");
    get->setProperty("bWhen", "{|| lEdita}");
    get->setProperty("bChange", "{|| Recalc()}");
    get->setProperty("cMsg", "Valor total");
    get->setProperty("cF3", "SA1");
    get->setProperty("lCenter", true);
    get->setProperty("lReadOnly", true);
    get->setProperty("lPassword", true);
    QCOMPARE(get->script(),
             QString("oGet2      := TGet():New( 020,010,{|u| If(PCount()>0,nValor:=u,nValor)},oDlg1,050,010,"
                     "'@E 999''9',{|| Positivo()},CLR_RED,CLR_YELLOW,oFont1,,,.T.,\"Valor total\",,{|| lEdita},"
                     ".T.,.F.,{|| Recalc()},.T.,.T.,\"SA1\",\"nValor\",,)\r"));
}

void TestTextStatements::getWithBlankVariableIsUnbound()
{
    auto *get = place<TTGet>(*m_root, nullptr, "oGet1", 72, 16, 120, 21);
    get->setCVariable("   ");
    // A blank variable leaves the binding slot empty even though a set-get block is given; the raw
    // "   " is still written as the trailing quoted name.
    get->setBSetGet("{|u| If(PCount()>0,cNome:=u,cNome)}");
    QCOMPARE(get->script(), QString("oGet1      := TGet():New( 008,036,,oDlg1,060,008,"
                                    "'',,CLR_BLACK,CLR_WHITE,,,,.T.,\"\",,,.F.,.F.,,.F.,.F.,\"\",\"   \",,)\r"));
    get->setCVariable("");
    QVERIFY(get->script().endsWith(",\"\",\"\",,)\r"));
}

void TestTextStatements::getDisabledAddsDisableLine()
{
    auto *get = place<TTGet>(*m_root, nullptr, "oGet1", 72, 16, 120, 21);
    get->setEnabled(false);
    // Each line ends with \r, so splitting gives the statement, the Disable line and a final empty
    // piece.
    const QStringList lines = get->script().split('\r');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith("oGet1      := TGet():New( "));
    QCOMPARE(lines.at(1), QString("oGet1:Disable()"));
    QCOMPARE(lines.at(2), QString());
}

void TestTextStatements::getBetweenExecutionLines()
{
    auto *get = place<TTGet>(*m_root, nullptr, "oGet1", 72, 16, 120, 21);
    const QString statement = get->script();
    get->setProperty("ExecBefore", QStringList{"nX := 1", "nY := 2"});
    // ExecBefore lines each end with CR LF and go ahead of the unchanged statement.
    QCOMPARE(get->script(), QString("nX := 1\r\nnY := 2\r\n" + statement));
    get->setEnabled(false);
    get->setProperty("ExecAfter", QStringList{"nZ := 3"});
    // ExecAfter lines follow the Disable line, so the order is statement, Disable, then the after
    // lines.
    QVERIFY(get->script().endsWith(",,)\roGet1:Disable()\rnZ := 3\r\n"));
}

void TestTextStatements::multiGetOnRoot()
{
    auto *memo = place<TTMultiGet>(*m_root, nullptr, "oMGet1", 8, 40, 200, 60);
    memo->setCVariable("cObs");
    QCOMPARE(memo->script(),
             QString("oMGet1     := TMultiGet():New( 020,004,{|u| If(PCount()>0,cObs:=u,cObs)},oDlg1,100,030,,,"
                     "CLR_BLACK,CLR_WHITE,,.T.,\"\",,,.F.,.F.,.F.,,,.F.,,  )\r"));
}

void TestTextStatements::multiGetWritesEveryArgumentInPlace()
{
    // A height of 61 still gives 030, since the halving truncates.
    auto *memo = place<TTMultiGet>(*m_root, nullptr, "oMGet1", 8, 40, 200, 61);
    // The plain "Obs" comes out as cObs, the same as the "cObs" given in multiGetOnRoot.
    memo->setCVariable("Obs");
    memo->setOFont(m_font);
    memo->setNClrText(TColorA::CLR_BLUE);
    memo->setNClrBack(TColorA::CLR_GRAY);
    memo->setProperty("cMsg", "Obs");
    memo->setProperty("bWhen", "{|| lEdita}");
    memo->setProperty("lReadOnly", true);
    memo->setProperty("bValid", "{|| Valida()}");
    memo->setProperty("bChange", "{|| Muda()}");
    QCOMPARE(memo->script(),
             QString("oMGet1     := TMultiGet():New( 020,004,{|u| If(PCount()>0,cObs:=u,cObs)},oDlg1,100,030,oFont1,,"
                     "CLR_BLUE,CLR_GRAY,,.T.,\"Obs\",,{|| lEdita},.F.,.F.,.T.,{|| Valida()},{|| Muda()},.F.,,  )\r"));
    // A blank variable leaves the memo unbound.
    memo->setCVariable(" ");
    memo->setBSetGet("{|| x}");
    QVERIFY(memo->script().startsWith("oMGet1     := TMultiGet():New( 020,004,,oDlg1,"));
}

void TestTextStatements::longNameIsCutInStatementOnly()
{
    // "oMultiGet12" has 11 characters: the assignment uses "oMultiGet1", while the Disable line
    // keeps the full name.
    auto *memo = place<TTMultiGet>(*m_root, nullptr, "oMultiGet12", 8, 40, 200, 60);
    memo->setEnabled(false);
    const QStringList lines = memo->script().split('\r');
    QVERIFY(lines.at(0).startsWith("oMultiGet1 := TMultiGet():New( "));
    QCOMPARE(lines.at(1), QString("oMultiGet12:Disable()"));
}

void TestTextStatements::fontStatement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    QTest::newRow("regular") << "oFont1" << "MS Sans Serif" << -11 << 0
                             << "oFont1     := TFont():New( \"MS Sans Serif\",0,-11,,.F.,0,,400,.F.,.F.,,,,,, )";
    // Bold sets its .T. flag and raises the weight argument from 400 to 700; italic sets the next
    // flag.
    QTest::newRow("bold italic") << "oFont2" << "Arial" << -16 << int(TFontStyle::fsBold | TFontStyle::fsItalic)
                                 << "oFont2     := TFont():New( \"Arial\",0,-16,,.T.,0,,700,.T.,.F.,,,,,, )";
    // Only underline shows up, in the slot after italic; strike-out changes nothing, and
    // "oFontTitulo12" is cut to "oFontTitul".
    QTest::newRow("underline, strike-out not written")
        << "oFontTitulo12" << "Courier New" << -13 << int(TFontStyle::fsUnderline | TFontStyle::fsStrikeOut)
        << "oFontTitul := TFont():New( \"Courier New\",0,-13,,.F.,0,,400,.F.,.T.,,,,,, )";
}

void TestTextStatements::fontStatement()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(int, style);
    QFETCH(QString, expected);
    // The "regular" row reuses the oFont1 that init added instead of adding a second component
    // with the same name.
    auto *font = qobject_cast<TToFont *>(m_root->findComponent(name));
    if (!font)
        font = add<TToFont>(*m_root, name);
    dd::Font value;
    value.name = face;
    value.height = height;
    value.style = TFontStyles::fromInt(style);
    // The red colour is set so the expected strings show that a font's colour is not written.
    value.color = paletteColor(TColorA::CLR_RED);
    font->setFont(value);
    QCOMPARE(font->script(), expected);
}

QTEST_GUILESS_MAIN(TestTextStatements)
#include "tst_text_statements.moc"
