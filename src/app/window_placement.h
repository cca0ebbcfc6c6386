#pragma once
// Placing top-level windows where the designer wants them, by their frames: only a frame
// position puts the title bar where it was meant to be.
#include <QPoint>

class QWidget;

namespace dd::gui {

// The height of the window with its frame. Until the window manager has framed the window,
// the frame is taken to be a title bar and borders as the style draws them.
int frameHeight(const QWidget *window);

// Puts the frame's top left corner at `topLeft`, moved so that the title bar stays on the
// window's screen.
void placeFrame(QWidget *window, QPoint topLeft);

// Makes `window` no taller than the room on its screen below `frameTop`, where its frame's top
// is or is about to be.
void fitHeightOnScreen(QWidget *window, int frameTop);

} // namespace dd::gui
