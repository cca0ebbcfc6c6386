/*
 * Provides the shared tree part of the item editors. Each tree node carries a pointer to a working
 * object, and the subclass decides how objects are created, removed, named and shown. Adding a
 * node asks the subclass for a new object under the parent node's object, or under topObject at
 * the top level, and then makes the new node current. Making a node current shows its object
 * through showObject. The constructor only creates the widgets; setInspectorArea lays them out
 * around the subclass's grid area.
 */
#include "inspector/item_tree_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/published_object.h"

namespace dd::gui {
namespace {

// The node's object pointer is stored as an integer in this role of column 0.
constexpr int kObjectRole = Qt::UserRole;

} // namespace

ItemTreeDialog::ItemTreeDialog(const QString &caption, QWidget *parent)
    : QDialog(parent),
      m_tree(new QTreeWidget(this)),
      m_newItem(new QPushButton(QStringLiteral("New Item"), this)),
      m_newSubitem(new QPushButton(QStringLiteral("New Subitem"), this)),
      m_deleteItem(new QPushButton(QStringLiteral("Delete Item"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(caption);
    resize(520, 320);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    // With these buttons not auto-default, Enter accepts through OK instead of adding or deleting
    // nodes.
    for (QPushButton *button : {m_newItem, m_newSubitem, m_deleteItem, m_cancel})
        button->setAutoDefault(false);
    m_ok->setDefault(true);

    connect(m_newItem, &QPushButton::clicked, this, &ItemTreeDialog::newItem);
    connect(m_newSubitem, &QPushButton::clicked, this, &ItemTreeDialog::newSubitem);
    connect(m_deleteItem, &QPushButton::clicked, this, &ItemTreeDialog::deleteItem);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &ItemTreeDialog::currentChanged);
    // Stays disabled until a node is current; currentChanged keeps it in step with the tree.
    m_deleteItem->setEnabled(false);
}

void ItemTreeDialog::setInspectorArea(QWidget *area)
{
    auto *nodeButtons = new QHBoxLayout;
    nodeButtons->addWidget(m_newItem);
    nodeButtons->addWidget(m_newSubitem);
    nodeButtons->addWidget(m_deleteItem);
    auto *left = new QVBoxLayout;
    left->addWidget(m_tree);
    left->addLayout(nodeButtons);
    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(area, 1);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(m_ok);
    closing->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(closing);
}

PublishedObject *ItemTreeDialog::objectOf(const QTreeWidgetItem *node) const
{
    // Turns the stored integer back into a pointer; a null node gives null.
    return node ? reinterpret_cast<PublishedObject *>(node->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

PublishedObject *ItemTreeDialog::selectedObject() const { return objectOf(m_tree->currentItem()); }

QTreeWidgetItem *ItemTreeDialog::addNode(QTreeWidgetItem *parentNode, PublishedObject *object)
{
    auto *node = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(m_tree);
    node->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    node->setText(0, nodeText(*object));
    // The node's text follows the grid's edits of its object.
    connect(object, &PublishedObject::propertyChanged, this, [this, node, object] { node->setText(0, nodeText(*object)); });
    return node;
}

void ItemTreeDialog::addUnder(QTreeWidgetItem *parentNode)
{
    // A null parent node means the top level, whose object comes from topObject.
    PublishedObject *parentObject = parentNode ? objectOf(parentNode) : topObject();
    QTreeWidgetItem *node = addNode(parentNode, createObject(parentObject));
    // The parent is expanded so the new node is visible when it becomes current.
    if (parentNode)
        parentNode->setExpanded(true);
    m_tree->setCurrentItem(node);
}

void ItemTreeDialog::newItem()
{
    const QTreeWidgetItem *selected = m_tree->currentItem();
    // A new sibling goes under the selected node's parent. A top-level node has a null parent, so
    // its sibling lands at the top level.
    addUnder(selected ? selected->parent() : nullptr);
}

void ItemTreeDialog::newSubitem() { addUnder(m_tree->currentItem()); }

void ItemTreeDialog::deleteItem()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node)
        return;
    PublishedObject *object = objectOf(node);
    // The grid lets go of the object before the object is removed.
    showObject(nullptr);
    delete node; // the tree moves its current node to a neighbour
    // removeObject runs only after the node is deleted, so no node still holds the object's
    // pointer.
    removeObject(object);
    // Shows whichever node is now current and updates the Delete button to match.
    currentChanged();
}

void ItemTreeDialog::currentChanged()
{
    const bool any = m_tree->currentItem() != nullptr;
    m_deleteItem->setEnabled(any);
    showObject(selectedObject());
}

} // namespace dd::gui
