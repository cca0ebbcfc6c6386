/*
 * Intersects the inspector rows of several components. merge walks the first component's rows in
 * order and keeps a row only when every other list has one with the same name and kind. It then
 * recurses into the kept row's children together with the matching child lists.
 */
#include "inspector_rules/common_rows.h"
#include "inspector_rules/inspector_rows.h"

namespace dd::inspector {
namespace {

const InspectorRow *sameRow(const QList<InspectorRow> &rows, const InspectorRow &wanted)
{
    // Returns the first row that matches by name and kind, so a later duplicate is never seen.
    for (const InspectorRow &row : rows)
        if (row.name == wanted.name && row.kind == wanted.kind)
            return &row;
    return nullptr;
}

QList<InspectorRow> merge(const QList<const QList<InspectorRow> *> &lists)
{
    QList<InspectorRow> merged;
    for (const InspectorRow &first : *lists.constFirst()) {
        InspectorRow row = first;
        QList<const QList<InspectorRow> *> children{&first.children};
        bool everywhere = true;
        for (qsizetype i = 1; i < lists.size() && everywhere; ++i) {
            const InspectorRow *other = sameRow(*lists.at(i), first);
            if (!other) {
                everywhere = false;
                break;
            }
            // Differing values blank the shown value; for example, widths 10 and 20 show empty.
            if (other->value != row.value)
                row.value.clear();
            row.isDefault = row.isDefault && other->isDefault;
            children.append(&other->children);
        }
        if (!everywhere)
            continue;
        // Child lists are merged only when the first row has children; otherwise the row is kept
        // with none.
        row.children = first.children.isEmpty() ? QList<InspectorRow>() : merge(children);
        merged.append(row);
    }
    return merged;
}

} // namespace

QList<InspectorRow> commonRows(const QList<QList<InspectorRow>> &perComponent)
{
    if (perComponent.isEmpty())
        return {};
    // A single component keeps all its rows, including Name.
    if (perComponent.size() == 1)
        return perComponent.constFirst();
    QList<const QList<InspectorRow> *> lists;
    for (const QList<InspectorRow> &rows : perComponent)
        lists.append(&rows);
    QList<InspectorRow> merged = merge(lists);
    // One name cannot be given to several components.
    merged.removeIf([](const InspectorRow &row) { return row.path == QList<QByteArray>{"Name"}; });
    return merged;
}

const InspectorRow *rowAtPath(const QList<InspectorRow> &rows, const QList<QByteArray> &path)
{
    return descendRows(rows, path.size(), [&path](const InspectorRow &row, qsizetype depth) {
        // At each depth, a row matches when its path is exactly one element longer than the depth
        // and its element at that depth is the wanted one.
        return row.path.size() == depth + 1 && row.path.at(depth) == path.at(depth);
    });
}

} // namespace dd::inspector
