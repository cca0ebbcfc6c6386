// The Options dialog's Dictionary tab: choosing the table, "Start" without one, an import that
// writes what dlgc writes, and failed imports that say why and keep the earlier dictionary.
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include "../fileio/file_size_limit.h"
#include "dictionary/data_folder.h"
#include "options_fixture.h"
#include "support/file_bytes.h"

using namespace dd::gui;
using namespace dd::gui::test;

namespace {

using dd::test_support::fileBytes;

// Folder of the small tables; the trailing slash lets a file name be appended directly, as in
// kSmallTables + "SX3010.DBF".
const QString kSmallTables = QStringLiteral(DD_TEST_DATA "/sx3/small/");
// Written as the dictionary before each failing import; afterwards the file must still hold
// exactly these bytes, and their size also sets the limit in the "full disk" row.
const QByteArray kEarlier = "<dicdados app=\"earlier\"/>\n";

// QVERIFY and QCOMPARE return only from this helper when they fail, so the calling test goes on
// running, but the failure is still recorded against it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The running program's path is the only thing two importers may write differently.
QByteArray withoutProgram(const QByteArray &dictionary)
{
    // Static, so the pattern is compiled once; every app="..." attribute is removed, value and
    // all, so `<dicdados app="earlier"/>` becomes `<dicdados />` and two files that differ only
    // there compare equal.
    static const QRegularExpression program(QStringLiteral("app=\"[^\"]*\""));
    return QString::fromUtf8(dictionary).replace(program, QString()).toUtf8();
}

// The tab's dictionary goes to a folder of the test's own.
struct DataFolderScope {
    // The folder stays set for as long as the object lives and is reset in the destructor, so a
    // check that fails and returns early still puts it back.
    explicit DataFolderScope(const QString &folder) { dd::setDataFolder(folder); }
    ~DataFolderScope() { dd::setDataFolder(QString()); }
};

} // namespace

class TestDictionaryPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startWithoutATableAsksForOne();
    void selectOffersTheDictionaryTables();
    void importWritesWhatDlgcWrites();
    void failedImportKeepsTheEarlierDictionary_data();
    void failedImportKeepsTheEarlierDictionary();
};

void TestDictionaryPage::startWithoutATableAsksForOne()
{
    OptionsFixture f;
    f.showThrough(false, [&] {
        // Index 2 is the Dictionary tab; with no table chosen, Button1 only asks for one.
        f.dialog.tabs()->setCurrentIndex(2);
        f.press("Button1");
    });
    QCOMPARE(f.shell.messages.shown, QStringList({"|Select Data Dictionary."}));
}

void TestDictionaryPage::selectOffersTheDictionaryTables()
{
    OptionsFixture f;
    auto *label = f.child<QLabel>("Label1");
    // Only one answer is scripted, so the second press of Button2 finds none and counts as
    // cancelled.
    f.shell.dialogs.answers << kSmallTables + QStringLiteral("SX3010.DBF");
    f.showThrough(false, [&] {
        QCOMPARE(label->text(), QStringLiteral("File: "));
        f.press("Button2");
        QCOMPARE(label->text(), QStringLiteral("File: ") + QFileInfo(kSmallTables + "SX3010.DBF").absoluteFilePath());
        f.press("Button2"); // cancelled: the choice stays
        QCOMPARE(label->text(), QStringLiteral("File: ") + QFileInfo(kSmallTables + "SX3010.DBF").absoluteFilePath());
    });
    // Both presses reach the file dialog, the cancelled one included, and the first request fixes
    // the filter and suffix.
    QCOMPARE(f.shell.dialogs.requests.size(), 2);
    QCOMPARE(f.shell.dialogs.requests[0].filter, QStringLiteral("Data Dictionary|SX3??0.DBF"));
    QCOMPARE(f.shell.dialogs.requests[0].defaultSuffix, QStringLiteral("DBF"));
    // Every showing forgets the choice.
    f.showThrough(false, [&] { QCOMPARE(label->text(), QStringLiteral("File: ")); });
}

