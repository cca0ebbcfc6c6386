/*
 * Grows and prunes a menu's item tree: each new item is the QObject child of the item that creates
 * it, which also lists it in order and signals every change.
 */
#include "model/popup_menu.h"

namespace dd {

TMenuItem::TMenuItem(QObject *owner) : PublishedObject(owner) {}

TMenuItem *TMenuItem::addSubItem()
{
    auto *item = new TMenuItem(this);
    m_subItems.append(item);
    Q_EMIT subItemsChanged();
    return item;
}

void TMenuItem::removeSubItem(TMenuItem *item)
{
    if (!m_subItems.removeOne(item))
        return;
    delete item;
    Q_EMIT subItemsChanged();
}

TTPopupMenu::TTPopupMenu(DesignRoot *root) : Component(root), m_items(new TMenuItem(this)) {}

} // namespace dd
