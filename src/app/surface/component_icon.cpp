/*
 * Draws a non-visual component on the design surface as a widget that ignores the mouse: a square
 * picture with a caption under it. Its geometry follows the component. updateData runs again when
 * the Name or IconPosition property changes, or when the caption room changes. It sizes the widget
 * to the caption's width within the room and keeps the picture centred over the icon position.
 */
#include "app/surface/component_icon.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

#include "app/pictures/picture_library.h"
#include "model/class_name.h"
#include "model/component.h"

namespace dd::gui {

ComponentIcon::ComponentIcon(Component *component, QWidget *parent) : QWidget(parent), m_component(component)
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // the design window handles the mouse
    connect(component, &Component::propertyChanged, this, &ComponentIcon::updateData);
    updateData(nullptr);
}

QString ComponentIcon::caption() const
{
    const QString name = m_component->name();
    return name.isEmpty() ? componentClassName(m_component) : name;
}

QString ComponentIcon::shownCaption() const
{
    return fontMetrics().elidedText(caption(), Qt::ElideRight, width());
}

void ComponentIcon::setCaptionRoom(int room)
{
    if (room == m_captionRoom)
        return;
    m_captionRoom = room;
    updateData(nullptr);
}

QRect ComponentIcon::pictureRect() const { return {(width() - kPictureSize) / 2, 0, kPictureSize, kPictureSize}; }

void ComponentIcon::updateData(const char *property)
{
    // A null property means recompute unconditionally; the constructor and setCaptionRoom both
    // pass null.
    if (property && std::strcmp(property, "Name") != 0 && std::strcmp(property, "IconPosition") != 0)
        return;
    const int textWidth = fontMetrics().horizontalAdvance(caption()) + 4;
    // The width is at least the picture and at most the room, but never below the picture. With a
    // 60-pixel caption (64 with the margin), a room of 40 gives 40 and an unlimited room gives 64.
    const int w = std::clamp(textWidth, kPictureSize, std::max(kPictureSize, m_captionRoom));
    // The picture's square sits at the icon position; the caption is centred under it.
    setGeometry(m_component->iconLeft() - (w - kPictureSize) / 2, m_component->iconTop(), w,
                kPictureSize + fontMetrics().height() + 2);
    update();
}

void ComponentIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect square = pictureRect();
    // The upper-cased class name is tried first, then CONTAINER; a null pixmap leaves only the
    // filled, outlined square.
    const QPixmap pixmap =
        firstPicture({componentClassName(m_component).toUpper(), QStringLiteral("CONTAINER")});
    painter.fillRect(square, palette().button());
    if (!pixmap.isNull())
        painter.drawPixmap(square.adjusted(2, 2, -2, -2), pixmap);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, kPictureSize + 1, width(), height() - kPictureSize - 1), Qt::AlignHCenter | Qt::AlignTop,
                     shownCaption());
}

} // namespace dd::gui
