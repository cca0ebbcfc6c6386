// Button pictures as a symbol on a tile, and the colour-rule bullets: one table row each.
#include <QFontMetricsF>

#include <cstdio>
#include <cstdlib>

#include "pictures.h"

namespace {

// One button picture: its resource name, the UTF-16 text drawn on the tile, and its ARGB colour.
struct Symbol {
    const char *name;
    const char16_t *glyph; // drawn in DejaVu Sans, which carries every one of them
    QRgb ink;
};

// Colours as QRgb with full alpha, for use in the constant table. Green, red, blue and dark have
// the same values as tone's colours.
constexpr QRgb kGreen = 0xFF1E8C32, kRed = 0xFFC0261E, kBlue = 0xFF1F5FBF, kDark = 0xFF333333,
               kOrange = 0xFFD97A00, kPurple = 0xFF7A3DB8, kTeal = 0xFF107C80, kBrown = 0xFF8A5A2B;

// The enchoice-bar resources (in the order of their enumeration), then the 23 standard-button
// pictures by number, then OK and CANCEL.
const Symbol kSymbols[] = {
    {"AFASTAME", u"\u21E5", kOrange},  {"ALTERA", u"\u270E", kBlue},     {"AREA", u"\u25A6", kTeal},
    {"AUTOM", u"\u2699", kDark},       {"BAR", u"\u2261", kDark},        {"BUDGET", u"$", kGreen},
    {"BUDGETY", u"\u00A5", kGreen},    {"CADEADO", u"\u2616", kBrown},   {"CANCEL", u"\u2717", kRed},
    {"CARGA", u"\u21A5", kBrown},      {"CHAVE2", u"\u26B7", kOrange},   {"GRAF3D", u"\u25E9", kPurple},
    {"LINE", u"\u2500", kDark},        {"NOTE", u"\u2709", kBlue},       {"OBJETIVO", u"\u25CE", kRed},
    {"OK", u"\u2713", kGreen},         {"PENDENTE", u"\u2609", kOrange}, {"PRECO", u"%", kGreen},
    {"PRODUTO", u"\u25A3", kBrown},    {"S4SB014N", u"\u2630", kTeal},   {"S4WB001N", u"\u2302", kBlue},
    {"S4WB005N", u"\u26B2", kBlue},    {"S4WB006N", u"\u2328", kDark},   {"CONTAINR", u"\u25A4", kBrown},
    {"DBG06", u"\u25B6", kGreen},      {"DBG07", u"\u25A0", kRed},       {"DESTINOS", u"\u2691", kRed},
    {"DISCAGEM", u"\u260E", kDark},    {"EDIT", u"\u270D", kBlue},       {"EDITABLE", u"\u270F", kTeal},
    {"EXCLUIR", u"\u2716", kRed},      {"FORM", u"\u2637", kBlue},       {"GRAF2D", u"\u2587", kPurple},
    {"S4WB007N", u"\u2139", kBlue},    {"S4WB008N", u"\u2211", kTeal},   {"S4WB009N", u"\u2702", kDark},
    {"S4WB010N", u"\u2752", kPurple},  {"S4WB011N", u"\u2605", kOrange}, {"S4WB013N", u"\u21BB", kGreen},
    {"S4WB014A", u"\u2610", kDark},    {"S4WB016N", u"?", kBlue},        {"SIMULACA", u"\u2248", kPurple},
    {"VENDEDOR", u"\u263A", kBrown},

    {"S4WB018N", u"\u2713", kGreen},   {"S4WB019N", u"\u2717", kRed},    {"S4WB021N", u"\u2716", kRed},
    {"S4WB020N", u"+", kGreen},        {"S4WB022N", u"\u26B2", kBlue},   {"S4WB050N", u"\u2328", kDark},
    {"S4WB051N", u"\u270E", kBlue},    {"S4WB052N", u"\u2139", kBlue},   {"S4WB053N", u"\u2691", kOrange},
    {"S4WB054N", u"\u2702", kDark},    {"S4WB055N", u"\u2752", kTeal},   {"S4WB056N", u"\u2709", kBlue},
    {"S4WB057N", u"\u260E", kDark},    {"S4WB058N", u"\u2699", kDark},   {"S4WB059N", u"\u2637", kPurple},
    {"S4WB060N", u"\u2609", kOrange},  {"S4WB061N", u"\u21BB", kGreen},  {"S4WB062N", u"?", kBlue},
    {"AVANCAR", u"\u25B6", kBlue},     {"VOLTAR", u"\u25C0", kBlue},     {"AVANCAR2", u"\u00BB", kBlue},
    {"VOLTAR2", u"\u00AB", kBlue},     {"GRAFICO1", u"\u2587", kPurple},
};

// The colour-rule bullets of a browse, in the order of their enumeration.
const std::pair<const char *, QRgb> kBullets[] = {
    {"BR_AMARELO", 0xFFFFD800}, {"BR_AZUL", 0xFF1F5FDF},  {"BR_PINK", 0xFFFF7FC0},  {"BR_CINZA", 0xFF9A9A9A},
    {"BR_BRANCO", 0xFFFFFFFF},  {"BR_VERMELHO", 0xFFE02020}, {"BR_VERDE", 0xFF20B040}, {"BR_PRETO", 0xFF101010},
    {"BR_MARRON", 0xFF8A4B1F},  {"BR_LARANJA", 0xFFFF8C00}, {"BRANCO", 0xFFFFFFFF},   {"LIGHTBLU", 0xFF8FD0FF},
    {"ENABLE", 0xFF20B040},     {"DISABLE", 0xFFE02020},
};

// Draws the tile inset by half a pixel so its 1-pixel outline lands on whole pixels. The glyph is
// 70 % of the tile height, truncated: 24 gives 16.8, which becomes 16 px.
void drawSymbol(QPainter &p, const QRectF &r, const QString &glyph, QColor ink)
{
    p.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 1));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(r.height() * 0.7));
    font.setBold(true);
    // Only the first code point is checked. A glyph missing from the font stops the whole program
    // with status 1. An empty glyph string gives code point 0 through value(0).
    if (!QFontMetricsF(font).inFontUcs4(glyph.toUcs4().value(0))) {
        std::fprintf(stderr, "no glyph U+%04X in %s\n", glyph.toUcs4().value(0), qPrintable(font.family()));
        std::exit(1);
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, glyph);
}

} // namespace

// Symbol tiles are 24 pixels and bullets are 16. Unlike the control drawings, both use the
// rectangle they receive. The lambdas hold their own copies of the glyph and colour, so the
// recipes stay usable after the loop.
QList<PictureRecipe> symbolPictures()
{
    QList<PictureRecipe> recipes;
    for (const Symbol &s : kSymbols) {
        const QString glyph = QString::fromUtf16(s.glyph);
        const QColor ink = QColor::fromRgba(s.ink);
        recipes.append({QString::fromLatin1(s.name), 24, [glyph, ink](QPainter &p, const QRectF &r) { drawSymbol(p, r, glyph, ink); }});
    }
    for (const auto &[name, rgb] : kBullets) {
        const QColor colour = QColor::fromRgba(rgb);
        // The bullet is inset 2.5 pixels on each side, so on 16 pixels it is an 11-pixel circle
        // outlined in a darker shade of its fill.
        recipes.append({QString::fromLatin1(name), 16, [colour](QPainter &p, const QRectF &r) {
                            p.setPen(QPen(colour.darker(170), 1));
                            p.setBrush(colour);
                            p.drawEllipse(r.adjusted(2.5, 2.5, -2.5, -2.5));
                        }});
    }
    return recipes;
}
