// The mouse and the keys of the design window: placing from the palette, selecting, moving,
// sizing, the rubber band, the double-click rule and the shortcuts.
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "app/session.h"
#include "app/surface/component_icon.h"
#include "app/surface/control_rules.h"
#include "app/surface/design_surface_p.h"
#include "app/surface/drag_layer.h"
#include "app/surface/grid_math.h"
#include "inspector/inspector_link.h"
#include "model/class_facts.h"
#include "model/class_registry.h"
#include "model/control.h"
#include "model/design_root.h"
#include "model/font_component.h"

namespace dd::gui {

namespace {

// The edges each grab handle moves, clockwise from the top left: left, top, right, bottom.
struct Edges {
    bool left, top, right, bottom;
};
// Indexed by the handle number from handleAt. Example: index 2, the top-right handle, moves the
// top and right edges.
constexpr Edges kHandleEdges[8] = {
    {true, true, false, false},  {false, true, false, false}, {false, true, true, false},
    {false, false, true, false}, {false, false, true, true},  {false, false, false, true},
    {true, false, false, true},  {true, false, false, false},
};

bool publishesFont(const Component *c) { return c->publishes("oFont"); }

} // namespace

// Returns false when the root refuses a name, and callers then destroy the component. The old name
// is read first so a caption that showed it can follow the rename.
bool DesignSurface::Private::nameNewComponent(Component *component, const QString &prefix)
{
    const QString oldName = component->name();
    if (!root->assignComponentName(component, prefix))
        return false;
    // A control showing its old name as caption shows the new one.
    if (auto *control = qobject_cast<Control *>(component))
        if (control->caption() == oldName && captionFollowsName(*control))
            control->setCaption(component->name());
    return true;
}

// Setting lockCount to zero ends placing mode. Handles are redrawn without the placing look before
// listeners and the inspector are told.
void DesignSurface::Private::finishPlacing()
{
    lockCount = 0;
    window->showHandles(selected(), false);
    Q_EMIT q->placingFinished();
    refreshInspectorSelection();
}

void DesignSurface::Private::placeAt(const QPoint &windowPos)
{
    // A click on an icon leaves placing mode and the pending class as they are.
    Component *hit = window->componentAt(windowPos);
    if (hit && !qobject_cast<Control *>(hit))
        return; // an icon: nothing to place on
    // The root is the parent when empty space was hit, or when the pending class is always placed
    // on the root whatever was hit.
    const bool onRoot = !hit || (pending && classFacts(*pending->meta).placedOnRoot);
    Control *parent = onRoot ? root.get() : nearestContainer(static_cast<Control *>(hit));
    // Nothing happens without a pending class, or when no container holds the hit control.
    if (!parent || !pending)
        return;

    const DesignSnapshot before = snapshot();
    QString refusal;
    Component *created = createComponent(root.get(), *pending, parent, &refusal);
    // Placing mode still ends after a refusal.
    if (!created) {
        // The refusal is told where the design tells its messages; the pending class stays.
        if (MessageSink *sink = root->messageSink())
            sink->error(refusal);
        finishPlacing();
        return;
    }
    // The pending class is cleared before naming, so a naming failure also leaves nothing to
    // place.
    pending = nullptr;
    if (!nameNewComponent(created, created->preName())) {
        root->destroyComponent(created);
        finishPlacing();
        return;
    }
    // The click point is converted to the parent's client coordinates.
    const QPoint point = window->mapToClient(windowPos, parent);
    if (auto *control = qobject_cast<Control *>(created)) {
        if (classFacts(control).placedWithoutText)
            control->setCaption(QString());
        int left = point.x(), top = point.y();
        if (settings().snapToGrid) {
            left = alignToGrid(left, settings().gridStep);
            top = alignToGrid(top, settings().gridStep);
        }
        control->setLeft(left);
        control->setTop(top);
        // A default size is given only when the class left the width or height at zero or below.
        if (control->width() <= 0 || control->height() <= 0) {
            const QSize size = sizeLimits(*control).bound(defaultSize(*control));
            control->setWidth(size.width());
            control->setHeight(size.height());
        }
        control->setParentControl(parent);
        if (control->isWindowed()) {
            // A new windowed control comes last in its container's tab order.
            int others = 0;
            for (const Control *sibling : parent->stackingOrder())
                others += sibling != control && sibling->isWindowed();
            control->setTabOrder(others);
        }
        if (publishesFont(parent) && parent->oFont() && publishesFont(control))
            control->setOFont(parent->oFont());
    } else {
        int left = point.x(), top = point.y();
        if (settings().snapToGrid) {
            left = alignToGrid(left, settings().gridStep);
            top = alignToGrid(top, settings().gridStep);
        }
        created->setIconPosition(left, top);
    }
    setSelection({created});
    pushSnapshot(QStringLiteral("Place %1").arg(created->name()), before);
    finishPlacing();
}

void DesignSurface::Private::mousePressed(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    window->setFocus(Qt::MouseFocusReason);
    // Every press starts with no gesture, so a press that selects nothing leaves later moves doing
    // nothing.
    gesture = Gesture::None;
    // While placing, a left click places; other buttons are ignored.
    if (lockCount > 0) {
        if (event->button() == Qt::LeftButton)
            placeAt(pos);
        return;
    }
    if (event->button() == Qt::RightButton) {
        // Right-clicking a control that is already selected keeps the whole selection, so the
        // popup menu acts on all of it.
        Component *hit = window->componentAt(pos);
        if (hit && !selection.contains(hit))
            setSelection({hit});
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;

    pressPos = pos;
    handle = window->handleAt(pos);
    Component *hit = window->componentAt(pos);
    if (handle >= 0) {
        gesture = Gesture::Size;
    } else if (!hit || (event->modifiers() & Qt::ControlModifier && canHoldControls(qobject_cast<Control *>(hit)))) {
        // The band starts on empty space, or with Ctrl on a control that can hold others, and then
        // selects among that control's children. Without Shift the selection is cleared first;
        // with Shift the band adds to it.
        gesture = Gesture::Band;
        bandContainer = hit ? static_cast<Control *>(hit) : root.get();
        if (!(event->modifiers() & Qt::ShiftModifier))
            setSelection({});
        window->setRubberBand(QRect(pos, pos));
        return;
    } else if (event->modifiers() & Qt::ShiftModifier) {
        // Shift-click adds or removes one component and starts no drag.
        QList<Component *> next = selected();
        if (next.contains(hit))
            next.removeAll(hit);
        else
            next.append(hit);
        setSelection(next);
        return;
    } else {
        // Pressing on a component that is already selected keeps the selection, so all selected
        // components move together.
        if (!selection.contains(hit))
            setSelection({hit});
        gesture = Gesture::Move;
    }
    // Sizing acts on the first selected component, which is also dragStart's first entry because
    // both follow selected().
    grabbed = gesture == Gesture::Size ? selected().value(0) : hit;
    // Each entry starts with equal before and after rectangles; mouseMoved updates after.
    dragStart.clear();
    for (Component *c : selected())
        dragStart.append({c->name(), placementRect(c), placementRect(c)});
}

void DesignSurface::Private::mouseMoved(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint delta = pos - pressPos;
    // Without snapping, the grid step is 1.
    const int step = settings().snapToGrid ? settings().gridStep : 1;
    if (gesture == Gesture::Band) {
        window->setRubberBand(QRect(pressPos, pos).normalized());
        return;
    }
    if (gesture == Gesture::Move) {
        // The grabbed component lands on the grid; the others keep their distance to it.
        QRect grabbedStart;
        // When the grabbed component is missing, grabbedStart stays an empty rectangle at the
        // origin.
        for (const Placement &p : std::as_const(dragStart))
            if (grabbed && p.name == grabbed->name())
                grabbedStart = p.before;
        // The offset comes from snapping the grabbed component's new position, and every selected
        // entry is shifted by the same dx and dy.
        const int dx = alignToGrid(grabbedStart.x() + delta.x(), step) - grabbedStart.x();
        const int dy = alignToGrid(grabbedStart.y() + delta.y(), step) - grabbedStart.y();
        for (Placement &p : dragStart)
            p.after = p.before.translated(dx, dy);
        // The design hears of the move once, on the drop; meanwhile only a picture moves.
        if (!dragLayer && (dx || dy))
            dragLayer = new DragLayer(window.get(), selected());
        // The layer is made on the first nonzero offset, so a press and release without motion
        // never creates it and dropSelection returns at once.
        if (dragLayer)
            dragLayer->setOffset(QPoint(dx, dy));
        showMoveSizeHint(event, grabbedStart.translated(dx, dy));
        Q_EMIT q->selectionGeometryChanged();
        return;
    }
    // Unlike moving, sizing writes each new rectangle to the control during the drag.
    if (gesture == Gesture::Size && !dragStart.isEmpty()) {
        Placement &p = dragStart.first();
        auto *control = qobject_cast<Control *>(root->findComponent(p.name));
        if (!control)
            return;
        const Edges edges = kHandleEdges[handle];
        QRect r = p.before;
        if (edges.left)
            r.setLeft(alignToGrid(r.left() + delta.x(), step));
        // QRect's right() is left + width - 1, so 1 is added to snap the outer edge and subtracted
        // again afterwards. Example: left 0 and width 50 give right() 49, and the snapped value is
        // 50 plus delta.
        if (edges.right)
            r.setRight(alignToGrid(r.right() + 1 + delta.x(), step) - 1);
        if (edges.top)
            r.setTop(alignToGrid(r.top() + delta.y(), step));
        if (edges.bottom)
            r.setBottom(alignToGrid(r.bottom() + 1 + delta.y(), step) - 1);
        // expandedTo keeps the size at least 1 by 1 when an edge is dragged past the opposite one;
        // sizeLimits then bounds it.
        const QSize size = sizeLimits(*control).bound(r.size().expandedTo(QSize(1, 1)));
        // The edge that was not dragged stays where it was.
        const int left = edges.left ? p.before.right() + 1 - size.width() : r.left();
        const int top = edges.top ? p.before.bottom() + 1 - size.height() : r.top();
        p.after = QRect(QPoint(left, top), size);
        applyRect(control, p.after);
        showMoveSizeHint(event, p.after);
    }
}

void DesignSurface::Private::showMoveSizeHint(const QMouseEvent *event, const QRect &placement)
{
    if (settings().showMoveSizeHint)
        moveSizeHint.follow(event->globalPosition().toPoint(), placement);
}

void DesignSurface::Private::mouseReleased(QMouseEvent *event)
{
    if (lockCount > 0) {
        // A release while placing ends placing mode, then counts as usual.
        lockCount = 0;
        window->showHandles(selected(), false);
    }
    moveSizeHint.hide();
    // The gesture is cleared before it is handled, so a later move event sees no gesture.
    const Gesture done = std::exchange(gesture, Gesture::None);
    if (done == Gesture::Band) {
        const QRect band = QRect(pressPos, event->position().toPoint()).normalized();
        window->setRubberBand(QRect());
        // A band under 2 pixels both ways counts as a click; the press has already cleared the
        // selection unless Shift was held.
        if (band.width() < 2 && band.height() < 2) {
            refreshInspectorSelection();
            return;
        }
        QList<Component *> next = selected();
        // Only direct children of the band's container are tested, and touching the band is enough
        // to select one.
        for (Control *child : bandContainer->stackingOrder())
            if (window->rectInWindow(child).intersects(band) && !next.contains(child))
                next.append(child);
        // Icons of non-visual components are included only for a band on the root; the form
        // designer is never added.
        if (bandContainer == root.get())
            for (Component *c : root->components())
                if (!c->isVisual() && c != root->formDesigner() && window->rectInWindow(c).intersects(band))
                    next.append(c);
        setSelection(next);
    } else if (done == Gesture::Move || done == Gesture::Size) {
        // A move writes its positions only on the drop; sizing has already applied them.
        if (done == Gesture::Move)
            dropSelection();
        pushGeometry(done == Gesture::Move ? QStringLiteral("Move") : QStringLiteral("Size"), dragStart,
                     GeometryCommand::MouseOrDialog);
    }
    // The list is cleared so that later moves and drops do not reuse it.
    dragStart.clear();
}

void DesignSurface::Private::dropSelection()
{
    if (!dragLayer)
        return;
    {
        // The braces end the batch before the layer goes away and the handles are redrawn.
        ChangeBatch batch(*this);
        for (const Placement &p : std::as_const(dragStart))
            if (Component *c = root->findComponent(p.name)) // a key may have deleted it meanwhile
                applyRect(c, p.after);
    }
    // The layer is deleted here, so the next move builds a new one.
    delete dragLayer.data();
    window->showHandles(selected(), lockCount > 0);
}

void DesignSurface::Private::mouseDoubleClicked(QMouseEvent *event)
{
    if (lockCount > 0)
        return; // consumed while placing
    // Only a control that publishes bAction reacts to a double-click.
    auto *control = qobject_cast<Control *>(window->componentAt(event->position().toPoint()));
    if (!control || !control->publishes("bAction"))
        return;
    // Example: for Button1 this gives "{ || Button1bAction }".
    const QString block = QStringLiteral("{ || ") + control->name() + QStringLiteral("bAction }");
    editor.setProperty({control}, "bAction", block);
    if (inspector)
        inspector->showEventRow(QStringLiteral("bAction"));
}

void DesignSurface::Private::nudge(int dx, int dy, int dw, int dh, bool toGrid)
{
    // Non-visual components are skipped, so a step may hold fewer entries than the selection.
    QList<Placement> placements;
    ChangeBatch batch(*this);
    for (Component *c : selected()) {
        auto *control = qobject_cast<Control *>(c);
        if (!control)
            continue;
        const QRect before = placementRect(c);
        QRect after = before;
        // On the grid, only the position moves to the next grid step in each direction that is
        // nonzero; the size is unchanged.
        if (toGrid) {
            const int step = settings().gridStep;
            if (dx)
                after.moveLeft(nextGridStep(before.x(), step, dx));
            if (dy)
                after.moveTop(nextGridStep(before.y(), step, dy));
        } else {
            // Off the grid, the control moves by dx and dy and grows by dw and dh. The size stays
            // at least 1 by 1 and within the control's limits.
            after.translate(dx, dy);
            after.setSize(sizeLimits(*control).bound((before.size() + QSize(dw, dh)).expandedTo(QSize(1, 1))));
        }
        applyRect(c, after);
        placements.append({c->name(), before, after});
    }
    // The Nudge kind lets repeated key presses on the same components merge into one step.
    pushGeometry(dw || dh ? QStringLiteral("Size") : QStringLiteral("Move"), placements, GeometryCommand::Nudge);
}

void DesignSurface::Private::keyPressed(QKeyEvent *event)
{
    // The keypad flag is removed so that keypad arrows nudge like the others, but Ctrl shortcuts
    // from the keypad are ignored.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Delete: q->deleteSelection(); return;
        case Qt::Key_F11: Q_EMIT q->inspectorRequested(); return;
        case Qt::Key_F12: Q_EMIT q->sourceRequested(); return;
        default: break;
        }
    }
    if (mods == Qt::ControlModifier && !keypad) {
        switch (key) {
        case Qt::Key_C: q->copy(); return;
        case Qt::Key_V: q->paste(); return;
        case Qt::Key_X: q->cut(); return;
        case Qt::Key_A: q->selectAll(); return; // the popup menu's Select All
        case Qt::Key_Z: undo.undo(); return;
        case Qt::Key_Y: undo.redo(); return;
        default: break;
        }
    }
    // Ctrl+Shift+Z is a second redo shortcut.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) {
        undo.redo();
        return;
    }
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    // Any key other than an arrow ends here.
    default: return;
    }
    // Plain arrows snap to the grid, Ctrl moves by one pixel and Shift resizes by one pixel; any
    // other modifier does nothing.
    if (mods == Qt::NoModifier)
        nudge(dx, dy, 0, 0, true);
    else if (mods == Qt::ControlModifier)
        nudge(dx, dy, 0, 0, false);
    else if (mods == Qt::ShiftModifier)
        nudge(0, 0, dx, dy, false);
}

void DesignSurface::Private::contextMenuRequested(const QPoint &, const QPoint &globalPos)
{
    // No menu is shown while placing, or when no popup exists.
    if (popup && lockCount == 0)
        popup->popup(globalPos);
}

} // namespace dd::gui
