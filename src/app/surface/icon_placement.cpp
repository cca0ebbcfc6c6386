/*
 * Takes icons of non-visual components off the root's controls and off one another. The rectangles
 * of the root's child controls start the taken list; each icon, in the root's component order,
 * keeps its place when its footprint is free, or else takes the first free candidate. Its final
 * footprint joins the taken list either way, so the icons after it keep clear of it.
 */
#include "app/surface/icon_placement.h"

#include <QList>

#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

namespace {

// The places tried for an icon at `from`, nearest first: its own column downwards and
// upwards, then the columns beside it, alternately right and left.
QList<QPoint> candidates(QPoint from, const QRect &area, int step)
{
    // From x 40 with step 8 in an area 0 to 63 the columns are 40, 48, 32, 56, 24, 16, 8, 0; once
    // one side runs out only the other is added.
    QList<int> columns{from.x()};
    for (int d = step; from.x() + d <= area.right() || from.x() - d >= area.left(); d += step) {
        if (from.x() + d <= area.right())
            columns.append(from.x() + d);
        if (from.x() - d >= area.left())
            columns.append(from.x() - d);
    }
    QList<QPoint> places;
    for (int x : columns) {
        // The icon's own row comes first, then downwards, then upwards from one step above.
        for (int y = from.y(); y <= area.bottom(); y += step)
            places.append({x, y});
        for (int y = from.y() - step; y >= area.top(); y -= step)
            places.append({x, y});
    }
    return places;
}

} // namespace

void moveIconsOffControls(DesignRoot &root, const QRect &area, const std::function<QRect(QPoint)> &footprintAt,
                          int step)
{
    QList<QRect> taken;
    for (const Control *c : root.childControls())
        taken.append(QRect(c->left(), c->top(), c->width(), c->height()));
    QList<Component *> icons;
    // Controls and the form designer component get no icon.
    for (Component *c : root.components())
        if (!qobject_cast<Control *>(c) && c != root.formDesigner())
            icons.append(c);
    // A footprint is free when it lies fully inside the area and touches no taken rectangle.
    const auto free = [&](const QRect &footprint) {
        if (!area.contains(footprint))
            return false;
        for (const QRect &r : std::as_const(taken))
            if (r.intersects(footprint))
                return false;
        return true;
    };
    for (Component *icon : std::as_const(icons)) {
        const QPoint at(icon->iconLeft(), icon->iconTop());
        if (free(footprintAt(at))) {
            taken.append(footprintAt(at));
            continue;
        }
        for (const QPoint &place : candidates(at, area, step)) {
            if (free(footprintAt(place))) {
                icon->setIconPosition(place.x(), place.y());
                break;
            }
        }
        // Appended even when no place was found, so the icon that stays still blocks the later
        // ones.
        taken.append(footprintAt(QPoint(icon->iconLeft(), icon->iconTop())));
    }
}

} // namespace dd::gui
