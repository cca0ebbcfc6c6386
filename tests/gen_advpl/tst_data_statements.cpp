/*
 * Builds a fresh root dialog «oDlg1» for each test in init and deletes it in cleanup. Each test
 * places data-bound controls, work tables or question groups on that root through the design
 * builder and compares the ADVPL text they write with literal expectations. script() gives the
 * statement with its execution lines, varScript() the declarations, and staticScript() or
 * staticFunctionOf() the static functions. Warnings go to a message sink set on the root and
 * cleared before every test, so a test can check both the text and the warnings raised while
 * writing it.
 */
#include <QtTest>

#include "design_builder.h"
#include "gen_advpl/static_functions.h"
#include "gen_advpl/text_writers.h"
#include "model/containers.h"
#include "model/data_controls.h"

using namespace dd;
using testdesign::add;
using testdesign::CollectedMessages;
using testdesign::place;

namespace {

// Statements separate their lines with CR; execution lines end with CR LF.
QStringList linesOf(const QString &text) { return text.split(QRegularExpression("\r\n|\r")); }

} // namespace

// The data-bound controls and the static functions of work tables and question groups, on a
// root «oDlg1».
class TestDataStatements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void enchoiceDeclarations();
    void enchoiceLines_data();
    void enchoiceLines();
    void enchoiceWithoutAliasWarns();
    void browseStatement();
    void browseWorkAreaLines_data();
    void browseWorkAreaLines();
    void markedBrowseWithColourRules();
    void browseWithoutAliasWarnsAndGoesOn();
    void browseCallsItsWorkTable();
    void gridStatement();
    void gridOnFolderPage();
    void gridDeclarations();
    void gridFunctions();
    void tree_data();
    void tree();
    void workTableFunction();
    void workTableFieldNames_data();
    void workTableFieldNames();
    void questionGroupFunction();
    void tenthQuestionNumbers();

private:
    // Owned by the test: created in init, deleted and reset in cleanup, so every test starts from
    // an empty dialog.
    TTMSDialog *m_root = nullptr;
    // Receives the generators' warnings through the root's message sink; as a member it outlives
    // every root that points at it.
    CollectedMessages m_messages;
};

// The texts are read from the components themselves, not through a program that installs
// their writers.
void TestDataStatements::initTestCase() { installAdvplTextWriters(); }

void TestDataStatements::init()
{
    m_root = new TTMSDialog;
    // Every statement below names «oDlg1» as its parent, so the root must carry this name.
    testdesign::shapeRoot(*m_root, "oDlg1", 200, 100, 640, 480);
    // Cleared before the sink is set, so warnings of an earlier test never reach this test's
    // checks.
    m_messages.messages.clear();
    m_root->setMessageSink(&m_messages);
}

void TestDataStatements::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

