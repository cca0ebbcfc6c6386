#include "app/surface/surface_commands.h"

#include <QMetaProperty>

#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

// A reference kept by name: the component it names may have been re-created since.
struct KeptReference {
    QString name;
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
    m_target.restoreSnapshot(m_before);
    m_target.designChanged();
}

void SnapshotCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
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

PropertyCommand::PropertyCommand(CommandTarget &target, Component &component, const QByteArray &property,
                                 const QVariant &before, const QVariant &after)
    : QUndoCommand(QStringLiteral("Change %1").arg(QString::fromLatin1(property))), m_target(target),
      m_property(property), m_nameBefore(component.name()), m_nameAfter(component.name()), m_before(keep(before)),
      m_after(keep(after))
{
    if (property == "Name")
        m_nameAfter = after.toString();
}

QVariant PropertyCommand::keep(const QVariant &value)
{
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const auto *object = value.value<QObject *>();
        return QVariant::fromValue(KeptReference{object ? object->objectName() : QString()});
    }
    return value;
}

void PropertyCommand::apply(const QString &currentName, const QVariant &value)
{
    DesignRoot &root = m_target.designRoot();
    Component *c = currentName == root.name() ? &root : root.findComponent(currentName);
    if (!c)
        return;
    if (m_property == "Name") {
        c->setName(value.toString());
    } else {
        const QMetaProperty property = c->metaObject()->property(c->metaObject()->indexOfProperty(m_property));
        QVariant written = value;
        if (value.canConvert<KeptReference>() && value.metaType() == QMetaType::fromType<KeptReference>()) {
            const QString name = value.value<KeptReference>().name;
            QObject *target = name.isEmpty() ? nullptr : root.findComponent(name);
            written = QVariant(property.metaType(), nullptr);
            if (target) {
                written = QVariant::fromValue(target);
                written.convert(property.metaType());
            }
        }
        property.write(c, written);
    }
    m_target.designChanged();
}

void PropertyCommand::undo() { apply(m_nameAfter, m_before); }

void PropertyCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    apply(m_nameBefore, m_after);
}

} // namespace dd::gui
