// The search of one table in a dictionary file by its layout: where it answers, it must
// answer exactly as the scan of the whole file; where the file departs from the import's
// layout around what it finds, it must leave the answer to that scan.
#include <QTemporaryDir>
#include <QtTest>

#include "dictionary/dictionary_import.h"
#include "dictionary/dictionary_outline.h"
#include "dictionary/table_fields.h"
#include "dictionary/table_search.h"

using dd::dictionary::ByteRange;
using dd::dictionary::findTableByLayout;
using dd::dictionary::outlineDictionary;

namespace {

// Returns an empty array when the file cannot be opened, so a failed import then shows up as the
// failed startsWith check in initTestCase rather than as a crash.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE leave only this helper when they fail; the failure is still recorded
// against the running test.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The lines of the table element of `alias`, its head line and end tag line included.
QByteArray tableLines(const QByteArray &file, const QByteArray &alias)
{
    // The alias must appear with exactly this two-space indent and quoting. sizeof on the literal
    // counts its closing NUL, so the minus one leaves the 11 bytes of "  </table>\n" inside the
    // slice.
    const qsizetype start = file.indexOf(QByteArray("  <table file=\"" + alias + "\">\n"));
    const qsizetype end = file.indexOf("  </table>\n", start) + qsizetype(sizeof "  </table>\n") - 1;
    return file.sliced(start, end - start);
}

} // namespace

class TestDictionaryTableSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sameTableAsTheWholeScan_data();
    void sameTableAsTheWholeScan();

private:
    // Holds the imported file for as long as the test object lives, so every row can be built from
    // m_imported.
    QTemporaryDir m_dir;
    QByteArray m_imported;
};

void TestDictionaryTableSearch::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("medium.dic"));
    // importDictionary is expected to return no error value for the medium test data.
    QCOMPARE(dd::dictionary::importDictionary(QStringLiteral(DD_TEST_DATA "/sx3/medium/SX3010.DBF"), path, nullptr), std::nullopt);
    m_imported = readAll(path);
    QVERIFY(m_imported.startsWith("<dicdados app=\""));
}

void TestDictionaryTableSearch::sameTableAsTheWholeScan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("alias");
    // With "either", the presence check is skipped, but a table that is found must still match the
    // whole scan.
    QTest::addColumn<QString>("expect"); // found, refused, or either
    // Each row that edits the file copies it first with QByteArray(f), because replace, remove and
    // insert change the array they are called on.
    const QByteArray &f = m_imported;
    const QByteArray sb1 = tableLines(f, "SB1");

    QTest::newRow("first alias") << f << "SA0" << "found";
    QTest::newRow("an alias in the middle") << f << "SB1" << "found";
    QTest::newRow("last alias") << f << "UK4" << "found";
    QTest::newRow("an alias before the first") << f << "AAA" << "refused";
    QTest::newRow("an alias between two") << f << "SA15" << "refused";
    QTest::newRow("an alias after the last") << f << "ZZZ" << "refused";
    QTest::newRow("an alias of another case") << f << "sb1" << "refused";
    // The cut falls halfway through SB1, but the alias asked for is SA1, not the table that was
    // cut.
    QTest::newRow("a truncated file") << f.first(f.indexOf(sb1) + sb1.size() / 2) << "SA1" << "refused";
    QTest::newRow("a file without its last line end") << f.chopped(1) << "SB1" << "refused";
    QTest::newRow("lines ending in CR LF") << QByteArray(f).replace("\n", "\r\n") << "SB1" << "refused";
    QTest::newRow("a field of the table split over two lines")
        << QByteArray(f).replace(sb1, QByteArray(sb1).replace("\" type=", "\"\n      type=")) << "SB1" << "refused";
    QTest::newRow("a comment in the table")
        << QByteArray(f).replace(sb1, QByteArray(sb1).replace("  </table>", "    <!-- x -->\n  </table>")) << "SB1"
        << "refused";
    QTest::newRow("the table again after its successor")
        << QByteArray(f).replace(sb1, QByteArray(sb1 + sb1)) << "SB1" << "refused";
    // SB1 is removed and put back right after the head line. The insert position is taken from the
    // unedited f, which still holds because the removal lies after that first line.
    QTest::newRow("a table moved to the front: the one before it")
        << QByteArray(f).remove(f.indexOf(sb1), sb1.size()).insert(f.indexOf('\n') + 1, sb1) << "SA0" << "refused";
    QTest::newRow("a table moved to the front: itself")
        << QByteArray(f).remove(f.indexOf(sb1), sb1.size()).insert(f.indexOf('\n') + 1, sb1) << "SB1" << "either";
    // The head line spells the alias with a character reference while the search is asked for the
    // plain SA1.
    QTest::newRow("an escaped alias") << QByteArray(f).replace("<table file=\"SA1\">", "<table file=\"S&#65;1\">") << "SA1"
                                      << "refused";
}

void TestDictionaryTableSearch::sameTableAsTheWholeScan()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, alias);
    QFETCH(QString, expect);
    const std::optional<ByteRange> found = findTableByLayout(file.constData(), file.size(), alias.toUtf8());
    if (expect != u"either")
        QCOMPARE(found.has_value(), expect == u"found");
    if (found) {
        // Only an answer is checked against the whole scan; a refusal needs no comparison.
        const auto outline = outlineDictionary(file.constData(), file.size());
        QVERIFY(outline.ok());
        QVERIFY(outline.value->tables.contains(alias));
        const ByteRange scanned = outline.value->tables.value(alias);
        QCOMPARE(found->start, scanned.start);
        QCOMPARE(found->end, scanned.end);
    }

    // The fields the reader gives are those of the same file read whole (a copy with CR LF
    // line ends, which the search leaves to the whole scan).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("as-written.dic"));
    const QString wholePath = dir.filePath(QStringLiteral("read-whole.dic"));
    writeAll(path, file);
    // CR LF is first folded to LF, so a row that already has CR LF ends up with "\r\n" and not
    // "\r\r\n".
    writeAll(wholePath, QByteArray(file).replace("\r\n", "\n").replace("\n", "\r\n"));
    // loadTableFields is given exactly one output in each pass: the completion lists when
    // completion is true, the lines otherwise.
    for (bool completion : {false, true}) {
        dd::dictionary::CompletionLists items;
        dd::dictionary::CompletionLists wholeItems;
        QStringList lines;
        QStringList wholeLines;
        const auto outcome = dd::dictionary::loadTableFields(path, alias, completion ? &items : nullptr, completion ? nullptr : &lines);
        const auto whole = dd::dictionary::loadTableFields(wholePath, alias, completion ? &wholeItems : nullptr,
                                                           completion ? nullptr : &wholeLines);
        QCOMPARE(lines, wholeLines);
        QCOMPARE(items.insertList, wholeItems.insertList);
        QCOMPARE(items.itemList, wholeItems.itemList);
        // Only whether each read failed is compared, not the message text.
        QCOMPARE(outcome.error.isEmpty(), whole.error.isEmpty());
        QCOMPARE(outcome.outOfDate, whole.outOfDate);
    }
}

QTEST_GUILESS_MAIN(TestDictionaryTableSearch)
#include "tst_dictionary_table_search.moc"