// The enchoice is placed at left 21, top 31, 400 x 150. aPos holds halved pixels in
// <top>,<left>,<bottom>,<right> order: 31/2 = 15, 21/2 = 10, (31+150)/2 = 90 and (21+400)/2 = 210.
// The lower-case alias comes out upper-cased.
void TestDataStatements::enchoiceDeclarations()
{
    auto *enchoice = place<TTEnchoice>(*m_root, nullptr, "oEnch1", 21, 31, 400, 150);
    enchoice->setCAlias("sa1");
    enchoice->setProperty("aCpoEnch", QStringList{"A1_COD", "A1_NOME"});
    // nReg comes out as nRegE, while nOpc is left unset and the declaration shows 3.
    enchoice->setProperty("nReg", 12);
    enchoice->setProperty("lF3", true);
    const QStringList lines = linesOf(enchoice->varScript());
    const QStringList expected = {
        "Local cAliasE    := \"SA1\"  //Tabela cadastrada no Dicionario de Tabelas (SX2) que sera editada",
        "Local aCpoEnch   := {'A1_COD','A1_NOME'}// Vetor com nome dos campos que serao exibidos. Os campos de usuario "
        "sempre serao exibidos se nao existir no parametro um elemento com a expressao \"NOUSER\"",
        "Local aAlterEnch := {}  //Vetor com nome dos campos que poderao ser editados",
        "Local nOpcE      := 3  //Numero da linha do aRotina que definira o tipo de edicao (Inclusao, Alteracao, "
        "Exclucao, Visualizacao)",
        "Local nRegE      := 12  //Numero do Registro a ser Editado/Visualizado (Em caso de Alteracao/Visualizacao)",
        "Local aPos       := {015,010,090,210}  //Vetor com coordenadas para criacao da enchoice no formato <top>, "
        "<left>, <bottom>, <right>",
        "Local nModelo    := 3  //Se for diferente de 1 desabilita execucao de gatilhos estrangeiros",
        "Local lF3        := .T.  //Indica se a enchoice esta sendo criada em uma consulta F3 para utilizar variaveis "
        "de memoria",
        "Local lMemoria   := .T.  //Indica se a enchoice utilizara variaveis de memoria ou os campos da tabela na edicao",
        "Local lColumn    := .F.  //Indica se a apresentacao dos campos sera em forma de coluna",
        "Local caTela     := \"\"  // Nome da variavel tipo \"private\" que a enchoice utilizara no lugar da "
        "propriedade aTela",
        "Local lNoFolder  := .F.  //Indica se a enchoice nao ira utilizar as Pastas de Cadastro (SXA)",
        "Local lProperty  := .T.  //Indica se a enchoice nao utilizara as variaveis aTela e aGets, somente suas "
        "propriedades com os mesmos nomes",
        "Local nCntFor ",
        "Private bCampo   := {|nCPO| Field(nCPO)}",
        "Private VISUAL   := .F.",
        "Private INCLUI   := .T.",
        "Private ALTERA   := .F.",
        "Private DELETA   := .F.",
    };
    QCOMPARE(lines, expected);
    // A non-blank alias raises no warning.
    QVERIFY(m_messages.messages.isEmpty());
}

// In these rows the field copy loop is written only for option 3.
void TestDataStatements::enchoiceLines_data()
{
    QTest::addColumn<int>("nOpc");
    QTest::addColumn<bool>("copiesFields");
    QTest::newRow("insert copies the record's fields") << 3 << true;
    QTest::newRow("option 1 has no copy loop") << 1 << false;
}

// Under both options index 13 is «end». The last four lines are the Enchoice call, a blank line,
// the execution-after line and the empty piece left by its closing CR LF. The copy loop adds
// exactly three lines, 21 against 18.
void TestDataStatements::enchoiceLines()
{
    QFETCH(int, nOpc);
    QFETCH(bool, copiesFields);
    auto *enchoice = place<TTEnchoice>(*m_root, nullptr, "oEnch1", 0, 0, 400, 150);
    enchoice->setProperty("nOpc", nOpc);
    enchoice->setProperty("ExecAfter", QStringList{"nFim := 1"});
    const QStringList lines = linesOf(enchoice->script());
    QCOMPARE(lines.first(), QString("RegToMemory(cAliasE, INCLUI, .F.)"));
    QCOMPARE(lines.at(13), QString("end"));
    QCOMPARE(lines.contains("for nCntFor := 1 TO FCount()"), copiesFields);
    // The parent «oDlg1» is the fourteenth argument, after the commented-out placeholders.
    QCOMPARE(lines.mid(lines.size() - 4),
             (QStringList{"Enchoice(cAliasE,nRegE,nOpcE,/*aCRA*/,/*cLetra*/,/*cTexto*/,aCpoEnch,aPos,aAlterEnch,nModelo,"
                          "/*nColMens*/,/*cMensagem*/,/*cTudoOk*/,oDlg1,lF3,lMemoria,lColumn,/*caTela*/,lNoFolder,"
                          "lProperty)",
                          "", "nFim := 1", ""}));
    QCOMPARE(lines.size(), copiesFields ? 21 : 18);
}

