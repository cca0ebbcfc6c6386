// The dictionary reader: list lines and completion items byte for byte, the edge cases of
// the file's shape, files written by other XML writers, the cache that must still see every
// new import, and the field lines of the previews.
#include <QTemporaryDir>
#include <QtTest>

#include "dictionary/data_folder.h"
#include "dictionary/dictionary_field_lines.h"
#include "dictionary/dictionary_import.h"
#include "dictionary/table_fields.h"
#include "model/field_lines.h"
#include "model/windows1252.h"
#include "sx3_expectations.h"
#include "support/file_bytes.h"

using dd::dictionary::CompletionLists;
using dd::dictionary::loadTableFields;
using dd::dictionary::TableFieldsOutcome;

namespace {

using dd::test_support::fileBytes;

// QFile opened WriteOnly truncates any earlier content, which newImportTakesEffectAtTheNextCall
// relies on when it rewrites a file in place.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds one field element with order "01", type C and help "Help of <name>". The arguments are
// pasted in unescaped, so they must hold no quote or ampersand.
QByteArray field(const char *name, const char *title, const char *use, const char *size)
{
    return QByteArray("<fields order=\"01\" field=\"") + name + "\" type=\"C\" help=\"Help of " + name + "\" title=\"" + title
        + "\" use=\"" + use + "\" size=\"" + size + "\"/>";
}

// A dictionary file of the given table elements, as this designer writes them.
QByteArray dictionary(const QList<QPair<QByteArray, QList<QByteArray>>> &tables)
{
    // Repeated or empty aliases are written as given, which the shape rows use for duplicate
    // tables and an empty alias.
    QByteArray out = "<dicdados app=\"test\">\n";
    for (const auto &[alias, fields] : tables) {
        out += "  <table file=\"" + alias + "\">\n";
        for (const QByteArray &f : fields)
            out += "    " + f + "\n";
        out += "  </table>\n";
    }
    return out + "</dicdados>\n";
}

} // namespace

class TestDictionaryReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fixtureListLines();
    void mediumFixtureListLines();
    void fixtureCompletionItems();
    void usedFieldsOfTheFixture();
    void shapesOfTheFile_data();
    void shapesOfTheFile();
    void completionIgnoresMissingUseAndSize();
    void appendsToWhatTheCallerHas();
    void newImportTakesEffectAtTheNextCall();
    void fieldLinesOfThePreviews();
    void dataFolder();
    void unwritableFolderGivesTheUsersFolder_data();
    void unwritableFolderGivesTheUsersFolder();

private:
    // Holds small.dic and medium.dic, which initTestCase imports once from the fixture tables.
    // Every test that uses m_small or m_medium only reads them.
    QTemporaryDir m_dir;
    QString m_small;
    QString m_medium;
};

void TestDictionaryReader::initTestCase()
{
    // The user's application-data folder of these tests is a folder of their own.
    QStandardPaths::setTestModeEnabled(true);
    m_small = m_dir.filePath(QStringLiteral("small.dic"));
    // importDictionary reports failure as an optional message, so nullopt means the import
    // succeeded.
    QCOMPARE(dd::dictionary::importDictionary(QStringLiteral(DD_TEST_DATA "/sx3/small/SX3010.DBF"), m_small, nullptr), std::nullopt);
    m_medium = m_dir.filePath(QStringLiteral("medium.dic"));
    QCOMPARE(dd::dictionary::importDictionary(QStringLiteral(DD_TEST_DATA "/sx3/medium/SX3010.DBF"), m_medium, nullptr), std::nullopt);
}

void TestDictionaryReader::fixtureListLines()
{
    QStringList lines;
    // The two output pointers are independent: a null completion pointer asks only for list lines,
    // and a null line pointer asks only for completion items.
    const TableFieldsOutcome outcome = loadTableFields(m_small, QStringLiteral("SB1"), nullptr, &lines);
    QVERIFY(!outcome.outOfDate);
    QVERIFY(outcome.error.isEmpty());
    // Each list line is a 12-character title, a 15-character use column and a 3-character size, 30
    // in all. Here the use column is 13 euro signs plus two more characters.
    const QString euros = QString(13, QChar(0x20AC));
    QCOMPARE(lines, QStringList({
                        QStringLiteral("Filial      ") + QString(15, u' ') + QStringLiteral("002"),
                        QStringLiteral("Código      ") + euros + QStringLiteral("Çá006"),
                        QStringLiteral("Loja        ") + QString(15, u' ') + QStringLiteral("002"),
                        QStringLiteral("Nome        ") + euros + QStringLiteral("Ç¦040"),
                        QStringLiteral("Endereço    ") + euros + QStringLiteral("€ 040"),
                        QStringLiteral("Bairro      ") + euros + QStringLiteral("Çá030"),
                    }));
    QCOMPARE(lines.size(), 6);
    for (const QString &line : lines)
        QCOMPARE(line.size(), 30);
}

