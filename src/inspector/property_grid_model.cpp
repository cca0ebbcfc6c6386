/*
 * Mirrors a PropertyRowSource's row tree as a tree of Nodes, and every model index points at its
 * Node through the internal pointer; m_root is an invisible node that has no index. setSource
 * connects rowsChanged to reread. reread compares the fresh rows with the held tree by name and
 * nesting. When they match, it copies only the values and emits dataChanged for each changed row.
 * Otherwise it rebuilds the whole tree inside a model reset, framed by aboutToRebuild and rebuilt.
 * setData writes through the source's apply, and a rebuild asked for during that apply is queued
 * until the apply has returned.
 */
#include "inspector/property_grid_model.h"

#include <QFont>

namespace dd::gui {

struct PropertyGridModel::Node {
    PropertyRow row; // its `children` stay empty: the sub-rows are the nodes below
    Node *parent = nullptr;
    // Slot of this node in its parent's children. fill sets it once and nothing reorders the
    // nodes, so indexOfNode and pathOf can rely on it.
    int position = 0;
    std::vector<std::unique_ptr<Node>> children;
};

PropertyGridModel::PropertyGridModel(QObject *parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) {}

PropertyGridModel::~PropertyGridModel() = default;

void PropertyGridModel::setSource(PropertyRowSource *source)
{
    // Removes every connection from the old source to this model, the destroyed lambda included,
    // so a replaced source can no longer reset it.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        connect(m_source, &PropertyRowSource::rowsChanged, this, &PropertyGridModel::reread);
        // When the source is deleted, the model drops the pointer and empties itself, so later
        // calls see a null source.
        connect(m_source, &QObject::destroyed, this, [this] {
            m_source = nullptr;
            rebuild({});
        });
    }
    // Shows the new source's rows at once; a null source leaves an empty tree.
    rebuild(m_source ? m_source->rows() : QList<PropertyRow>());
}

void PropertyGridModel::reread()
{
    if (!m_source)
        return;
    const QList<PropertyRow> rows = m_source->rows();
    // Same names in the same shape means the existing nodes, and the indexes that point into them,
    // survive; only values are refreshed.
    if (sameRows(*m_root, rows)) {
        updateValues(*m_root, rows);
        return;
    }
    // Outside setData nothing holds an index into the tree, so it can be replaced right away.
    if (!m_applying) {
        rebuild(rows);
        return;
    }
    // The view is committing an editor into a row that is about to go: rebuild after it.
    if (!m_rebuildQueued) {
        // The flag folds several rowsChanged during one apply into a single queued rebuild.
        m_rebuildQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_rebuildQueued = false;
            // The source may be gone by the time the queued call runs.
            if (m_source)
                rebuild(m_source->rows());
        }, Qt::QueuedConnection);
    }
}

void PropertyGridModel::rebuild(const QList<PropertyRow> &rows)
{
    Q_EMIT aboutToRebuild();
    beginResetModel();
    // The old tree is freed here, which is why this sits between beginResetModel and
    // endResetModel: no old index may be used after the reset.
    m_root = std::make_unique<Node>();
    fill(*m_root, rows);
    endResetModel();
    Q_EMIT rebuilt();
}

void PropertyGridModel::fill(Node &node, const QList<PropertyRow> &rows)
{
    node.children.reserve(std::size_t(rows.size()));
    for (const PropertyRow &row : rows) {
        auto child = std::make_unique<Node>();
        child->row = row;
        child->row.children.clear();
        child->parent = &node;
        // The slot the child is about to take: 0 for the first row, 2 for the third.
        child->position = int(node.children.size());
        // Sub-rows are filled before the move; the parent pointers stay valid because each node
        // lives on the heap and the move transfers only the unique_ptr.
        fill(*child, row.children);
        node.children.push_back(std::move(child));
    }
}

bool PropertyGridModel::sameRows(const Node &node, const QList<PropertyRow> &rows)
{
    // Only names and nesting are compared, not values or flags, so a renamed or inserted row at
    // any depth makes the trees differ.
    if (node.children.size() != std::size_t(rows.size()))
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Node &child = *node.children[std::size_t(i)];
        if (child.row.name != rows[i].name || !sameRows(child, rows[i].children))
            return false;
    }
    return true;
}

