#pragma once
// Where controls pasted onto a container go: after the container's own controls in tab order,
// and inside the part of the container that shows.
#include <QList>
#include <QSize>

namespace dd {
class Control;
}

namespace dd::gui {

// `pasted` are the controls just read onto `container` (their own children not included), in
// the order they were read. The windowed ones take the tab positions after every other
// windowed control of the container, keeping their order among themselves; then, when they
// would stand (partly) outside `visibleArea`, all of them move together by the least distance
// that brings them inside (to the top left when they are larger than the area).
void placePastedControls(const QList<Control *> &pasted, const Control &container, QSize visibleArea);

} // namespace dd::gui
