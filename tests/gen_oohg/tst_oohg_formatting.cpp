// The pieces every OOHG statement is made of: coordinates, colours, fonts, items, and the
// Private declarations of the object variables.
#include <QtTest>

#include "gen_common/banners.h"
#include "gen_oohg/object_declarations.h"
#include "gen_oohg/statement_arguments.h"
#include "model/resolved_color.h"

using namespace dd;

namespace {

// Builds a Color whose value is 0xFF000000 plus the index, so systemColor(13) is 0xFF00000D. The
// sum is done unsigned and then narrowed to qint32. The colour rows below use it for the
// system-colour indices their names give, and also for 40, an index with no known colour.
Color systemColor(int index) { return Color{qint32(0xFF000000u + unsigned(index))}; }

} // namespace

// Each *_data slot fills a table, and QTest runs the slot of the same name without the suffix once
// per row, reading the columns back with QFETCH.
class TestOohgFormatting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void coordinates_data();
    void coordinates();
    void colorTriples_data();
    void colorTriples();
    void fontTexts_data();
    void fontTexts();
    void items_data();
    void items();
    void declarationsOnOneLine();
    void declarationsSplitPastOneHundredCharacters();
    void declarationLineClosedAtOneHundred();
    void noNamesNoDeclarations();
};

// coordinateText pads to three characters with leading zeros and never truncates. For -5 the
// padded text is "-5", so the zero lands in front of the minus sign as "0-5". A negative value
// that already has three or more characters, such as -123, gets no zero.
void TestOohgFormatting::coordinates_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero-filled") << 5 << "005";
    QTest::newRow("three digits") << 400 << "400";
    QTest::newRow("never cut") << 1234 << "1234";
    QTest::newRow("sign behind the zeros") << -5 << "0-5";
    QTest::newRow("long negative") << -123 << "-123";
}

void TestOohgFormatting::coordinates()
{
    QFETCH(int, pixels);
    QFETCH(QString, text);
    QCOMPARE(coordinateText(pixels), text);
}

// A triple is red, green and blue in decimal. Named constants and system indices map to fixed
// triples. An index with no known colour, such as 40, falls back to {0,0,0}, as the clDefault row
// does.
void TestOohgFormatting::colorTriples_data()
{
    QTest::addColumn<Color>("color");
    QTest::addColumn<QString>("triple");
    QTest::newRow("white") << Color{Color::clWhite} << "{255,255,255}";
    QTest::newRow("red, green, blue in that order") << Color::rgb(1, 2, 3) << "{1,2,3}";
    QTest::newRow("clBtnFace") << Color{Color::clBtnFace} << "{240,240,240}";
    QTest::newRow("clWindowText") << Color{Color::clWindowText} << "{0,0,0}";
    QTest::newRow("clWindow") << systemColor(5) << "{255,255,255}";
    QTest::newRow("clHighlight") << systemColor(13) << "{0,120,215}";
    QTest::newRow("clInfoBk") << systemColor(24) << "{255,255,225}";
    QTest::newRow("clMenuBar, the last index") << systemColor(30) << "{240,240,240}";
    QTest::newRow("unknown system index") << systemColor(40) << "{0,0,0}";
    QTest::newRow("clNone by its low bytes") << Color{536870911} << "{255,255,255}";
    QTest::newRow("clDefault by its low bytes") << Color{536870912} << "{0,0,0}";
}

void TestOohgFormatting::colorTriples()
{
    QFETCH(Color, color);
    QFETCH(QString, triple);
    QCOMPARE(colorTriple(color), triple);
}

// height is a negative pixel height, and the expected point size is its magnitude times 72 over
// pixelsPerInch, rounded. -11 at 96 gives 8.25, written 8; -13 at 96 gives 9.75, written 10; -11
// at 120 gives 6.6, written 7.
void TestOohgFormatting::fontTexts_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("styles");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("flags"); // bold, italic, underline, strikeout
    QTest::newRow("8 points") << -11 << 96 << 0 << "8" << ".F.,.F.,.F.,.F.";
    QTest::newRow("12 points") << -16 << 96 << 0 << "12" << ".F.,.F.,.F.,.F.";
    QTest::newRow("rounded up") << -13 << 96 << 0 << "10" << ".F.,.F.,.F.,.F.";
    QTest::newRow("large fonts screen") << -11 << 120 << 0 << "7" << ".F.,.F.,.F.,.F.";
    QTest::newRow("bold") << -11 << 96 << int(TFontStyle::fsBold) << "8" << ".T.,.F.,.F.,.F.";
    QTest::newRow("italic") << -11 << 96 << int(TFontStyle::fsItalic) << "8" << ".F.,.T.,.F.,.F.";
    QTest::newRow("underline") << -11 << 96 << int(TFontStyle::fsUnderline) << "8" << ".F.,.F.,.T.,.F.";
    QTest::newRow("strikeout") << -11 << 96 << int(TFontStyle::fsStrikeOut) << "8" << ".F.,.F.,.F.,.T.";
}

