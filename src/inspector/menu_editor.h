#pragma once
// "Menu Editor": the items of a popup menu edited as a tree of copies; OK puts the copies in
// place of the menu's items as one undo step, Cancel leaves the menu as it was.
#include <QByteArray>
#include <QDialog>

#include <memory>

#include "inspector/item_tree_dialog.h"
#include "inspector_rules/inspector_types.h"

class QTabWidget;

namespace dd {
class Component;
class TMenuItem;
}

namespace dd::gui {

class DesignEditing;
class ItemRowEditors;
class ItemRowSource;
class MessageBoxes;
class PropertyGrid;

class MenuEditor : public ItemTreeDialog {
    Q_OBJECT
public:
    // `items` is the menu's invisible top item; its sub-items are copied.
    MenuEditor(const TMenuItem &items, const Component &owner, inspector::Language language, MessageBoxes &messages,
               QWidget *parent = nullptr);
    ~MenuEditor() override;

    // The copies as edited: the sub-items of this top item.
    const TMenuItem &editedItems() const { return *m_copies; }

    QTabWidget *tabs() const { return m_tabs; }
    PropertyGrid *propertiesGrid() const { return m_properties; }
    PropertyGrid *eventsGrid() const { return m_events; }
    ItemRowSource *propertiesSource() const { return m_propertiesSource; }
    ItemRowSource *eventsSource() const { return m_eventsSource; }

protected:
    PublishedObject *createObject(PublishedObject *parentObject) override;
    void removeObject(PublishedObject *object) override;
    PublishedObject *topObject() const override;
    QString nodeText(const PublishedObject &object) const override;
    void showObject(PublishedObject *object) override;

private:
    void addNodes(QTreeWidgetItem *parentNode, const TMenuItem &parentItem);
    QString unusedName() const;

    TMenuItem *m_copies;
    std::unique_ptr<ItemRowEditors> m_editors;
    QTabWidget *m_tabs;
    ItemRowSource *m_propertiesSource, *m_eventsSource;
    PropertyGrid *m_properties, *m_events;
};

// Replaces the sub-items of `target` by copies of those of `source`, nested alike.
void copyMenuItems(const TMenuItem &source, TMenuItem &target);

// Edits `property` (the menu's items) of `owner`; OK writes the edited items as one undo step.
// Returns whether the design changed. `messages` defaults to message boxes over `parent`.
bool editMenuItems(QWidget *parent, Component &owner, const QByteArray &property, DesignEditing &editing,
                   inspector::Language language, MessageBoxes *messages = nullptr);

} // namespace dd::gui
