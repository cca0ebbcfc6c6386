/*
 * Holds one design's editing state behind a Private: the root, its design window, the selection as
 * guarded pointers, the undo stack and a modified flag. The window reports its input to the
 * Private, which turns finished gestures into snapshot or geometry undo steps and keeps the
 * inspector showing the selection. Restoring a snapshot sets a restoring flag, so the component
 * signals it triggers neither mark the design modified nor refresh the inspector part-way through.
 * The public methods mostly forward to the Private.
 */
#include "app/surface/design_surface.h"

#include <QMenu>

#include "app/session.h"
#include "app/surface/alignment_palette.h"
#include "app/surface/component_icon.h"
#include "app/surface/icon_placement.h"
#include "app/surface/design_surface_p.h"
#include "app/surface/drag_layer.h"
#include "app/views/component_view.h"
#include "inspector/inspector_link.h"
#include "model/class_registry.h"
#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

DesignSurface::Private::Private(DesignSurface *owner, std::unique_ptr<DesignRoot> designRoot, Session &run,
                                InspectorLink *link, QMenu *menu)
    : q(owner), root(std::move(designRoot)), session(run), inspector(link), popup(menu),
      window(std::make_unique<DesignWindow>(root.get()))
{
    // The window sends its input to this Private and takes its settings and design mode from it.
    window->setInput(this);
    window->setSettings(settings());
    window->setDesignMode(true);
}

DesignSurface::Private::~Private()
{
    // The palette is held by a QPointer; data() is null once the widget is gone, and deleting null
    // does nothing.
    delete palette.data();
    window.reset(); // views before the design they show
}

QList<Component *> DesignSurface::Private::selected() const
{
    QList<Component *> out;
    // QPointer entries become null when their component is destroyed; those are skipped.
    for (const QPointer<Component> &c : selection)
        if (c)
            out.append(c);
    return out;
}

QStringList DesignSurface::Private::selectedNames() const
{
    QStringList names;
    for (Component *c : selected())
        names.append(c->name());
    return names;
}

void DesignSurface::Private::setSelection(const QList<Component *> &components)
{
    QList<QPointer<Component>> next;
    // Null, the root and duplicates are dropped; a result equal to the current selection emits
    // nothing.
    for (Component *c : components)
        if (c && c != root.get() && !next.contains(c))
            next.append(c);
    if (next == selection)
        return;
    selection = next;
    selectionChanged();
}

void DesignSurface::Private::selectionChanged()
{
    const QList<Component *> current = selected();
    // Only the first selected component's view is brought into sight.
    if (!current.isEmpty())
        if (ComponentView *view = window->viewOf(current.first()))
            revealView(view);
    window->showHandles(current, lockCount > 0);
    Q_EMIT q->selectionChanged();
    refreshInspectorSelection();
}

void DesignSurface::Private::refreshInspectorSelection()
{
    if (!inspector || restoring)
        return;
    const QList<Component *> current = selected();
    // Two or more items get a count caption, for example "3 Items selected"; with nothing selected
    // the root is inspected.
    if (current.size() >= 2)
        inspector->inspect(current, QString::number(current.size()) + QStringLiteral(" Items selected"));
    else if (current.size() == 1)
        inspector->inspect(current, QString());
    else
        inspector->inspect({root.get()}, QString());
}

void DesignSurface::Private::setModified(bool on)
{
    if (modified == on)
        return;
    modified = on;
    Q_EMIT q->modifiedChanged(on);
}

void DesignSurface::Private::pushSnapshot(const QString &text, const DesignSnapshot &before)
{
    DesignSnapshot after = snapshot();
    // Selection and trees are not compared, so a change to trees alone makes no step.
    if (after.text == before.text && after.componentOrder == before.componentOrder)
        return; // nothing changed: no step
    undo.push(new SnapshotCommand(*this, text, before, std::move(after)));
    setModified(true);
}