// SA3 of the medium table: blank and marked use flags, titles with the accents of code page 850.
void TestDictionaryReader::mediumFixtureListLines()
{
    QStringList lines;
    const TableFieldsOutcome outcome = loadTableFields(m_medium, QStringLiteral("SA3"), nullptr, &lines);
    QVERIFY(!outcome.outOfDate);
    QVERIFY(outcome.error.isEmpty());
    const QString euros = QString(13, QChar(0x20AC));
    const QString blanks(15, u' ');
    // This is the marked 15-character use column: four euro signs, two characters, then nine euro
    // signs.
    const QString marked = QStringLiteral("€€€€ë+") + QString(9, QChar(0x20AC));
    QCOMPARE(lines, QStringList({
                        QStringLiteral("Filial      ") + euros + QStringLiteral("Ç€002"),
                        QStringLiteral("Código      ") + euros + QStringLiteral("€ 006"),
                        QStringLiteral("Loja        ") + euros + QStringLiteral("Çá002"),
                        QStringLiteral("Nome        ") + blanks + QStringLiteral("040"),
                        QStringLiteral("N Fantasia  ") + euros + QStringLiteral("Çá020"),
                        QStringLiteral("Endereço    ") + blanks + QStringLiteral("040"),
                        QStringLiteral("Bairro      ") + euros + QStringLiteral("Ç¦030"),
                        QStringLiteral("Município   ") + euros + QStringLiteral("Ç¦015"),
                        QStringLiteral("Estado      ") + marked + QStringLiteral("002"),
                        QStringLiteral("CEP         ") + blanks + QStringLiteral("008"),
                        QStringLiteral("Emissão     ") + marked + QStringLiteral("008"),
                        QStringLiteral("Valor       ") + euros + QStringLiteral("Ç¦014"),
                        QStringLiteral("Descrição   ") + marked + QStringLiteral("030"),
                        QStringLiteral("Observação  ") + euros + QStringLiteral("âÇ010"),
                    }));
}

void TestDictionaryReader::fixtureCompletionItems()
{
    CompletionLists items;
    QVERIFY(loadTableFields(m_small, QStringLiteral("SA1"), &items, nullptr).error.isEmpty());
    // insertList gives the field names in file order, and itemList gives one styled line per
    // field: the field name, the type padded as "    C    ", then the help text after two spaces.
    QCOMPARE(items.insertList, QStringList({"A1_COD", "A1_LOJA", "A1_NOME", "A1_NREDUZ", "A1_END", "A1_BAIRRO", "A1_MUN"}));
    QCOMPARE(items.itemList.size(), 7);
    QCOMPARE(items.itemList[0], QStringLiteral("\\style{+B}field\\style{-B}\\column{}A1_COD\\column{}\\style{+B}type\\style{-B}"
                                               "    C    \\style{+B}help\\style{-B}  Código do Registro"));
    QCOMPARE(items.itemList[6], QStringLiteral("\\style{+B}field\\style{-B}\\column{}A1_MUN\\column{}\\style{+B}type\\style{-B}"
                                               "    C    \\style{+B}help\\style{-B}  Município"));
}