void TestOohgFormatting::fontTexts()
{
    QFETCH(int, height);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, styles);
    QFETCH(QString, size);
    QFETCH(QString, flags);
    // The apostrophe in the face name makes the expected face check that a single quote is doubled
    // inside the quoted text. The colour is fixed so its triple can be checked in every row.
    Font font;
    font.name = QStringLiteral("Don't Sans");
    font.height = height;
    font.style = TFontStyles::fromInt(styles);
    font.color = Color::rgb(0, 0, 128);
    const FontTexts texts = dd::fontTexts(font, pixelsPerInch);
    QCOMPARE(texts.face, QStringLiteral("'Don''t Sans'"));
    QCOMPARE(texts.size, size);
    // The four flags are joined so one column can hold them in bold, italic, underline, strikeout
    // order. Each style bit must set only its own flag to .T.
    QCOMPARE(QStringList({texts.bold, texts.italic, texts.underline, texts.strikeout}).join(QLatin1Char(',')), flags);
    QCOMPARE(texts.color, QStringLiteral("{0,0,128}"));
}

// itemsText puts each item in double quotes and joins them with commas inside braces. An embedded
// double quote is written as it is, with no escaping. An empty list gives {} and an empty item
// gives {""}.
void TestOohgFormatting::items_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << "{}";
    QTest::newRow("two") << QStringList{"A", "B"} << "{\"A\",\"B\"}";
    QTest::newRow("double quote unchanged") << QStringList{"say \"hi\""} << "{\"say \"hi\"\"}";
    QTest::newRow("empty item") << QStringList{""} << "{\"\"}";
}

void TestOohgFormatting::items()
{
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QCOMPARE(itemsText(items), text);
}

// The result is the section banner followed by Private lines, with names separated by commas and
// no spaces.
void TestOohgFormatting::declarationsOnOneLine()
{
    const QStringList expected = sectionBanner(QStringLiteral("Declaração de Variaveis Private dos Objetos"))
        + QStringList{QStringLiteral("Private oBtn1,oLbl1,oEdt1")};
    QCOMPARE(objectDeclarations({"oBtn1", "oLbl1", "oEdt1"}), expected);
}

void TestOohgFormatting::declarationsSplitPastOneHundredCharacters()
{
    QStringList names;
    for (int i = 1; i <= 40; ++i)
        names.append(QStringLiteral("oLbl%1").arg(i));
    // mid(3) drops the banner, which the program test also takes as the first three lines.
    const QStringList lines = objectDeclarations(names).mid(3);
    QVERIFY(lines.size() > 1);

    QStringList declared;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QVERIFY2(line.startsWith(QLatin1String("Private ")), qPrintable(line));
        QVERIFY2(!line.endsWith(QLatin1Char(',')), qPrintable(line));
        // mid(8) removes the eight characters of "Private ".
        const QStringList onLine = line.mid(8).split(QLatin1Char(','));
        declared += onLine;
        if (i + 1 < lines.size()) {
            // Closed only once the line, with its comma, had reached 100 characters, and not
            // before: without its last name it was still short.
            QVERIFY2(line.size() + 1 >= 100, qPrintable(line));
            QVERIFY2(line.size() - onLine.last().size() < 100, qPrintable(line));
        }
    }
    // Across all lines, the forty names must come back in their original order, with none lost or
    // repeated at a split.
    QCOMPARE(declared, names);
}

void TestOohgFormatting::declarationLineClosedAtOneHundred()
{
    // "Private " and 23 names of three characters with their commas make exactly 100.
    QStringList names;
    for (int i = 1; i <= 25; ++i)
        names.append(QStringLiteral("o%1").arg(i, 2, 10, QLatin1Char('0')));
    // With o01 to o25, the first line is 8 + 23 × 3 + 22 commas = 99 characters. The comma that
    // would follow makes 100, so the line closes there and o24 and o25 start a second line.
    const QStringList lines = objectDeclarations(names).mid(3);
    QCOMPARE(lines, QStringList({QLatin1String("Private ") + names.mid(0, 23).join(QLatin1Char(',')),
                                 QStringLiteral("Private o24,o25")}));
}

// With no names, even the banner is left out and the list is empty.
void TestOohgFormatting::noNamesNoDeclarations() { QVERIFY(objectDeclarations({}).isEmpty()); }

// The slots run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestOohgFormatting)
#include "tst_oohg_formatting.moc"
