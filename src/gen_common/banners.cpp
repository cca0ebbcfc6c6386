/*
 * Builds the box comments from runs of single-byte values and converts each finished line through
 * fromWindows1252, so every byte lands where the layout puts it. ByteLine collects the bytes of
 * one line through chained calls. fieldLine, fieldRule and dateLine supply the rows the header box
 * repeats, and buildHeaderBox lists its rows top to bottom. headerBox builds that list once and
 * hands out a reference to it. sectionBanner and functionBanner keep their fixed top and bottom
 * lines in statics and build only the title line on each call.
 */
#include "gen_common/banners.h"

#include <QByteArray>

#include "model/windows1252.h"

namespace dd {
namespace {

// Byte values of the pieces the boxes are drawn from, named by the role they play in the layout;
// they become characters only through the same Windows-1252 conversion as the text.
constexpr char kShade = char(0xB1);
constexpr char kVertical = char(0xB3);
constexpr char kHorizontal = char(0xC4);
constexpr char kUpperBlock = char(0xDC);
constexpr char kLowerBlock = char(0xDF);
constexpr char kTeeRight = char(0xB4);
constexpr char kTopRight = char(0xBF);
constexpr char kBottomLeft = char(0xC0);
constexpr char kTeeUp = char(0xC1);
constexpr char kTeeDown = char(0xC2);
constexpr char kTeeLeft = char(0xC3);
constexpr char kCross = char(0xC5);
constexpr char kBottomRight = char(0xD9);
constexpr char kTopLeft = char(0xDA);

// The header box and section banner lines are this many bytes. Each rule below adds up to it, e.g.
// fieldLine: 2 + 1 + 10 + 1 + 60 + 1 + 2 = 77.
constexpr int kBannerWidth = 77;
// Room for the padded title: the banner width less the two shade bytes closing the line.
constexpr int kTitleWidth = 75;

// One line written as runs of bytes, as the layout of the boxes is given.
class ByteLine {
public:
    // Appends `count` copies of the byte and returns the same line, so a temporary ByteLine() can
    // be chained to the end of a row.
    ByteLine &run(int count, char byte)
    {
        m_bytes.append(count, byte);
        return *this;
    }
    ByteLine &byte(char byte) { return run(1, byte); }
    // Appends the bytes of a NUL-terminated string; the labels passed in are plain ASCII and keep
    // their exact widths.
    ByteLine &text(const char *ascii)
    {
        m_bytes.append(ascii);
        return *this;
    }
    ByteLine &spaces(int count) { return run(count, ' '); }
    // The whole line is converted once, at the end, rather than piece by piece.
    QString toString() const { return fromWindows1252(m_bytes); }

private:
    QByteArray m_bytes;
};

// A labelled row with an empty 60-byte field. Labels are padded to 10 bytes by the caller so the
// vertical bytes line up with fieldRule's cross.
QString fieldLine(const char *label)
{
    return ByteLine().run(2, kShade).byte(kVertical).text(label).byte(kVertical).spaces(60).byte(kVertical)
        .run(2, kShade).toString();
}

// The separator between two field rows. Its cross sits after 10 horizontal bytes, under the
// vertical byte that closes a 10-byte label.
QString fieldRule()
{
    return ByteLine().run(2, kShade).byte(kTeeLeft).run(10, kHorizontal).byte(kCross).run(60, kHorizontal)
        .byte(kTeeRight).run(2, kShade).toString();
}

// An empty row under "Analista Resp." and "  Data  ". Its 14-, 8- and 47-byte columns match that
// row, and the date mask fills the 8-byte column.
QString dateLine()
{
    return ByteLine().run(2, kShade).byte(kVertical).spaces(14).byte(kVertical).text("  /  /  ").byte(kVertical)
        .spaces(47).byte(kVertical).run(2, kShade).toString();
}

// The rows in output order; each row's tee and cross bytes sit over the verticals of the rows next
// to it.
QStringList buildHeaderBox()
{
    // Built once and used for both the second and the second-to-last row.
    const QString shadeLine = ByteLine().run(kBannerWidth, kShade).toString();
    return {
        ByteLine().text("/*").run(75, kUpperBlock).toString(),
        shadeLine,
        ByteLine().run(2, kShade).byte(kTopLeft).run(10, kHorizontal).byte(kTeeDown).run(10, kHorizontal)
            .byte(kTeeDown).run(7, kHorizontal).byte(kTeeDown).run(23, kHorizontal).byte(kTeeDown)
            .run(6, kHorizontal).byte(kTeeDown).run(10, kHorizontal).byte(kTopRight).run(2, kShade).toString(),
        ByteLine().run(2, kShade).byte(kVertical).text("Programa  ").byte(kVertical).spaces(9).byte(kVertical)
            .text(" Autor ").byte(kVertical).spaces(23).byte(kVertical).text(" Data ").byte(kVertical).spaces(11)
            .byte(kVertical).run(2, kShade).toString(),
        ByteLine().run(2, kShade).byte(kTeeLeft).run(10, kHorizontal).byte(kCross).run(10, kHorizontal)
            .byte(kTeeUp).run(7, kHorizontal).byte(kCross).run(8, kHorizontal).byte(kTeeDown).run(14, kHorizontal)
            .byte(kTeeUp).run(6, kHorizontal).byte(kTeeUp).run(10, kHorizontal).byte(kTeeRight).run(2, kShade)
            .toString(),
        ByteLine().run(2, kShade).byte(kVertical).text("Locacao   ").byte(kVertical).spaces(18).byte(kVertical)
            .text("Contato ").byte(kVertical).spaces(32).byte(kVertical).run(2, kShade).toString(),
        ByteLine().run(2, kShade).byte(kTeeLeft).run(10, kHorizontal).byte(kCross).run(18, kHorizontal)
            .byte(kTeeUp).run(8, kHorizontal).byte(kTeeUp).run(32, kHorizontal).byte(kTeeRight).run(2, kShade)
            .toString(),
        fieldLine("Descricao "),
        fieldRule(),
        fieldLine("Parametros"),
        fieldRule(),
        fieldLine("Retorno   "),
        fieldRule(),
        fieldLine("Aplicacao "),
        fieldRule(),
        fieldLine("Uso       "),
        ByteLine().run(2, kShade).byte(kTeeLeft).run(10, kHorizontal).byte(kTeeUp).run(3, kHorizontal)
            .byte(kTeeDown).run(8, kHorizontal).byte(kTeeDown).run(6, kHorizontal).byte(kTeeDown)
            .run(40, kHorizontal).byte(kTeeRight).run(2, kShade).toString(),
        ByteLine().run(2, kShade).byte(kVertical).text("Analista Resp.").byte(kVertical).text("  Data  ")
            .byte(kVertical).spaces(47).byte(kVertical).run(2, kShade).toString(),
        ByteLine().run(2, kShade).byte(kTeeLeft).run(14, kHorizontal).byte(kCross).run(8, kHorizontal)
            .byte(kCross).run(6, kHorizontal).byte(kCross).run(40, kHorizontal).byte(kTeeRight).run(2, kShade)
            .toString(),
        dateLine(),
        dateLine(),
        ByteLine().run(2, kShade).byte(kBottomLeft).run(14, kHorizontal).byte(kTeeUp).run(8, kHorizontal)
            .byte(kTeeUp).run(6, kHorizontal).byte(kTeeUp).run(40, kHorizontal).byte(kBottomRight).run(2, kShade)
            .toString(),
        shadeLine,
        ByteLine().run(75, kLowerBlock).text("*/").toString(),
    };
}

} // namespace

// Built on the first call only, as a function-local static, and shared by reference by every later
// caller.
const QStringList &headerBox()
{
    static const QStringList box = buildHeaderBox();
    return box;
}

QStringList sectionBanner(const QString &title)
{
    // The top and bottom lines never change, so they are built once as statics and reused by every
    // call.
    static const QString top = ByteLine().text("/*").run(13, kHorizontal).byte(kTeeUp).run(8, kHorizontal)
        .byte(kTeeUp).run(6, kHorizontal).byte(kTeeUp).run(42, kHorizontal).byte(kBottomRight).run(2, kShade)
        .toString();
    static const QString bottom = ByteLine().byte(kBottomRight).run(2, kShade).byte(kBottomLeft)
        .run(14, kHorizontal).byte(kTeeUp).run(8, kHorizontal).byte(kTeeUp).run(6, kHorizontal).byte(kTeeUp)
        .run(40, kHorizontal).text("*/").toString();
    static const QString shades = ByteLine().run(2, kShade).toString();
    // Shades, a space and the title, padded with spaces to 75, then two shades. A 10-character
    // title gives 13 characters, padded to 75, plus 2 makes 77. leftJustified does not cut, so a
    // title over 72 characters makes the line longer.
    const QString middle = QString(shades + QLatin1Char(' ') + title).leftJustified(kTitleWidth) + shades;
    return {top, middle, bottom};
}

QStringList functionBanner(const QString &title)
{
    // Fixed lines built once. The title line is "Function  ", a vertical byte and a space, with
    // the title appended unpadded.
    static const QString top = ByteLine().text("/*").run(6, kHorizontal).byte(kTeeDown).run(10, kHorizontal)
        .byte(kTeeDown).run(7, kHorizontal).byte(kTeeDown).run(23, kHorizontal).byte(kTeeDown).run(6, kHorizontal)
        .byte(kTeeDown).run(19, kHorizontal).toString();
    static const QString bottom = ByteLine().run(10, kHorizontal).byte(kCross).run(10, kHorizontal).byte(kTeeUp)
        .run(7, kHorizontal).byte(kTeeUp).run(23, kHorizontal).byte(kTeeUp).run(6, kHorizontal).byte(kTeeUp)
        .run(15, kHorizontal).text("*/").toString();
    static const QString head = ByteLine().text("Function  ").byte(kVertical).text(" ").toString();
    return {top, head + title, bottom};
}

} // namespace dd