// The use flags sit in characters 13 to 27 of the lines, where the previews' used-field test
// reads them: the test must agree with the rule applied to the table's own bytes.
void TestDictionaryReader::usedFieldsOfTheFixture()
{
    // Each useful line of the listing has 8 '|'-separated columns: the alias in the first and the
    // escaped 15-byte use column in the last. Other lines are skipped.
    const QList<QByteArray> listing = fileBytes(QStringLiteral(DD_TEST_DATA "/sx3/small/tag-order.txt")).split('\n');
    QHash<QString, QList<bool>> expected;
    for (const QByteArray &line : listing) {
        const QList<QByteArray> c = line.split('|');
        if (c.size() != 8)
            continue;
        const QByteArray use = sx3_expectations::unescaped(c[7]);
        // Characters 13 and 14 of the use column are compared against three byte pairs, and
        // characters 4 and 5 against one more. A field counts as used if any of these match.
        const QByteArray last = use.mid(13, 2);
        // Expectations are appended in listing order, so the listing must list each table's fields
        // in the order loadTableFields returns them.
        expected[QString::fromLatin1(c[0])].append(last == "\xC7\xE1" || last == "\xC7\xA6" || last == "\xE2\xC7" || use.mid(4, 2) == "\xEB+");
    }
    int used = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QStringList lines;
        loadTableFields(m_small, it.key(), nullptr, &lines);
        QList<bool> marks;
        for (const QString &line : lines)
            marks.append(dd::isUsedField(line));
        QCOMPARE(marks, it.value());
        used += int(marks.count(true));
    }
    // At least one used field must be found, so an all-false rule cannot pass just because nothing
    // was marked.
    QVERIFY(used > 0 && used < 51);
}

