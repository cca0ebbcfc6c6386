/*
 * A dialog that edits a collection's items. The list on the left shows each item as its position
 * and class. The property grid on the right edits the selected items through an ItemRowSource
 * whose row editors come from ItemRowEditors. Adding, deleting, moving and dropping change the
 * collection first; relist then rebuilds the whole list and restores a selection, which feeds the
 * grid. m_relisting keeps selection and drop handling quiet while the list is rebuilt.
 * editCollection runs the dialog modally inside one recorded change.
 */
#include "inspector/collection_editor.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/user_prompts.h"
#include "inspector/design_editing.h"
#include "inspector/item_row_editors.h"
#include "inspector/item_row_source.h"
#include "inspector/property_grid.h"
#include "model/class_name.h"
#include "model/collection.h"
#include "model/enchoice_bar.h"

namespace dd::gui {
namespace {

// Each list entry keeps its item's pointer under this role as a quintptr, and itemOf casts it
// back.
constexpr int kItemRole = Qt::UserRole;
// The EnchoiceBar shows at most this many buttons of its own.
constexpr int kEnchoiceButtonLimit = 20;

CollectionItem *itemOf(const QListWidgetItem *entry)
{
    return reinterpret_cast<CollectionItem *>(entry->data(kItemRole).value<quintptr>());
}

QString label(const CollectionItem &item, qsizetype position)
{
    // An item at position 2 gives "2 - " followed by its class name.
    return QStringLiteral("%1 - %2").arg(position).arg(componentClassName(&item));
}

} // namespace

CollectionEditor::CollectionEditor(ItemCollection &collection, int limit, const Component &owner,
                                   inspector::Language language, MessageBoxes &messages, QWidget *parent)
    : QDialog(parent),
      m_collection(collection),
      m_limit(limit),
      m_messages(messages),
      m_editors(std::make_unique<ItemRowEditors>(this, designOf(owner), language, messages)),
      m_list(new QListWidget(this)),
      m_grid(new PropertyGrid(messages, this)),
      m_source(new ItemRowSource(inspector::collectionItemRules(),
                                 [this](const QList<PublishedObject *> &items, const inspector::InspectorRow &row) {
                                     m_editors->open(items, row);
                                 },
                                 this)),
      m_add(new QPushButton(QStringLiteral("Add"), this)),
      m_delete(new QPushButton(QStringLiteral("Delete"), this)),
      m_up(new QPushButton(QStringLiteral("Up"), this)),
      m_down(new QPushButton(QStringLiteral("Down"), this)),
      m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setWindowTitle(QStringLiteral("Collection Editor"));
    setMinimumSize(415, 200);
    // The button row sets the list's least width; the grid beside it needs room for its values.
    resize(660, 320);

    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Dragging reorders only the list's rows. orderDropped then brings the collection into the
    // same order.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_grid->setSource(m_source);
    m_grid->setMinimumWidth(240);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_add, m_delete, m_up, m_down, m_close}) {
        // With auto-default off, pressing Return in the grid does not click one of these buttons.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto *left = new QVBoxLayout;
    left->addWidget(m_list);
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    // The list side and the grid share the width in a 3 to 2 ratio.
    layout->addLayout(left, 3);
    layout->addWidget(m_grid, 2);

    connect(m_add, &QPushButton::clicked, this, &CollectionEditor::addItem);
    connect(m_delete, &QPushButton::clicked, this, &CollectionEditor::deleteSelected);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CollectionEditor::selectionChanged);
    // A drop moves the list's rows; the collection follows once the drop is over.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        if (!m_relisting)
            QTimer::singleShot(0, this, &CollectionEditor::orderDropped);
    });

    // The first item is selected when there is one.
    relist(m_collection.isEmpty() ? QList<int>() : QList<int>{0});
}

CollectionEditor::~CollectionEditor()
{
    // The grid may still ask its source while the dialog's children go.
    m_grid->setSource(nullptr);
}

QList<int> CollectionEditor::selectedPositions() const
{
    QList<int> positions;
    // Positions come out in ascending row order, which moveSelected and deleteSelected rely on.
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->isSelected())
            positions.append(row);
    return positions;
}

