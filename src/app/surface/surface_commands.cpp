/*
 * Implements the three undo steps. Snapshot steps swap whole design states, geometry steps set
 * each named component's before or after rectangle, and property steps replay recorded KeptChange
 * lists. Each undo and redo runs inside a ChangeBatch, so the target gets one begin and end pair,
 * and then calls designChanged. Every step starts with m_done true, so the redo that QUndoStack
 * runs on push is skipped once through std::exchange.
 */
#include "app/surface/surface_commands.h"

#include <QMetaProperty>

#include "app/surface/kept_values.h"
#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

SnapshotCommand::SnapshotCommand(CommandTarget &target, const QString &text, DesignSnapshot before,
                                 DesignSnapshot after)
    : QUndoCommand(text), m_target(target), m_before(std::move(before)), m_after(std::move(after))
{
}

void SnapshotCommand::undo()
{
    ChangeBatch batch(m_target);
    m_target.restoreSnapshot(m_before);
    m_target.designChanged();
}

void SnapshotCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    ChangeBatch batch(m_target);
    m_target.restoreSnapshot(m_after);
    m_target.designChanged();
}

GeometryCommand::GeometryCommand(CommandTarget &target, const QString &text, QList<Placement> placements, Kind kind)
    : QUndoCommand(text), m_target(target), m_placements(std::move(placements)), m_kind(kind)
{
}

void GeometryCommand::apply(bool after)
{
    DesignRoot &root = m_target.designRoot();
    ChangeBatch batch(m_target);
    // A name that no longer finds a component is skipped; c is then null and neither branch runs.
    for (const Placement &p : std::as_const(m_placements)) {
        Component *c = root.findComponent(p.name);
        const QRect r = after ? p.after : p.before;
        // Controls take the whole rectangle; other components use only its top-left corner as
        // their icon position.
        if (auto *control = qobject_cast<Control *>(c))
            control->setBounds(r.x(), r.y(), r.width(), r.height());
        else if (c)
            c->setIconPosition(r.x(), r.y());
    }
    m_target.designChanged();
}

void GeometryCommand::undo() { apply(false); }

void GeometryCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    apply(true);
}

// Only nudges share id 1. An id of -1 tells QUndoStack never to try merging, so mouse and dialog
// steps always stay separate.
int GeometryCommand::id() const { return m_kind == Nudge ? 1 : -1; }

bool GeometryCommand::mergeWith(const QUndoCommand *other)
{
    // QUndoStack calls mergeWith only when the ids are equal, so `other` is another nudge
    // GeometryCommand here.
    const auto *next = static_cast<const GeometryCommand *>(other);
    // Steps merge only when they list the same names in the same order. Example: three Right
    // presses on A give 10→11, 11→12 and 12→13, which merge into one step 10→13, because this step
    // keeps its before and takes the newer after.
    if (next->m_placements.size() != m_placements.size())
        return false;
    for (qsizetype i = 0; i < m_placements.size(); ++i)
        if (next->m_placements[i].name != m_placements[i].name)
            return false;
    for (qsizetype i = 0; i < m_placements.size(); ++i)
        m_placements[i].after = next->m_placements[i].after;
    return true;
}

PropertyCommand::PropertyCommand(CommandTarget &target, const QByteArray &property)
    : QUndoCommand(QStringLiteral("Change %1").arg(QString::fromLatin1(property))), m_target(target),
      m_property(property)
{
}

QString PropertyCommand::write(Component &component, const QVariant &value)
{
    // The edited property is moved to the front of the list, so before[0] is its old value.
    QList<QByteArray> properties = writableProperties(component);
    properties.removeAll(m_property);
    properties.prepend(m_property);
    const QString nameBefore = component.name();
    const QVariantList before = keptValues(component, properties);
    // An empty string means the write was accepted; anything else is the refusal message.
    const QString refusal = component.writeProperty(m_property.constData(), value);
    if (!refusal.isEmpty()) {
        // Earlier components of this step get their old values back. Clearing the list then makes
        // isEmpty true, so the caller knows there is nothing to push.
        restoreAll();
        m_changes.clear();
        return refusal;
    }
    KeptChange change = keptChange(component, nameBefore, properties, before);
    // The edited property comes first even when it kept its value: its setter's rules run,
    // then the values they changed are written over them exactly.
    if (change.properties.value(0) != m_property) {
        change.properties.prepend(m_property);
        change.before.prepend(before.first());
        change.after.prepend(keptValues(component, {m_property}).first());
    }
    m_changes.append(change);
    return {};
}

void PropertyCommand::restoreAll()
{
    // Changes are undone from the last written to the first, the reverse of redo's forward order.
    for (qsizetype i = m_changes.size() - 1; i >= 0; --i)
        applyKeptChange(m_target.designRoot(), m_changes[i], false);
}

void PropertyCommand::undo()
{
    ChangeBatch batch(m_target);
    restoreAll();
    m_target.designChanged();
}

void PropertyCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    ChangeBatch batch(m_target);
    for (const KeptChange &change : std::as_const(m_changes))
        applyKeptChange(m_target.designRoot(), change, true);
    m_target.designChanged();
}

} // namespace dd::gui