void DesignSurface::Private::pushGeometry(const QString &text, const QList<Placement> &placements,
                                          GeometryCommand::Kind kind)
{
    QList<Placement> changed;
    // Only placements that actually moved or resized are kept.
    for (const Placement &p : placements)
        if (p.before != p.after)
            changed.append(p);
    if (changed.isEmpty())
        return;
    undo.push(new GeometryCommand(*this, text, changed, kind));
    setModified(true);
    refreshInspectorSelection();
}

QRect DesignSurface::Private::placementRect(const Component *component)
{
    if (const auto *control = qobject_cast<const Control *>(component))
        return {control->left(), control->top(), control->width(), control->height()};
    // A non-visual component gives a zero-size rect at its icon position.
    return {component->iconLeft(), component->iconTop(), 0, 0};
}

void DesignSurface::Private::applyRect(Component *component, const QRect &rect)
{
    if (auto *control = qobject_cast<Control *>(component))
        control->setBounds(rect.x(), rect.y(), rect.width(), rect.height());
    else
        component->setIconPosition(rect.x(), rect.y());
}

void DesignSurface::Private::restoreSnapshot(const DesignSnapshot &state)
{
    // While set, component add and remove signals do not mark the design modified, and the
    // inspector is not refreshed.
    restoring = true;
    // Cleared first so that no old entries remain while the design is read again.
    selection.clear();
    restoreDesign(*root, state, session.classes());
    // The window is put back into the current design mode after the reread.
    window->setDesignMode(designMode);
    restoring = false;
    selectNames(state.selection);
}

void DesignSurface::Private::selectNames(const QStringList &names)
{
    QList<Component *> components;
    for (const QString &name : names)
        if (Component *c = root->findComponent(name))
            components.append(c);
    // Cleared so setSelection sees a change even when the names match the old selection. When no
    // names are found, setSelection returns early on an empty list, so selectionChanged is called
    // here instead.
    selection.clear();
    setSelection(components);
    if (components.isEmpty())
        selectionChanged();
}

void DesignSurface::Private::designChanged()
{
    modified = false; // an undo or redo is a change: always announce it
    setModified(true);
    window->showHandles(selected(), lockCount > 0);
}

void DesignSurface::Private::windowGeometryChanged(const QRect &geometry)
{
    // A geometry equal to the root's current bounds changes nothing.
    if (geometry == QRect(root->left(), root->top(), root->width(), root->height()))
        return;
    root->setBounds(geometry.x(), geometry.y(), geometry.width(), geometry.height());
    // Only while the grid shows, which it does in design mode alone.
    if (designMode && settings().displayGrid)
        setModified(true);
}

DesignSurface::DesignSurface(std::unique_ptr<DesignRoot> root, Session &session, InspectorLink *inspector,
                             QMenu *popup, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(this, std::move(root), session, inspector, popup))
{
    // Components come and go in design mode: that changes the design.
    const auto changed = [this](Component *) {
        // Marks modified only in design mode and only when not restoring.
        if (d->designMode && !d->restoring)
            d->setModified(true);
    };
    connect(d->root.get(), &DesignRoot::componentAdded, this, changed);
    connect(d->root.get(), &DesignRoot::componentRemoved, this, [this, changed](Component *c) {
        // The removed component leaves the selection at once.
        d->selection.removeAll(c);
        changed(c);
    });
    // Coming back to the design shows its selection again, whatever the inspector showed
    // meanwhile; after a command of the window system (a move or size changes the root) the
    // inspector reads its values again.
    connect(d->window.get(), &DesignWindow::activated, this, [this] { d->refreshInspectorSelection(); });
    connect(d->window.get(), &DesignWindow::handlesChanged, this, &DesignSurface::selectionGeometryChanged);
    connect(d->window.get(), &DesignWindow::systemCommandHandled, this, [this] {
        if (d->inspector)
            d->inspector->refresh();
    });
}

DesignSurface::~DesignSurface() = default;

DesignRoot *DesignSurface::root() const { return d->root.get(); }

