/*
 * Paints grab handles around a list of frames and a dotted rubber band over the whole window.
 * setHandles repaints only the area around the old and new frames, while a new band or new
 * settings repaint it all. paintEvent takes one set of colours for all frames from the handle
 * kind.
 */
#include "app/surface/selection_overlay.h"

#include <QPainter>

namespace dd::gui {

SelectionOverlay::SelectionOverlay(QWidget *window) : QWidget(window)
{
    // Clicks pass to the window beneath, and no background is filled, so the views show through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

namespace {

// Where the handles of `size` pixels around `rects` are drawn.
QRect handleBounds(const QList<QRect> &rects, int size)
{
    QRect bounds;
    for (const QRect &rect : rects)
        bounds |= rect;
    // A whole handle size covers the half of each handle that reaches past the frames.
    const int margin = size;
    // An empty list gives a null rectangle, which adds nothing to the repainted region.
    return bounds.isNull() ? QRect() : bounds.adjusted(-margin, -margin, margin, margin);
}

} // namespace

void SelectionOverlay::setHandles(const QList<QRect> &rects, HandleKind kind)
{
    // Unchanged frames and kind cost no repaint.
    if (rects == m_rects && kind == m_kind)
        return;
    // The overlay spans the window: repainting all of it would repaint every view under it.
    const QRect before = handleBounds(m_rects, handleSize());
    m_rects = rects;
    m_kind = kind;
    update(QRegion(before) | handleBounds(m_rects, handleSize()));
}

void SelectionOverlay::setRubberBand(const QRect &band)
{
    m_band = band;
    update();
}

void SelectionOverlay::setSettings(const SurfaceSettings &settings)
{
    m_settings = settings;
    update();
}

QList<QRect> SelectionOverlay::handleRects(const QRect &r, int size)
{
    // Frame (10,10,40,20) with size 6: left 7, right 47, top 7, bottom 27, midX 27, midY 17;
    // handles lie centred across the edges.
    const int h = size, half = size / 2;
    const int left = r.left() - half, right = r.right() + 1 - half, top = r.top() - half,
              bottom = r.bottom() + 1 - half, midX = r.center().x() - half + 1, midY = r.center().y() - half + 1;
    // This order gives the handle numbers 0 to 7 used by handleAt.
    return {QRect(left, top, h, h),  QRect(midX, top, h, h),     QRect(right, top, h, h),
            QRect(right, midY, h, h), QRect(right, bottom, h, h), QRect(midX, bottom, h, h),
            QRect(left, bottom, h, h), QRect(left, midY, h, h)};
}

void SelectionOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const GrabColors &colors = m_kind == HandleKind::Single     ? m_settings.normalGrabs
                               : m_kind == HandleKind::Multiple ? m_settings.multiGrabs
                                                                : m_settings.lockedGrabs;
    for (const QRect &rect : std::as_const(m_rects))
        for (const QRect &handle : handleRects(rect, m_settings.grabSize)) {
            painter.fillRect(handle, colors.fill);
            painter.setPen(colors.border);
            painter.setBrush(Qt::NoBrush);
            // Shrunk by one so the one-pixel outline stays inside the filled square.
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
        }
    if (!m_band.isNull()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Normalized so a band dragged up or left still draws.
        painter.drawRect(m_band.normalized().adjusted(0, 0, -1, -1));
    }
}

} // namespace dd::gui
