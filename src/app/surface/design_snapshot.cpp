/*
 * Captures and restores whole designs for undo. A snapshot holds the text form Save would write,
 * the root's component order, the selection, and each tree property's nodes read straight from the
 * components. restoreDesign reads the text back into the root, then reapplies the order and the
 * trees, which the text does not carry.
 */
#include "app/surface/design_snapshot.h"

#include <QMetaProperty>

#include "designfile/design_reader.h"
#include "designfile/design_writer.h"
#include "model/property_kinds.h"
#include "designfile/stream_text.h"
#include "model/design_root.h"

namespace dd::gui {

QString designText(const DesignRoot &root) { return stream::writeTextForm(designfile::writeDesign(root)); }

QList<SnapshotTree> treesOf(const Component &component)
{
    QList<SnapshotTree> trees;
    const QMetaObject *meta = component.metaObject();
    // Starts at 0, so inherited properties count too; only properties classed as TreeNodes are
    // kept.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (kindOf(p) == PropertyKind::TreeNodes)
            trees.append({component.name(), p.name(), p.read(&component).value<QList<TreeNode>>()});
    }
    return trees;
}

DesignSnapshot captureDesign(const DesignRoot &root, const QStringList &selection)
{
    DesignSnapshot snapshot{designText(root), {}, selection, {}};
    for (const Component *c : root.components())
        if (c != root.formDesigner()) {
            snapshot.componentOrder.append(c->name());
            snapshot.trees += treesOf(*c);
        }
    return snapshot;
}

void restoreDesign(DesignRoot &root, const DesignSnapshot &snapshot, const ClassRegistry &classes)
{
    ReadResult<stream::ObjectNode> tree = stream::readTextForm(snapshot.text);
    if (!tree.ok())
        return; // a snapshot is always our own text; nothing to put back otherwise
    // The design window stays where the user put it: moving it is no step of its own.
    tree.value->properties.removeIf([](const stream::Property &p) {
        // Matched case-insensitively, so "left" or "WIDTH" is dropped as well.
        static const QStringList window = {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                           QStringLiteral("Height")};
        return window.contains(p.name, Qt::CaseInsensitive);
    });
    designfile::readDesign(root, *tree.value, classes);
    // Names in snapshot order take indexes 0, 1, 2 and so on; empty or missing names are skipped
    // without using an index, so the rest close up.
    qsizetype index = 0;
    for (const QString &name : snapshot.componentOrder)
        if (Component *c = name.isEmpty() ? nullptr : root.findComponent(name))
            root.moveComponent(c, index++);
    // Trees are set after reading, over the nodes the text form produced.
    for (const SnapshotTree &tree : snapshot.trees)
        if (Component *c = tree.component.isEmpty() ? nullptr : root.findComponent(tree.component))
            c->setProperty(tree.property.constData(), QVariant::fromValue(tree.nodes));
}

} // namespace dd::gui
