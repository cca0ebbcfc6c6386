/*
 * Turns property values into the form undo steps keep, and back. keptValues reads each property,
 * storing a QObject pointer as a KeptReference with that object's name and Name through
 * component.name(). keptChange reads again after an edit and keeps only the properties that
 * differ. applyKeptChange finds the component by name and writes one side back, turning each kept
 * name into the component now bearing it.
 */
#include "app/surface/kept_values.h"

#include <QMetaProperty>

#include "model/design_root.h"

namespace dd::gui {

// A reference kept by name: the component it names may have been re-created since.
struct KeptReference {
    QString name;
    // The defaulted equality lets two references to the same name compare equal inside QVariant,
    // so keptChange notes no change for them.
    bool operator==(const KeptReference &) const = default;
};

} // namespace dd::gui

Q_DECLARE_METATYPE(dd::gui::KeptReference)

namespace dd::gui {

namespace {

// A component reference becomes its target's name; any other value stays as it is.
QVariant keep(const QVariant &value)
{
    // A null pointer is kept with an empty name.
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
    // The property's own pointer type, so the written value converts to exactly what the setter
    // expects.
    const QMetaType type = component.metaObject()->property(component.metaObject()->indexOfProperty(property)).metaType();
    const QString name = kept.value<KeptReference>().name;
    QObject *target = name.isEmpty() ? nullptr : root.findComponent(name);
    // An empty or unknown name becomes a null pointer of that type.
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

} // namespace

QList<QByteArray> writableProperties(const Component &component)
{
    QList<QByteArray> names;
    const QMetaObject *meta = component.metaObject();
    // Starts past QObject's own properties, so only the component's published ones count.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        if (meta->property(i).isWritable())
            names.append(QByteArray(meta->property(i).name()));
    return names;
}

QVariantList keptValues(const Component &component, const QList<QByteArray> &properties)
{
    QVariantList values;
    values.reserve(properties.size());
    for (const QByteArray &property : properties)
        values.append(valueOf(component, property));
    return values;
}

KeptChange keptChange(const Component &component, const QString &nameBefore, const QList<QByteArray> &properties,
                      const QVariantList &before)
{
    KeptChange change{nameBefore, component.name(), {}, {}, {}};
    const QVariantList after = keptValues(component, properties);
    for (qsizetype i = 0; i < properties.size(); ++i) {
        // Relies on `before` having been read for the same properties in the same order.
        if (before[i] == after[i])
            continue;
        change.properties.append(properties[i]);
        change.before.append(before[i]);
        change.after.append(after[i]);
    }
    return change;
}

void applyKeptChange(DesignRoot &root, const KeptChange &change, bool after)
{
    // Redo writes the after values to the component still carrying its earlier name; undo finds it
    // under the later name.
    const QString &currentName = after ? change.nameBefore : change.nameAfter;
    // The root is matched by its own name before searching its components.
    Component *c = currentName == root.name() ? &root : root.findComponent(currentName);
    if (!c)
        return;
    const QVariantList &values = after ? change.after : change.before;
    for (qsizetype i = 0; i < change.properties.size(); ++i)
        c->writeProperty(change.properties[i].constData(), live(values[i], *c, change.properties[i], root));
}

} // namespace dd::gui
