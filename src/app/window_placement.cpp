/*
 * Places and sizes top-level windows by their frames within the screen's available area.
 * frameHeight uses the real frame once the platform reports frame margins, and otherwise estimates
 * it from the style's title-bar and border metrics. placeFrame clamps the corner so that at least
 * 40 pixels of title bar stay inside the area; fitHeightOnScreen shrinks the window to the room
 * below a frame top. Without a screen, placement is not clamped and fitting does nothing.
 */
#include "app/window_placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace dd::gui {

namespace {

// Enough of the title bar to take hold of it.
constexpr int kTitleBarGrip = 40;

QRect screenArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

int frameHeight(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (handle && !handle->frameMargins().isNull())
        return window->frameGeometry().height();
    const QStyle *style = window->style();
    return window->height() + style->pixelMetric(QStyle::PM_TitleBarHeight) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void placeFrame(QWidget *window, QPoint topLeft)
{
    const QRect area = screenArea(window);
    if (area.isValid()) {
        // The upper bound is kept at least equal to the lower one, as std::clamp requires, even on
        // an area narrower than 40 pixels. For an area spanning x 0 to 1919, x is kept within 0 to
        // 1879.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - kTitleBarGrip)));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - kTitleBarGrip)));
    }
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(topLeft);
    else
        window->move(topLeft);
}

void fitHeightOnScreen(QWidget *window, int frameTop)
{
    const QRect area = screenArea(window);
    if (!area.isValid())
        return;
    const int frameExtra = frameHeight(window) - window->height();
    // QRect's bottom is inclusive, hence the +1. With bottom 1079, frameTop 100 and 30 pixels of
    // frame, room is 950. A window is never made shorter than its minimum height.
    const int room = area.bottom() + 1 - frameTop - frameExtra;
    if (window->height() > room)
        window->resize(window->width(), std::max(window->minimumHeight(), room));
}

} // namespace dd::gui
