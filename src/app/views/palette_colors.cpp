#include "app/views/palette_colors.h"

#include "model/control.h"
#include "model/resolved_color.h"
#include "model/values.h"

namespace dd::gui {

QColor toQColor(dd::Color color)
{
    // System colours look as the generated program gets them; the special values (none,
    // default) have no colour of their own, so the view keeps its default.
    if (color.value > 0xFFFFFF)
        return {};
    const Rgb rgb = resolvedRgb(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor paletteQColor(TColorA color) { return toQColor(dd::paletteColor(color)); }

ControlColors controlColors(const Control &control)
{
    if (control.publishes("nClrBack"))
        return {paletteQColor(control.nClrText()), paletteQColor(control.nClrBack())};
    return {toQColor(control.effectiveFont().color), toQColor(control.color())};
}

} // namespace dd::gui
