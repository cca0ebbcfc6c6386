#pragma once
// The rows of the property grid for one component: what the inspector window shows and what
// `dlgc inspect` prints.
#include <QList>
#include <functional>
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
// Goes down `levels` levels of the row tree, at each taking the first row that `matches` at that
// depth; null where a level has none.
const InspectorRow *descendRows(const QList<InspectorRow> &rows, qsizetype levels,
                                const std::function<bool(const InspectorRow &row, qsizetype depth)> &matches);

} // namespace dd::inspector
