#pragma once
// How a row is presented: its displayed name, its displayed value and its drop-down list.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "inspector_rules/inspector_types.h"

namespace dd {
class Component;
}

namespace dd::inspector {

// The name shown for the published `name`; `ItemIndex` depends on the inspected component's
// class (`nOption` on a radio menu, `nAt` elsewhere).
QString displayName(QByteArrayView name, const QMetaObject *inspectedClass);

// The shown value of a row whose grid text (the value as the grid would print it) is
// `gridText`. `ownerComponent` is the component owning the property, null for held values.
QString displayValue(QByteArrayView name, ValueKind kind, const Component *ownerComponent, const QString &gridText);

// The entries of a logical row's drop-down: ".T." and ".F.".
QStringList logicalValueList();

} // namespace dd::inspector