void TestDictionaryReader::shapesOfTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("outOfDate");
    QTest::addColumn<QString>("error");
    const QByteArray nome = field("A1_NOME", "Nome", "xxxxxxxxxxxxxxx", "040");
    // This is the expected line for `nome`: "Nome" padded to 12, fifteen x's, then "040".
    const QString nomeLine = QStringLiteral("Nome        xxxxxxxxxxxxxxx040");

    // Only the title and use columns have fixed widths. "Endereco Completo" becomes "Endereco
    // Com", and the 18-character use becomes its first 15 characters, "0123456789ABCDE".
    QTest::newRow("a title longer than 12 is cut, the use too")
        << dictionary({{"SA1", {field("A1_END", "Endereco Completo", "0123456789ABCDEFGH", "120")}}}) << "SA1"
        << QStringList{"Endereco Com0123456789ABCDE120"} << false << "";
    // The size is not cut: "1000" makes a line of 31 characters.
    QTest::newRow("a short title and use are filled") << dictionary({{"SA1", {field("A1_X", "Nome1", "u", "1000")}}}) << "SA1"
                                                      << QStringList{"Nome1       u              1000"} << false << "";
    QTest::newRow("two tables") << dictionary({{"SA1", {nome}}, {"SA2", {field("A2_COD", "Codigo", "yyy", "006")}}}) << "SA2"
                                << QStringList{"Codigo      yyy            006"} << false << "";
    // When an alias has two table elements, only the first is read, and the second one's field
    // never appears.
    QTest::newRow("two table elements for one alias: the first")
        << dictionary({{"SA1", {nome}}, {"SA2", {}}, {"SA1", {field("A1_COD", "Codigo", "y", "006")}}}) << "SA1" << QStringList{nomeLine}
        << false << "";
    // Alias matching is case-sensitive.
    QTest::newRow("an alias stored in lower case is never found") << dictionary({{"sa1", {nome}}}) << "SA1" << QStringList{} << false << "";
    QTest::newRow("an alias not in the file") << dictionary({{"SA1", {nome}}}) << "SB1" << QStringList{} << false << "";
    QTest::newRow("an empty alias") << dictionary({{"", {nome}}}) << "" << QStringList{} << false << "";
    QTest::newRow("an empty table") << dictionary({{"SA1", {}}}) << "SA1" << QStringList{} << false << "";
    // A field without a use attribute marks the file as out of date and ends the listing there.
    // The nome line after A1_COD is therefore dropped, and only the first one is kept.
    QTest::newRow("no use: an old file")
        << dictionary({{"SA1", {nome, "<fields order=\"02\" field=\"A1_COD\" type=\"C\" help=\"\" title=\"Codigo\" size=\"006\"/>", nome}}})
        << "SA1" << QStringList{nomeLine} << true << "";
    // With a missing size, no line is produced, even though the use attribute is present.
    QTest::newRow("no size: an old file") << dictionary({{"SA1", {"<fields field=\"A1_COD\" title=\"Codigo\" use=\"x\"/>"}}}) << "SA1"
                                          << QStringList{} << true << "";

    // Files of other writers.
    QTest::newRow("declaration, comments, CDATA, single quotes, '>' in values")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made elsewhere -->\n<dicdados app='a>b'>"
                      "<table file='SX5' note=\"a > b /> c\"><!-- <fields/> --><![CDATA[<fields/>]]>"
                      "<fields title='T&#237;tulo &amp; &lt;x&gt;' use=\"u\" size=\"9\"></fields></table>"
                      "<other file=\"SA1\"><table file=\"SA1\"><fields title=\"nested\" use=\"\" size=\"1\"/></table></other>"
                      "<table\nfile=\"S&amp;1\"  ><fields title=\"amp\" use=\"\" size=\"2\"/></table></dicdados>")
        << "SX5" << QStringList{"Título & <x>u              9"} << false << "";
    QTest::newRow("only direct children of the root are tables")
        << QByteArray("<dicdados><other file=\"SA1\"><table file=\"SA1\"><fields title=\"nested\" use=\"\" size=\"1\"/></table></other></dicdados>")
        << "SA1" << QStringList{} << false << "";
    // The file attribute is decoded before matching, so "S&amp;1" is found as "S&1". An empty use
    // still fills 15 spaces.
    QTest::newRow("an escaped alias")
        << QByteArray("<dicdados><table\nfile=\"S&amp;1\"  ><fields title=\"amp\" use=\"\" size=\"2\"/></table></dicdados>") << "S&1"
        << QStringList{"amp         " + QString(15, u' ') + "2"} << false << "";
    // An entity declared in the document type is expanded inside attribute values.
    QTest::newRow("a document type with an entity")
        << QByteArray("<!DOCTYPE dicdados [<!ENTITY co \"Codigo\">]>\n<dicdados><table file=\"SA1\">"
                      "<fields title=\"&co;\" use=\"u\" size=\"006\"/></table></dicdados>")
        << "SA1" << QStringList{"Codigo      u              006"} << false << "";
    // The declared ISO-8859-1 encoding is applied, so byte \xE7 in the title reads as "ç".
    QTest::newRow("Latin-1 with its declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<dicdados><table file=\"SA1\">"
                      "<fields title=\"Endere\xE7o\" use=\"\xC7\xE1\" size=\"040\"/></table></dicdados>")
        << "SA1" << QStringList{"Endereço    Çá             040"} << false << "";

    // Files no XML reader accepts.
    QTest::newRow("empty file") << QByteArray() << "SA1" << QStringList{} << false << "no root element (at byte 0)";
    // An empty file and an unclosed root are both reported at byte 0.
    QTest::newRow("unclosed root") << QByteArray("<dicdados><table file=\"SA1\"></table>") << "SA1" << QStringList{} << false
                                   << "The element <dicdados> is not closed (at byte 0)";
    // "<dicdados>" is 10 bytes and "<table file=\"SA1\">" is 18, so the wrong end tag begins at
    // byte 28.
    QTest::newRow("mismatched end tag") << QByteArray("<dicdados><table file=\"SA1\"></tables></dicdados>") << "SA1" << QStringList{}
                                        << false << "</tables> does not match <table> (at byte 28)";
    // With CRLF line ends, the file no longer has the layout the import writes, so the whole file
    // is parsed. The bad attribute in SA2 then fails the lookup of SA1 as well.
    QTest::newRow("an attribute without quotes elsewhere")
        << dictionary({{"SA1", {nome}}, {"SA2", {"<fields size=006/>"}}}).replace('\n', "\r\n") << "SA1" << QStringList{} << false
        << "malformed attribute in <fields>";
    // A file as the import lays it out is not read beyond the table looked up and its neighbours.
    QTest::newRow("an attribute without quotes in another table of an imported file")
        << dictionary({{"SA1", {nome}}, {"SA2", {"<fields size=006/>"}}}) << "SA1" << QStringList{nomeLine} << false << "";
    // When the looked-up table is itself malformed, the error names the byte where its table
    // element starts.
    QTest::newRow("an attribute without quotes in the table of an imported file")
        << dictionary({{"SA1", {nome}}, {"SA2", {"<fields size=006/>"}}}) << "SA2" << QStringList{} << false
        << "in the table element at byte";
    // "<dicdados app=\"test\">\n" is 22 bytes, and two spaces of indent follow, so the table
    // element starts at byte 24.
    QTest::newRow("a damaged field of the table") << dictionary({{"SA1", {nome, "<fields title=\"a\" use=\"&bogus;\" size=\"1\"/>"}}})
                                                  << "SA1" << QStringList{} << false << "in the table element at byte 24";
    QTest::newRow("a second root") << QByteArray("<dicdados/><dicdados/>") << "SA1" << QStringList{} << false << "second root element";
}

