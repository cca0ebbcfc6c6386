/*
 * Paints the fallback view itself: the window colour, a one-pixel frame in the Mid colour inset at
 * the right and bottom so it stays inside the widget, and the control's name centred. It repaints
 * after every data update.
 */
#include "app/views/framed_view.h"

#include <QPainter>

#include "model/control.h"

namespace dd::gui {

void FramedView::updateData(const char *property)
{
    ComponentView::updateData(property);
    update();
}

void FramedView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, control()->name());
}

} // namespace dd::gui
