#pragma once
// The rows several inspected components share, as the grid shows a multi-selection.
#include <QList>

#include "inspector_rules/inspector_types.h"

namespace dd::inspector {

// The rows every list of `perComponent` has (same displayed name and kind, at every level),
// in the first list's order. A value is kept only where all agree, blank otherwise; a row is
// default only where it is for all. The component name is left out when there are several.
QList<InspectorRow> commonRows(const QList<QList<InspectorRow>> &perComponent);

// The row at the same published path in `rows`; null when it is not listed.
const InspectorRow *rowAtPath(const QList<InspectorRow> &rows, const QList<QByteArray> &path);

} // namespace dd::inspector
