/*
 * Wraps a row source in an editable grid. PropertyGridModel holds the rows, a case-insensitive
 * proxy filters them by name, and a tree view with the delegate edits the values. Before the model
 * rebuilds, the grid saves the current row and the expanded rows as name paths, and it looks them
 * up again afterwards, because model indexes don't survive the rebuild. The hint signal follows
 * the current row, and failed applies from the model come back as deferred error messages.
 */
#include "inspector/property_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/user_prompts.h"
#include "inspector/property_grid_delegate.h"
#include "inspector/property_grid_model.h"

namespace dd::gui {

PropertyGrid::PropertyGrid(MessageBoxes &messages, QWidget *parent)
    : QWidget(parent),
      m_messages(messages),
      m_model(new PropertyGridModel(this)),
      m_filterModel(new QSortFilterProxyModel(this)),
      m_filter(new QLineEdit(this)),
      m_view(new QTreeView(this))
{
    m_filter->setPlaceholderText(QStringLiteral("Filter"));
    m_filter->setClearButtonEnabled(true);

    m_filterModel->setSourceModel(m_model);
    // The filter matches on names only, not on values.
    m_filterModel->setFilterKeyColumn(PropertyGridModel::NameColumn);
    m_filterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Parents of matching sub-rows stay, and a matching row keeps its sub-rows.
    m_filterModel->setRecursiveFilteringEnabled(true);
    m_filterModel->setAutoAcceptChildRows(true);

    m_view->setModel(m_filterModel);
    m_view->setItemDelegate(new PropertyGridDelegate(m_model, m_view));
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setHeaderHidden(true);
    m_view->header()->setStretchLastSection(true);
    m_view->header()->setDefaultSectionSize(110);
    // Editing starts as soon as a row becomes current or a key is typed, not only on a double
    // click.
    m_view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_filter);
    layout->addWidget(m_view);

    connect(m_filter, &QLineEdit::textChanged, this, &PropertyGrid::filterChanged);
    connect(m_model, &PropertyGridModel::aboutToRebuild, this, &PropertyGrid::rememberPlacement);
    connect(m_model, &PropertyGridModel::rebuilt, this, &PropertyGrid::restorePlacement);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &PropertyGrid::reportHint);
    connect(m_model, &PropertyGridModel::applyFailed, this, [this](const QString &message) {
        // Shown once the view has finished closing the editor, not from inside its commit.
        QTimer::singleShot(0, this, [this, message] { m_messages.error(QString(), message); });
    });
}

void PropertyGrid::setSource(PropertyRowSource *source)
{
    m_model->setSource(source);
    // Reports a hint straight away, because a new source may give a different text.
    reportHint();
}

QModelIndex PropertyGrid::viewIndex(const QModelIndex &modelIndex) const { return m_filterModel->mapFromSource(modelIndex); }

QModelIndex PropertyGrid::modelIndex(const QModelIndex &viewIndex) const { return m_filterModel->mapToSource(viewIndex); }

RowPath PropertyGrid::currentRow() const
{
    const QModelIndex current = modelIndex(m_view->currentIndex());
    // Paths refer to the unfiltered model; with no current row the path is empty.
    return current.isValid() ? m_model->pathOf(current) : RowPath();
}

void PropertyGrid::setCurrentRow(const RowPath &row)
{
    QModelIndex index;
    // Walks the path one level per position. For example, {1, 0} is the first sub-row of the
    // second top-level row.
    for (int position : row)
        index = m_model->index(position, PropertyGridModel::NameColumn, index);
    const QModelIndex shown = viewIndex(index);
    // A row hidden by the filter, or a path that doesn't exist, leaves the current row unchanged.
    if (shown.isValid())
        m_view->setCurrentIndex(shown);
}

void PropertyGrid::rememberPlacement()
{
    m_placement = {};
    // Name paths are kept instead of indexes because the rebuild invalidates every index.
    m_placement.current = m_model->namePath(modelIndex(m_view->currentIndex()));
    // Walks the shown rows only: a collapsed parent hides whether its sub-rows were expanded.
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        for (int row = 0; row < m_filterModel->rowCount(parent); ++row) {
            const QModelIndex child = m_filterModel->index(row, 0, parent);
            if (m_view->isExpanded(child)) {
                m_placement.expanded << m_model->namePath(modelIndex(child));
                pending << child;
            }
        }
    }
}

void PropertyGrid::restorePlacement()
{
    // Expansion is restored by name, so a row whose position changed keeps its expanded state.
    for (const QStringList &names : std::as_const(m_placement.expanded))
        m_view->expand(viewIndex(m_model->indexOfNamePath(names)));
    // While a filter is set, everything is expanded so matches deep in the tree stay visible.
    if (!m_filter->text().isEmpty())
        m_view->expandAll();
    const QModelIndex current = viewIndex(m_model->indexOfNamePath(m_placement.current));
    // An empty saved path means there was no current row, and the view's new current row is left
    // as it is.
    if (current.isValid() && !m_placement.current.isEmpty())
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    reportHint();
}

void PropertyGrid::filterChanged(const QString &text)
{
    m_filterModel->setFilterFixedString(text);
    // Clearing the filter does not collapse rows; they stay expanded.
    if (!text.isEmpty())
        m_view->expandAll();
}

void PropertyGrid::reportHint()
{
    // With no source, no hint is sent.
    if (PropertyRowSource *source = m_model->source())
        Q_EMIT hintChanged(source->hint(currentRow()));
}

} // namespace dd::gui