void TestDictionaryReader::shapesOfTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, alias);
    QFETCH(QStringList, lines);
    QFETCH(bool, outOfDate);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // The file is named QUORVEX.dic because every error must begin with the file name, as the
    // final check requires.
    const QString path = dir.filePath(QStringLiteral("QUORVEX.dic"));
    writeFile(path, file);
    QStringList read;
    const TableFieldsOutcome outcome = loadTableFields(path, alias, nullptr, &read);
    QCOMPARE(read, lines);
    QCOMPARE(outcome.outOfDate, outOfDate);
    // A row's expected error is a substring of the message. An empty expected error means there
    // must be no message at all.
    QVERIFY2(error.isEmpty() ? outcome.error.isEmpty() : outcome.error.contains(error), qPrintable(outcome.error));
    if (!error.isEmpty())
        QVERIFY2(outcome.error.startsWith(QStringLiteral("QUORVEX.dic: ")), qPrintable(outcome.error));
}

// Unlike the list lines, completion items are still made when use and size are missing, and this
// does not mark the file out of date. A missing type and help leave eight spaces, instead of "
// C    ", with nothing after the help label.
void TestDictionaryReader::completionIgnoresMissingUseAndSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.dic"));
    writeFile(path, dictionary({{"SA1", {"<fields field=\"A1_COD\" type=\"C\" help=\"Codigo\"/>", "<fields field=\"A1_NOME\"/>"}}}));
    CompletionLists items;
    const TableFieldsOutcome outcome = loadTableFields(path, QStringLiteral("SA1"), &items, nullptr);
    QVERIFY(!outcome.outOfDate);
    QCOMPARE(items.insertList, QStringList({"A1_COD", "A1_NOME"}));
    QCOMPARE(items.itemList[1], QStringLiteral("\\style{+B}field\\style{-B}\\column{}A1_NOME\\column{}\\style{+B}type\\style{-B}"
                                               "        \\style{+B}help\\style{-B}  "));
}

void TestDictionaryReader::appendsToWhatTheCallerHas()
{
    QStringList lines{"earlier"};
    CompletionLists items{{"x"}, {"y"}};
    // SA3 of the small dictionary has three fields, so each list grows from 1 to 4 and keeps its
    // earlier entry first.
    loadTableFields(m_small, QStringLiteral("SA3"), &items, &lines);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.front(), QStringLiteral("earlier"));
    QCOMPARE(items.insertList.size(), 4);
    QCOMPARE(items.itemList.size(), 4);
    // No file appends nothing and says nothing.
    const TableFieldsOutcome none = loadTableFields(m_dir.filePath(QStringLiteral("none.dic")), QStringLiteral("SA3"), &items, &lines);
    QVERIFY(!none.outOfDate && none.error.isEmpty());
    QCOMPARE(lines.size(), 4);
}

// The same path is read again after each rewrite. The results must follow the new content whether
// the size changes or only the modification time does. A second file is read in between to show it
// keeps results of its own.
void TestDictionaryReader::newImportTakesEffectAtTheNextCall()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QUORVEX.dic"));
    const QString other = dir.filePath(QStringLiteral("other.dic"));
    writeFile(other, dictionary({{"SA1", {field("O", "Other", "", "1")}}}));
    auto linesOf = [](const QString &file) {
        QStringList lines;
        loadTableFields(file, QStringLiteral("SA1"), nullptr, &lines);
        return lines;
    };

    writeFile(path, dictionary({{"SA1", {field("A", "First", "", "1")}}}));
    QCOMPARE(linesOf(path).size(), 1);
    QCOMPARE(linesOf(other).value(0).left(5), QStringLiteral("Other")); // another file, another outline
    // A new import of another size.
    writeFile(path, dictionary({{"SB1", {}}, {"SA1", {field("A", "Second", "", "1"), field("B", "Third", "", "1")}}}));
    QCOMPARE(linesOf(path).value(1).left(5), QStringLiteral("Third"));
    // Same size, other content, later modification time.
    const QByteArray same = dictionary({{"SB1", {}}, {"SA1", {field("A", "Fourth", "", "1"), field("B", "Fifth", "", "1")}}});
    // The new content is the same size as the old, so only the modification time can tell them
    // apart. Moving the time ten seconds ahead makes it differ even where file times are coarse.
    QCOMPARE(same.size(), fileBytes(path).size());
    writeFile(path, same);
    QFile touched(path);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    touched.close();
    QCOMPARE(linesOf(path).value(1).left(5), QStringLiteral("Fifth"));
    // Gone: nothing.
    QVERIFY(QFile::remove(path));
    // Once the file is removed, the lookup gives an empty list instead of the last content read.
    QCOMPARE(linesOf(path), QStringList());
}

