/*
 * Converts a model font to a QFont sized in pixels. It takes the point size at the given
 * resolution (96 when that is not positive) times 96/72, at least 1 pixel: 9 points give 12
 * pixels, and 8 points give 11.
 */
#include "app/views/view_font.h"

#include <cmath>

#include "model/values.h"

namespace dd::gui {

QFont toQFont(const dd::Font &font, int pixelsPerInch)
{
    QFont result(font.name);
    const int points = font.pointSize(pixelsPerInch > 0 ? pixelsPerInch : 96);
    result.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    result.setBold(font.bold());
    result.setItalic(font.italic());
    result.setUnderline(font.underline());
    result.setStrikeOut(font.style.testFlag(TFontStyle::fsStrikeOut));
    return result;
}

} // namespace dd::gui
