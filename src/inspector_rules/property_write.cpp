/*
 * Applies one inspector edit to a component: "Name" goes through the component's rename, and any
 * other property goes through the model's validateWrite and then the meta-object write. It returns
 * empty on success, or the message to show.
 */
#include "inspector_rules/property_write.h"

#include <QMetaProperty>

#include "model/component.h"

namespace dd::inspector {

QString writeProperty(Component &component, const QByteArray &property, const QVariant &value)
{
    const QString invalid = QStringLiteral("Invalid property value.");
    // A rename bypasses validateWrite, and a rejected name reports the generic message.
    if (property == "Name")
        return component.setName(value.toString()) ? QString() : invalid;
    const QString refusal = component.validateWrite(property.constData(), value);
    if (!refusal.isEmpty())
        return refusal;
    const int index = component.metaObject()->indexOfProperty(property.constData());
    // An unknown property and a write the meta-object rejects both give the generic message.
    if (index < 0 || !component.metaObject()->property(index).write(&component, value))
        return invalid;
    return {};
}

} // namespace dd::inspector
