#pragma once
// The undo steps of the design surface. Components are found by name when a step is undone or
// redone, since a structural undo re-creates the components it brings back.
#include <QList>
#include <QRect>
#include <QUndoCommand>
#include <QVariant>

#include "app/surface/design_snapshot.h"
#include "app/surface/kept_values.h"

namespace dd {
class Component;
class DesignRoot;
}

namespace dd::gui {

// What the steps act on: the design, and the surface that shows it.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual DesignRoot &designRoot() = 0;
    // Names of the selected components, kept with a snapshot.
    virtual QStringList selectedNames() const = 0;
    virtual void restoreSnapshot(const DesignSnapshot &snapshot) = 0;
    virtual void selectNames(const QStringList &names) = 0;
    // After every edit, undo or redo: an undo is a change of the design too.
    virtual void designChanged() = 0;
    // Around many changes in a row: what shows the design follows them once, at the end.
    virtual void beginChanges() = 0;
    virtual void endChanges() = 0;
};

class ChangeBatch {
public:
    explicit ChangeBatch(CommandTarget &target) : m_target(target) { m_target.beginChanges(); }
    ~ChangeBatch() { m_target.endChanges(); }
    ChangeBatch(const ChangeBatch &) = delete;
    ChangeBatch &operator=(const ChangeBatch &) = delete;

private:
    CommandTarget &m_target;
};

// Placing, pasting, deleting, stacking, tab order, new page: the design before and after.
// The change has been made when the step is pushed, so the first redo does nothing.
class SnapshotCommand : public QUndoCommand {
public:
    SnapshotCommand(CommandTarget &target, const QString &text, DesignSnapshot before, DesignSnapshot after);
    void undo() override;
    void redo() override;

private:
    CommandTarget &m_target;
    DesignSnapshot m_before, m_after;
    bool m_done = true;
};

// Moves and sizes of controls and of the icons of non-visual components.
struct Placement {
    QString name;
    QRect before, after; // icons: the position only
};

class GeometryCommand : public QUndoCommand {
public:
    // Nudges with the keyboard of the same components merge into one step.
    enum Kind { MouseOrDialog, Nudge };
    GeometryCommand(CommandTarget &target, const QString &text, QList<Placement> placements, Kind kind);
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(bool after);
    CommandTarget &m_target;
    QList<Placement> m_placements;
    Kind m_kind;
    bool m_done = true;
};

// One published property set on one or more components: one step. Components are found by
// name and references kept by the target's name; what a setter changed besides the property
// (a typed variable name, a set-get block, a length) comes back with it.
class PropertyCommand : public QUndoCommand {
public:
    PropertyCommand(CommandTarget &target, const QByteArray &property);

    // Writes `value` to the property of `component` now. On a refusal every component written
    // so far gets its old values back, and the model's message is returned.
    QString write(Component &component, const QVariant &value);
    bool isEmpty() const { return m_changes.isEmpty(); }

    void undo() override;
    void redo() override;

private:
    void restoreAll(); // in reverse order of writing

    CommandTarget &m_target;
    QByteArray m_property;
    QList<KeptChange> m_changes; // the edited property first, then the others the write changed
    bool m_done = true;
};

} // namespace dd::gui
