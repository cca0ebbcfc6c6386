// The default rules applied to program text: the colour and weight each piece of a line gets,
// ranges carried from one line to the next, and rules with a nested range inside a nested range.
#include <QtTest>

#include "assist/default_highlighter.h"
#include "assist/highlight_scanner.h"

using namespace dd::assist;

namespace {

// Foreground values the default rules are expected to give. They are compared as raw numbers with
// TextAttributes::fore, so changing a default colour means changing the matching constant here.
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlue = 16711680;
constexpr std::uint32_t kNavy = 8388608;
constexpr std::uint32_t kGrey = 7368816;
constexpr std::uint32_t kTeal = 8421440;

// The attributes of the first character of `piece` on the last of `lines`.
TextAttributes attributesOf(const HighlightScanner &scanner, const QStringList &lines, const QString &piece)
{
    // Scanning starts in the root state, and each line's returned state feeds the next line. A
    // range opened on an earlier line, such as a block remark, therefore still applies on the last
    // line.
    int state = HighlightScanner::kRootState;
    QList<StyledRun> runs;
    for (const QString &line : lines) {
        // Runs are cleared for each line, so only the last line's runs remain for the lookup
        // below.
        runs.clear();
        state = scanner.scanLine(line, state, runs);
    }
    // indexOf finds the first occurrence only, so a piece that appears twice tests the earlier
    // one. If the piece is absent, at is -1, which lies in no run and falls through to the
    // fallback.
    const qsizetype at = lines.last().indexOf(piece);
    for (const StyledRun &run : runs) {
        // A run covers start up to but not including start + length. The style index of the run
        // holding the character selects its attributes from scanner.styles().
        if (at >= run.start && at < run.start + run.length)
            return scanner.styles()[run.style];
    }
    return {0, 0xDEADBE, false}; // an unstyled character, which no rule gives
}

} // namespace

Q_DECLARE_METATYPE(std::uint32_t)

class TestHighlightScanner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultRulesColourText_data();
    void defaultRulesColourText();
    void runsCoverTheLineOnce();
    void nestedRangeInsideNestedRange();
};

void TestHighlightScanner::defaultRulesColourText_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<std::uint32_t>("fore");
    QTest::addColumn<bool>("bold");
    // Each row gives the lines scanned in order, the piece looked up on the last line, and its
    // expected fore and bold.
    QTest::newRow("key word") << QStringList{"dbseek(cKey)"} << "dbseek" << kBlue << false;
    QTest::newRow("key word in mixed case") << QStringList{"If DbSeek(cKey)"} << "DbSeek" << kBlue << false;
    QTest::newRow("key word in capitals") << QStringList{"x := ALLTRIM(c)"} << "ALLTRIM" << kBlue << false;
    QTest::newRow("other word") << QStringList{"cCodigo := 1"} << "cCodigo" << kBlack << false;
    // A key word must match a whole word: DbSeek inside nDbSeekTotal keeps the plain colour.
    QTest::newRow("key word inside a longer word") << QStringList{"nDbSeekTotal := 1"} << "nDbSeekTotal" << kBlack << false;
    QTest::newRow("ampersand operator") << QStringList{"x := &cMacro"} << "&" << kNavy << true;
    QTest::newRow("slash operator") << QStringList{"n := a / 2"} << "/" << kNavy << true;
    QTest::newRow("star operator") << QStringList{"n := a * 2"} << "*" << kNavy << true;
    QTest::newRow("number") << QStringList{"n := a / 2"} << "2" << kBlack << false;
    // Inside an apostrophe string a key word takes the string's colour. The next row shows that
    // the opening quote itself belongs to the string's run.
    QTest::newRow("apostrophe string") << QStringList{"MsgInfo('dbseek here')"} << "dbseek" << kRed << false;
    QTest::newRow("apostrophe opening") << QStringList{"MsgInfo('x')"} << "'" << kRed << false;
    QTest::newRow("quoted string") << QStringList{"c := \"Alias of\""} << "\"Alias" << kRed << false;
    QTest::newRow("after a string") << QStringList{"c := 'a' + dtos(d)"} << "dtos" << kBlue << false;
    QTest::newRow("block remark") << QStringList{"x /* remark */ y"} << "remark" << kTeal << false;
    QTest::newRow("after a block remark") << QStringList{"x /* remark */ dbskip()"} << "dbskip" << kBlue << false;
    // The remark opened on the first line carries over through the returned state. The next row
    // checks that text after the closing marker is back under the root rules.
    QTest::newRow("block remark over lines") << QStringList{"/* first", "alias still */ alias"} << "alias still" << kTeal << false;
    QTest::newRow("after a block remark over lines") << QStringList{"/* first", "still */ alias"} << "alias" << kBlue << false;
    QTest::newRow("line remark") << QStringList{"x := 1 // dbseek"} << "dbseek" << kTeal << false;
    // A line remark does not carry over: the following line starts in the root state again.
    QTest::newRow("line remark ends with the line") << QStringList{"// remark", "alias"} << "alias" << kBlue << false;
    QTest::newRow("star remark") << QStringList{"** Dialog fields"} << "Dialog" << kNavy << false;
    // Numbers inside a star remark get the number colour, while the remark's words take kNavy.
    QTest::newRow("number in a star remark") << QStringList{"** 2 fields"} << "2" << kBlack << false;
    QTest::newRow("directive") << QStringList{"#INCLUDE 'PROTHEUS.CH'"} << "INCLUDE" << kGrey << true;
    QTest::newRow("directive's sign") << QStringList{"#INCLUDE 'PROTHEUS.CH'"} << "#" << kGrey << true;
    // The directive stops at the blank, so the quoted file name takes the string colour.
    QTest::newRow("directive ends at a blank") << QStringList{"#INCLUDE 'PROTHEUS.CH'"} << "PROTHEUS" << kRed << false;
    QTest::newRow("logical value") << QStringList{"lOk := .T."} << "T" << kBlack << false;
    // The dot in 10.5 must not leave the scanner unable to match the following word as a key word.
    QTest::newRow("decimal number") << QStringList{"n := 10.5 + alias"} << "alias" << kBlue << false;
}

