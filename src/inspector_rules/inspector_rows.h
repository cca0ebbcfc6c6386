#pragma once
// The rows of the property grid for one component: what the inspector window shows and what
// `dlgc inspect` prints.
#include <QList>
#include <QString>

#include "inspector_rules/inspector_types.h"

namespace dd {
class Component;
}

namespace dd::inspector {

// The rows listed for `component` on `tab`, in published order; a held font, its style and
// a scroll bar bring their members as child rows.
QList<InspectorRow> inspectorRows(const Component &component, Tab tab, Language language);

// The row shown as `displayedPath`: a displayed name ("nAt"), or the displayed names of a row
// and its sub-rows joined by dots ("Font.Size"); null when no such row is listed.
const InspectorRow *findRow(const QList<InspectorRow> &rows, const QString &displayedPath);

} // namespace dd::inspector
