/*
 * Supplies a property grid with rows for a set of published objects: the rows each object gets
 * from the item rules, reduced to those common to all of them. Edits are applied to every object.
 * setItems watches each object, so a property change or a deletion makes the grid list the rows
 * again. inspectorRows caches the last listing, and rowAt uses that cache to resolve the one-level
 * row paths the grid hands back. Typed values go through the rule setter for each item, and rows
 * with an external editor go to the opener callback.
 */
#include "inspector/item_row_source.h"

#include "inspector_rules/hint_table.h"
#include "model/published_object.h"

namespace dd::gui {

using inspector::InspectorRow;

namespace {

// Maps the rule table's button type onto the grid's button type; None falls through to no button.
RowButton rowButton(inspector::ButtonType type)
{
    switch (type) {
    case inspector::ButtonType::DropDown:
        return RowButton::DropDown;
    case inspector::ButtonType::UpDown:
        return RowButton::UpDown;
    case inspector::ButtonType::Dialog:
        return RowButton::Dialog;
    case inspector::ButtonType::None:
        break;
    }
    return RowButton::None;
}

} // namespace

ItemRowSource::ItemRowSource(inspector::ItemRowRules rules, EditorOpener opener, QObject *parent)
    : PropertyRowSource(parent), m_rules(std::move(rules)), m_opener(std::move(opener))
{
}

void ItemRowSource::setItems(const QList<PublishedObject *> &items)
{
    // Cuts the old items' connections first, skipping items already destroyed, so a former item no
    // longer triggers row refreshes.
    for (const QPointer<PublishedObject> &item : std::as_const(m_items))
        if (item)
            disconnect(item, nullptr, this, nullptr);
    m_items.clear();
    for (PublishedObject *item : items) {
        // The items are kept as guarded pointers, so an item deleted later reads as null and
        // items() skips it.
        m_items.append(item);
        connect(item, &PublishedObject::propertyChanged, this, &PropertyRowSource::rowsChanged);
        connect(item, &QObject::destroyed, this, &PropertyRowSource::rowsChanged);
    }
    Q_EMIT rowsChanged();
}

QList<PublishedObject *> ItemRowSource::items() const
{
    QList<PublishedObject *> live;
    for (const QPointer<PublishedObject> &item : m_items)
        if (item)
            live.append(item);
    return live;
}

QList<InspectorRow> ItemRowSource::inspectorRows() const
{
    QList<QList<InspectorRow>> rowsOfEach;
    for (const PublishedObject *item : items())
        rowsOfEach.append(inspector::itemRows(*item, m_rules));
    // This refreshes the cache that rowAt reads, so a row path stays meaningful only until the
    // next listing.
    m_rows = inspector::commonRows(rowsOfEach);
    return m_rows;
}

QList<PropertyRow> ItemRowSource::rows() const
{
    QList<PropertyRow> rows;
    for (const InspectorRow &row : inspectorRows())
        rows.append(PropertyRow{row.name, row.value, rowButton(row.button), row.readOnly, true, {}});
    return rows;
}

const InspectorRow *ItemRowSource::rowAt(const RowPath &row) const
{
    // Only top-level paths are valid here. For example, {2} picks the third cached row, while {2,
    // 0} or {-1} gives null.
    if (row.size() != 1 || row.constFirst() < 0 || row.constFirst() >= m_rows.size())
        return nullptr;
    return &m_rows.at(row.constFirst());
}

QStringList ItemRowSource::valueList(const RowPath &row) const
{
    const InspectorRow *found = rowAt(row);
    return found ? found->valueList : QStringList();
}

QString ItemRowSource::apply(const RowPath &row, const QString &text)
{
    const InspectorRow *found = rowAt(row);
    if (!found)
        return {};
    const InspectorRow target = *found; // the rows are listed again as the items change
    // Stops at the first item that refuses the text and returns its message. Items before it keep
    // the new value.
    for (PublishedObject *item : items())
        if (QString refusal = inspector::setTypedItemValue(*item, target, text); !refusal.isEmpty())
            return refusal;
    return {};
}

void ItemRowSource::openEditor(const RowPath &row)
{
    const InspectorRow *found = rowAt(row);
    // The row is passed as a copy because a write during the call may list the rows again and
    // replace the cache that `found` points into.
    if (found && found->externalEditor && m_opener)
        m_opener(items(), InspectorRow(*found));
}

QString ItemRowSource::hint(const RowPath &row) const
{
    const InspectorRow *found = rowAt(row);
    // With no row, it falls back to the hint table's text for an empty name.
    return found ? found->hint : inspector::HintTable::instance().hint(QString());
}

} // namespace dd::gui
