#pragma once
// What saving needs of each published property of a class, worked out once per class: a large
// design writes the same few classes many thousands of times.
#include <QMetaProperty>
#include <QString>

#include <vector>

#include "model/property_kinds.h"

namespace dd {
class Component;
}

namespace dd::designfile {

struct StoredProperty {
    QMetaProperty property;
    PropertyKind kind;
    QString storedName; // "Left", or "Font.Name" under a held object
    bool hasDeclaredDefault = false;
    qint64 declaredDefault = 0; // booleans, integers and enumerations compare as numbers
};

// The readable, writable and stored properties of `meta` in declaration order, base classes
// first; `holder` names the held object they belong to (nullptr for an object's own). The
// declared defaults come from `owner` when given: they are the same for every object of a class.
const std::vector<StoredProperty> &storedProperties(const QMetaObject *meta, const char *holder,
                                                    const Component *owner);

} // namespace dd::designfile
