#pragma once
// The colours of the model as the design surface paints them.
#include <QColor>

#include "model/enums.h"

namespace dd {
struct Color;
class Control;
}

namespace dd::gui {

// A toolkit colour: basic colours as they are, system colours in their classic look; the
// special values (none, default) give an invalid colour, which paints nothing.
QColor toQColor(dd::Color color);

// The design-time colour of a TColorA enumerator.
QColor paletteQColor(TColorA color);

struct ControlColors {
    QColor text;
    QColor back;
};

// What a control shows: the ADVPL classes with colour enumerators paint nClrText on nClrBack,
// the others their font colour on Color.
ControlColors controlColors(const Control &control);

} // namespace dd::gui
