#pragma once
// The whole design as its text form plus the order of the root's components, which the text
// form does not keep: what undo puts back for changes of the design's structure.
#include <QString>
#include <QStringList>

namespace dd {
class ClassRegistry;
class DesignRoot;
}

namespace dd::gui {

struct DesignSnapshot {
    QString text;
    QStringList componentOrder; // names, in the root's component order
    QStringList selection;      // names of the selected components

    bool operator==(const DesignSnapshot &) const = default;
};

DesignSnapshot captureDesign(const DesignRoot &root, const QStringList &selection);
// Replaces the root's content by the snapshot's; the root's own properties come back too,
// except its place and size, which stay those of the design window now.
void restoreDesign(DesignRoot &root, const DesignSnapshot &snapshot, const ClassRegistry &classes);

// The text form Save would write for the root.
QString designText(const DesignRoot &root);

} // namespace dd::gui
