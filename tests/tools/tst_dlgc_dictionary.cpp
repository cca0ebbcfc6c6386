// dlgc import-dictionary and dlgc fields as a user runs them: the bytes they print, where the
// dictionary goes, and failures that say why and leave the earlier dictionary alone.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "support/dlgc_run.h"
#include "support/file_bytes.h"

namespace {

using dd::test_support::fileBytes;
using dd::test_support::writeBytes;

using Run = dd::test_support::DlgcRun;
using dd::test_support::dlgc;

// Runs dlgc import-dictionary and dlgc fields as child processes, usually in a chain. A test first
// imports the small SX3 table from the test data into a dictionary file in a temporary folder,
// then runs fields against that file and compares standard output byte for byte. The import target
// comes from -o or from --data-dir, and the lookup reads the file named by --dictionary or
// --data-dir. Runtime failures must exit 1 with an "error: " message, and usage mistakes must exit
// 2 with a "dlgc: " prefix. A failed import must leave the earlier dictionary bytes as they were.
// kSmall is the table that every import reads.
const QString kSmall = QStringLiteral(DD_TEST_DATA "/sx3/small/SX3010.DBF");

// Windows-1252: 0x80 is the euro sign the use flags are made of.
const QByteArray kEuros(13, '\x80');

} // namespace

class TestDlgcDictionary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importThenListFields();
    void completionItems();
    void progressBarOnATerminal();
    void dataFolderOption();
    void failedImports_data();
    void failedImports();
    void unreadableDictionaries_data();
    void unreadableDictionaries();
    void usageErrors_data();
    void usageErrors();
    void fieldsToAFullOutput();
};

void TestDlgcDictionary::importThenListFields()
{
    QTemporaryDir dir;
    const QString dic = dir.filePath(QStringLiteral("d.dic"));
    const Run import = dlgc({QStringLiteral("import-dictionary"), kSmall, QStringLiteral("-o"), dic});
    QCOMPARE(import.exitCode, 0);
    // A successful import prints nothing at all.
    QCOMPARE(import.out, QByteArray());
    QCOMPARE(import.err, QByteArray()); // no progress bar when standard error is not a terminal
    // Only the opening of the root element is checked, so the rest of the file's layout is free to
    // change.
    QVERIFY(fileBytes(dic).startsWith("<dicdados app=\""));

    // Each expected line is the title padded to 12 bytes, the 13 use-flag bytes, two further bytes
    // and a three-digit size, in Windows-1252 as the tool prints them; for example "Loja" plus
    // eight spaces makes the 12.
    const QByteArray sa3 = "Filial      " + kEuros + "\xC7\xE1" "002\n"
                           "C\xF3" "digo      " + kEuros + "\xC7\xE1" "006\n"
                           "Loja        " + kEuros + "\xE2\xC7" "002\n";
    const Run listed = dlgc({QStringLiteral("fields"), QStringLiteral("SA3"), QStringLiteral("--dictionary"), dic});
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(listed.out, sa3);
    QCOMPARE(listed.err, QByteArray());
    // Typed in lower case, as field completion upper-cases it.
    QCOMPARE(dlgc({QStringLiteral("fields"), QStringLiteral("sa3"), QStringLiteral("--dictionary"), dic}).out, sa3);
    // An alias that is not in the dictionary is not an error: the tool exits 0 and prints nothing.
    const Run unknown = dlgc({QStringLiteral("fields"), QStringLiteral("ZZ9"), QStringLiteral("--dictionary"), dic});
    QCOMPARE(unknown.exitCode, 0);
    QCOMPARE(unknown.out, QByteArray());
}

void TestDlgcDictionary::completionItems()
{
    QTemporaryDir dir;
    const QString dic = dir.filePath(QStringLiteral("d.dic"));
    QCOMPARE(dlgc({QStringLiteral("import-dictionary"), kSmall, QStringLiteral("-o"), dic}).exitCode, 0);
    // --completion prints one item per field: the field name, a tab, then a display string with
    // style and column markup.
    const Run items = dlgc({QStringLiteral("fields"), QStringLiteral("SA3"), QStringLiteral("--dictionary"), dic, QStringLiteral("--completion")});
    QCOMPARE(items.exitCode, 0);
    // head and type are the same in all three items; only the field name and the help text vary.
    const QByteArray head = "\\style{+B}field\\style{-B}\\column{}";
    const QByteArray type = "\\column{}\\style{+B}type\\style{-B}    C    \\style{+B}help\\style{-B}  ";
    QCOMPARE(items.out, "A3_FILIAL\t" + head + "A3_FILIAL" + type + "Filial do Sistema\n"
                        "A3_COD\t" + head + "A3_COD" + type + "C\xF3" "digo do Registro\n"
                        "A3_LOJA\t" + head + "A3_LOJA" + type + "Loja\n");
}

