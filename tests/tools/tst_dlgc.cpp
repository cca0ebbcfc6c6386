// dlgc as a user runs it: outputs, messages and exit statuses.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "model/windows1252.h"
#include "support/dlgc_run.h"
#include "support/file_bytes.h"

namespace {

using dd::test_support::fileBytes;
using dd::test_support::writeBytes;

using Run = dd::test_support::DlgcRun;
using dd::test_support::dlgc;

// Full path of a named file in the test data directory.
QString data(const char *name) { return QStringLiteral(DD_TEST_DATA "/") + QLatin1String(name); }

} // namespace

// Each test runs the built dlgc through the support helper and checks its exit code, its output
// streams and the files it writes.
class TestDlgc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generateWritesTheSavedProgram_data();
    void generateWritesTheSavedProgram();
    void oohgProgramOfAnAdvplDesign();
    void textFormRoundTrip();
    void saveWritesWhatOtherReadersRead();
    void badInput_data();
    void badInput();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void unwritableStandardOutput_data();
    void unwritableStandardOutput();
    void oversizedInputIsRefused();
    void otherLanguageIsWarnedAbout();
    void textFormWithByteOrderMark();
};

void TestDlgc::generateWritesTheSavedProgram_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("program");
    // Each row pairs a design with the program saved from it.
    QTest::newRow("dialog-basic") << data("dialog-basic.afm") << data("dialog-basic.prw");
    QTest::newRow("string-tags") << data("string-tags.afm") << data("string-tags.prw");
}

void TestDlgc::generateWritesTheSavedProgram()
{
    QFETCH(QString, design);
    QFETCH(QString, program);
    // Standard output and the -o file must both hold exactly the saved program's bytes.
    const Run printed = dlgc({QStringLiteral("generate"), design});
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.out, fileBytes(program));

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.prw"));
    QCOMPARE(dlgc({QStringLiteral("generate"), design, QStringLiteral("-o"), out}).exitCode, 0);
    QCOMPARE(fileBytes(out), fileBytes(program));

    // The text form of the same design generates the same program.
    const QString text = dir.filePath(QStringLiteral("design.txt"));
    // The text form from to-text is written to a file and given back to generate as a design.
    writeBytes(text, dlgc({QStringLiteral("to-text"), design}).out);
    QCOMPARE(dlgc({QStringLiteral("generate"), text}).out, fileBytes(program));
}

// Read as OOHG, an ADVPL design keeps only its window, its name and its lists.
void TestDlgc::oohgProgramOfAnAdvplDesign()
{
    // Checks use the CRLF line ends of the generated program.
    const Run run = dlgc({QStringLiteral("generate"), data("folder-pages.afm"), QStringLiteral("--language"),
                          QStringLiteral("oohg")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith("#INCLUDE 'MINIGUI.CH'\r\n\r\n"));
    QVERIFY(run.out.contains("\r\nUser Function Pedido\r\n"));
    QVERIFY(run.out.contains("\r\noDlg2      := DefineWindow( 'oDlg2','Pedido de Venda',"));
    QVERIFY(run.out.contains("\r\nEND WINDOW\r\nCENTER WINDOW oDlg2\r\nACTIVATE WINDOW oDlg2\r\n"));
    QVERIFY(run.out.contains("\r\nUser Function Monta(cPar)\r\nLocal aRet := {}\r\n\r\nReturn aRet\r\n"));
    // The ADVPL controls are left out, so no object is declared.
    QVERIFY(!run.out.contains("Private "));
    QVERIFY(!run.out.contains("oPanel1"));
}

void TestDlgc::textFormRoundTrip()
{
    QTemporaryDir dir;
    // to-text, then from-text, then to-text again must give identical bytes; from-text is the
    // command that needs -o.
    const Run text = dlgc({QStringLiteral("to-text"), data("folder-pages.afm")});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.startsWith("object oDlg2: TTMSDialog\r\n"));
    const QString txt = dir.filePath(QStringLiteral("d.txt"));
    const QString afm = dir.filePath(QStringLiteral("d.afm"));
    writeBytes(txt, text.out);
    QCOMPARE(dlgc({QStringLiteral("from-text"), txt, QStringLiteral("-o"), afm}).exitCode, 0);
    QCOMPARE(dlgc({QStringLiteral("to-text"), afm}).out, text.out);
}

