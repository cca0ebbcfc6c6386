#pragma once
// A tree node as the tree editor's grid edits it: a published object per node, the node's
// children being its child objects in order.
#include "model/published_object.h"
#include "model/values.h"

namespace dd::gui {

class EditedTreeNode : public PublishedObject {
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER m_text)
    Q_PROPERTY(int ImageIndex MEMBER m_imageIndex)
    Q_PROPERTY(int SelectedIndex MEMBER m_selectedIndex)
    Q_PROPERTY(int StateIndex MEMBER m_stateIndex)
public:
    // Takes the node's own settings; its children are made by the editor.
    EditedTreeNode(const TreeNode &node, QObject *parent)
        : PublishedObject(parent),
          m_text(node.text),
          m_imageIndex(node.imageIndex),
          m_selectedIndex(node.selectedIndex),
          m_stateIndex(node.stateIndex),
          m_expanded(node.expanded),
          m_overlayIndex(node.overlayIndex)
    {
    }

    QString text() const { return m_text; }

    // The node with these settings and `children`.
    TreeNode node(QList<TreeNode> children) const
    {
        TreeNode node;
        node.text = m_text;
        node.expanded = m_expanded;
        node.children = std::move(children);
        node.imageIndex = m_imageIndex;
        node.selectedIndex = m_selectedIndex;
        node.stateIndex = m_stateIndex;
        node.overlayIndex = m_overlayIndex;
        return node;
    }

private:
    QString m_text;
    int m_imageIndex, m_selectedIndex, m_stateIndex;
    bool m_expanded;
    int m_overlayIndex;
};

} // namespace dd::gui
