#pragma once
// A value typed into a row, converted back and written the way the inspector does.
#include <QString>

#include "inspector_rules/inspector_types.h"
#include "inspector_rules/property_write.h"

namespace dd {
class Component;
}

namespace dd::inspector {

// Writes `text`, typed into `row` of `component`: ".T." (any case) for true, ".T." exactly
// for a border, list positions counted from 1, a new name also into `cVariable`, the rest as
// typed. Returns the message to show when the value is refused (the old value stays), empty
// when it was written.
QString setTypedValue(Component &component, const InspectorRow &row, const QString &text,
                      const PropertyWriter &write = writeProperty);

} // namespace dd::inspector
