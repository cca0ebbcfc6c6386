#pragma once
// The one place an inspector edit reaches the model.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

namespace dd {
class Component;
}

namespace dd::inspector {

// Writes one published property after the model's own check; "Name" renames. Returns the
// refusal shown to the user, empty when the value was written.
QString writeProperty(Component &component, const QByteArray &property, const QVariant &value);

// How an edit is applied: writeProperty, or the design surface's undoable path in the designer.
using PropertyWriter = std::function<QString(Component &, const QByteArray &, const QVariant &)>;

} // namespace dd::inspector
