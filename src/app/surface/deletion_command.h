#pragma once
// Deleting components (and cutting them): the step keeps the deleted components as their text
// form with the places they held, and the values the deletion changed in the others (a
// reference to a deleted font cleared), so undo brings back only those and leaves the rest of
// the design as it is.
#include <QList>
#include <QStringList>
#include <QUndoCommand>

#include <utility>

#include "app/surface/design_snapshot.h"
#include "app/surface/kept_values.h"
#include "designfile/stream_value.h"

namespace dd {
class ClassRegistry;
class Component;
}

namespace dd::gui {

class CommandTarget;

class DeletionCommand : public QUndoCommand {
public:
    // Notes what deleting `components` (with the controls on them) takes away; the root and
    // null entries are left out.
    DeletionCommand(CommandTarget &target, const QString &text, const QList<Component *> &components,
                    const ClassRegistry &classes);

    // Deletes the components and notes what that changed in the others. Done once, before the
    // step is pushed, so the first redo does nothing.
    void remove();
    bool isEmpty() const { return m_names.isEmpty(); }

    void undo() override;
    void redo() override;

private:
    using Place = std::pair<QString, qsizetype>; // a component's name and its index in a list

    void deleteNamed();

    CommandTarget &m_target;
    const ClassRegistry &m_classes;
    QStringList m_names;                  // the deleted components that were not on another deleted one
    QList<stream::ObjectNode> m_blocks;   // each with the controls on it
    QStringList m_containers;             // the container of each block; empty for the root
    QList<Place> m_order;                 // every deleted component in the root's components, by index
    QList<Place> m_stacking;              // each deleted control in its container's stacking order, by index
    QList<SnapshotTree> m_trees;
    QStringList m_selection;
    // The components whose values the deletion may change, and those values before it.
    QList<QList<QByteArray>> m_affectedProperties;
    QStringList m_affectedNames;
    QList<QVariantList> m_affectedBefore;
    QList<KeptChange> m_changes;          // what the deletion did change in them
    bool m_done = false;
};

} // namespace dd::gui
