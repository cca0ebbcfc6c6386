#pragma once
// What kind of value a published property holds, and the grid's own text for it.
#include <QMetaProperty>
#include <QString>
#include <QVariant>

#include "inspector_rules/inspector_types.h"

namespace dd::inspector {

ValueKind valueKind(const QMetaProperty &property);

// The text the grid prints for `value` before the presentation rules change it: enumerator
// names, colour names, "[fsBold]" for sets, "(TFont)" and the like for held objects.
QString gridText(ValueKind kind, const QMetaProperty &property, const QVariant &value);

} // namespace dd::inspector
