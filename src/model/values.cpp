/*
 * Converts colour and character-set values to and from the identifiers design files write, using
 * fixed name tables with a case-insensitive index for lookups by name. It also supplies palette
 * colours, tree-node equality and font size arithmetic.
 */
#include "model/values.h"

#include <array>
#include <cmath>

#include "model/case_blind_index.h"

namespace dd {
namespace {

struct Named {
    const char *name;
    qint32 value;
};

// A system colour keeps its index in the low byte under a 0xFF high byte, so sys(15) is
// 0xFF00000F, a negative qint32 equal to Color::clBtnFace.
constexpr qint32 sys(int index) { return qint32(0xFF000000u + unsigned(index)); }
// Red sits in the low byte: rgb(0, 0, 128) is 0x800000, and rgb(128, 0, 0) is 128.
constexpr qint32 rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// nameOf scans this table in order, so a value's identifier is its first entry; sys(25) has no
// entry and so has no identifier. clNone and clDefault are the special values.
constexpr Named kColors[] = {
    {"clBlack", rgb(0, 0, 0)}, {"clMaroon", rgb(128, 0, 0)}, {"clGreen", rgb(0, 128, 0)},
    {"clOlive", rgb(128, 128, 0)}, {"clNavy", rgb(0, 0, 128)}, {"clPurple", rgb(128, 0, 128)},
    {"clTeal", rgb(0, 128, 128)}, {"clGray", rgb(128, 128, 128)}, {"clSilver", rgb(192, 192, 192)},
    {"clRed", rgb(255, 0, 0)}, {"clLime", rgb(0, 255, 0)}, {"clYellow", rgb(255, 255, 0)},
    {"clBlue", rgb(0, 0, 255)}, {"clFuchsia", rgb(255, 0, 255)}, {"clAqua", rgb(0, 255, 255)},
    {"clWhite", rgb(255, 255, 255)}, {"clMoneyGreen", rgb(192, 220, 192)},
    {"clSkyBlue", rgb(166, 202, 240)}, {"clCream", rgb(255, 251, 240)},
    {"clMedGray", rgb(160, 160, 164)},
    {"clScrollBar", sys(0)}, {"clBackground", sys(1)}, {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)}, {"clMenu", sys(4)}, {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)}, {"clMenuText", sys(7)}, {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)}, {"clActiveBorder", sys(10)}, {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)}, {"clHighlight", sys(13)}, {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)}, {"clBtnShadow", sys(16)}, {"clGrayText", sys(17)},
    {"clBtnText", sys(18)}, {"clInactiveCaptionText", sys(19)}, {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)}, {"cl3DLight", sys(22)}, {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)}, {"clHotLight", sys(26)}, {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)}, {"clMenuHighlight", sys(29)}, {"clMenuBar", sys(30)},
    {"clNone", 536870911}, {"clDefault", 536870912},
};

constexpr Named kCharsets[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186}, {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

template <std::size_t N>
std::optional<QString> nameOf(const Named (&table)[N], qint32 value)
{
    for (const Named &n : table)
        if (n.value == value)
            return QString::fromLatin1(n.name);
    return std::nullopt;
}

using NameIndex = CaseBlindIndex<qint32>;

template <std::size_t N>
NameIndex indexOf(const Named (&table)[N])
{
    NameIndex index;
    for (const Named &n : table)
        index.add(QString::fromLatin1(n.name), n.value);
    index.finish(NameIndex::Keep::First);
    return index;
}

// Design files name a colour and a character set in every font, so the names are indexed.
template <std::size_t N>
std::optional<qint32> valueOf(const Named (&table)[N], const NameIndex &index, QStringView name)
{
    // A found name returns at once; an ASCII name missing from the index cannot match any entry,
    // so only non-ASCII input reaches the slow scan.
    if (const qint32 *value = index.find(name))
        return *value;
    if (isAscii(name))
        return std::nullopt;
    // Case folding may turn other characters into ASCII letters.
    for (const Named &n : table)
        if (name.compare(QLatin1StringView(n.name), Qt::CaseInsensitive) == 0)
            return n.value;
    return std::nullopt;
}

} // namespace

// The enumerator's numeric value indexes the 17-entry table directly: enumerator 4 gives rgb(128,
// 0, 0), and 16 gives white.
Color paletteColor(TColorA color)
{
    static constexpr std::array<qint32, 17> kPalette = {
        rgb(0, 0, 0), rgb(0, 0, 128), rgb(0, 128, 0), rgb(0, 128, 128), rgb(128, 0, 0),
        rgb(128, 0, 128), rgb(128, 128, 0), rgb(0, 255, 255), rgb(255, 0, 0), rgb(255, 0, 255),
        rgb(0, 255, 0), rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255), rgb(255, 255, 0),
        rgb(192, 192, 192), rgb(255, 255, 255)};
    return {kPalette[std::size_t(color)]};
}

std::optional<QString> colorIdentifier(qint32 value) { return nameOf(kColors, value); }
std::optional<qint32> colorFromIdentifier(QStringView name)
{
    // The index is built once on the first lookup; C++ guarantees that a static local is
    // initialised only once, even with concurrent callers.
    static const NameIndex index = indexOf(kColors);
    return valueOf(kColors, index, name);
}

std::optional<QString> charsetIdentifier(qint32 value) { return nameOf(kCharsets, value); }
std::optional<qint32> charsetFromIdentifier(QStringView name)
{
    static const NameIndex index = indexOf(kCharsets);
    return valueOf(kCharsets, index, name);
}

// Compares every field, recursing through children, so two trees are equal only if their whole
// shape, texts, expanded flags and image indices match.
bool operator==(const TreeNode &a, const TreeNode &b)
{
    return a.text == b.text && a.expanded == b.expanded && a.children == b.children && a.imageIndex == b.imageIndex
        && a.selectedIndex == b.selectedIndex && a.stateIndex == b.stateIndex && a.overlayIndex == b.overlayIndex;
}

// The +50 rounds to the nearest pixel: Height -12 gives (1416 + 50) / 100 = 14. A positive Height
// is returned unchanged.
int Font::textHeight() const
{
    // Typical faces are about 1.18 times their character height from ascent to descent:
    // 8-point Tahoma (-11) gives 13.
    return height < 0 ? (-height * 118 + 50) / 100 : height;
}

// Either sign of Height counts as pixels: 11 pixels give 8.25 at 96 pixels per inch, so 8 points,
// and 6.6 at 120, so 7.
int Font::pointSize(int pixelsPerInch) const
{
    const int pixels = height < 0 ? -height : height;
    return int(std::lround(pixels * 72.0 / pixelsPerInch));
}

} // namespace dd
