#pragma once
// The geometry behind the Alignment and Size dialogs and the alignment palette. Rectangles are in
// one coordinate system (the design window's); the first one is the reference, as in the selection.
#include <QList>
#include <QRect>

namespace dd::gui {

enum class AlignH { NoChange, LeftSides, Centers, RightSides, SpaceEqually, CenterInWindow };
enum class AlignV { NoChange, Tops, Centers, Bottoms, SpaceEqually, CenterInWindow };

// `areas[i]` is the client area of the container of `rects[i]` (for centring in the window).
QList<QRect> alignRects(const QList<QRect> &rects, const QList<QRect> &areas, AlignH horizontal, AlignV vertical);

enum class SizeRule { NoChange, ShrinkToSmallest, GrowToLargest, Value };
struct SizeChoice {
    SizeRule rule = SizeRule::NoChange;
    int value = 0;
};

QList<QSize> sizeRects(const QList<QSize> &sizes, SizeChoice width, SizeChoice height);

} // namespace dd::gui
