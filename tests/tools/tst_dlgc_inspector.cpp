// dlgc inspect and dlgc set: the inspector's rows and edits on the command line.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/file_bytes.h"
#include "support/dlgc_run.h"

namespace {

using dd::test_support::fileBytes;
using Run = dd::test_support::DlgcRun;
using dd::test_support::dlgc;

// Runs dlgc inspect and dlgc set on designs from the test data and reads standard output as
// tab-separated rows: name, value, how the value is edited, editable or read-only, and help text.
// lines splits the output into rows, and rowLine picks one top-level row by name. The set cases
// write the edited design to a file and read it back through inspect, so the two commands are
// checked together. A refused edit must exit 1, print one error line, create no -o file and leave
// a design edited in place unchanged. data builds the path of a file in the test data.
QString data(const char *name) { return QStringLiteral(DD_TEST_DATA "/") + QLatin1String(name); }

QList<QByteArray> lines(const QByteArray &out)
{
    QList<QByteArray> all = out.split('\n');
    // The output ends with a newline, so split yields an empty last piece; removing it keeps one
    // entry per printed line.
    if (!all.isEmpty() && all.constLast().isEmpty())
        all.removeLast();
    return all;
}

// The printed line of the row shown as `name` at the top level.
QByteArray rowLine(const QByteArray &out, const QByteArray &name)
{
    for (const QByteArray &line : lines(out))
        if (line.startsWith(QByteArray(name + '\t')))
            return line;
    // An empty array when no top-level row has that name.
    return {};
}

} // namespace

class TestDlgcInspector : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inspectPrintsRows_data();
    void inspectPrintsRows();
    void inspectPrintsSubRowsIndented();
    void eventsTab();
    void unknownComponent_data();
    void unknownComponent();
    void setWritesTheDesign_data();
    void setWritesTheDesign();
    void setOverTheDesign();
    void setRefusedWritesNothing_data();
    void setRefusedWritesNothing();
};

void TestDlgcInspector::inspectPrintsRows_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("line");
    const QString dialog = data("dialog-basic.afm");
    const QString folders = data("folder-pages.afm");
    QTest::newRow("the root by default") << QStringList{dialog}
                                         << QByteArray("cName\toDlg1\tnone\teditable\tNome do componente.");
    QTest::newRow("a number") << QStringList{dialog} << QByteArray("nLeft\t200\tup-down\teditable\tMargem esquerda do componente.");
    QTest::newRow("a logical") << QStringList{dialog, "oGet1"} << QByteArray("lPassword\t.F.\tdrop-down\teditable\tSe o conteudo do objeto \xc3\xa9 do tipo senha. Ex.:(***)");
    QTest::newRow("a list") << QStringList{dialog, "oGet1"} << QByteArray("ExecBefore\tArray\tdialog\tread-only\tFuncoes e/ou procedimentos a serem executados ANTES da criacao do objeto.");
    QTest::newRow("a folder page") << QStringList{folders, "oaDialogs2"} << QByteArray("cName\toFld2:aDialogs[2]\tnone\tread-only\tNome do componente.");
    QTest::newRow("a radio menu") << QStringList{folders, "oRMenu1"} << QByteArray("nOption\t0\tup-down\teditable\tNo information");
    // Components are found regardless of letter case, but the row still prints the stored
    // spelling.
    QTest::newRow("a name in other letters") << QStringList{folders, "ORMENU1"} << QByteArray("cName\toRMenu1\tnone\teditable\tNome do componente.");
    QTest::newRow("an OOHG window") << QStringList{data("window-basic.hfm")} << QByteArray("Color\tclWhite\tdialog\teditable\tNo information");
    // --language oohg overrides the design's own kind, so the dialog is shown with an OOHG
    // window's rows.
    QTest::newRow("an ADVPL design read as OOHG: an OOHG window's rows")
        << QStringList{dialog, "--language", "oohg"} << QByteArray("Color\tclWhite\tdialog\teditable\tNo information");
}

void TestDlgcInspector::inspectPrintsRows()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, line);
    const Run run = dlgc(QStringList{"inspect"} + args);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(lines(run.out).contains(line), run.out.constData());
}

