#pragma once
// Turns a design into the object tree of its component stream.
#include <QStringList>

#include "designfile/stream_value.h"
#include "designfile/tree_node_data.h"

namespace dd {
class Component;
class DesignRoot;
}

namespace dd::designfile {

// Trees whose texts the file layout could not hold whole: too long, or outside Windows-1252.
struct TreeTextReport {
    QStringList components; // names, in writing order
    TreeTextLosses losses;
};

// The root with every component it owns, as Save writes it; `report` (when given) receives the
// trees whose texts were changed.
stream::ObjectNode writeDesign(const DesignRoot &root, TreeTextReport *report = nullptr);
// The one message that tells the user about a report's changes.
QString treeTextWarning(const TreeTextReport &report);
// One component with its children, as Copy puts it on the clipboard.
stream::ObjectNode writeComponent(const Component &component);

} // namespace dd::designfile
