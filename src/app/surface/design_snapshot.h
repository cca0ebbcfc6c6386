#pragma once
// The whole design as its text form plus the order of the root's components, which the text
// form does not keep: what undo puts back for changes of the design's structure.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/values.h"

namespace dd {
class ClassRegistry;
class Component;
class DesignRoot;
}

namespace dd::gui {

// A tree's nodes as the design holds them: the text form keeps no expanded flag and cuts long
// texts, which an undo step must not lose.
struct SnapshotTree {
    QString component;
    QByteArray property;
    QList<TreeNode> nodes;

    bool operator==(const SnapshotTree &) const = default;
};

struct DesignSnapshot {
    QString text;
    QStringList componentOrder; // names, in the root's component order
    QStringList selection;      // names of the selected components
    QList<SnapshotTree> trees;

    bool operator==(const DesignSnapshot &) const = default;
};

// The tree-node properties of one component, as it holds them.
QList<SnapshotTree> treesOf(const Component &component);

DesignSnapshot captureDesign(const DesignRoot &root, const QStringList &selection);
// Replaces the root's content by the snapshot's; the root's own properties come back too,
// except its place and size, which stay those of the design window now.
void restoreDesign(DesignRoot &root, const DesignSnapshot &snapshot, const ClassRegistry &classes);

// The text form Save would write for the root.
QString designText(const DesignRoot &root);

} // namespace dd::gui