void TestDlgcInspector::inspectPrintsSubRowsIndented()
{
    const Run run = dlgc({"inspect", data("folder-pages.afm"), "oFont2"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> printed = lines(run.out);
    const qsizetype font = printed.indexOf(rowLine(run.out, "Font"));
    QVERIFY(font >= 0);
    QVERIFY(printed[font].startsWith("Font\t(TFont)\tdialog\tread-only\t"));
    QStringList names;
    // Every line after Font is taken as one of its sub-rows, so Font must be the last top-level
    // row for oFont2; the names keep their leading spaces, two more per level.
    for (qsizetype i = font + 1; i < printed.size(); ++i)
        names.append(QString::fromUtf8(printed[i].left(printed[i].indexOf('\t'))));
    QCOMPARE(names, (QStringList{"  nHeight", "  cName", "  Size", "  Style", "    fsBold", "    fsItalic",
                                 "    fsUnderline", "    fsStrikeOut"}));
}

void TestDlgcInspector::eventsTab()
{
    const Run run = dlgc({"inspect", data("dialog-basic.afm"), "oGet1", "--events"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> printed = lines(run.out);
    QVERIFY(printed.size() > 5);
    for (const QByteArray &line : printed)
        QVERIFY2(line.startsWith('b') || line.startsWith('u'), line.constData());
    QCOMPARE(rowLine(run.out, "bSetGet"),
             QByteArray("bSetGet\t{|u| If(PCount()>0,cNome:=u,cNome)}\tdialog\teditable\tNo information"));
}

void TestDlgcInspector::unknownComponent_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("inspect") << QStringList{"inspect", data("dialog-basic.afm"), "oNothing"};
    QTest::newRow("set") << QStringList{"set", data("dialog-basic.afm"), "oNothing", "nLeft", "1"};
}

void TestDlgcInspector::unknownComponent()
{
    QFETCH(QStringList, args);
    const Run run = dlgc(args);
    QCOMPARE(run.exitCode, 1);
    // Both commands fail the same way, with exit code 1 and nothing on standard output.
    QCOMPARE(run.err, QByteArray("error: no component named \"oNothing\"\n"));
    QVERIFY(run.out.isEmpty());
}

void TestDlgcInspector::setWritesTheDesign_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("edit");
    QTest::addColumn<QByteArray>("inspected");
    QTest::addColumn<QByteArray>("line");
    const QString dialog = data("dialog-basic.afm");
    QTest::newRow("a number") << dialog << QStringList{"oGet1", "nLength", "12"} << QByteArray("oGet1")
                              << QByteArray("nLength\t12\tup-down\teditable\tQuantidade de caracters permitidos no objeto.");
    QTest::newRow("a negative number") << dialog << QStringList{"oSay1", "nLeft", "-4"} << QByteArray("oSay1")
                                       << QByteArray("nLeft\t-4\tup-down\teditable\tMargem esquerda do componente.");
    // The lower-case ".t." is accepted and shown as .T.
    QTest::newRow("a logical") << dialog << QStringList{"oGet1", "lPassword", ".t."} << QByteArray("oGet1")
                               << QByteArray("lPassword\t.T.\tdrop-down\teditable\tSe o conteudo do objeto \xc3\xa9 do tipo senha. Ex.:(***)");
    // Renaming to Codigo also renames the variable to cCodigo, and the component is then inspected
    // under its new name.
    QTest::newRow("a name and its variable") << dialog << QStringList{"oGet1", "cName", "Codigo"}
                                             << QByteArray("Codigo")
                                             << QByteArray("cVariable\tcCodigo\tnone\teditable\tNome da variavel associada ao objeto.");
    QTest::newRow("a code block") << dialog << QStringList{"oGet1", "bValid", "{||U_Valida()}"} << QByteArray("oGet1")
                                  << QByteArray();
    QTest::newRow("a list position") << data("folder-pages.afm") << QStringList{"oRMenu1", "nOption", "3"}
                                     << QByteArray("oRMenu1") << QByteArray("nOption\t3\tup-down\teditable\tNo information");
    QTest::newRow("a font member") << data("folder-pages.afm") << QStringList{"oFont2", "Font.Size", "12"}
                                   << QByteArray("oFont2") << QByteArray("  Size\t12\tup-down\teditable\tTamanho.");
}

void TestDlgcInspector::setWritesTheDesign()
{
    QFETCH(QString, design);
    QFETCH(QStringList, edit);
    QFETCH(QByteArray, inspected);
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.afm"));
    const Run set = dlgc(QStringList{"set", design} + edit + QStringList{"-o", out});
    // Standard error is compared first, so a failed edit shows the tool's message in the test log.
    QCOMPARE(set.err, QByteArray());
    QCOMPARE(set.exitCode, 0);
    const Run shown = dlgc({"inspect", out, QString::fromLatin1(inspected), "--events"});
    const Run properties = dlgc({"inspect", out, QString::fromLatin1(inspected)});
    QCOMPARE(properties.exitCode, 0);
    if (!line.isEmpty())
        QVERIFY2(lines(properties.out).contains(line), properties.out.constData());
    else
        QVERIFY(lines(shown.out).contains("bValid\t{||U_Valida()}\tdialog\teditable\tBloco executado ao validar o objeto."));
}

void TestDlgcInspector::setOverTheDesign()
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("d.afm"));
    QVERIFY(QFile::copy(data("dialog-basic.afm"), design));
    // Without -o, set writes back over the design it read.
    QCOMPARE(dlgc({"set", design, "oDlg1", "cCaption", "Clientes"}).exitCode, 0);
    QVERIFY(dlgc({"to-text", design}).out.contains("\r\n  Caption = 'Clientes'\r\n"));
    // Only the edited property differs from the design saved unchanged.
    const QString saved = dir.filePath(QStringLiteral("saved.afm"));
    QCOMPARE(dlgc({"save", data("dialog-basic.afm"), "-o", saved}).exitCode, 0);
    QByteArray before = dlgc({"to-text", saved}).out;
    // The original caption is Teste, so one replacement turns the unchanged text into what the
    // edit should produce.
    before.replace("Caption = 'Teste'", "Caption = 'Clientes'");
    QCOMPARE(dlgc({"to-text", design}).out, before);
}

