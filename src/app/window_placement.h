#pragma once
// Placing top-level windows where the designer wants them, by their frames, once they are
// shown: only then does the window manager know the frame, and only a frame position puts
// the title bar where it was meant to be.
#include <QPoint>

class QWidget;

namespace dd::gui {

// Processes events until `window` is shown on the screen with its frame known (at most a
// second: a window manager that draws no frame never tells one).
void waitForFrame(QWidget *window);

// Puts the frame's top left corner at `topLeft`, moved so that the title bar stays on the
// window's screen.
void placeFrame(QWidget *window, QPoint topLeft);

// Makes `window` no taller than the room on its screen below `frameTop`, where its frame's top
// is or is about to be.
void fitHeightOnScreen(QWidget *window, int frameTop);

} // namespace dd::gui
