/*
 * Builds an editable copy of a tree control's nodes for the dialog and reads it back. Each node
 * becomes an EditedTreeNode object paired with a QTreeWidgetItem, and these objects form a QObject
 * tree under m_top that mirrors the widget tree, so deleting one object deletes its descendants.
 * The grid shows the current node's object through m_source. nodesUnder rebuilds TreeNode values
 * in the widget's current order and nesting. editTreeNodes runs the dialog modally and writes back
 * only when OK changed something.
 */
#include "inspector/tree_editor.h"

#include <QTreeWidget>

#include "app/user_prompts.h"
#include "inspector/design_editing.h"
#include "inspector/edited_tree_node.h"
#include "inspector/item_row_source.h"
#include "inspector/property_grid.h"
#include "model/component.h"

namespace dd::gui {

TreeEditor::TreeEditor(const QList<TreeNode> &nodes, MessageBoxes &messages, QWidget *parent)
    : ItemTreeDialog(QStringLiteral("Tree View Editor"), parent),
      m_top(new QObject(this)),
      m_source(new ItemRowSource(inspector::treeNodeRules(), {}, this)),
      m_grid(new PropertyGrid(messages, this))
{
    m_grid->setSource(m_source);
    setInspectorArea(m_grid);
    addNodes(nullptr, nullptr, nodes);
    // With an empty node list nothing is selected.
    if (tree()->topLevelItemCount() > 0)
        tree()->setCurrentItem(tree()->topLevelItem(0));
}

// Detaches the source before the dialog's children, source and grid among them, are destroyed, so
// the grid is not left pointing at a deleted source.
TreeEditor::~TreeEditor() { m_grid->setSource(nullptr); }

void TreeEditor::addNodes(QTreeWidgetItem *parentNode, PublishedObject *parentObject, const QList<TreeNode> &nodes)
{
    for (const TreeNode &node : nodes) {
        // Top-level objects hang from m_top and nested ones from their parent node's object, so
        // the QObject tree matches the item tree.
        auto *object = new EditedTreeNode(node, parentObject ? static_cast<QObject *>(parentObject) : m_top);
        QTreeWidgetItem *added = addNode(parentNode, object);
        addNodes(added, object, node.children);
        // Applied once the node's children are in place, restoring the saved expanded state.
        added->setExpanded(node.expanded);
    }
}

QList<TreeNode> TreeEditor::nodesUnder(const QTreeWidgetItem *parentNode) const
{
    QList<TreeNode> nodes;
    const int count = parentNode ? parentNode->childCount() : tree()->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *node = parentNode ? parentNode->child(i) : tree()->topLevelItem(i);
        // Children are gathered first and handed to node(), so each TreeNode comes back fully
        // nested; the cast holds for the EditedTreeNodes made by addNodes and createObject.
        nodes.append(static_cast<const EditedTreeNode *>(objectOf(node))->node(nodesUnder(node)));
    }
    return nodes;
}

QList<TreeNode> TreeEditor::editedNodes() const { return nodesUnder(nullptr); }

PublishedObject *TreeEditor::createObject(PublishedObject *parentObject)
{
    TreeNode fresh;
    fresh.text = QStringLiteral("NewItem");
    return new EditedTreeNode(fresh, parentObject ? static_cast<QObject *>(parentObject) : m_top);
}

// Deleting the QObject also deletes any child node objects.
void TreeEditor::removeObject(PublishedObject *object) { delete object; }

PublishedObject *TreeEditor::topObject() const { return nullptr; }

QString TreeEditor::nodeText(const PublishedObject &object) const
{
    return static_cast<const EditedTreeNode &>(object).text();
}

void TreeEditor::showObject(PublishedObject *object)
{
    // A null object clears the grid's rows.
    m_source->setItems(object ? QList<PublishedObject *>{object} : QList<PublishedObject *>());
}

bool editTreeNodes(QWidget *parent, Component &owner, const QByteArray &property, DesignEditing &editing,
                   inspector::Language language, MessageBoxes *messages)
{
    Q_UNUSED(language); // tree nodes have no code blocks
    const QVariant current = owner.property(property.constData());
    if (!current.canConvert<QList<TreeNode>>())
        return false;
    const QList<TreeNode> before = current.value<QList<TreeNode>>();
    // Built even when messages is given, so one MessageBoxes reference can always be passed.
    QtMessageBoxes ownMessages(parent);
    TreeEditor editor(before, messages ? *messages : ownMessages, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    const QList<TreeNode> after = editor.editedNodes();
    // Cancel or an unchanged list returns false without touching the design, so no undo step is
    // made.
    if (after == before)
        return false;
    // A non-empty result is the reason the change was refused; it is shown and the design counts
    // as unchanged.
    const QString refusal = editing.setProperty({&owner}, property, QVariant::fromValue(after));
    if (!refusal.isEmpty()) {
        (messages ? *messages : ownMessages).error(QString(), refusal);
        return false;
    }
    return true;
}

} // namespace dd::gui