void TestDlgcInspector::setRefusedWritesNothing_data()
{
    QTest::addColumn<QStringList>("edit");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("not a number") << QStringList{"oGet1", "nLeft", "abc"}
                                  << QByteArray("error: 'abc' is not a valid integer value for nLeft.\n");
    QTest::newRow("unknown row") << QStringList{"oGet1", "nFoo", "1"} << QByteArray("error: oGet1 has no row \"nFoo\"\n");
    // TabOrder is not among the rows inspect shows, so set reports it the same way as a row that
    // does not exist.
    QTest::newRow("hidden row") << QStringList{"oGet1", "TabOrder", "1"}
                                << QByteArray("error: oGet1 has no row \"TabOrder\"\n");
    // A name already held by oSay1 is refused.
    QTest::newRow("a name taken") << QStringList{"oGet1", "cName", "oSay1"}
                                  << QByteArray("error: Invalid property value.\n");
    QTest::newRow("an editor's row") << QStringList{"oGet1", "ExecAfter", "x"}
                                     << QByteArray("error: ExecAfter is edited in its editor, not typed.\n");
}

void TestDlgcInspector::setRefusedWritesNothing()
{
    QFETCH(QStringList, edit);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("d.afm"));
    QVERIFY(QFile::copy(data("dialog-basic.afm"), design));
    const QString out = dir.filePath(QStringLiteral("out.afm"));
    // Each refusal is tried twice: with -o to a new file, which must not appear, and in place,
    // where the design's bytes must stay those of its source.
    const Run toOut = dlgc(QStringList{"set", design} + edit + QStringList{"-o", out});
    QCOMPARE(toOut.exitCode, 1);
    QCOMPARE(toOut.err, message);
    QVERIFY(!QFile::exists(out));
    const Run inPlace = dlgc(QStringList{"set", design} + edit);
    QCOMPARE(inPlace.exitCode, 1);
    QCOMPARE(fileBytes(design), fileBytes(data("dialog-basic.afm")));
}

QTEST_GUILESS_MAIN(TestDlgcInspector)
#include "tst_dlgc_inspector.moc"