void PropertyGridModel::updateValues(Node &node, const QList<PropertyRow> &rows)
{
    // Runs only after sameRows returned true, so every index i exists in node.children.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        Node &child = *node.children[std::size_t(i)];
        const PropertyRow &fresh = rows[i];
        PropertyRow &held = child.row;
        if (held.value != fresh.value || held.button != fresh.button || held.readOnly != fresh.readOnly
            || held.isDefault != fresh.isDefault) {
            held.value = fresh.value;
            held.button = fresh.button;
            held.readOnly = fresh.readOnly;
            held.isDefault = fresh.isDefault;
            // One signal spans both columns of the row, because the bold font of the name column
            // also follows isDefault.
            Q_EMIT dataChanged(indexOfNode(&child, NameColumn), indexOfNode(&child, ValueColumn));
        }
        // Recurses even when this row is unchanged, since its sub-rows may still differ.
        updateValues(child, fresh.children);
    }
}

PropertyGridModel::Node *PropertyGridModel::nodeOf(const QModelIndex &index) const
{
    // An invalid index stands for the root, so calls with the default parent reach the top-level
    // rows.
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

QModelIndex PropertyGridModel::indexOfNode(const Node *node, int column) const
{
    // The root has no index, so parent() of a top-level row comes back invalid.
    if (node == m_root.get())
        return {};
    return createIndex(node->position, column, const_cast<Node *>(node));
}

RowPath PropertyGridModel::pathOf(const QModelIndex &index) const
{
    RowPath path;
    // Walks up to the root and prepends each position, so the path reads from the top down: the
    // second sub-row of the first top-level row gives [0, 1].
    for (const Node *node = nodeOf(index); node != m_root.get(); node = node->parent)
        path.prepend(node->position);
    return path;
}

QStringList PropertyGridModel::namePath(const QModelIndex &index) const
{
    QStringList names;
    for (const Node *node = nodeOf(index); node != m_root.get(); node = node->parent)
        names.prepend(node->row.name);
    return names;
}

QModelIndex PropertyGridModel::indexOfNamePath(const QStringList &names) const
{
    const Node *node = m_root.get();
    for (const QString &name : names) {
        // Takes the first sibling with each name, so among siblings of the same name only the
        // first is reachable.
        const auto found = std::find_if(node->children.begin(), node->children.end(),
                                        [&name](const auto &child) { return child->row.name == name; });
        if (found == node->children.end())
            return {};
        node = found->get();
    }
    // An empty list ends at the root and so also gives an invalid index.
    return indexOfNode(node, NameColumn);
}

QModelIndex PropertyGridModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    // Rows past the end and columns beyond ValueColumn give an invalid index.
    if (row < 0 || std::size_t(row) >= node->children.size() || column < 0 || column > ValueColumn)
        return {};
    return createIndex(row, column, node->children[std::size_t(row)].get());
}

QModelIndex PropertyGridModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    // Parent indexes always use NameColumn, the only column that rowCount gives children.
    return indexOfNode(nodeOf(child)->parent, NameColumn);
}

int PropertyGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != NameColumn)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int PropertyGridModel::columnCount(const QModelIndex &) const { return 2; }

QVariant PropertyGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const PropertyRow &row = nodeOf(index)->row;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == NameColumn ? row.name : row.value;
    case Qt::FontRole:
        // A non-default row is bold in both columns; a default row returns no font, so the view
        // uses its own.
        if (!row.isDefault) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case ButtonRole:
        return int(row.button);
    case ReadOnlyRole:
        return row.readOnly;
    case PathRole:
        // Computed on each call by walking up to the root.
        return QVariant::fromValue(pathOf(index));
    default:
        return {};
    }
}

Qt::ItemFlags PropertyGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const PropertyRow &row = nodeOf(index)->row;
    // A read-only row still opens its editor dialog; only its text cannot be typed.
    if (index.column() == ValueColumn && (!row.readOnly || row.button == RowButton::Dialog))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PropertyGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Rejects a missing source, other roles and cells that are not editable, such as the name
    // column.
    if (!m_source || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const PropertyRow &row = nodeOf(index)->row;
    const QString text = value.toString();
    // Leaving an editor untouched is no edit (and no undo step).
    if (row.readOnly || text == row.value)
        return false;
    // m_applying is set only while apply runs, so a rowsChanged emitted from inside apply defers
    // its rebuild instead of freeing the node this index points to.
    m_applying = true;
    const QString refusal = m_source->apply(pathOf(index), text);
    m_applying = false;
    if (!refusal.isEmpty()) {
        Q_EMIT applyFailed(refusal);
        return false;
    }
    // The held value is not changed here; the row shows the new value only when the source's
    // rowsChanged leads to a reread.
    return true;
}

} // namespace dd::gui