// A blank alias is written as given, two spaces between the quotes, yet it counts as empty for the
// warning. Only varScript is called here, and the warning is raised exactly once.
void TestDataStatements::enchoiceWithoutAliasWarns()
{
    auto *enchoice = place<TTEnchoice>(*m_root, nullptr, "oEnch1", 0, 0, 400, 150);
    enchoice->setCAlias("  ");
    QVERIFY(enchoice->varScript().startsWith("Local cAliasE    := \"  \"  //"));
    QCOMPARE(m_messages.messages, QStringList{"Alias of <oEnch1> is empty."});
}

// At left 8, top 16, 281 x 150 the position array is {008,004,083,144}: 16/2, 8/2, (16+150)/2 and
// (8+281)/2. Each column {field, title, picture} is written as {field,"",title,picture}.
void TestDataStatements::browseStatement()
{
    auto *browse = place<TTMsSelect>(*m_root, nullptr, "oBrw2", 8, 16, 281, 150);
    browse->setAlias("sa1");
    browse->setColumns({{"A1_COD", "Codigo", ""}, {"A1_NOME", "Nome", "99999"}});
    QCOMPARE(browse->script(), QString("DbSelectArea(\"SA1\")\r"
                                       "oBrw2      := MsSelect():New( \"SA1\",\"\",\"\",{{\"A1_COD\",\"\",\"Codigo\",\"\"},"
                                       "{\"A1_NOME\",\"\",\"Nome\",\"99999\"}},.F.,,{008,004,083,144},,, oDlg1 ) \r"));
    // An unmarked browse writes no declarations and no static function.
    QCOMPARE(browse->varScript(), QString());
    QCOMPARE(browse->staticScript(), QString());
    browse->setColumns({});
    // With no columns, the column-array argument after the two empty strings stays blank.
    QVERIFY(browse->script().contains("\"\",\"\",,.F.,,{008,004,083,144}"));
}

// Order 0 writes no DbSetOrder. A positive order adds a blank piece and then the DbSetOrder line
// after DbSelectArea, each ended by CR.
void TestDataStatements::browseWorkAreaLines_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("before");
    QTest::newRow("no order") << 0 << "nX := 1\r\nDbSelectArea(\"SA1\")\r";
    QTest::newRow("order 2") << 2 << "nX := 1\r\nDbSelectArea(\"SA1\")\r\rDbSetOrder(2)\r";
}

void TestDataStatements::browseWorkAreaLines()
{
    QFETCH(int, order);
    QFETCH(QString, before);
    auto *browse = place<TTMsSelect>(*m_root, nullptr, "oBrw1", 8, 16, 281, 150);
    browse->setAlias("SA1");
    browse->setProperty("AliasOrder", order);
    browse->setProperty("ExecBefore", QStringList{"nX := 1"});
    browse->setProperty("ExecAfter", QStringList{"nY := 2"});
    // Execution-before lines end with CR LF and come first, even before DbSelectArea. The
    // execution-after line follows the statement's own CR.
    const QString script = browse->script();
    QVERIFY2(script.startsWith(before + "oBrw1      := MsSelect():New( "), qPrintable(script));
    QVERIFY(script.endsWith(" oDlg1 ) \rnY := 2\r\n"));
}

