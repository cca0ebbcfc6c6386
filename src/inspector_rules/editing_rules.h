#pragma once
// How a row can be edited: typed in place or not, which button it shows, whether its editor
// may open.
#include <QByteArrayView>

#include "inspector_rules/inspector_types.h"

namespace dd::inspector {

// The grid's own button for a value of this kind, before the rules.
ButtonType defaultButtonType(ValueKind kind);

// Rows whose value has an editor but cannot be typed in place.
bool isReadOnlyRow(QByteArrayView name, const RowOwner &owner);

ButtonType buttonType(QByteArrayView name, Tab tab, ButtonType gridButton);

// Whether the row's "..." editor may open; `gridAllows` is the grid's own answer.
bool externalEditorAllowed(QByteArrayView name, Tab tab, bool gridAllows);

} // namespace dd::inspector
