/*
 * Places pasted controls on their container: their windowed ones take the tab positions after the
 * container's other windowed controls, then one shared shift brings their joint bounding rectangle
 * inside the visible area.
 */
#include "app/surface/paste_placement.h"

#include <QRect>

#include <algorithm>

#include "model/control.h"

namespace dd::gui {

namespace {

void appendToTabOrder(const QList<Control *> &pasted, const Control &container)
{
    // With three windowed controls already there and two pasted, the pasted get 3 and 4.
    int next = 0;
    for (const Control *sibling : container.stackingOrder())
        next += sibling->isWindowed() && !pasted.contains(sibling);
    QList<Control *> windowed;
    for (Control *c : pasted)
        if (c->isWindowed())
            windowed.append(c);
    // A stable sort keeps read order among equal tab orders.
    std::stable_sort(windowed.begin(), windowed.end(),
                     [](const Control *a, const Control *b) { return a->tabOrder() < b->tabOrder(); });
    for (Control *c : windowed)
        c->setTabOrder(next++);
}

// How far [low, high) moves to lie inside [0, size), its start kept inside when it is larger.
int shiftInto(int low, int high, int size)
{
    // Size 100: [90,130) gives -30; [-10,20) gives 10; [10,150) gives -50, then -10 so its start
    // lands at 0.
    int shift = 0;
    if (high > size)
        shift = size - high;
    if (low + shift < 0)
        shift = -low;
    return shift;
}

} // namespace

void placePastedControls(const QList<Control *> &pasted, const Control &container, QSize visibleArea)
{
    if (pasted.isEmpty())
        return;
    appendToTabOrder(pasted, container);
    QRect together;
    for (const Control *c : pasted)
        together |= QRect(c->left(), c->top(), std::max(1, c->width()), std::max(1, c->height()));
    const int dx = shiftInto(together.left(), together.left() + together.width(), visibleArea.width());
    const int dy = shiftInto(together.top(), together.top() + together.height(), visibleArea.height());
    if (dx == 0 && dy == 0)
        return;
    for (Control *c : pasted)
        c->setBounds(c->left() + dx, c->top() + dy, c->width(), c->height());
}

} // namespace dd::gui
