#pragma once
// "Collection Editor": the items of a collection property (variables, functions, fields,
// colours, questions, bar buttons) listed as "index - class", added, deleted and reordered in
// place, each edited in an embedded grid.
#include <QByteArray>
#include <QDialog>

#include <memory>

#include "inspector_rules/inspector_types.h"

class QListWidget;
class QPushButton;

namespace dd {
class CollectionItem;
class Component;
class ItemCollection;
}

namespace dd::gui {

class DesignEditing;
class ItemRowEditors;
class ItemRowSource;
class MessageBoxes;
class PropertyGrid;

class CollectionEditor : public QDialog {
    Q_OBJECT
public:
    // `limit` is the most items the collection may hold; 0: no limit.
    CollectionEditor(ItemCollection &collection, int limit, const Component &owner, inspector::Language language,
                     MessageBoxes &messages, QWidget *parent = nullptr);
    ~CollectionEditor() override;

    QListWidget *list() const { return m_list; }
    PropertyGrid *grid() const { return m_grid; }
    ItemRowSource *rowSource() const { return m_source; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *upButton() const { return m_up; }
    QPushButton *downButton() const { return m_down; }
    QPushButton *closeButton() const { return m_close; }

    void addItem();
    void deleteSelected();
    void moveSelected(int step); // -1: up, +1: down

private:
    QList<int> selectedPositions() const;
    void relist(const QList<int> &selected);
    void selectionChanged();
    void orderDropped();

    ItemCollection &m_collection;
    int m_limit;
    MessageBoxes &m_messages;
    std::unique_ptr<ItemRowEditors> m_editors;
    QListWidget *m_list;
    PropertyGrid *m_grid;
    ItemRowSource *m_source;
    QPushButton *m_add, *m_delete, *m_up, *m_down, *m_close;
    bool m_relisting = false;
};

// Edits `property` (a collection) of `owner` until the user closes the editor; the whole
// session is one undo step. Returns whether the design changed. `messages` defaults to
// message boxes over `parent`.
bool editCollection(QWidget *parent, Component &owner, const QByteArray &property, DesignEditing &editing,
                    inspector::Language language, MessageBoxes *messages = nullptr);

} // namespace dd::gui
