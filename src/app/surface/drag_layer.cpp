/*
 * Builds the two pictures of a drag and moves one over the other. The constructor renders each
 * selected view or icon that shows and has no selected ancestor into a transparent, window-sized
 * picture, adds the grab handles, then clears the handles, hides those widgets and grabs what is
 * left of the window as the still picture. setOffset repaints just the old and new places of the
 * moving picture, and paintEvent draws the still picture with the moving one on top at the offset.
 * The destructor shows the hidden widgets again.
 */
#include "app/surface/drag_layer.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/surface/component_icon.h"
#include "app/surface/design_window.h"
#include "app/surface/selection_overlay.h"
#include "app/views/component_view.h"
#include "model/control.h"

namespace dd::gui {

namespace {

// Walks up the parent controls; a component that is no control has none, so it gives false.
bool hasSelectedAncestor(const Component *component, const QList<Component *> &selection)
{
    const auto *control = qobject_cast<const Control *>(component);
    for (const Control *p = control ? control->parentControl() : nullptr; p; p = p->parentControl())
        if (selection.contains(const_cast<Control *>(p)))
            return true;
    return false;
}

// Sized in device pixels so rendering stays sharp: a 400x300 window at ratio 2 gets an 800x600
// pixmap. It starts transparent so only what is rendered covers the still picture.
QPixmap transparentPixmap(const QWidget *like)
{
    const qreal ratio = like->devicePixelRatioF();
    QPixmap pixmap(like->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

DragLayer::DragLayer(DesignWindow *window, const QList<Component *> &selection) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Opaque: the views under the layer need not be painted while it covers them.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_moving = transparentPixmap(window);
    {
        QPainter painter(&m_moving);
        for (Component *c : selection) {
            // A control on a selected container is in its container's picture already.
            QWidget *shown = window->viewOf(c);
            if (!shown)
                shown = window->iconOf(c);
            if (!shown || !shown->isVisible() || hasSelectedAncestor(c, selection))
                continue;
            // Only the part not covered by siblings or a parent is rendered, placed at the
            // widget's corner in window coordinates.
            const QRegion visible = shown->visibleRegion();
            const QPoint corner = shown->mapTo(window, QPoint(0, 0));
            painter.save();
            shown->render(&painter, corner, visible);
            painter.restore();
            m_movingBounds |= visible.boundingRect().translated(corner);
            m_hidden.append(shown);
        }
        // The grab handles travel with the selection.
        if (auto *overlay = window->findChild<SelectionOverlay *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The overlay's bounds grow by a whole handle size because the handles reach past each
            // frame.
            overlay->render(&painter, overlay->pos(), QRegion(), QWidget::DrawChildren);
            const int margin = overlay->handleSize();
            m_movingBounds = m_movingBounds.adjusted(-margin, -margin, margin, margin);
        }
    }
    // Clearing the handles and hiding the selection before the grab keeps both out of the still
    // picture; they are only in the moving one.
    window->showHandles({}, false);
    for (const QPointer<QWidget> &widget : std::as_const(m_hidden))
        widget->hide();
    m_still = window->grab();

    // Covers the whole window above the views and overlay while mouse input still reaches the
    // window.
    setGeometry(window->rect());
    raise();
    show();
}

DragLayer::~DragLayer()
{
    // A view deleted during the drag is skipped.
    for (const QPointer<QWidget> &widget : std::as_const(m_hidden))
        if (widget)
            widget->show();
}

void DragLayer::setOffset(const QPoint &offset)
{
    if (offset == m_offset)
        return;
    // Bounds (10,10,50,20) moved from offset (0,0) to (5,0) repaint (10,10,50,20) and
    // (15,10,50,20).
    update(QRegion(m_movingBounds.translated(m_offset)) | m_movingBounds.translated(offset));
    m_offset = offset;
}

void DragLayer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The source rectangle is in the pixmap's device pixels: at ratio 2 the event rect
    // (10,10,20,20) reads (20,20,40,40).
    painter.drawPixmap(event->rect(), m_still, QRectF(event->rect().topLeft() * m_still.devicePixelRatio(),
                                                      event->rect().size() * m_still.devicePixelRatio()));
    painter.drawPixmap(m_offset, m_moving);
}

} // namespace dd::gui