void TestDlgc::saveWritesWhatOtherReadersRead()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("saved.afm"));
    QCOMPARE(dlgc({QStringLiteral("save"), data("dialog-basic.afm"), QStringLiteral("-o"), out}).exitCode, 0);
    // Saved again, the design is the same bytes.
    const QString again = dir.filePath(QStringLiteral("again.afm"));
    // Saving the saved file again must not change a byte, and the saved design still generates the
    // saved program.
    QCOMPARE(dlgc({QStringLiteral("save"), out, QStringLiteral("-o"), again}).exitCode, 0);
    QCOMPARE(fileBytes(again), fileBytes(out));
    QCOMPARE(dlgc({QStringLiteral("generate"), out}).out, fileBytes(data("dialog-basic.prw")));

    const QString tool = QStringLiteral(DD_SHARED_TOOLS "/dfm2txt");
    // The outside reader is optional; without an executable at that path, the rest of the test is
    // skipped.
    if (!QFileInfo(tool).isExecutable())
        QSKIP("the independent reader is not available");
    QProcess p;
    p.start(tool, {out});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().contains("cVariable = 'cNome'"));
}

void TestDlgc::badInput_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    // The rows below damage a copy of this valid design.
    const QByteArray good = fileBytes(data("dialog-basic.afm"));
    QTest::newRow("empty file") << "generate" << QByteArray() << "Invalid stream format";
    QTest::newRow("text file") << "generate" << QByteArray("hello\r\n") << "Invalid stream format";
    QTest::newRow("text file to-text") << "to-text" << QByteArray("object x\r\n") << "Invalid stream format";
    // Only the first half of the design, so reading stops with a byte position.
    QTest::newRow("truncated") << "generate" << good.left(good.size() / 2) << "(at byte";
    // The signature bytes are changed, so the stream is refused as not a design.
    QTest::newRow("bad signature") << "save" << QByteArray(good).replace("TPF0", "TPF1") << "Invalid stream format (at byte 20)";
    QTest::newRow("broken text form") << "from-text" << QByteArray("object oDlg1: TTMSDialog\r\n  Left = \r\n") << "Line 3";
    // The same broken text form as the row above; here generate names the line in another form of
    // message.
    QTest::newRow("damaged text form names the line") << "generate" << QByteArray("object oDlg1: TTMSDialog\r\n  Left = \r\n")
                                                      << "(at line 3)";
    // The length is given because the literal holds a zero byte, which would otherwise end it.
    QTest::newRow("damaged binary names the byte") << "generate" << QByteArray("\xff\x0a\x00garbage", 10) << "(at byte 10)";
}

void TestDlgc::badInput()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.afm"));
    writeBytes(in, input);
    const QString out = dir.filePath(QStringLiteral("out"));
    // The output file exists before the run, so a failed run must leave its old bytes untouched.
    writeBytes(out, "previous");
    const Run run = dlgc({command, in, QStringLiteral("-o"), out});
    // Bad input exits with 1 and an "error: " message on standard error.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("error: "), run.err.constData());
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    QCOMPARE(fileBytes(out), QByteArray("previous"));
}

void TestDlgc::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"compile", "x.afm"};
    QTest::newRow("missing design") << QStringList{"generate"};
    // from-text without -o is a usage error, as the round trip test's use of -o also shows.
    QTest::newRow("from-text without -o") << QStringList{"from-text", "x.txt"};
    QTest::newRow("-o without value") << QStringList{"generate", "x.afm", "-o"};
    QTest::newRow("unknown language") << QStringList{"generate", data("dialog-basic.afm"), "--language", "cobol"};
}

