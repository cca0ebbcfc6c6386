// The default rule file, byte for byte where its layout is fixed: line ends, the information
// block, the root range with its keyword lists, the nested ranges' values and their order.
#include <QtTest>

#include "assist/default_highlighter.h"

using namespace dd::assist;

namespace {

// Delimiter sets as the file writes them, entities included: kD1 belongs to Root only, kD2 to
// every nested range.
const QString kD1 = QStringLiteral("!$%&amp;()+,-:;&lt;=&gt;?@[\\]^`{|}~");
const QString kD2 = QStringLiteral("!&qt;#$%&amp;'()*+,-./:;&lt;=&gt;?@[\\]^`{|}~");

QStringList fileLines()
{
    const QByteArray bytes = defaultHighlighterBytes();
    // Each byte is read as one Latin-1 character, and lines are split only at CR LF, so a lone CR
    // or LF would stay inside a line.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last CR LF
    return lines;
}

// The lines of the block that starts with `first`, up to and including `last`.
QStringList block(const QStringList &lines, const QString &first, const QString &last)
{
    // The end marker is searched from the start marker on, and the slice includes both. Either
    // marker missing gives an empty list.
    const qsizetype start = lines.indexOf(first);
    const qsizetype end = lines.indexOf(last, start);
    return start < 0 || end < 0 ? QStringList() : lines.mid(start, end - start + 1);
}

} // namespace

class TestDefaultHighlighter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLineEndsWithCrLf();
    void startsWithTheInformationBlock();
    void sampleHasTwentyLines();
    void rangeBlocksHoldTheirValues_data();
    void rangeBlocksHoldTheirValues();
    void rangesComeInOrderInsideRoot();
    void keyWordsAreTheListInOrder();
    void operatorsAreNavyAndBold();
    void everyBackIsWhite();
    void endsWithCopyright();
};

void TestDefaultHighlighter::everyLineEndsWithCrLf()
{
    const QByteArray bytes = defaultHighlighterBytes();
    QVERIFY(bytes.endsWith("</UniHighlighter>\r\n"));
    // Every LF has a CR before it and every CR an LF after it, so no bare line end exists.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    for (char c : bytes)
        QVERIFY2(static_cast<unsigned char>(c) < 0x80, "the default rules are plain ASCII bytes");
}

void TestDefaultHighlighter::startsWithTheInformationBlock()
{
    const QStringList expected{
        "<UniHighlighter>",
        "<ImportantInfo>",
        "******* Please read carefully *************************",
        "* Please, make any changes in this file very carefuly!*",
        "* It is much more convinient to use native designer!  *",
        "*******************************************************",
        "</ImportantInfo>",
        "<Info>",
        "<General>",
        "<Name>ADVPL/OOHG</Name>",
        "<FileTypeName>PRG,PRW</FileTypeName>",
        "<Layout>Standard</Layout>",
        "</General>",
        "<Author>"};
    const QStringList lines = fileLines();
    QCOMPARE(lines.mid(0, expected.size()), expected);
    const QStringList author = block(lines, "<Author>", "</Author>");
    // Opening and closing lines plus the six elements in order; only the tags are checked, not
    // their contents.
    QCOMPARE(author.size(), 8);
    const char *authorElements[] = {"Name", "Email", "Web", "Copyright", "Company", "Remark"};
    for (int i = 0; i < 6; ++i) {
        const QString name = QLatin1String(authorElements[i]);
        QVERIFY2(author[i + 1].startsWith("<" + name + ">") && author[i + 1].endsWith("</" + name + ">"), qPrintable(author[i + 1]));
    }
    QCOMPARE(block(lines, "<Version>", "</History>"),
             (QStringList{"<Version>", "<Version>1</Version>", "<Revision>0</Revision>", "<Date>0</Date>",
                          "<Type>Beta</Type>", "</Version>", "<History>", "</History>"}));
    QCOMPARE(lines[lines.indexOf("</History>") + 1], QStringLiteral("<Sample>"));
    QCOMPARE(lines[lines.indexOf("</Sample>") + 1], QStringLiteral("</Info>"));
    QCOMPARE(lines[lines.indexOf("</Info>") + 1], QStringLiteral("<Range Name=\"Root\">"));
}

