#pragma once
// Icons of non-visual components kept off the controls of an opened design.
#include <QRect>

#include <functional>

namespace dd {
class DesignRoot;
}

namespace dd::gui {

// Moves every icon whose footprint (`footprintAt` an icon position, in the window's
// coordinates) covers a control placed on the root, or another icon, to the nearest free
// place inside the window's `area`: first further down in its column, then up, then in the
// columns to its right and left, a grid step at a time. An icon with no free place stays.
void moveIconsOffControls(DesignRoot &root, const QRect &area, const std::function<QRect(QPoint)> &footprintAt,
                          int step);

} // namespace dd::gui
