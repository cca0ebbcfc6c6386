#pragma once
// The inspected components as rows of the property grid: the inspector's rules give the rows,
// edits go through the design's edit path (one undo step each, for every inspected component
// at once), and the rows follow the components' change signal.
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <functional>

#include "inspector/property_row_source.h"
#include "inspector_rules/inspector_types.h"
#include "inspector_rules/property_write.h"

class QUndoStack;

namespace dd {
class Component;
}

namespace dd::gui {

class DesignEditing;
class MessageBoxes;
class RowEditors;

// Where the edits of the current design go; nulls write straight to the model.
struct EditTarget {
    DesignEditing *editing = nullptr;
    QUndoStack *undo = nullptr;
};

class InspectedRows : public PropertyRowSource {
    Q_OBJECT
public:
    InspectedRows(inspector::Language language, RowEditors &editors, MessageBoxes &messages,
                  std::function<EditTarget()> target, QObject *parent = nullptr);

    // Shows these components' common rows and follows their changes.
    void inspect(const QList<Component *> &components);
    QList<Component *> components() const;

    // Reads the values again now.
    void reread() { Q_EMIT rowsChanged(); }

    void setTab(inspector::Tab tab);
    inspector::Tab tab() const { return m_tab; }

    // The top-level row shown as `name`; empty when none is.
    RowPath pathOfName(const QString &name) const;

    QList<PropertyRow> rows() const override;
    QStringList valueList(const RowPath &row) const override;
    QString apply(const RowPath &row, const QString &text) override;
    void openEditor(const RowPath &row) override;
    QString hint(const RowPath &row) const override;

private:
    // How one component's part of an edit is made, with the writer it must use.
    using EditOfOne = std::function<QString(Component &, const inspector::InspectorRow &, const inspector::PropertyWriter &)>;

    void scheduleReread();
    const inspector::InspectorRow *shownRow(const RowPath &path) const;
    QList<inspector::InspectorRow> ownRows(const Component &component) const;
    QString edit(const QList<QByteArray> &path, const EditOfOne &editOne);
    bool openListEditor(Component &component, const inspector::InspectorRow &row);

    inspector::Language m_language;
    inspector::Tab m_tab = inspector::Tab::Properties;
    RowEditors &m_editors;
    MessageBoxes &m_messages;
    std::function<EditTarget()> m_target;
    QList<QPointer<Component>> m_components;
    QList<QMetaObject::Connection> m_followed;
    bool m_rereadQueued = false;
    // The rows last handed to the grid, which row paths refer to.
    mutable QList<inspector::InspectorRow> m_shown;
};

} // namespace dd::gui