void TestDlgc::usageErrors()
{
    QFETCH(QStringList, args);
    const Run run = dlgc(args);
    // Usage errors exit with 2 and print the usage to standard error.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("usage: dlgc"));
}

void TestDlgc::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("printed");
    QTest::newRow("--help") << QStringList{"--help"} << QByteArray("usage: dlgc generate");
    QTest::newRow("-h") << QStringList{"-h"} << QByteArray("usage: dlgc generate");
    QTest::newRow("help of a command") << QStringList{"generate", "--help"} << QByteArray("usage: dlgc generate");
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray("dlgc 0.");
}

// Asked for, the usage and the version are the answer: standard output and success.
void TestDlgc::helpAndVersion()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, printed);
    const Run run = dlgc(args);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(printed), run.out.constData());
    // Help and version leave standard error empty.
    QCOMPARE(run.err, QByteArray());
}

void TestDlgc::unwritableStandardOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("generate") << QStringList{"generate", QStringLiteral(DD_EXAMPLES "/pedido.afm")};
    QTest::newRow("to-text") << QStringList{"to-text", QStringLiteral(DD_EXAMPLES "/pedido.afm")};
    // A short program has little to write, yet the failed write must still be reported.
    QTest::newRow("a short program") << QStringList{"generate", data("dialog-basic.afm")};
}

void TestDlgc::unwritableStandardOutput()
{
    QFETCH(QStringList, args);
    // Every write to /dev/full fails with "No space left on device", so the run must exit with 1
    // and that exact message.
    const Run run = dlgc(args, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("error: cannot write to standard output: No space left on device\n"));
}

// A device named as the design is read only up to the limit of design files.
void TestDlgc::oversizedInputIsRefused()
{
    // /dev/zero never ends, so dlgc reads up to the design file limit, refuses the input and
    // writes nothing to standard output.
    const Run run = dlgc({QStringLiteral("generate"), QStringLiteral("/dev/zero")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("error: /dev/zero is too large (more than 268435456 bytes; at most 268435456)\n"));
    QCOMPARE(run.out, QByteArray());
}

void TestDlgc::otherLanguageIsWarnedAbout()
{
    const QString design = data("dialog-basic.afm");
    // The two left-out classes are counted in the warning, and the run still succeeds.
    const Run run = dlgc({QStringLiteral("generate"), design, QStringLiteral("--language"), QStringLiteral("oohg")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray("warning: " + design.toLocal8Bit() +
                                 ": 2 components of classes this language does not have were left out: TTSay (1), TTGet (1).\n"));
    // The same design, generated without naming a language, gives no warning.
    QCOMPARE(dlgc({QStringLiteral("generate"), design}).err, QByteArray());
}

void TestDlgc::textFormWithByteOrderMark()
{
    QTemporaryDir dir;
    const QByteArray text = dlgc({QStringLiteral("to-text"), data("string-tags.afm")}).out;
    const QString marked = dir.filePath(QStringLiteral("marked.txt"));
    // The text form's Windows-1252 bytes are turned into UTF-8 behind a byte order mark.
    writeBytes(marked, "\xEF\xBB\xBF" + dd::fromWindows1252(text).toUtf8()); // what a UTF-8 editor saves
    const QString out = dir.filePath(QStringLiteral("out.afm"));
    const Run run = dlgc({QStringLiteral("from-text"), marked, QStringLiteral("-o"), out});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // from-text must read the marked file into a design whose text form is the original.
    QCOMPARE(dlgc({QStringLiteral("to-text"), out}).out, text);
    QCOMPARE(dlgc({QStringLiteral("generate"), marked}).out, fileBytes(data("string-tags.prw")));
}

// Only processes and files are used, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestDlgc)
#include "tst_dlgc.moc"
