/*
 * An undo step for deleting components. Before anything is removed, the constructor records
 * several things. For each top-level deleted component it keeps a text block, its container and
 * its stacking place. For every deleted component it keeps its index in the root's list and its
 * tree properties. For other components that refer to a deleted one, it keeps their values. remove
 * then deletes and keeps only the values that really changed. The first redo after that is
 * skipped, and later redos delete by name again. undo reads the blocks back into their containers
 * and restores indexes, trees, changed values and the selection.
 */
#include "app/surface/deletion_command.h"

#include <QHash>
#include <QMetaProperty>
#include <QSet>

#include <algorithm>

#include "app/surface/surface_commands.h"
#include "designfile/design_reader.h"
#include "designfile/design_writer.h"
#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

namespace {

// True when any parent control above the component is itself in the list; a non-control has no
// parent controls and gives false.
bool onDeletedContainer(const Component *component, const QList<Component *> &deleted)
{
    const auto *control = qobject_cast<const Control *>(component);
    for (const Control *p = control ? control->parentControl() : nullptr; p; p = p->parentControl())
        if (deleted.contains(const_cast<Control *>(p)))
            return true;
    return false;
}

// The component with every control on it, containers before what they hold.
void appendWithControls(Component *component, QList<Component *> &out)
{
    // A non-control adds only itself; a control is followed by its children in stacking order,
    // recursively.
    out.append(component);
    if (const auto *control = qobject_cast<const Control *>(component))
        for (Control *child : control->stackingOrder())
            appendWithControls(child, out);
}

// The names of the properties of `component` that refer to one of `deleted`.
QList<QByteArray> referencesTo(const Component &component, const QSet<const QObject *> &deleted)
{
    QList<QByteArray> names;
    const QMetaObject *meta = component.metaObject();
    // The loop starts after QObject's own properties, and only writable properties holding a
    // QObject pointer are checked.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.metaType().flags().testFlag(QMetaType::PointerToQObject) && p.isWritable()
            && deleted.contains(p.read(&component).value<QObject *>()))
            names.append(QByteArray(p.name()));
    }
    return names;
}

void sortByIndex(QList<std::pair<QString, qsizetype>> &places)
{
    // Sorted ascending by index so undo moves the lowest places first; indexes 5 and 2 are applied
    // as 2, then 5.
    std::sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
}

Component *namedIn(DesignRoot &root, const QString &name)
{
    // The root's name is checked directly; any other name goes through findComponent.
    return name == root.name() ? &root : root.findComponent(name);
}

} // namespace

DeletionCommand::DeletionCommand(CommandTarget &target, const QString &text, const QList<Component *> &components,
                                 const ClassRegistry &classes)
    : QUndoCommand(text), m_target(target), m_classes(classes), m_selection(target.selectedNames())
{
    DesignRoot &root = target.designRoot();
    QList<Component *> deleted;
    for (Component *c : components) {
        // Skipped: null, the root, its form designer, components the root does not own, repeated
        // names, and any whose container is also listed, since that container's block already
        // holds it.
        if (!c || c == &root || c == root.formDesigner() || !root.owns(c) || m_names.contains(c->name())
            || onDeletedContainer(c, components))
            continue;
        m_names.append(c->name());
        // The block is written now, while the component still exists; undo reads it back.
        m_blocks.append(designfile::writeComponent(*c));
        auto *control = qobject_cast<Control *>(c);
        Control *container = control ? control->parentControl() : nullptr;
        // An empty container name stands for the root, for top-level controls and non-controls
        // alike.
        m_containers.append(container && container != &root ? container->name() : QString());
        // Non-controls get no stacking place.
        if (container)
            m_stacking.append({c->name(), container->stackingOrder().indexOf(control)});
        appendWithControls(c, deleted);
    }
    // Indexes and trees are taken for every deleted component, including those on deleted
    // containers, not only for the top-level names.
    for (Component *c : std::as_const(deleted)) {
        m_order.append({c->name(), root.indexOf(c)});
        m_trees += treesOf(*c);
    }
    sortByIndex(m_order);
    sortByIndex(m_stacking);

    // The others that refer to a deleted component lose that reference, and their setters may
    // change more with it: all their values are noted, the references first.
    const QSet<const QObject *> gone(deleted.cbegin(), deleted.cend());
    // The root itself is checked too, then each of its components.
    QList<Component *> others{&root};
    others += root.components();
    for (Component *c : std::as_const(others)) {
        if (gone.contains(c) || c == root.formDesigner())
            continue;
        const QList<QByteArray> references = referencesTo(*c, gone);
        if (references.isEmpty())
            continue;
        // References come first, then every other writable property; the kept values follow this
        // same order.
        QList<QByteArray> properties = references;
        for (const QByteArray &property : writableProperties(*c))
            if (!references.contains(property))
                properties.append(property);
        m_affectedNames.append(c->name());
        m_affectedProperties.append(properties);
        m_affectedBefore.append(keptValues(*c, properties));
    }
}

