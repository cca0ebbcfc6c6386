#pragma once
// The property grid: a filter box above a tree of name and value columns, edited in place.
// Enter or leaving an editor applies, Esc cancels; a refused value is shown as an error
// and the old one stays.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "inspector/property_row_source.h"

class QLineEdit;
class QSortFilterProxyModel;
class QTreeView;

namespace dd::gui {

class MessageBoxes;
class PropertyGridModel;

class PropertyGrid : public QWidget {
    Q_OBJECT
public:
    explicit PropertyGrid(MessageBoxes &messages, QWidget *parent = nullptr);

    // The rows to show; null shows none. The source must outlive the grid or be reset first.
    void setSource(PropertyRowSource *source);

    RowPath currentRow() const;
    void setCurrentRow(const RowPath &row);

    QTreeView *view() const { return m_view; }
    QLineEdit *filterBox() const { return m_filter; }

Q_SIGNALS:
    // The hint of the current row, or the source's text for no row.
    void hintChanged(const QString &hint);

private:
    struct Placement {
        QStringList current;
        QList<QStringList> expanded;
    };
    void rememberPlacement();
    void restorePlacement();
    void filterChanged(const QString &text);
    void reportHint();
    QModelIndex viewIndex(const QModelIndex &modelIndex) const;
    QModelIndex modelIndex(const QModelIndex &viewIndex) const;

    MessageBoxes &m_messages;
    PropertyGridModel *m_model;
    QSortFilterProxyModel *m_filterModel;
    QLineEdit *m_filter;
    QTreeView *m_view;
    Placement m_placement;
};

} // namespace dd::gui
