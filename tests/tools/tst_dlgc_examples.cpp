// The bundled example designs as a user generates them: no warnings, and the order-entry
// example gives the statements of every data-bound control it shows.
#include <QProcess>
#include <QtTest>

#include "model/windows1252.h"

namespace {

// Generates ADVPL source from the bundled example designs by running dlgc generate, decodes the
// Windows-1252 output and splits it on CRLF into lines. initTestCase generates the order-entry
// design once and keeps its lines in m_orderEntry. Each orderEntryStatements row then looks for
// one exact statement in those lines, so that slot relies on initTestCase having run first.
// examplesGenerateCleanly regenerates each design and checks the exit code, the absence of
// warnings and the function header line.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run generate(const QString &design)
{
    QProcess p;
    p.start(QStringLiteral(DD_DLGC), {QStringLiteral("generate"), design});
    p.waitForFinished(60000);
    // An abnormal exit, such as a crash, maps to -1, so it never passes as a success code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// DD_EXAMPLES is a folder path fixed at build time; the file name is appended after a slash.
QString example(const char *name) { return QStringLiteral(DD_EXAMPLES "/") + QLatin1String(name); }

} // namespace

class TestDlgcExamples : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void examplesGenerateCleanly_data();
    void examplesGenerateCleanly();
    void orderEntryStatements_data();
    void orderEntryStatements();

private:
    // Lines of the generated order-entry source, filled once by initTestCase and only read
    // afterwards.
    QStringList m_orderEntry;
};

void TestDlgcExamples::initTestCase()
{
    const Run run = generate(example("pedido.afm"));
    QCOMPARE(run.exitCode, 0);
    // Splitting on CRLF leaves no trailing carriage return, so each row can compare whole lines
    // exactly.
    m_orderEntry = dd::fromWindows1252(run.out).split(QStringLiteral("\r\n"));
}

void TestDlgcExamples::examplesGenerateCleanly_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("function");
    QTest::newRow("cadastro") << example("cadastro.afm") << "User Function Cadastro(cCodigo)";
    QTest::newRow("pedido") << example("pedido.afm") << "User Function PedVenda";
}

void TestDlgcExamples::examplesGenerateCleanly()
{
    QFETCH(QString, design);
    QFETCH(QString, function);
    const Run run = generate(design);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.err.contains("warning:"), run.err.constData());
    // contains matches whole lines, so the header must appear with no leading spaces and no
    // trailing text.
    QVERIFY(dd::fromWindows1252(run.out).split(QStringLiteral("\r\n")).contains(function));
}

void TestDlgcExamples::orderEntryStatements_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("header form on SC5")
        << "Local cAliasE    := \"SC5\"  //Tabela cadastrada no Dicionario de Tabelas (SX2) que sera editada";
    QTest::newRow("header form call")
        << "Enchoice(cAliasE,nRegE,nOpcE,/*aCRA*/,/*cLetra*/,/*cTexto*/,aCpoEnch,aPos,aAlterEnch,nModelo,"
           "/*nColMens*/,/*cMensagem*/,/*cTudoOk*/,oDlg1,lF3,lMemoria,lColumn,/*caTela*/,lNoFolder,lProperty)";
    QTest::newRow("items grid on the second page")
        << "oBrw1      := MsNewGetDados():New(002,002,135,295,nOpc,'AllwaysTrue()','AllwaysTrue()','',,0,99,"
           "'AllwaysTrue()','','AllwaysTrue()',oFld1:aDialogs[2],aHoBrw1,aCoBrw1 )";
    QTest::newRow("items header from SC6") << "While !Eof() .and. SX3->X3_ARQUIVO == \"SC6\"";
    QTest::newRow("marked browse with colour rules")
        << "oBrw2      := MsSelect():New( \"TRB\",\"MARCA\",\"\",{{\"MARCA\",\"\",\" \",\"\"},{\"ITEM\",\"\","
           "\"Item\",\"\"},{\"PRODUTO\",\"\",\"Produto\",\"@!\"},{\"SALDO\",\"\",\"Saldo\",\"@E 999,999,999.99\"}},"
           ".F.,cMarca,{002,002,135,295},,, oFld1:aDialogs[3],,aCores ) ";
    // The leading spaces belong to the expected line, so the indentation of the continued rule
    // array is tested as well.
    QTest::newRow("second colour rule") << "                   {\"TRB->SALDO <= 0\",\"BR_VERMELHO\"}}";
    QTest::newRow("work table function") << "Static Function oTbl1()";
    QTest::newRow("work table fields") << "Aadd( aFds , {\"SALDO\"   ,\"N\",012,002} )";
    QTest::newRow("question")
        << "PutSx1( 'PEDVEN','02','Entrega ate ?','','','mv_ch2','D',8,0,0,'G','','','','','mv_par02','','','','','',"
           "'','','','','','','','','','','',aHelpPor,{},{} )";
    QTest::newRow("enchoice bar with its extra button")
        << "oDlg1:bInit := {||EnchoiceBar(oDlg1,{|| nOpcA := 1, oDlg1:End()},{|| nOpcA := 0, oDlg1:End()},.F.,"
           "{{'PRODUTO',{|| U_PedEstq()},'Consulta estoque'}})}";
    QTest::newRow("tree root, collapsed as stored") << "oTree1:AddTree(PadR('Pedido',100 ), .F., , , , ,  )";
    // Set against the unindented root row, the leading spaces show that a node's depth appears in
    // the generated indentation.
    QTest::newRow("tree node two levels down") << "      oTree1:AddTree(PadR('Item 02',100 ), .F., , , , ,  )";
    QTest::newRow("button popup menu") << "oBtn1:SetPopupMenu(FoPpMenu1(aoPpMenu1))";
}

void TestDlgcExamples::orderEntryStatements()
{
    QFETCH(QString, line);
    // The expected line doubles as the failure message, so a mismatch names the statement that was
    // not found.
    QVERIFY2(m_orderEntry.contains(line), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestDlgcExamples)
#include "tst_dlgc_examples.moc"