void TestDictionaryPage::importWritesWhatDlgcWrites()
{
    QTemporaryDir data;
    const DataFolderScope scope(data.path());
    OptionsFixture f;
    auto *label = f.child<QLabel>("Label1");
    // Button2 takes this answer as the table, then Button1 imports it.
    f.shell.dialogs.answers << kSmallTables + QStringLiteral("SX3010.DBF");
    f.showThrough(false, [&] {
        f.dialog.tabs()->setCurrentIndex(2);
        f.press("Button2");
        f.press("Button1");
        // After the import the choice is cleared, no progress window is left open and the dialog
        // is enabled again.
        QCOMPARE(label->text(), QStringLiteral("File: "));
        QVERIFY(!f.shell.main.progress().window());
        QVERIFY(f.dialog.isEnabled());
        // With the choice gone, this press can only ask for a table, which makes it the single
        // message checked below.
        f.press("Button1"); // the choice went with the import
    });
    QCOMPARE(f.shell.messages.shown, QStringList({"|Select Data Dictionary."}));

    const QString byDlgc = data.filePath(QStringLiteral("dlgc.dic"));
    QProcess dlgc;
    // The command-line importer reads the same table into its own file in the test folder; the
    // 60000 ms wait bounds a hung process.
    dlgc.start(QStringLiteral(DD_DLGC), {QStringLiteral("import-dictionary"), kSmallTables + "SX3010.DBF", "-o", byDlgc});
    QVERIFY(dlgc.waitForFinished(60000));
    QCOMPARE(dlgc.exitCode(), 0);
    const QByteArray byTab = fileBytes(dd::dictionaryFilePath());
    // Guards against both importers writing the same empty or table-less file and still comparing
    // equal.
    QVERIFY(byTab.contains("<table file="));
    QCOMPARE(withoutProgram(byTab), withoutProgram(fileBytes(byDlgc)));
}

void TestDictionaryPage::failedImportKeepsTheEarlierDictionary_data()
{
    // Each row names the failure to build and a piece of text the error message must contain.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("cause"); // part of the message
    QTest::newRow("no index") << "no index" << "No production index SX3010.mdx";
    QTest::newRow("damaged table") << "damaged table" << "SX3010.DBF: ";
    QTest::newRow("full disk") << "full disk" << "File too large";
}

void TestDictionaryPage::failedImportKeepsTheEarlierDictionary()
{
    QFETCH(QString, failure);
    QFETCH(QString, cause);
    QTemporaryDir data, tables;
    const DataFolderScope scope(data.path());
    // Cutting the table to half its bytes gives the "damaged table" row its broken file.
    QByteArray table = fileBytes(kSmallTables + "SX3010.DBF");
    if (failure == QLatin1String("damaged table"))
        table.truncate(table.size() / 2);
    writeBytes(tables.filePath(QStringLiteral("SX3010.DBF")), table);
    // The "no index" row leaves out SX3010.mdx beside the table; the other rows copy it.
    if (failure != QLatin1String("no index"))
        writeBytes(tables.filePath(QStringLiteral("SX3010.mdx")), fileBytes(kSmallTables + "SX3010.mdx"));
    // Written after the scope is set, so the earlier dictionary lands in the temporary data
    // folder.
    writeBytes(dd::dictionaryFilePath(), kEarlier);

    OptionsFixture f;
    f.shell.dialogs.answers << tables.filePath(QStringLiteral("SX3010.DBF"));
    f.showThrough(false, [&] {
        f.dialog.tabs()->setCurrentIndex(2);
        f.press("Button2");
        // Declared inside the lambda, so for the "full disk" row the limit exists only while
        // Button1 is pressed and ends before the checks below.
        std::optional<FileSizeLimit> fullDisk;
        if (failure == QLatin1String("full disk"))
            fullDisk.emplace(kEarlier.size());
        f.press("Button1");
        QCOMPARE(f.child<QLabel>("Label1")->text(), QStringLiteral("File: "));
        QVERIFY(f.dialog.isEnabled());
    });
    QCOMPARE(f.shell.messages.shown.size(), 1);
    const QString shown = f.shell.messages.shown.first();
    // QVERIFY2 prints the whole message when the check fails.
    QVERIFY2(shown.startsWith(QStringLiteral("|The data dictionary was not imported: ")), qPrintable(shown));
    QVERIFY2(shown.contains(cause), qPrintable(shown));
    QCOMPARE(fileBytes(dd::dictionaryFilePath()), kEarlier);
    // The earlier dictionary must be the only file in the folder afterwards, so the failed import
    // left nothing of its own behind.
    QCOMPARE(QDir(data.path()).entryList(QDir::Files), QStringList({"QUORVEX.dic"})); // no temporary left
}

QTEST_MAIN(TestDictionaryPage)
#include "tst_dictionary_page.moc"
