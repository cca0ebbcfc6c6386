#pragma once
// The rows of the grid embedded in the collection, menu and tree editors: the published
// properties of one item (not a component of the design), with each editor's own hidden and
// renamed names.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

#include "inspector_rules/common_rows.h"
#include "inspector_rules/inspector_types.h"

class QObject;

namespace dd {
class PublishedObject;
}

namespace dd::inspector {

struct ItemRowRules {
    QSet<QByteArray> hidden;             // published names never listed
    QHash<QByteArray, QString> renamed;  // published name -> displayed name
    // Events: only rows whose displayed name starts with "b" or "u"; Properties: the others;
    // none: all rows on one page.
    std::optional<Tab> tab;
};

// A collection's items: the grid-column settings the generated code does not use are hidden.
ItemRowRules collectionItemRules();
// Menu items on `tab`; the item's code block (Hint) is shown as bAction.
ItemRowRules menuItemRules(Tab tab);
// Tree nodes: the text only.
ItemRowRules treeNodeRules();

// The rows of `item` in published order. Names beginning with "b" get the dialog button;
// "b" and "u" names may open their editor (the functions list).
QList<InspectorRow> itemRows(const QObject &item, const ItemRowRules &rules);

// Writes `text`, typed into `row`, to `item` the way the inspector converts typed values.
// Returns the refusal to show, empty when written.
QString setTypedItemValue(PublishedObject &item, const InspectorRow &row, const QString &text);

} // namespace dd::inspector
