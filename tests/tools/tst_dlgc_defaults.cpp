// dlgc write-defaults: the default rule file of the language (and ADVPL's function catalogue)
// in the data folder, in place of edited ones; a folder that cannot take them, or a language
// it does not know, is an error.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "assist/catalogue_default.h"
#include "assist/default_highlighter.h"
#include "support/file_bytes.h"
#include "support/dlgc_run.h"

namespace {

using dd::test_support::fileBytes;
using Run = dd::test_support::DlgcRun;
using dd::test_support::dlgc;

} // namespace

// Runs the dlgc executable through the shared helper against a fresh temporary folder, then checks
// the exit code, the printed output and the exact bytes left in that folder. The data-driven case
// compares the written rule file with the library's default bytes and checks that the other
// language's rule file and the OOHG catalogue stay absent. The other cases cover overwriting an
// existing file, a folder that does not exist (exit code 1) and an unknown language (exit code 2).
class TestDlgcDefaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesTheLanguagesRuleFile_data();
    void writesTheLanguagesRuleFile();
    void replacesAnEditedFile();
    void unwritableFolderFails();
    void unknownLanguageFails();
};

void TestDlgcDefaults::writesTheLanguagesRuleFile_data()
{
    QTest::addColumn<QStringList>("languageOption");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("absent");
    QTest::addColumn<bool>("catalogue");
    // With no language option the tool writes ADVPL.hgl and also the ADVPL catalogue, so catalogue
    // is true only in this row.
    QTest::newRow("advpl by default") << QStringList() << "ADVPL.hgl" << "OOHG.hgl" << true;
    QTest::newRow("oohg") << QStringList{"--language", "oohg"} << "OOHG.hgl" << "ADVPL.hgl" << false;
}

void TestDlgcDefaults::writesTheLanguagesRuleFile()
{
    QFETCH(QStringList, languageOption);
    QFETCH(QString, written);
    QFETCH(QString, absent);
    QFETCH(bool, catalogue);
    QTemporaryDir folder;
    // The language option is appended after the data folder, so an empty list exercises the
    // default language.
    const Run run = dlgc(QStringList{"write-defaults", "--data-dir", folder.path()} + languageOption);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes(folder.filePath(written)), dd::assist::defaultHighlighterBytes());
    QVERIFY(!QFile::exists(folder.filePath(absent)));
    // The tool names the file it wrote on standard output, and the name is compared as UTF-8
    // bytes.
    QVERIFY(run.out.contains(written.toUtf8()));
    // Only ADVPL completes function names; no catalogue is written for OOHG.
    QCOMPARE(fileBytes(folder.filePath("ADVPL.fac")), catalogue ? dd::assist::defaultCatalogueBytes() : QByteArray());
    QVERIFY(!QFile::exists(folder.filePath("OOHG.fac")));
}

void TestDlgcDefaults::unknownLanguageFails()
{
    QTemporaryDir folder;
    // Exit code 2 and an empty folder together show that the language is rejected before anything
    // is written.
    const Run run = dlgc({"write-defaults", "--data-dir", folder.path(), "--language", "cobol"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--language takes advpl or oohg"), run.err.constData());
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestDlgcDefaults::replacesAnEditedFile()
{
    QTemporaryDir folder;
    QFile edited(folder.filePath("ADVPL.hgl"));
    QVERIFY(edited.open(QIODevice::WriteOnly));
    // A minimal rule file stands for a user's edits; any content that differs from the default
    // would serve.
    edited.write("<UniHighlighter>\r\n<Range Name=\"Root\">\r\n</Range>\r\n</UniHighlighter>\r\n");
    edited.close();
    QCOMPARE(dlgc({"write-defaults", "--data-dir", folder.path(), "--language", "advpl"}).exitCode, 0);
    // The default replaces the existing file rather than leaving it in place.
    QCOMPARE(fileBytes(folder.filePath("ADVPL.hgl")), dd::assist::defaultHighlighterBytes());
}

void TestDlgcDefaults::unwritableFolderFails()
{
    QTemporaryDir folder;
    // Two missing parent folders under a fresh temporary folder; the expected failure means the
    // tool does not create them.
    const QString missing = folder.filePath("no/such/folder");
    const Run run = dlgc({"write-defaults", "--data-dir", missing});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("error: "), run.err.constData());
    QVERIFY(!QFile::exists(missing + "/ADVPL.hgl"));
}

QTEST_GUILESS_MAIN(TestDlgcDefaults)
#include "tst_dlgc_defaults.moc"