DesignWindow *DesignSurface::window() const { return d->window.get(); }

void DesignSurface::setDesignMode(bool on)
{
    d->designMode = on;
    d->window->setDesignMode(on);
    // Entering design mode starts unmodified; leaving it keeps the flag.
    if (on)
        d->setModified(false);
}

bool DesignSurface::designMode() const { return d->designMode; }

bool DesignSurface::isModified() const { return d->modified; }

void DesignSurface::setModified(bool modified) { d->setModified(modified); }

SurfaceSettings DesignSurface::settings() const { return d->settings(); }

void DesignSurface::setSettings(const SurfaceSettings &settings)
{
    d->session.setSurfaceSettings(settings);
    d->window->setSettings(settings);
}

QList<Component *> DesignSurface::selection() const { return d->selected(); }

void DesignSurface::select(Component *component) { d->setSelection({component}); }

void DesignSurface::addToSelection(Component *component)
{
    QList<Component *> next = d->selected();
    next.append(component);
    d->setSelection(next);
}

QRect DesignSurface::selectionBounds() const
{
    QRect bounds;
    // During a move drag, each selected control's rect is taken from the after rect recorded in
    // dragStart; non-controls are ignored.
    const bool dragging = d->gesture == Private::Gesture::Move && d->dragLayer;
    for (Component *c : selection()) {
        if (!qobject_cast<Control *>(c))
            continue;
        QRect rect = Private::placementRect(c);
        if (dragging)
            for (const Placement &p : std::as_const(d->dragStart))
                if (p.name == c->name())
                    rect = p.after;
        // The union starts from an empty QRect, so selecting no controls gives an empty rect.
        bounds |= rect;
    }
    return bounds;
}

void DesignSurface::clearSelection()
{
    // There is nothing to deselect, but the inspector is still pointed back at the root.
    if (d->selected().isEmpty()) {
        d->refreshInspectorSelection();
        return;
    }
    d->setSelection({});
}

void DesignSurface::selectAll()
{
    QList<Component *> controls;
    // Only controls are kept, taken from the root's component list.
    for (Component *c : d->root->components())
        if (qobject_cast<Control *>(c))
            controls.append(c);
    d->setSelection(controls);
}

void DesignSurface::reselect(Component *component)
{
    if (!component || component == d->root.get())
        return;
    // Controls are added to the selection; any other component replaces it.
    if (qobject_cast<Control *>(component))
        addToSelection(component);
    else
        select(component);
}

void DesignSurface::setPendingClass(const ComponentClass *cls)
{
    d->pending = cls;
    // A pending class forces at least one lock; clearing it sets the count to 0.
    d->lockCount = cls ? std::max(d->lockCount, 1) : 0;
    d->window->showHandles(d->selected(), d->lockCount > 0);
}

void DesignSurface::moveIconsOffControls()
{
    int iconHeight = 0;
    for (Component *c : d->root->components())
        if (ComponentIcon *icon = d->window->iconOf(c))
            iconHeight = std::max(iconHeight, icon->height());
    // Without icons there is nothing to move.
    if (iconHeight == 0)
        return;
    const auto footprintAt = [iconHeight](QPoint at) {
        // Half the difference between pitch and picture is (32 - 28) / 2 = 2, so each footprint is
        // 32 wide and starts 2 pixels left of the icon position.
        constexpr int overhang = (ComponentIcon::kPitch - ComponentIcon::kPictureSize) / 2;
        return QRect(at.x() - overhang, at.y(), ComponentIcon::kPitch, iconHeight);
    };
    const QRect area(0, 0, d->root->width(), d->root->height());
    // The grid step is passed, but never less than 2.
    gui::moveIconsOffControls(*d->root, area, footprintAt, std::max(2, settings().gridStep));
}

QUndoStack *DesignSurface::undoStack() const { return &d->undo; }

DesignEditing &DesignSurface::editor() const { return d->editor; }

} // namespace dd::gui