void TestDefaultHighlighter::sampleHasTwentyLines()
{
    // Dropping <Sample> leaves 20 <S> lines and the closing </Sample>, 21 in all.
    const QStringList sample = block(fileLines(), "<Sample>", "</Sample>").mid(1);
    QCOMPARE(sample.size(), 21);
    QCOMPARE(sample.first(), QStringLiteral("<S>*                         ADVPL</S>"));
    QCOMPARE(sample[18], QStringLiteral("<S></S>"));
    QCOMPARE(sample[19], QStringLiteral("<S></S>"));
    for (const QString &line : sample.mid(0, 20))
        QVERIFY2(line.startsWith("<S>") && line.endsWith("</S>"), qPrintable(line));
}

void TestDefaultHighlighter::rangeBlocksHoldTheirValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fore");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("numberFore");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<QString>("closeOnTerm");
    QTest::addColumn<QString>("closeOnEol");
    QTest::addColumn<QString>("caseSensitive");
    // Root alone uses kD1 and has no open or close symbol; the nested ranges all use kD2.
    QTest::newRow("Root") << "Root" << "0" << "" << "0" << "" << "" << kD1 << "False" << "False" << "False";
    QTest::newRow("Directive") << "Directive" << "7368816" << "B" << "5460819" << "#" << "" << kD2 << "True" << "False" << "True";
    QTest::newRow("apostrophes") << "Strings '..'" << "255" << "" << "255" << "'" << "'" << kD2 << "False" << "False" << "True";
    QTest::newRow("quotes") << "Strings &qt;..&qt;" << "255" << "" << "255" << "&qt;" << "&qt;" << kD2 << "False" << "False" << "True";
    QTest::newRow("block remarks") << "Remarks /*..*/" << "8421440" << "" << "8421440" << "/*" << "*/" << kD2 << "False" << "False" << "True";
    QTest::newRow("line remarks") << "Remarks //" << "8421440" << "" << "8421440" << "//" << "" << kD2 << "False" << "True" << "False";
    QTest::newRow("Params") << "Params" << "0" << "" << "0" << "." << "." << kD2 << "False" << "False" << "False";
    QTest::newRow("star remarks") << "Remarks **" << "8388608" << "" << "0" << "**" << "" << kD2 << "False" << "True" << "False";
}

void TestDefaultHighlighter::rangeBlocksHoldTheirValues()
{
    QFETCH(QString, name);
    QFETCH(QString, fore);
    QFETCH(QString, style);
    QFETCH(QString, numberFore);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, delimiters);
    QFETCH(QString, closeOnTerm);
    QFETCH(QString, closeOnEol);
    QFETCH(QString, caseSensitive);
    const QStringList lines = fileLines();
    const qsizetype start = lines.indexOf(QStringLiteral("<Range Name=\"%1\">").arg(name));
    QVERIFY(start >= 0);
    // Each range opens with these 18 lines in this order: the Def and Num attribute blocks, then
    // the symbols, delimiters and flags.
    const QStringList expected{
        QStringLiteral("<Range Name=\"%1\">").arg(name),
        "<Def>", "<Back>16777215</Back>", "<Fore>" + fore + "</Fore>", "<Style>" + style + "</Style>", "</Def>",
        "<Num>", "<Back>16777215</Back>", "<Fore>" + numberFore + "</Fore>", "<Style></Style>", "</Num>",
        "<OpenSymbol>" + open + "</OpenSymbol>",
        "<CloseSymbol>" + close + "</CloseSymbol>",
        "<DelimiterChars>" + delimiters + "</DelimiterChars>",
        "<AnyTerm>True</AnyTerm>",
        "<CloseOnTerm>" + closeOnTerm + "</CloseOnTerm>",
        "<CloseOnEol>" + closeOnEol + "</CloseOnEol>",
        "<CaseSensitive>" + caseSensitive + "</CaseSensitive>"};
    QCOMPARE(lines.mid(start, expected.size()), expected);
    // A nested range ends right after its values; the root goes on with its keyword lists.
    QCOMPARE(lines[start + expected.size()], name == "Root" ? QStringLiteral("<KW Name=\"Key words\">") : QStringLiteral("</Range>"));
}

