// Rule files read and written: the default and a richer set come back as they were, the
// format's escapes and Windows-1252 text are honoured, and damaged files fail at their line.
#include <QtTest>

#include "assist/default_highlighter.h"
#include "assist/highlighter_reader.h"
#include "assist/highlighter_writer.h"

using namespace dd;
using namespace dd::assist;

namespace {

// Adapts readHighlighterRules, which takes a pointer and a length, to QByteArray input.
ReadResult<HighlighterRules> read(const QByteArray &bytes) { return readHighlighterRules(bytes.constData(), bytes.size()); }

// A small valid file whose root range holds `rootBody`, with the line numbers of a real file.
QByteArray withRoot(const QByteArray &rootBody)
{
    return "<UniHighlighter>\r\n<Range Name=\"Root\">\r\n" + rootBody + "</Range>\r\n</UniHighlighter>\r\n";
}

} // namespace

class TestHighlighterFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultReadsBackUnchanged();
    void richerRulesSurviveRoundTrip();
    void escapesAndCodePage();
    void damagedFilesFailAtTheirLine_data();
    void damagedFilesFailAtTheirLine();
};

// Reading the built-in bytes must give the built-in rules, and writing those rules must give
// identical bytes. This makes reader and writer agree field for field.
void TestHighlighterFile::defaultReadsBackUnchanged()
{
    const QByteArray bytes = defaultHighlighterBytes();
    const auto rules = read(bytes);
    QVERIFY2(rules.ok(), qPrintable(describe(rules.error)));
    QCOMPARE(*rules.value, defaultHighlighterRules());
    QCOMPARE(highlighterFileBytes(*rules.value), bytes);
}

void TestHighlighterFile::richerRulesSurviveRoundTrip()
{
    HighlighterRules rules = defaultHighlighterRules();
    // A history entry with angle brackets exercises escaping in element text.
    rules.info.history = {QStringLiteral("first edit"), QStringLiteral("second <edit>")};
    rules.root.text = {0x80000005, 0x123456, true, true, true, true}; // a system colour as back
    HighlighterRange inner;
    inner.name = QStringLiteral("Inner \"quoted\" & <angled>");
    inner.openSymbol = QStringLiteral("<%");
    inner.closeSymbol = QStringLiteral("%>");
    inner.anyTerm = false;
    inner.keywordLists.append({QStringLiteral("sql"), {1, 2, false, true}, {QStringLiteral("select"), QStringLiteral("from")}});
    // Nesting the new range under root.ranges[1] gives a range inside a range; this requires the
    // default rules to hold at least two root ranges.
    rules.root.ranges[1].ranges.append(inner);
    const QByteArray bytes = highlighterFileBytes(rules);
    QVERIFY(bytes.contains("<Back>-2147483643</Back>"));
    // In attribute text the double quote is written as &qt;, alongside &amp;, &lt; and &gt;.
    QVERIFY(bytes.contains("<Range Name=\"Inner &qt;quoted&qt; &amp; &lt;angled&gt;\">"));
    const auto back = read(bytes);
    QVERIFY2(back.ok(), qPrintable(describe(back.error)));
    QCOMPARE(*back.value, rules);
    QCOMPARE(highlighterFileBytes(*back.value), bytes);
}

void TestHighlighterFile::escapesAndCodePage()
{
    const auto rules = read(withRoot("<KW Name=\"Palavras\">\r\n<W>a\xe7\xe3o</W>\r\n<W>&qt;&amp;&lt;&gt;</W>\r\n"
                                     "<W>a&b</W>\r\n</KW>\r\n<OpenSymbol>&qt;</OpenSymbol>\r\n"));
    QVERIFY2(rules.ok(), qPrintable(describe(rules.error)));
    QCOMPARE(rules.value->root.keywordLists.first().words,
             (QStringList{QStringLiteral("a\u00e7\u00e3o"), QStringLiteral("\"&<>"), QStringLiteral("a&b")}));
    // Element values such as OpenSymbol use the same escapes as words.
    QCOMPARE(rules.value->root.openSymbol, QStringLiteral("\""));
    QVERIFY(highlighterFileBytes(*rules.value).contains("<W>a\xe7\xe3o</W>\r\n"));
}

void TestHighlighterFile::damagedFilesFailAtTheirLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << qint64(1) << "empty";
    QTest::newRow("cut short") << defaultHighlighterBytes().left(4000) << qint64(0) << "is not closed";
    QTest::newRow("end tag of another element") << withRoot("<Def>\r\n<Fore>0</Back>\r\n</Def>\r\n") << qint64(4) << "</Back>";
    QTest::newRow("colour not a number") << withRoot("<Def>\r\n<Fore>blue</Fore>\r\n</Def>\r\n") << qint64(4) << "Invalid colour";
    // 4294967296 is 2^32, one past the largest unsigned 32-bit value.
    QTest::newRow("colour too large") << withRoot("<Num>\r\n<Back>4294967296</Back>\r\n</Num>\r\n") << qint64(4) << "Invalid colour";
    QTest::newRow("style letter") << withRoot("<Def>\r\n<Style>X</Style>\r\n</Def>\r\n") << qint64(4) << "Invalid style";
    QTest::newRow("flag") << withRoot("<CloseOnEol>Yes</CloseOnEol>\r\n") << qint64(3) << "neither True nor False";
    QTest::newRow("unknown element") << withRoot("<Colour>1</Colour>\r\n") << qint64(3) << "Unexpected element <Colour>";
    QTest::newRow("value holding elements") << withRoot("<OpenSymbol><W>x</W></OpenSymbol>\r\n") << qint64(3) << "holds elements";
    QTest::newRow("text beside elements") << withRoot("<KW Name=\"k\">stray<W>x</W></KW>\r\n") << qint64(3) << "text beside elements";
    QTest::newRow("attribute not closed") << withRoot("<KW Name=\"k>\r\n</KW>\r\n") << qint64(3) << "not closed";
    QTest::newRow("other outermost element") << QByteArray("<Highlighter>\r\n</Highlighter>\r\n") << qint64(1) << "no highlighter";
    QTest::newRow("no root range") << QByteArray("<UniHighlighter>\r\n<CopyRight>x</CopyRight>\r\n</UniHighlighter>\r\n") << qint64(1) << "no root range";
    QTest::newRow("text after the end") << withRoot("") + "junk" << qint64(5) << "outside";
    QByteArray deep;
    for (int i = 0; i < 70; ++i)
        deep += "<Range Name=\"r\">\n";
    QTest::newRow("nesting too deep") << "<UniHighlighter>\n" + deep << qint64(65) << "deeper";
}

void TestHighlighterFile::damagedFilesFailAtTheirLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, line);
    QFETCH(QString, message);
    const auto rules = read(bytes);
    QVERIFY(!rules.ok());
    // Every failure, even an empty file, must report its position as a line.
    QCOMPARE(rules.error.position.unit, ErrorPosition::Unit::Line);
    if (line > 0)
        QCOMPARE(rules.error.position.value, line);
    QVERIFY2(rules.error.message.contains(message, Qt::CaseInsensitive), qPrintable(rules.error.message));
}

QTEST_GUILESS_MAIN(TestHighlighterFile)
#include "tst_highlighter_file.moc"