void TestDlgcDictionary::progressBarOnATerminal()
{
    // script(1) runs the command under a pseudo-terminal, so dlgc sees a terminal on standard
    // error and draws its progress bar.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("no script(1) to run dlgc on a terminal");
    QTemporaryDir dir;
    const QString dic = dir.filePath(QStringLiteral("d.dic"));
    QProcess p;
    // -q keeps script quiet, -e returns the child's exit code and -c gives the command; /dev/null
    // discards the typescript, so the terminal output is read from standard output.
    p.start(script, {QStringLiteral("-qec"),
                     QStringLiteral("'%1' import-dictionary '%2' -o '%3'").arg(QStringLiteral(DD_DLGC), kSmall, dic),
                     QStringLiteral("/dev/null")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray terminal = p.readAllStandardOutput();
    // The carriage return shows the bar is redrawn in place; at least twenty marks and the "]
    // 100%" ending show it ran to completion.
    QVERIFY2(terminal.contains("\rImporting SX3... [####################"), terminal.constData());
    QVERIFY(terminal.contains("] 100%"));
    QVERIFY(QFileInfo(dic).isFile());
}

void TestDlgcDictionary::dataFolderOption()
{
    QTemporaryDir dir;
    // With --data-dir and no -o, the import writes its dictionary into that folder under a fixed
    // name, and fields then finds it through the same option.
    QCOMPARE(dlgc({QStringLiteral("import-dictionary"), kSmall, QStringLiteral("--data-dir"), dir.path()}).exitCode, 0);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("QUORVEX.dic"))).isFile());
    const Run listed = dlgc({QStringLiteral("fields"), QStringLiteral("SA4"), QStringLiteral("--data-dir"), dir.path()});
    QCOMPARE(listed.exitCode, 0);
    // One printed line per SA4 field, so four lines.
    QCOMPARE(listed.out.count('\n'), 4);
}

void TestDlgcDictionary::failedImports_data()
{
    QTest::addColumn<QString>("what"); // which file the import gets wrong
    QTest::addColumn<QString>("message");
    QTest::newRow("no table") << "no table" << "error: Cannot open";
    QTest::newRow("no index") << "no index" << "error: SX3010.DBF: No production index SX3010.mdx beside the table";
    QTest::newRow("damaged table") << "damaged table" << "error: SX3010.DBF: The record count 60 is larger than the file holds (at byte 4)";
    QTest::newRow("target cannot be written") << "no folder" << "error: Cannot write";
}

void TestDlgcDictionary::failedImports()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("SX3010.DBF"));
    const QByteArray small = fileBytes(kSmall);
    if (what != QLatin1String("no table"))
        writeBytes(table, what == QLatin1String("damaged table") ? small.left(small.size() / 2) : small);
    if (what != QLatin1String("no index"))
        QVERIFY(QFile::copy(QStringLiteral(DD_TEST_DATA "/sx3/small/SX3010.mdx"), dir.filePath(QStringLiteral("SX3010.mdx"))));
    // In the "no folder" row the target lies in a folder that does not exist, while d.dic beside
    // it still holds the earlier bytes.
    const QString dic = dir.filePath(what == QLatin1String("no folder") ? QStringLiteral("missing/d.dic") : QStringLiteral("d.dic"));
    // The earlier dictionary is written in every row; where it is also the target, the last check
    // shows that the failure left it untouched.
    writeBytes(dir.filePath(QStringLiteral("d.dic")), "earlier");

    const Run run = dlgc({QStringLiteral("import-dictionary"), table, QStringLiteral("-o"), dic});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(message.toUtf8()), run.err.constData());
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("d.dic"))), QByteArray("earlier"));
}

void TestDlgcDictionary::unreadableDictionaries_data()
{
    QTest::addColumn<QByteArray>("dictionary"); // empty: no file at all
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QString>("message");
    QTest::newRow("no dictionary") << QByteArray() << QByteArray() << "error: no dictionary file";
    QTest::newRow("not XML") << QByteArray("<dicdados><table file=\"SA1\">") << QByteArray() << "error: d.dic: The element";
    // The second fields element has no use or size, so only the first, complete field reaches
    // standard output before the tool exits with code 1.
    QTest::newRow("an old dictionary")
        << QByteArray("<dicdados><table file=\"SA1\"><fields title=\"Nome\" use=\"u\" size=\"040\"/><fields title=\"Old\"/></table></dicdados>")
        << QByteArray("Nome        u              040\n") << "error: Update Data Dictionary";
}

void TestDlgcDictionary::unreadableDictionaries()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QByteArray, out);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString dic = dir.filePath(QStringLiteral("d.dic"));
    // An empty dictionary column writes no file, which gives the missing-file case.
    if (!dictionary.isEmpty())
        writeBytes(dic, dictionary);
    const Run run = dlgc({QStringLiteral("fields"), QStringLiteral("SA1"), QStringLiteral("--dictionary"), dic});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, out);
    QVERIFY2(run.err.startsWith(message.toUtf8()), run.err.constData());
}

void TestDlgcDictionary::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("import without a table") << QStringList{"import-dictionary"};
    QTest::newRow("fields without an alias") << QStringList{"fields"};
    QTest::newRow("fields with two aliases") << QStringList{"fields", "SA1", "SA2"};
    // "--complete" is close to "--completion" but is rejected, so options must match exactly.
    QTest::newRow("an unknown flag") << QStringList{"fields", "SA1", "--complete"};
    QTest::newRow("--dictionary without a value") << QStringList{"fields", "SA1", "--dictionary"};
}

void TestDlgcDictionary::usageErrors()
{
    QFETCH(QStringList, args);
    const Run run = dlgc(args);
    QCOMPARE(run.exitCode, 2);
    // Usage mistakes carry the program-name prefix rather than the "error: " prefix of runtime
    // failures.
    QVERIFY(run.err.startsWith("dlgc: "));
}

void TestDlgcDictionary::fieldsToAFullOutput()
{
    QTemporaryDir dir;
    const QString dic = dir.filePath(QStringLiteral("d.dic"));
    QCOMPARE(dlgc({QStringLiteral("import-dictionary"), kSmall, QStringLiteral("-o"), dic}).exitCode, 0);
    // Every write to /dev/full fails with "no space left", so the tool has to notice the failed
    // write to standard output and exit 1 instead of 0.
    const Run run = dlgc({QStringLiteral("fields"), QStringLiteral("SA3"), QStringLiteral("--dictionary"), dic},
                         QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("error: cannot write to standard output: No space left on device\n"));
}

QTEST_GUILESS_MAIN(TestDlgcDictionary)
#include "tst_dlgc_dictionary.moc"
