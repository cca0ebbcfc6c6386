#include "app/surface/surface_commands.h"

#include <QMetaProperty>

#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

// A reference kept by name: the component it names may have been re-created since.
struct KeptReference {
    QString name;
    bool operator==(const KeptReference &) const = default;
};

} // namespace dd::gui

Q_DECLARE_METATYPE(dd::gui::KeptReference)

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
    for (const Placement &p : std::as_const(m_placements)) {
        Component *c = root.findComponent(p.name);
        const QRect r = after ? p.after : p.before;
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

int GeometryCommand::id() const { return m_kind == Nudge ? 1 : -1; }

bool GeometryCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const GeometryCommand *>(other);
    if (next->m_placements.size() != m_placements.size())
        return false;
    for (qsizetype i = 0; i < m_placements.size(); ++i)
        if (next->m_placements[i].name != m_placements[i].name)
            return false;
    for (qsizetype i = 0; i < m_placements.size(); ++i)
        m_placements[i].after = next->m_placements[i].after;
    return true;
}

namespace {

// A component reference becomes its target's name; any other value stays as it is.
QVariant keep(const QVariant &value)
{
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const auto *object = value.value<QObject *>();
        return QVariant::fromValue(KeptReference{object ? object->objectName() : QString()});
    }
    return value;
}

// The value to write to `property` of `component`: a kept reference names its target again.
QVariant live(const QVariant &kept, const Component &component, const QByteArray &property, DesignRoot &root)
{
    if (kept.metaType() != QMetaType::fromType<KeptReference>())
        return kept;
    const QMetaType type = component.metaObject()->property(component.metaObject()->indexOfProperty(property)).metaType();
    const QString name = kept.value<KeptReference>().name;
    QObject *target = name.isEmpty() ? nullptr : root.findComponent(name);
    if (!target)
        return QVariant(type, nullptr);
    QVariant written = QVariant::fromValue(target);
    written.convert(type);
    return written;
}

QVariant valueOf(const Component &component, const QByteArray &property)
{
    return property == "Name" ? QVariant(component.name()) : keep(component.property(property.constData()));
}

// Every property a step may have to put back: the writable published ones.
QList<QByteArray> writableProperties(const Component &component)
{
    QList<QByteArray> names;
    const QMetaObject *meta = component.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        if (meta->property(i).isWritable())
            names.append(QByteArray(meta->property(i).name()));
    return names;
}

QVariantList valuesOf(const Component &component, const QList<QByteArray> &properties)
{
    QVariantList values;
    values.reserve(properties.size());
    for (const QByteArray &property : properties)
        values.append(valueOf(component, property));
    return values;
}

} // namespace

PropertyCommand::PropertyCommand(CommandTarget &target, const QByteArray &property)
    : QUndoCommand(QStringLiteral("Change %1").arg(QString::fromLatin1(property))), m_target(target),
      m_property(property)
{
}

QString PropertyCommand::write(Component &component, const QVariant &value)
{
    const QList<QByteArray> others = writableProperties(component);
    const QVariantList othersBefore = valuesOf(component, others);
    Change change{component.name(), component.name(), {m_property}, {valueOf(component, m_property)}, {}};
    const QString refusal = component.writeProperty(m_property.constData(), value);
    if (!refusal.isEmpty()) {
        restoreAll();
        m_changes.clear();
        return refusal;
    }
    change.nameAfter = component.name();
    change.after.append(valueOf(component, m_property));
    const QVariantList othersAfter = valuesOf(component, others);
    for (qsizetype i = 0; i < others.size(); ++i) {
        if (others[i] == m_property || othersBefore[i] == othersAfter[i])
            continue;
        change.properties.append(others[i]);
        change.before.append(othersBefore[i]);
        change.after.append(othersAfter[i]);
    }
    m_changes.append(change);
    return {};
}

void PropertyCommand::apply(const Change &change, bool after)
{
    DesignRoot &root = m_target.designRoot();
    const QString &currentName = after ? change.nameBefore : change.nameAfter;
    Component *c = currentName == root.name() ? &root : root.findComponent(currentName);
    if (!c)
        return;
    // The edited property first: its setter's rules run, then the values they changed are
    // written over them exactly.
    const QVariantList &values = after ? change.after : change.before;
    for (qsizetype i = 0; i < change.properties.size(); ++i)
        c->writeProperty(change.properties[i].constData(), live(values[i], *c, change.properties[i], root));
}

void PropertyCommand::restoreAll()
{
    for (qsizetype i = m_changes.size() - 1; i >= 0; --i)
        apply(m_changes[i], false);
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
    for (const Change &change : std::as_const(m_changes))
        apply(change, true);
    m_target.designChanged();
}

} // namespace dd::gui
