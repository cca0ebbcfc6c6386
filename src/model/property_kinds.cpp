/*
 * Maps a published property's meta-type to the kind the design files and inspector handle, falling
 * back to Unsupported, and tells code-block properties by their first letter.
 */
#include "model/property_kinds.h"

#include <QStringList>

#include "model/collection.h"
#include "model/component.h"
#include "model/values.h"

namespace dd {

PropertyKind kindOf(const QMetaProperty &property)
{
    const QMetaType type = property.metaType();
    // Flags are tested first because Qt reports a flag property as an enum type too, so testing
    // isEnumType first would class every set as an Enumeration.
    if (property.isFlagType())
        return PropertyKind::Set;
    if (property.isEnumType())
        return PropertyKind::Enumeration;
    switch (type.id()) {
    case QMetaType::Bool:
        return PropertyKind::Boolean;
    case QMetaType::Int:
    case QMetaType::LongLong:
        return PropertyKind::Integer;
    case QMetaType::Double:
        return PropertyKind::Real;
    case QMetaType::QString:
        return PropertyKind::Text;
    case QMetaType::QStringList:
        return PropertyKind::Lines;
    default:
        break;
    }
    // These types get their ids at run time, so they cannot be switch cases and are compared by
    // meta-type instead.
    if (type == QMetaType::fromType<dd::Color>())
        return PropertyKind::Color;
    if (type == QMetaType::fromType<dd::FontCharset>())
        return PropertyKind::Charset;
    if (type == QMetaType::fromType<QList<dd::TreeNode>>())
        return PropertyKind::TreeNodes;
    // Collection is tested before Component, so a type deriving from both counts as a Collection;
    // a QObject pointer of any other class, or one without a meta-object, is Unsupported.
    if (type.flags() & QMetaType::PointerToQObject) {
        const QMetaObject *meta = type.metaObject();
        if (meta && meta->inherits(&ItemCollection::staticMetaObject))
            return PropertyKind::Collection;
        if (meta && meta->inherits(&Component::staticMetaObject))
            return PropertyKind::Reference;
        return PropertyKind::Unsupported;
    }
    if ((type.flags() & QMetaType::IsGadget) && type.metaObject())
        return PropertyKind::SubObject;
    return PropertyKind::Unsupported;
}

const QMetaObject *subObjectMeta(const QMetaProperty &property) { return property.metaType().metaObject(); }

// The test looks only at the first character and is case-sensitive: "bChange" is an event block,
// "uLinhaOk" only a code block, and "Caption" neither.
bool isEventBlockName(QByteArrayView propertyName) { return propertyName.startsWith('b'); }

bool isEventBlockName(QStringView propertyName) { return propertyName.startsWith(QLatin1Char('b')); }

bool isCodeBlockName(QByteArrayView propertyName)
{
    return isEventBlockName(propertyName) || propertyName.startsWith('u');
}

bool isCodeBlockName(QStringView propertyName)
{
    return isEventBlockName(propertyName) || propertyName.startsWith(QLatin1Char('u'));
}

} // namespace dd
