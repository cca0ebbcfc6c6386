/*
 * Checks that sortStatementsIgnoringCase sorts a list of lines in place by comparing them with
 * case folded, keeping equal lines in their input order. Each data row gives an input list and the
 * order expected after the sort. The rows also pin down three other rules. Blanks and punctuation
 * sort ahead of letters, digits compare character by character, and lines continued by a trailing
 * ";" move as one statement keyed by their first line.
 */
#include <QtTest>

#include "gen_advpl/line_sort.h"

using namespace dd;

class TestLineSort : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortsIgnoringCase_data();
    void sortsIgnoringCase();
};

void TestLineSort::sortsIgnoringCase_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("case ignored") << QStringList{"Private cbeta", "Private CZeta", "Private cAlfa"}
                                  << QStringList{"Private cAlfa", "Private cbeta", "Private CZeta"};
    // The empty line sorts first, then "c B", then "c_B", then "cA", so a space sorts before '_'
    // and both sort before a letter.
    QTest::newRow("blanks and punctuation before letters")
        << QStringList{"Private cA", "Private c_B", "", "Private c B"}
        << QStringList{"", "Private c B", "Private c_B", "Private cA"};
    // Digits compare as characters, not numbers: "c10" comes before "c2" because '1' is less than
    // '2'.
    QTest::newRow("digits before letters") << QStringList{"Private c2", "Private cA", "Private c10"}
                                           << QStringList{"Private c10", "Private c2", "Private cA"};
    // All three lines fold to the same text, so only a stable sort leaves them in their input
    // order.
    QTest::newRow("equal lines keep their order") << QStringList{"Private CNOME", "Private cNome", "Private cnome"}
                                                  << QStringList{"Private CNOME", "Private cNome", "Private cnome"};
    // Ç folds to ç, so the letter after it decides: plain 'a' in "cçao" sorts before 'ã' in
    // "cÇão".
    QTest::newRow("accented letters fold too")
        << QStringList{QString::fromUtf8("Private cÇão"), QString::fromUtf8("Private cçao")}
        << QStringList{QString::fromUtf8("Private cçao"), QString::fromUtf8("Private cÇão")};
    QTest::newRow("empty") << QStringList() << QStringList();
    // The first two aCores lines end in ";", so the three lines form one statement that sorts by
    // "Private aCores" and keeps its inner order ahead of "Private cA".
    QTest::newRow("continuation lines follow their first line")
        << QStringList{"Private nZ := 0", "Private aCores := {{\"a>1\",\"BR_VERDE\"}, ;",
                       "                   {\"a>2\",\"BR_AZUL\"}, ;", "                   {\"a>3\",\"BR_PRETO\"}}",
                       "Private cA := \"\""}
        << QStringList{"Private aCores := {{\"a>1\",\"BR_VERDE\"}, ;", "                   {\"a>2\",\"BR_AZUL\"}, ;",
                       "                   {\"a>3\",\"BR_PRETO\"}}", "Private cA := \"\"", "Private nZ := 0"};
    // With no line after it, the trailing ";" joins nothing, and "Private cA ;" sorts by its own
    // text ahead of "Private cB".
    QTest::newRow("a last line ending in a semicolon stays last of its statement")
        << QStringList{"Private cB", "Private cA ;"} << QStringList{"Private cA ;", "Private cB"};
}

void TestLineSort::sortsIgnoringCase()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    // The list is reordered in place, so the same variable is then compared with the expected
    // order.
    sortStatementsIgnoringCase(lines);
    QCOMPARE(lines, expected);
}

QTEST_GUILESS_MAIN(TestLineSort)
#include "tst_line_sort.moc"
