#pragma once
// Which rows still hold the value a new component of their class starts with; the grid
// shows the others in bold.
#include <QList>

#include "inspector_rules/inspector_types.h"

namespace dd {
class Component;
}

namespace dd::inspector {

// Clears isDefault on every row (and sub-row) of `component` whose displayed value differs
// from the same row of a new component of its class. Rows of classes that cannot be made
// alone stay marked as default.
void markChangedRows(QList<InspectorRow> &rows, const Component &component, Tab tab, Language language);

} // namespace dd::inspector