// Only the top-level names are destroyed, inside one ChangeBatch; a name that is no longer found
// is skipped.
void DeletionCommand::deleteNamed()
{
    DesignRoot &root = m_target.designRoot();
    ChangeBatch batch(m_target);
    for (const QString &name : std::as_const(m_names))
        if (Component *c = root.findComponent(name))
            root.destroyComponent(c);
}

void DeletionCommand::remove()
{
    deleteNamed();
    DesignRoot &root = m_target.designRoot();
    for (qsizetype i = 0; i < m_affectedNames.size(); ++i)
        if (const Component *c = namedIn(root, m_affectedNames[i])) {
            // Compares the kept values with the values now; a component whose values all survived
            // adds nothing.
            KeptChange change = keptChange(*c, m_affectedNames[i], m_affectedProperties[i], m_affectedBefore[i]);
            if (!change.properties.isEmpty())
                m_changes.append(std::move(change));
        }
    // The before-values are not needed after this; m_done makes the first redo after the push do
    // nothing.
    m_affectedNames.clear();
    m_affectedProperties.clear();
    m_affectedBefore.clear();
    m_done = true;
}

void DeletionCommand::undo()
{
    DesignRoot &root = m_target.designRoot();
    {
        ChangeBatch batch(m_target);
        QHash<QString, QString> containerOf;
        // Maps each block's name to its container so the reader callback can place it.
        for (qsizetype i = 0; i < m_blocks.size(); ++i)
            containerOf.insert(m_blocks[i].name, m_containers[i]);
        designfile::readComponents(
            root, m_blocks,
            [&](const stream::ObjectNode &block) -> Control * {
                const QString container = containerOf.value(block.name);
                // An empty name means the root. A named container is looked up in the design; it
                // was not deleted, because components on deleted containers were left out of
                // m_names and live inside those containers' blocks.
                return container.isEmpty() ? &root : qobject_cast<Control *>(root.findComponent(container));
            },
            m_classes);
        // Back where they were: among the root's components and in their containers' stacking.
        for (const Place &place : std::as_const(m_order))
            if (Component *c = root.findComponent(place.first))
                root.moveComponent(c, place.second);
        // Stacking indexes are set after the root order, both in ascending order.
        for (const Place &place : std::as_const(m_stacking))
            if (auto *control = qobject_cast<Control *>(root.findComponent(place.first)))
                control->setStackingIndex(place.second);
        // Trees are set from the kept nodes, over whatever the reader produced.
        for (const SnapshotTree &tree : std::as_const(m_trees))
            if (Component *c = root.findComponent(tree.component))
                c->setProperty(tree.property.constData(), QVariant::fromValue(tree.nodes));
        // Kept changes are applied last, once every component they may refer to exists again.
        for (const KeptChange &change : std::as_const(m_changes))
            applyKeptChange(root, change, false);
    }
    // Selection and designChanged come after the batch has closed.
    m_target.selectNames(m_selection);
    m_target.designChanged();
}

void DeletionCommand::redo()
{
    // The first redo, called when the step is pushed, finds m_done set by remove and only clears
    // it.
    if (std::exchange(m_done, false))
        return;
    deleteNamed();
    // Nothing deleted can stay selected, so the selection is emptied.
    m_target.selectNames({});
    m_target.designChanged();
}

} // namespace dd::gui
