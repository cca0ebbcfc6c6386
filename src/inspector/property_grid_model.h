#pragma once
// The rows of a PropertyRowSource as a two-column item model (name, value). Re-reading keeps
// the rows when only values changed, so views keep their editors, current row and expansion.
#include <QAbstractItemModel>

#include <memory>
#include <vector>

#include "inspector/property_row_source.h"

namespace dd::gui {

class PropertyGridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { NameColumn, ValueColumn };
    enum Role { ButtonRole = Qt::UserRole + 1, ReadOnlyRole, PathRole };

    explicit PropertyGridModel(QObject *parent = nullptr);
    ~PropertyGridModel() override;

    void setSource(PropertyRowSource *source);
    PropertyRowSource *source() const { return m_source; }

    RowPath pathOf(const QModelIndex &index) const;
    // The displayed names from the top level down to the row: what identifies it across a
    // rebuild.
    QStringList namePath(const QModelIndex &index) const;
    QModelIndex indexOfNamePath(const QStringList &names) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Applies the text through the source; a refusal is reported through applyFailed and
    // the old value stays.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void applyFailed(const QString &message);
    // Around a change of the rows themselves (not only their values).
    void aboutToRebuild();
    void rebuilt();

private:
    struct Node;
    void reread();
    void rebuild(const QList<PropertyRow> &rows);
    void updateValues(Node &node, const QList<PropertyRow> &rows);
    static bool sameRows(const Node &node, const QList<PropertyRow> &rows);
    static void fill(Node &node, const QList<PropertyRow> &rows);
    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOfNode(const Node *node, int column) const;

    PropertyRowSource *m_source = nullptr;
    std::unique_ptr<Node> m_root;
    bool m_applying = false;       // inside the source's apply
    bool m_rebuildQueued = false;  // rows changed during an apply: rebuilt once it returned
};

} // namespace dd::gui