void TestDefaultHighlighter::rangesComeInOrderInsideRoot()
{
    QStringList names;
    for (const QString &line : fileLines()) {
        if (line.startsWith("<Range Name=\"") || line.startsWith("<KW Name=\""))
            names << line;
    }
    QCOMPARE(names, (QStringList{"<Range Name=\"Root\">", "<KW Name=\"Key words\">", "<KW Name=\"Operators\">",
                                 "<Range Name=\"Directive\">", "<Range Name=\"Strings '..'\">",
                                 "<Range Name=\"Strings &qt;..&qt;\">", "<Range Name=\"Remarks /*..*/\">",
                                 "<Range Name=\"Remarks //\">", "<Range Name=\"Params\">", "<Range Name=\"Remarks **\">"}));
    const QStringList lines = fileLines();
    QCOMPARE(lines.mid(lines.size() - 4, 2), (QStringList{"</Range>", "</Range>"}));
}

void TestDefaultHighlighter::keyWordsAreTheListInOrder()
{
    const QStringList list = block(fileLines(), "<KW Name=\"Key words\">", "</KW>");
    QCOMPARE(list.mid(0, 6), (QStringList{"<KW Name=\"Key words\">", "<Attri>", "<Back>16777215</Back>",
                                          "<Fore>16711680</Fore>", "<Style></Style>", "</Attri>"}));
    // Skips the six header lines and the closing </KW>.
    const QStringList words = list.mid(6, list.size() - 7);
    QCOMPARE(words.size(), 411);
    QCOMPARE(words.first(), QStringLiteral("<W>aadd</W>"));
    QCOMPARE(words[12], QStringLiteral("<W>afill</W>"));
    QCOMPARE(words[words.indexOf("<W>dbseek</W>") + 1], QStringLiteral("<W>dbselectarea</W>"));
    QCOMPARE(words[words.indexOf("<W>msdialog</W>") + 1], QStringLiteral("<W>msget</W>"));
    QCOMPARE(words.last(), QStringLiteral("<W>zap</W>"));
    for (const QString &word : words)
        QVERIFY2(word.startsWith("<W>") && word.endsWith("</W>") && word.mid(3, word.size() - 7) == word.mid(3, word.size() - 7).toLower(),
                 qPrintable(word));
    // A set of the same size shows no word is repeated.
    QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 411);
}

void TestDefaultHighlighter::operatorsAreNavyAndBold()
{
    QCOMPARE(block(fileLines(), "<KW Name=\"Operators\">", "</KW>"),
             (QStringList{"<KW Name=\"Operators\">", "<Attri>", "<Back>16777215</Back>", "<Fore>8388608</Fore>",
                          "<Style>B</Style>", "</Attri>", "<W>&amp;</W>", "<W>*</W>", "<W>$</W>", "<W>/</W>", "</KW>"}));
}

void TestDefaultHighlighter::everyBackIsWhite()
{
    int backs = 0;
    for (const QString &line : fileLines()) {
        if (line.startsWith("<Back>")) {
            QCOMPARE(line, QStringLiteral("<Back>16777215</Back>"));
            ++backs;
        }
    }
    // Def and Num in each of the 8 ranges give 16, plus one Attri block in each of the two keyword
    // lists.
    QCOMPARE(backs, 2 * 8 + 2);
}

void TestDefaultHighlighter::endsWithCopyright()
{
    const QStringList lines = fileLines();
    QVERIFY(lines[lines.size() - 2].startsWith("<CopyRight>") && lines[lines.size() - 2].endsWith("</CopyRight>"));
    QCOMPARE(lines.last(), QStringLiteral("</UniHighlighter>"));
}

QTEST_GUILESS_MAIN(TestDefaultHighlighter)
#include "tst_default_highlighter.moc"
