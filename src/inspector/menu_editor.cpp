/*
 * Edits a popup menu's items on a deep copy. The constructor copies the menu's sub-items under a
 * private top item and builds one tree node per copy. The current copy is shown in a Properties
 * grid and an Events grid, both fed by item row sources whose external editors open through
 * ItemRowEditors. New items get the first free NewItemN name. editMenuItems runs the dialog and,
 * on OK, copies the edited tree back into the menu inside one recorded change.
 */
#include "inspector/menu_editor.h"

#include <QMetaProperty>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/user_prompts.h"
#include "inspector/design_editing.h"
#include "inspector/item_row_editors.h"
#include "inspector/item_row_source.h"
#include "inspector/property_grid.h"
#include "model/popup_menu.h"

namespace dd::gui {

using inspector::Tab;

void copyMenuItems(const TMenuItem &source, TMenuItem &target)
{
    // Takes a copy of the list first, because removing sub-items changes the list being walked.
    const QList<TMenuItem *> old = target.subItems();
    for (TMenuItem *item : old)
        target.removeSubItem(item);
    const QMetaObject *meta = source.metaObject();
    for (const TMenuItem *item : source.subItems()) {
        TMenuItem *copy = target.addSubItem();
        copy->setObjectName(item->objectName());
        // Starts past QObject's own properties, so objectName is copied separately and only the
        // item type's own properties are copied. Read-only properties are skipped.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.isWritable())
                copy->writeProperty(p, p.read(item));
        }
        // Recurses so each copy gets its source's sub-items, nested the same way.
        copyMenuItems(*item, *copy);
    }
}

MenuEditor::MenuEditor(const TMenuItem &items, const Component &owner, inspector::Language language,
                       MessageBoxes &messages, QWidget *parent)
    : ItemTreeDialog(QStringLiteral("Menu Editor"), parent),
      m_copies(new TMenuItem(this)),
      m_editors(std::make_unique<ItemRowEditors>(this, designOf(owner), language, messages)),
      m_tabs(new QTabWidget(this))
{
    // Both sources share this opener, so code block rows and line list rows from either tab reach
    // the same editors.
    const auto opener = [this](const QList<PublishedObject *> &objects, const inspector::InspectorRow &row) {
        m_editors->open(objects, row);
    };
    m_propertiesSource = new ItemRowSource(inspector::menuItemRules(Tab::Properties), opener, this);
    m_eventsSource = new ItemRowSource(inspector::menuItemRules(Tab::Events), opener, this);
    m_properties = new PropertyGrid(messages, m_tabs);
    m_events = new PropertyGrid(messages, m_tabs);
    m_properties->setSource(m_propertiesSource);
    m_events->setSource(m_eventsSource);
    m_tabs->addTab(m_properties, QStringLiteral("Properties"));
    m_tabs->addTab(m_events, QStringLiteral("Events"));
    setInspectorArea(m_tabs);

    copyMenuItems(items, *m_copies);
    // Mirrors the copied hierarchy in the tree, with each node pointing at its copy.
    addNodes(nullptr, *m_copies);
    tree()->expandAll();
    // Making the first node current shows it in the grids; an empty menu leaves both grids empty.
    if (tree()->topLevelItemCount() > 0)
        tree()->setCurrentItem(tree()->topLevelItem(0));
}

MenuEditor::~MenuEditor()
{
    // The grids are detached while both they and the sources still exist, as setSource requires
    // before a source goes away.
    m_properties->setSource(nullptr);
    m_events->setSource(nullptr);
}

void MenuEditor::addNodes(QTreeWidgetItem *parentNode, const TMenuItem &parentItem)
{
    for (TMenuItem *item : parentItem.subItems())
        addNodes(addNode(parentNode, item), *item);
}

QString MenuEditor::unusedName() const
{
    const QList<TMenuItem *> all = m_copies->findChildren<TMenuItem *>();
    // Counts up from 1 over copies at any depth. For example, with NewItem1 and NewItem3 taken, it
    // returns NewItem2.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("NewItem%1").arg(n);
        if (std::none_of(all.cbegin(), all.cend(), [&](const TMenuItem *item) { return item->objectName() == name; }))
            return name;
    }
}

PublishedObject *MenuEditor::createObject(PublishedObject *parentObject)
{
    const QString name = unusedName();
    // The parent here is topObject or the object of a node built from TMenuItem copies.
    TMenuItem *item = static_cast<TMenuItem *>(parentObject)->addSubItem();
    item->setObjectName(name);
    // The caption starts out as the name, so the new node shows text in the tree.
    item->setCaption(name);
    return item;
}

void MenuEditor::removeObject(PublishedObject *object)
{
    auto *item = static_cast<TMenuItem *>(object);
    static_cast<TMenuItem *>(item->parent())->removeSubItem(item);
}

PublishedObject *MenuEditor::topObject() const { return m_copies; }

QString MenuEditor::nodeText(const PublishedObject &object) const
{
    return static_cast<const TMenuItem &>(object).caption();
}

void MenuEditor::showObject(PublishedObject *object)
{
    // Null shows nothing in either tab; otherwise both tabs show the one object.
    const QList<PublishedObject *> shown = object ? QList<PublishedObject *>{object} : QList<PublishedObject *>();
    m_propertiesSource->setItems(shown);
    m_eventsSource->setItems(shown);
}

bool editMenuItems(QWidget *parent, Component &owner, const QByteArray &property, DesignEditing &editing,
                   inspector::Language language, MessageBoxes *messages)
{
    // The property must hold the menu's top item as a QObject. Any other value returns false
    // without opening a dialog.
    auto *items = qobject_cast<TMenuItem *>(owner.property(property.constData()).value<QObject *>());
    if (!items)
        return false;
    // Created on every call, but used only when no message boxes were passed in.
    QtMessageBoxes ownMessages(parent);
    MenuEditor editor(*items, owner, language, messages ? *messages : ownMessages, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    // Copies back only on OK and only inside recordChange, so the whole edit is one undo step. The
    // result is whatever recordChange returns.
    return editing.recordChange(QStringLiteral("Edit %1").arg(QString::fromLatin1(property)),
                                [&] { copyMenuItems(editor.editedItems(), *items); });
}

} // namespace dd::gui