// installDictionaryFieldLines makes tableFieldLines read the dictionary file in the data folder
// and send any message to the callback. A good copy gives the same lines as loadTableFields with
// no report. An old-format file gives no lines and "Update Data Dictionary". A broken file reports
// its XML error.
void TestDictionaryReader::fieldLinesOfThePreviews()
{
    QTemporaryDir dir;
    dd::setDataFolder(dir.path());
    QStringList reports;
    dd::dictionary::installDictionaryFieldLines([&reports](const QString &message) { reports << message; });

    QVERIFY(QFile::copy(m_small, dd::dictionaryFilePath()));
    QStringList expected;
    loadTableFields(m_small, QStringLiteral("SC5"), nullptr, &expected);
    QCOMPARE(dd::tableFieldLines(QStringLiteral("SC5")), expected);
    QVERIFY(reports.isEmpty());

    QVERIFY(QFile::remove(dd::dictionaryFilePath()));
    writeFile(dd::dictionaryFilePath(), dictionary({{"SC5", {"<fields field=\"C5_NUM\" title=\"Numero\"/>"}}}));
    QCOMPARE(dd::tableFieldLines(QStringLiteral("SC5")), QStringList());
    QCOMPARE(reports, QStringList{"Update Data Dictionary"});

    writeFile(dd::dictionaryFilePath(), "<dicdados>");
    dd::tableFieldLines(QStringLiteral("SC5"));
    QCOMPARE(reports.size(), 2);
    QVERIFY(reports[1].contains(QStringLiteral("not closed")));

    // The field-line source and the data folder are global, so both are reset for the tests that
    // follow.
    dd::setFieldLineSource({});
    dd::setDataFolder({});
}

void TestDictionaryReader::dataFolder()
{
    QTemporaryDir dir;
    dd::setDataFolder(dir.path());
    QCOMPARE(dd::dataFolder(), dir.path());
    QCOMPARE(dd::dictionaryFilePath(), dir.filePath(QStringLiteral("QUORVEX.dic")));
    dd::setDataFolder({});
    // An empty data folder falls back to the application's folder when that folder is writable,
    // and a writable folder passed to dataFolderFor is returned unchanged.
    QCOMPARE(dd::dataFolder(), QCoreApplication::applicationDirPath()); // the test's folder is writable
    QCOMPARE(dd::dataFolderFor(dir.path()), dir.path());
}

void TestDictionaryReader::unwritableFolderGivesTheUsersFolder_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("a folder that does not exist") << false;
    QTest::newRow("a read-only folder") << true;
}

// An installed copy in a read-only folder keeps its files in the user's folder, made when missing.
void TestDictionaryReader::unwritableFolderGivesTheUsersFolder()
{
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("installed"));
    if (exists) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("installed")));
        // Write permission is removed from every class of user. The probe then checks whether
        // writing is still possible, as it is for root, in which case the test is skipped.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::ExeOther));
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes to read-only folders too (root)");
        }
    }
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The application-data folder (a test location, since test mode is on) is removed first, so
    // the checks below show that dataFolderFor creates it.
    QVERIFY(QDir(appData).removeRecursively());
    QCOMPARE(dd::dataFolderFor(folder), appData);
    QVERIFY(QFileInfo(appData).isDir());
}

QTEST_GUILESS_MAIN(TestDictionaryReader)
#include "tst_dictionary_reader.moc"
