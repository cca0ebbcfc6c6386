#pragma once
// "Tree View Editor": the nodes of a tree control edited as a copy; OK writes the copy back as
// one undo step, Cancel discards it.
#include <QByteArray>

#include "inspector/item_tree_dialog.h"
#include "inspector_rules/inspector_types.h"
#include "model/values.h"

namespace dd {
class Component;
}

namespace dd::gui {

class DesignEditing;
class ItemRowSource;
class MessageBoxes;
class PropertyGrid;

class TreeEditor : public ItemTreeDialog {
    Q_OBJECT
public:
    TreeEditor(const QList<TreeNode> &nodes, MessageBoxes &messages, QWidget *parent = nullptr);
    ~TreeEditor() override;

    // The nodes as edited, nested as in the tree.
    QList<TreeNode> editedNodes() const;

    PropertyGrid *grid() const { return m_grid; }
    ItemRowSource *rowSource() const { return m_source; }

protected:
    PublishedObject *createObject(PublishedObject *parentObject) override;
    void removeObject(PublishedObject *object) override;
    PublishedObject *topObject() const override;
    QString nodeText(const PublishedObject &object) const override;
    void showObject(PublishedObject *object) override;

private:
    void addNodes(QTreeWidgetItem *parentNode, PublishedObject *parentObject, const QList<TreeNode> &nodes);
    QList<TreeNode> nodesUnder(const QTreeWidgetItem *parentNode) const;

    QObject *m_top;
    ItemRowSource *m_source;
    PropertyGrid *m_grid;
};

// Edits `property` (tree nodes) of `owner`; OK writes the edited nodes as one undo step.
// Returns whether the design changed. `messages` defaults to message boxes over `parent`.
bool editTreeNodes(QWidget *parent, Component &owner, const QByteArray &property, DesignEditing &editing,
                   inspector::Language language, MessageBoxes *messages = nullptr);

} // namespace dd::gui
