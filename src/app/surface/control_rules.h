#pragma once
// What the surface must know of the control classes: which hold controls, which sizes are fixed,
// and which take their new name as caption.
#include <QSize>
#include <QStringView>
#include <QWidget> // QWIDGETSIZE_MAX

namespace dd {
class Component;
class Control;
}

namespace dd::gui {

// The root, panels, groups, pages, scroll boxes, the enchoice and its bar, OOHG frames and pages.
bool canHoldControls(const Control *control);
// `control` when it can hold controls, else the nearest of its parents that can (null when none).
Control *nearestContainer(Control *control);

struct SizeLimits {
    QSize minimum{0, 0};
    QSize maximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize bound(QSize size) const { return size.expandedTo(minimum).boundedTo(maximum); }
};
// The fixed size or height the class declares (TTSButton 52 x 22, the enchoice bar 24 high).
SizeLimits sizeLimits(const Control &control);

// The size a control placed from the palette gets when its class gives it none.
QSize defaultSize(const Control &control);

// Controls whose caption equals their name follow a new name (all but folders and grids).
bool captionFollowsName(const Control &control);

// Folder pages of either language, and the folders holding them.
bool isFolder(const Component *component);
bool isPage(const Component *component);
bool isPageClass(QStringView className);
// `control` when it is a folder, else the nearest of its parents that is (null when none).
Control *nearestFolder(Control *control);

} // namespace dd::gui