// Marking puts the field name in the second argument, passes cMarca after .F. and appends aCores
// after the parent. The mark action is named from the alias, so TRB gives TRBMark().
void TestDataStatements::markedBrowseWithColourRules()
{
    auto *browse = place<TTMsSelect>(*m_root, nullptr, "oBrw3", 8, 16, 281, 150);
    browse->setAlias("TRB");
    browse->setLMark(true);
    browse->setCFieldMarca("MARCA");
    browse->setColumns({{"CODIGO", "Codigo", "99999"}});
    // Colour rules go into aCores in the order they are added, one {condition, resource} pair
    // each.
    TaCor *high = browse->addCor();
    high->setProperty("cCondition", "nValor>100");
    high->setProperty("cResource", QVariant::fromValue(TTCores::BR_VERMELHO));
    TaCor *low = browse->addCor();
    low->setProperty("cCondition", "nValor<=100");
    low->setProperty("cResource", QVariant::fromValue(TTCores::BR_VERDE));
    QCOMPARE(browse->bAval(), QString("{||TRBMark()}"));
    QCOMPARE(linesOf(browse->script()),
             (QStringList{"DbSelectArea(\"TRB\")",
                          "oBrw3      := MsSelect():New( \"TRB\",\"MARCA\",\"\",{{\"CODIGO\",\"\",\"Codigo\",\"99999\"}},"
                          ".F.,cMarca,{008,004,083,144},,, oDlg1,,aCores ) ",
                          "oBrw3:bAval := {||TRBMark()}", "oBrw3:oBrowse:lHasMark := .T.",
                          "oBrw3:oBrowse:lCanAllmark := .F.", ""}));
    // cMarca and aCores are Private declarations; the second pair continues on its own line after
    // « ;».
    QCOMPARE(linesOf(browse->varScript()),
             (QStringList{"Private cMarca := GetMark()", "Private aCores := {{\"nValor>100\",\"BR_VERMELHO\"}, ;",
                          "                   {\"nValor<=100\",\"BR_VERDE\"}}"}));
    // The first three lines are a header comment whose second line names the function, so the body
    // starts at index 3.
    const QStringList function = linesOf(browse->staticScript());
    QVERIFY(function.at(1).endsWith("TRBMark() - Funcao para marcar o MsSelect"));
    // The body toggles the mark field under a record lock, using the same alias and field as the
    // statement.
    QCOMPARE(function.mid(3),
             (QStringList{"Static Function TRBMark()", "", "Local lDesMarca := TRB->(IsMark(\"MARCA\", cMarca))", "",
                          "RecLock(\"TRB\", .F.)", "if lDesmarca", "   TRB->MARCA := \"  \"", "else",
                          "   TRB->MARCA := cMarca", "endif", "", "", "TRB->(MsUnlock())", "", "return"}));
}

// With no alias and no columns, the DbSelectArea line is dropped and one placeholder column titled
// «Title» is written. The statement is still produced, with a single warning.
void TestDataStatements::browseWithoutAliasWarnsAndGoesOn()
{
    auto *browse = place<TTMsSelect>(*m_root, nullptr, "oBrw1", 8, 16, 281, 150);
    QCOMPARE(browse->script(), QString("oBrw1      := MsSelect():New( \"\",\"\",\"\",{{\"\",\"\",\"Title\",\"\"}},.F.,,"
                                       "{008,004,083,144},,, oDlg1 ) \r"));
    QCOMPARE(m_messages.messages, QStringList{"Alias of <oBrw1> is empty."});
}

void TestDataStatements::browseCallsItsWorkTable()
{
    auto *table = add<TTCriaTrab>(*m_root, "oTbl1");
    TaField *code = table->addField();
    code->setProperty("cField", "CODIGO");
    code->setProperty("cTitle", "Codigo");
    auto *browse = place<TTMsSelect>(*m_root, nullptr, "oBrw1", 8, 16, 281, 150);
    browse->setTempTable(table);
    // The table's name becomes a call ended by CR LF ahead of the statement. The browse takes its
    // alias TMP and its columns from the table and its fields.
    QVERIFY(browse->script().startsWith("oTbl1()\r\nDbSelectArea(\"TMP\")\roBrw1      := MsSelect():New( \"TMP\",\"\",\"\","
                                        "{{\"CODIGO\",\"\",\"Codigo\",\"\"}},"));
    // Without the table the call would name a function the program no longer has.
    delete table;
    // Deleting the table empties the browse's execution-before list, so no call to the table's
    // function is left.
    QCOMPARE(browse->execBefore(), QStringList());
    QVERIFY(browse->script().startsWith("DbSelectArea(\"TMP\")\r"));
}

