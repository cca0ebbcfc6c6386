#include "app/views/palette_colors.h"

#include <array>

#include "model/control.h"
#include "model/values.h"

namespace dd::gui {

namespace {

// System colours by index, as a classic desktop theme shows them, so designs look the same on
// every platform.
QColor systemColor(int index)
{
    static const std::array<QRgb, 31> kSystem = {
        qRgb(200, 200, 200), qRgb(0, 0, 0),       qRgb(153, 180, 209), qRgb(191, 205, 219),
        qRgb(240, 240, 240), qRgb(255, 255, 255), qRgb(100, 100, 100), qRgb(0, 0, 0),
        qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(180, 180, 180), qRgb(244, 247, 252),
        qRgb(171, 171, 171), qRgb(0, 120, 215),   qRgb(255, 255, 255), qRgb(240, 240, 240),
        qRgb(160, 160, 160), qRgb(109, 109, 109), qRgb(0, 0, 0),       qRgb(0, 0, 0),
        qRgb(255, 255, 255), qRgb(105, 105, 105), qRgb(227, 227, 227), qRgb(0, 0, 0),
        qRgb(255, 255, 225), qRgb(0, 0, 0),       qRgb(0, 102, 204),   qRgb(185, 209, 234),
        qRgb(215, 228, 242), qRgb(51, 153, 255),  qRgb(240, 240, 240)};
    if (index < 0 || index >= int(kSystem.size()))
        return {};
    return QColor(kSystem[std::size_t(index)]);
}

} // namespace

QColor toQColor(dd::Color color)
{
    const quint32 value = quint32(color.value);
    if ((value & 0xFF000000u) == 0xFF000000u)
        return systemColor(int(value & 0xFFu));
    if (value > 0xFFFFFFu)
        return {};
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QColor paletteQColor(TColorA color) { return toQColor(dd::paletteColor(color)); }

ControlColors controlColors(const Control &control)
{
    if (control.publishes("nClrBack"))
        return {paletteQColor(control.nClrText()), paletteQColor(control.nClrBack())};
    return {toQColor(control.effectiveFont().color), toQColor(control.color())};
}

} // namespace dd::gui
