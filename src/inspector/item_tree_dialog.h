#pragma once
// The common part of the menu and tree editors: a tree of working copies at the left with
// "New Item", "New Subitem" and "Delete Item", the copies' grid at the right, OK and Cancel.
// The edited property changes only on OK, from the copies.
#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dd {
class PublishedObject;
}

namespace dd::gui {

class ItemTreeDialog : public QDialog {
    Q_OBJECT
public:
    QTreeWidget *tree() const { return m_tree; }
    QPushButton *newItemButton() const { return m_newItem; }
    QPushButton *newSubitemButton() const { return m_newSubitem; }
    QPushButton *deleteItemButton() const { return m_deleteItem; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Adds a node at the end of the selected node's level (the top level when none is).
    void newItem();
    // Adds a node at the end of the selected node's children (the top level when none is).
    void newSubitem();
    void deleteItem();

    PublishedObject *objectOf(const QTreeWidgetItem *node) const;
    PublishedObject *selectedObject() const;

protected:
    ItemTreeDialog(const QString &caption, QWidget *parent);

    // The right side: the grid, or tabs of grids.
    void setInspectorArea(QWidget *area);
    // Appends a node for `object` under `parentNode` (null: the top level).
    QTreeWidgetItem *addNode(QTreeWidgetItem *parentNode, PublishedObject *object);

    // A new copy appended under `parentObject`, the object of the parent node or topObject().
    virtual PublishedObject *createObject(PublishedObject *parentObject) = 0;
    // Deletes `object` with the objects under it.
    virtual void removeObject(PublishedObject *object) = 0;
    virtual PublishedObject *topObject() const = 0;
    virtual QString nodeText(const PublishedObject &object) const = 0;
    // Shows `object` (null: none) in the grid.
    virtual void showObject(PublishedObject *object) = 0;

private:
    void addUnder(QTreeWidgetItem *parentNode);
    void currentChanged();

    QTreeWidget *m_tree;
    QPushButton *m_newItem, *m_newSubitem, *m_deleteItem, *m_ok, *m_cancel;
};

} // namespace dd::gui