void TestDataStatements::gridStatement()
{
    // At left 8, top 16, 281 x 200 the edges are 008,004,108,144, the bottom being (16+200)/2.
    // Calls to the functions that fill aHoBrw1 and aCoBrw1 come before the statement, and every
    // validation defaults to 'AllwaysTrue()'.
    auto *grid = place<TTMsNewGetDados>(*m_root, nullptr, "oBrw1", 8, 16, 281, 200);
    grid->setAlias("SC6");
    QCOMPARE(grid->script(), QString("MHoBrw1()\rMCoBrw1()\r"
                                     "oBrw1      := MsNewGetDados():New(008,004,108,144,nOpc,'AllwaysTrue()','AllwaysTrue()',"
                                     "'',,0,99,'AllwaysTrue()','','AllwaysTrue()',oDlg1,aHoBrw1,aCoBrw1 )\r"));
    // aAlter fills the fifth argument, which was empty before. uLinhaOk takes the first validation
    // slot with its single quotes doubled. The execution-before line lands between the two calls
    // and the statement.
    grid->setProperty("aAlter", QStringList{"C6_QTD", "C6_PRECO"});
    grid->setProperty("uLinhaOk", "U_Ok('x')");
    grid->setProperty("ExecBefore", QStringList{"nX := 1"});
    QCOMPARE(grid->script(), QString("MHoBrw1()\rMCoBrw1()\rnX := 1\r\n"
                                     "oBrw1      := MsNewGetDados():New(008,004,108,144,nOpc,'U_Ok(''x'')','AllwaysTrue()',"
                                     "'',{\"C6_QTD\",\"C6_PRECO\"},0,99,'AllwaysTrue()','','AllwaysTrue()',oDlg1,aHoBrw1,"
                                     "aCoBrw1 )\r"));
    // With an alias set, no warning is raised.
    QVERIFY(m_messages.messages.isEmpty());
}

void TestDataStatements::gridOnFolderPage()
{
    auto *folder = place<TTFolder>(*m_root, nullptr, "oFld1", 0, 0, 600, 400);
    place<TTaDialogs>(*m_root, folder, "oaDialogs1", 0, 0, 600, 400);
    auto *second = place<TTaDialogs>(*m_root, folder, "oaDialogs2", 0, 0, 600, 400);
    auto *grid = place<TTMsNewGetDados>(*m_root, second, "oBrw1", 8, 16, 281, 200);
    // A control on the second page of a folder names oFld1:aDialogs[2] as its parent. The grid
    // still warns about its empty alias.
    QVERIFY(grid->script().contains(",oFld1:aDialogs[2],aHoBrw1,aCoBrw1 )"));
    QCOMPARE(m_messages.messages, QStringList{"Alias of <oBrw1> is empty."});
}

void TestDataStatements::gridDeclarations()
{
    auto *grid = place<TTMsNewGetDados>(*m_root, nullptr, "oBrw1", 8, 16, 281, 200);
    QCOMPARE(linesOf(grid->varScript()),
             (QStringList{"Local nOpc := GD_INSERT+GD_DELETE+GD_UPDATE", "Private aCoBrw1 := {}", "Private aHoBrw1 := {}",
                          "Private noBrw1  := 0"}));
    grid->setProperty("laRotina", true);
    // Setting laRotina inserts an aRotina declaration right after nOpc, pushing the Private arrays
    // down one line.
    QCOMPARE(linesOf(grid->varScript()).at(1), QString("Private aRotina := { { \"RDMAKE\" ,\"AxAltera\", 0 , 3 } }"));
}

