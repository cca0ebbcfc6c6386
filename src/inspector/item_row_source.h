#pragma once
// The rows of the grid embedded in the collection, menu and tree editors: one item, or the
// rows common to several, written to every one of them.
#include <QList>
#include <QPointer>

#include <functional>

#include "inspector/property_row_source.h"
#include "inspector_rules/item_rows.h"

namespace dd {
class PublishedObject;
}

namespace dd::gui {

class ItemRowSource : public PropertyRowSource {
    Q_OBJECT
public:
    // Opens the editor of `row` for `items`; the items' change signal shows the result.
    using EditorOpener = std::function<void(const QList<PublishedObject *> &items, const inspector::InspectorRow &row)>;

    ItemRowSource(inspector::ItemRowRules rules, EditorOpener opener, QObject *parent = nullptr);

    void setItems(const QList<PublishedObject *> &items);
    QList<PublishedObject *> items() const;

    QList<PropertyRow> rows() const override;
    QStringList valueList(const RowPath &row) const override;
    QString apply(const RowPath &row, const QString &text) override;
    void openEditor(const RowPath &row) override;
    QString hint(const RowPath &row) const override;

    // The rows as the rules give them, in the order rows() lists them.
    QList<inspector::InspectorRow> inspectorRows() const;

private:
    const inspector::InspectorRow *rowAt(const RowPath &row) const;

    inspector::ItemRowRules m_rules;
    EditorOpener m_opener;
    QList<QPointer<PublishedObject>> m_items;
    mutable QList<inspector::InspectorRow> m_rows; // as last listed, for the paths the grid hands back
};

} // namespace dd::gui