void CollectionEditor::relist(const QList<int> &selected)
{
    // While the flag is set, selectionChanged ignores the changes that clear and refill cause. It
    // runs once at the end.
    m_relisting = true;
    m_list->clear();
    for (qsizetype i = 0; i < m_collection.size(); ++i) {
        CollectionItem *item = m_collection.at(i);
        auto *entry = new QListWidgetItem(label(*item, i), m_list);
        entry->setData(kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
        // Any change of the item's properties relabels its entry.
        disconnect(item, &PublishedObject::propertyChanged, this, nullptr);
        connect(item, &PublishedObject::propertyChanged, this, [this, item] {
            // The position is read from the item when the change happens, not captured from i, so
            // the right entry is relabelled after moves.
            const qsizetype position = item->index();
            if (position >= 0 && position < m_list->count())
                m_list->item(int(position))->setText(label(*item, position));
        });
    }
    // Selected positions outside the new list are skipped.
    for (int position : selected)
        if (position >= 0 && position < m_list->count())
            m_list->item(position)->setSelected(true);
    if (!selected.isEmpty() && selected.constFirst() < m_list->count())
        m_list->setCurrentRow(selected.constFirst(), QItemSelectionModel::NoUpdate);
    m_relisting = false;
    selectionChanged();
}

void CollectionEditor::selectionChanged()
{
    if (m_relisting)
        return;
    QList<PublishedObject *> items;
    for (int position : selectedPositions())
        items.append(itemOf(m_list->item(position)));
    m_delete->setEnabled(!items.isEmpty());
    m_source->setItems(items);
}

void CollectionEditor::addItem()
{
    // A limit of 0 means no limit. With the bar's limit of 20, adding a 21st item only shows the
    // message.
    if (m_limit > 0 && m_collection.size() >= m_limit) {
        m_messages.information(QString(), QStringLiteral("limit exceeded."));
        return;
    }
    m_collection.add();
    // The new item is appended at the end and becomes the selection.
    relist({int(m_collection.size() - 1)});
}

void CollectionEditor::deleteSelected()
{
    const QList<int> positions = selectedPositions();
    if (positions.isEmpty())
        return;
    // The items are gathered before any removal, because each removal shifts the positions after
    // it. They are then removed by pointer.
    QList<CollectionItem *> doomed;
    for (int position : positions)
        doomed.append(m_collection.at(position));
    // The grid is given no items before the removal, so it never holds a removed item.
    m_source->setItems({});
    for (CollectionItem *item : std::as_const(doomed))
        m_collection.remove(item);
    // With 5 items and positions 3 and 4 deleted, 3 items remain and next is min(3, 2) = 2, the
    // last item. Deleting everything gives -1 and an empty selection.
    const int next = std::min(positions.constFirst(), int(m_collection.size()) - 1);
    relist(next >= 0 ? QList<int>{next} : QList<int>());
}

void CollectionEditor::moveSelected(int step)
{
    QList<int> positions = selectedPositions();
    if (positions.isEmpty())
        return;
    // Moving down walks the positions from the bottom, so each item moves only after the one below
    // it has.
    if (step > 0)
        std::reverse(positions.begin(), positions.end());
    // Items stopped at an end block the selected ones behind them.
    int bound = step < 0 ? 0 : int(m_collection.size()) - 1;
    QList<int> moved;
    for (int position : std::as_const(positions)) {
        const int target = step < 0 ? std::max(position - 1, bound) : std::min(position + 1, bound);
        if (target != position)
            m_collection.move(position, target);
        moved.append(target);
        bound = target - step;
    }
    // The positions are sorted so that the topmost becomes the current row in relist.
    std::sort(moved.begin(), moved.end());
    relist(moved);
}

void CollectionEditor::orderDropped()
{
    QList<int> selected;
    // The rows are walked from the top, and each row's item is moved to that row's index. Rows
    // above are already in place, so the collection ends in the list's order.
    for (int row = 0; row < m_list->count(); ++row) {
        const qsizetype from = m_collection.items().indexOf(itemOf(m_list->item(row)));
        if (from >= 0 && from != row)
            m_collection.move(from, row);
        if (m_list->item(row)->isSelected())
            selected.append(row);
    }
    // relist renumbers the labels, which still show the positions from before the drop.
    relist(selected);
}

bool editCollection(QWidget *parent, Component &owner, const QByteArray &property, DesignEditing &editing,
                    inspector::Language language, MessageBoxes *messages)
{
    // A property that does not hold an ItemCollection returns false without opening the dialog.
    auto *collection = qobject_cast<ItemCollection *>(owner.property(property.constData()).value<QObject *>());
    if (!collection)
        return false;
    // Only the bar's aButtons collection is limited; every other collection gets 0, no limit.
    const bool enchoiceButtons = qobject_cast<const TTEnchoiceBar *>(&owner) && property == "aButtons";
    QtMessageBoxes ownMessages(parent);
    MessageBoxes &shown = messages ? *messages : ownMessages;
    // The modal session runs inside recordChange, and its result is what this function returns.
    return editing.recordChange(QStringLiteral("Edit %1").arg(QString::fromLatin1(property)), [&] {
        CollectionEditor editor(*collection, enchoiceButtons ? kEnchoiceButtonLimit : 0, owner, language, shown,
                                parent);
        editor.exec();
    });
}

} // namespace dd::gui