void TestDataStatements::gridFunctions()
{
    auto *grid = place<TTMsNewGetDados>(*m_root, nullptr, "oBrw1", 8, 16, 281, 200);
    grid->setAlias("SC6");
    const QStringList lines = linesOf(grid->staticScript());
    // Each static function is preceded by a three-line header. The first function reads the SX3
    // dictionary rows of alias SC6 into aHoBrw1 and counts them in noBrw1.
    QVERIFY(lines.at(1).endsWith("MHoBrw1() - Monta aHeader da MsNewGetDados para o Alias: SC6"));
    const QStringList header = {
        "Static Function MHoBrw1()", "", "DbSelectArea(\"SX3\")", "DbSetOrder(1)", "DbSeek(\"SC6\")",
        "While !Eof() .and. SX3->X3_ARQUIVO == \"SC6\"", "   If X3Uso(SX3->X3_USADO) .and. cNivel >= SX3->X3_NIVEL",
        "      noBrw1++", "      Aadd(aHoBrw1,{Trim(X3Titulo()),;", "           SX3->X3_CAMPO,;",
        "           SX3->X3_PICTURE,;", "           SX3->X3_TAMANHO,;", "           SX3->X3_DECIMAL,;",
        "           \"\",;", "           \"\",;", "           SX3->X3_TIPO,;", "           \"\",;",
        "           \"\" } )", "   EndIf", "   DbSkip()", "End", "", "Return", "", ""};
    QCOMPARE(lines.mid(3, header.size()), header);
    // The second function starts right after the first one's two trailing blank lines.
    const QStringList rows = lines.mid(3 + header.size());
    QVERIFY(rows.at(1).endsWith("MCoBrw1() - Monta aCols da MsNewGetDados para o Alias: SC6"));
    // The second function builds one blank row: noBrw1 fields from CriaVar plus a final .F.
    // column.
    QCOMPARE(rows.mid(3), (QStringList{"Static Function MCoBrw1()", "", "Local aAux := {}", "",
                                       "Aadd(aCoBrw1,Array(noBrw1+1))", "For nI := 1 To noBrw1",
                                       "   aCoBrw1[1][nI] := CriaVar(aHoBrw1[nI][2])", "Next",
                                       "aCoBrw1[1][noBrw1+1] := .F.", "", "Return", "", ""}));
}

// Each node is an AddTree line padded to 100, with its flag as .T. or .F., indented three spaces
// per level and closed by an EndTree at the same indent. Only one EndTree stands at column 0, as
// the last line, and it is written even when there are no nodes.
void TestDataStatements::tree_data()
{
    QTest::addColumn<QList<TreeNode>>("nodes");
    QTest::addColumn<QStringList>("lines");
    const TreeNode norte{"Norte", false, {}};
    const TreeNode sul{"Sul", false, {}};
    QTest::newRow("two levels") << QList<TreeNode>{{"Clientes", false, {{"Ativos", false, {norte, sul}},
                                                                        {"Inativos", false, {}}}}}
                                << QStringList{"oTree1:AddTree(PadR('Clientes',100 ), .F., , , , ,  )",
                                               "   oTree1:AddTree(PadR('Ativos',100 ), .F., , , , ,  )",
                                               "      oTree1:AddTree(PadR('Norte',100 ), .F., , , , ,  )",
                                               "      oTree1:EndTree()",
                                               "      oTree1:AddTree(PadR('Sul',100 ), .F., , , , ,  )",
                                               "      oTree1:EndTree()",
                                               "   oTree1:EndTree()",
                                               "   oTree1:AddTree(PadR('Inativos',100 ), .F., , , , ,  )",
                                               "   oTree1:EndTree()",
                                               "oTree1:EndTree()"};
    QTest::newRow("no nodes") << QList<TreeNode>() << QStringList{"oTree1:EndTree()"};
    QTest::newRow("deeper levels continue the pattern")
        << QList<TreeNode>{{"Raiz", true, {{"A", false, {{"B", true, {{"C", false, {}}}}}}}}}
        << QStringList{"oTree1:AddTree(PadR('Raiz',100 ), .T., , , , ,  )",
                       "   oTree1:AddTree(PadR('A',100 ), .F., , , , ,  )",
                       "      oTree1:AddTree(PadR('B',100 ), .T., , , , ,  )",
                       "         oTree1:AddTree(PadR('C',100 ), .F., , , , ,  )",
                       "         oTree1:EndTree()",
                       "      oTree1:EndTree()",
                       "   oTree1:EndTree()",
                       "oTree1:EndTree()"};
    // The first top-level node opens at column 0 and owns the closing EndTree. Later top-level
    // nodes get no AddTree of their own, so «Dois» is not written and its child appears under
    // «Um», with its quote doubled.
    QTest::newRow("children of later top-level nodes hang below the first")
        << QList<TreeNode>{{"Um", false, {}}, {"Dois", false, {{"D'x", false, {}}}}}
        << QStringList{"oTree1:AddTree(PadR('Um',100 ), .F., , , , ,  )",
                       "   oTree1:AddTree(PadR('D''x',100 ), .F., , , , ,  )", "   oTree1:EndTree()",
                       "oTree1:EndTree()"};
}

