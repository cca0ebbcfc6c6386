#pragma once
// The model's fonts as the design surface draws them.
#include <QFont>

namespace dd {
struct Font;
}

namespace dd::gui {

// `font` as the running dialog shows it on a screen of `pixelsPerInch`: its point size at the
// design's resolution, drawn at the surface's 96 pixels per inch.
QFont toQFont(const dd::Font &font, int pixelsPerInch);

} // namespace dd::gui