void TestHighlightScanner::defaultRulesColourText()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, piece);
    QFETCH(std::uint32_t, fore);
    QFETCH(bool, bold);
    const HighlightScanner scanner(defaultHighlighterRules());
    const TextAttributes attributes = attributesOf(scanner, lines, piece);
    QCOMPARE(attributes.fore, fore);
    QCOMPARE(attributes.bold, bold);
    // Every row expects this same back value.
    QCOMPARE(attributes.back, std::uint32_t(16777215));
}

// The runs must tile the line: each starts where the previous one ended, none is empty, and the
// last ends at line.size(). This line closes all its strings and ends in a line remark, so the
// state returned for the next line is the root.
void TestHighlightScanner::runsCoverTheLineOnce()
{
    const HighlightScanner scanner(defaultHighlighterRules());
    const QString line = QStringLiteral("  If DbSeek(xFilial(\"SA1\") + c) .And. n > 0 // ok");
    QList<StyledRun> runs;
    QCOMPARE(scanner.scanLine(line, HighlightScanner::kRootState, runs), HighlightScanner::kRootState);
    qsizetype next = 0;
    for (const StyledRun &run : runs) {
        QCOMPARE(run.start, next);
        QVERIFY(run.length > 0);
        next = run.start + run.length;
    }
    QCOMPARE(next, line.size());
}

void TestHighlightScanner::nestedRangeInsideNestedRange()
{
    // Rules built by hand: the root splits at parentheses and holds a case-sensitive BEGINSQL to
    // ENDSQL range with its own delimiters, one keyword list, and a quote range nested inside it.
    HighlighterRules rules;
    rules.root.delimiters = QStringLiteral("()");
    HighlighterRange block;
    block.openSymbol = QStringLiteral("BEGINSQL");
    block.closeSymbol = QStringLiteral("ENDSQL");
    block.text.fore = 1;
    block.delimiters = QStringLiteral(",");
    block.keywordLists.append({QStringLiteral("sql"), {0xFFFFFF, 2, true}, {QStringLiteral("SELECT")}});
    block.caseSensitive = true;
    HighlighterRange quoted;
    quoted.openSymbol = quoted.closeSymbol = QStringLiteral("'");
    quoted.text.fore = 3;
    block.ranges.append(quoted);
    rules.root.ranges.append(block);
    const HighlightScanner scanner(rules);
    // The first two lines end inside the block, so the block state is carried to the second line;
    // the third line closes the block.
    const QStringList lines{"x BEGINSQL", "SELECT a, 'b' select", "ENDSQL y"};
    QCOMPARE(attributesOf(scanner, lines.mid(0, 2), "SELECT").fore, std::uint32_t(2));
    // With caseSensitive set, lower-case select is not the key word and takes the block's own text
    // colour 1.
    QCOMPARE(attributesOf(scanner, lines.mid(0, 2), "select").fore, std::uint32_t(1)); // the range minds case
    QCOMPARE(attributesOf(scanner, lines.mid(0, 2), "b").fore, std::uint32_t(3));
    // After ENDSQL the root rules apply again, so y gets the root's colour, 0 here.
    QCOMPARE(attributesOf(scanner, lines, "y").fore, std::uint32_t(0));
    // The close symbol itself is coloured as part of the block.
    QCOMPARE(attributesOf(scanner, lines, "ENDSQL").fore, std::uint32_t(1));
}

QTEST_GUILESS_MAIN(TestHighlightScanner)
#include "tst_highlight_scanner.moc"