void TestDataStatements::tree()
{
    QFETCH(QList<TreeNode>, nodes);
    QFETCH(QStringList, lines);
    auto *tree = place<TTDbTree>(*m_root, nullptr, "oTree1", 8, 16, 150, 120);
    tree->setNodes(nodes);
    tree->setProperty("ExecAfter", QStringList{"nFim := 1"});
    // At left 8, top 16, 150 x 120 the edges are 008,004,068,079: (16+120)/2 = 68 and (8+150)/2 =
    // 79. The node lines follow the statement, then a blank piece, the execution-after line and
    // the empty piece after its CR LF.
    const QStringList expected = QStringList{"oTree1     := DbTree():New( 008,004,068,079,oDlg1,,,.F.,.F. )"} + lines
        + QStringList{"", "nFim := 1", ""};
    QCOMPARE(linesOf(tree->script()), expected);
}

void TestDataStatements::workTableFunction()
{
    auto *table = add<TTCriaTrab>(*m_root, "oTbl1");
    // A blank alias is refused: setCAlias returns false and the default TMP stays.
    QVERIFY(!table->setCAlias(" "));
    QCOMPARE(table->cAlias(), QString("TMP"));
    TaField *code = table->addField();
    code->setProperty("cField", "CODIGO");
    code->setProperty("nSize", 6);
    TaField *value = table->addField();
    value->setProperty("cField", "VALOR");
    value->setProperty("cType", QVariant::fromValue(TTField::ftNumeric));
    value->setProperty("nSize", 12);
    value->setProperty("nPrecision", 2);
    QStringList lines = linesOf(staticFunctionOf(table));
    QVERIFY(lines.at(1).endsWith("oTbl1() - Cria temporario para o Alias: TMP"));
    // Each field becomes one row of aFds: the quoted name padded to ten characters, the type
    // letter, and the size and precision in three digits each. CODIGO keeps the default type C and
    // precision 0.
    QCOMPARE(lines.mid(3), (QStringList{"Static Function oTbl1()", "", "Local aFds := {}", "Local cTmp", "",
                                        "Aadd( aFds , {\"CODIGO\"  ,\"C\",006,000} )",
                                        "Aadd( aFds , {\"VALOR\"   ,\"N\",012,002} )", "",
                                        "cTmp := CriaTrab( aFds, .T. )", "Use (cTmp) Alias TMP New Exclusive", "Return",
                                        "", ""}));
    table->setProperty("IndexFields", "CODIGO+VALOR");
    lines = linesOf(staticFunctionOf(table));
    // Index fields add an Index On line on the temporary file just before Return.
    QCOMPARE(lines.mid(lines.size() - 5), (QStringList{"Index On CODIGO+VALOR To (cTmp)", "", "Return", "", ""}));
}

// The quoted name fills a ten-character column and is never cut. The type letter is the third
// character of the enum name, so ftDate gives D. An empty name is two quotes followed by eight
// spaces.
void TestDataStatements::workTableFieldNames_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("type");
    QTest::newRow("eight characters fill the column") << "ABCDEFGH" << "\"ABCDEFGH\"" << "ftDate";
    QTest::newRow("nine characters are not cut") << "ABCDEFGHI" << "\"ABCDEFGHI\"" << "ftMemo";
    QTest::newRow("ten characters are not cut") << "ABCDEFGHIJ" << "\"ABCDEFGHIJ\"" << "ftLogical";
    QTest::newRow("empty name") << "" << "\"\"        " << "ftCaracter";
}

void TestDataStatements::workTableFieldNames()
{
    QFETCH(QString, field);
    QFETCH(QString, column);
    QFETCH(QString, type);
    auto *table = add<TTCriaTrab>(*m_root, "oTbl1");
    TaField *item = table->addField();
    item->setProperty("cField", field);
    item->setProperty("cType", type);
    const QString letter = type.mid(2, 1);
    // Size and precision keep their defaults, written as 001 and 000.
    QVERIFY(linesOf(staticFunctionOf(table)).contains("Aadd( aFds , {" + column + ",\"" + letter + "\",001,000} )"));
}

void TestDataStatements::questionGroupFunction()
{
    auto *group = add<TTPergunte>(*m_root, "oPerg1");
    group->addPerg();
    // A first question left at its defaults gives 'Pergunta 1', type C, size 1 and object 'G'. The
    // second shows a date as 'D' and a check as 'K', puts F3 in the thirteenth argument and Item3
    // further along.
    TPerg *second = group->addPerg();
    second->setProperty("Pergunta", "Data de ?");
    second->setProperty("Tipo", QVariant::fromValue(TTTipoPerg::Data));
    second->setProperty("Tamanho", 8);
    second->setProperty("Objeto", QVariant::fromValue(TTObjPerg::oCheck));
    second->setProperty("F3", "SA1");
    second->setProperty("Item3", "Tres");
    second->setProperty("Help", QStringList{"Data inicial", "do filtro"});
    const QStringList lines = linesOf(staticFunctionOf(group));
    QVERIFY(lines.at(1).endsWith("oPerg1() - Cria grupo de Perguntas."));
    // A question's help lines are added just before its PutSx1, and aHelpPor is reset after it;
    // the first question has no help and gets neither. The group name defaults to GRPXX padded to
    // six characters.
    QCOMPARE(lines.mid(3),
             (QStringList{"Static Function oPerg1()", "", "Local aHelpPor := {}", "",
                          "PutSx1( 'GRPXX ','01','Pergunta 1','','','mv_ch1','C',1,0,0,'G','','','','','mv_par01','',"
                          "'','','','','','','','','','','','','','','',aHelpPor,{},{} )",
                          "AADD(aHelpPor,\"Data inicial\" )", "AADD(aHelpPor,\"do filtro\" )",
                          "PutSx1( 'GRPXX ','02','Data de ?','','','mv_ch2','D',8,0,0,'K','','SA1','','','mv_par02','',"
                          "'','','','','','','Tres','','','','','','','','',aHelpPor,{},{} )",
                          "aHelpPor := {}", "", "Return", "", ""}));
    // The dialog itself writes no static function.
    QCOMPARE(staticFunctionOf(m_root), QString());
}

void TestDataStatements::tenthQuestionNumbers()
{
    auto *group = add<TTPergunte>(*m_root, "oPerg1");
    // The group name is cut to six characters, so PEDVENDA becomes PEDVEN.
    group->setProperty("cGrupo", "PEDVENDA");
    for (int k = 0; k < 10; ++k)
        group->addPerg();
    const QStringList lines = linesOf(staticFunctionOf(group));
    // The tenth question is fifth from the end, before the blank line, Return and two empty
    // pieces. Its number is written in full as '10', mv_ch10 and mv_par10, while its text stays
    // 'Pergunta 1'.
    const QString tenth = lines.at(lines.size() - 5);
    QVERIFY2(tenth.startsWith("PutSx1( 'PEDVEN','10','Pergunta 1','','','mv_ch10',"), qPrintable(tenth));
    QVERIFY(tenth.contains(",'mv_par10',"));
}

QTEST_GUILESS_MAIN(TestDataStatements)
#include "tst_data_statements.moc"
