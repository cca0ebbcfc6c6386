/*
 * Routes a grid row's request for its external editor to one of two modal dialogs, chosen by the
 * row: a functions list when the row's name marks a code block, or a string list editor when its
 * value kind is lines. The result goes to every item through writeProperty, and a cancelled or
 * blank result writes nothing.
 */
#include "inspector/item_row_editors.h"

#include <QWidget>

#include "app/session.h"
#include "inspector/functions_list_dialog.h"
#include "inspector/string_list_editor.h"
#include "model/design_root.h"
#include "model/property_kinds.h"

namespace dd::gui {

using inspector::InspectorRow;

ItemRowEditors::ItemRowEditors(QWidget *parent, const DesignRoot *root, inspector::Language language,
                               MessageBoxes &messages)
    : m_parent(parent), m_root(root), m_language(language), m_messages(messages)
{
}

void ItemRowEditors::open(const QList<PublishedObject *> &items, const InspectorRow &row)
{
    // With no items there is nothing to write to, so no dialog opens.
    if (items.isEmpty())
        return;
    // A code block name is checked before the value kind, and a row that matches neither opens
    // nothing.
    if (isCodeBlockName(row.name))
        chooseFunction(items, row);
    else if (row.kind == inspector::ValueKind::Lines)
        editLines(items, row);
}

void ItemRowEditors::chooseFunction(const QList<PublishedObject *> &items, const InspectorRow &row)
{
    // Without a design there are no functions to list.
    if (!m_root)
        return;
    FunctionsListDialog dialog(m_language, m_messages, m_parent);
    const QString text = dialog.chooseFor(*m_root, row.name, isEventBlockName(row.name));
    // A blank or whitespace-only choice counts as a cancel, so the property is not cleared.
    if (text.trimmed().isEmpty())
        return;
    for (PublishedObject *item : items)
        item->writeProperty(row.property().constData(), text);
}

void ItemRowEditors::editLines(const QList<PublishedObject *> &items, const InspectorRow &row)
{
    const char *property = row.property().constData();
    PublishedObject *first = items.constFirst();
    // The first item decides the mode and supplies the lines shown. On OK every item gets those
    // same lines, even where its own lines differed.
    const StringListMode mode = isScriptList(*first, property) ? StringListMode::Script : StringListMode::List;
    StringListEditor editor(mode, first->property(property).toStringList(), m_parent);
    if (editor.exec() != QDialog::Accepted)
        return;
    for (PublishedObject *item : items)
        item->writeProperty(property, editor.lines());
}

const DesignRoot *designOf(const QObject &component)
{
    if (const auto *root = qobject_cast<const DesignRoot *>(&component))
        return root;
    const auto *c = qobject_cast<const Component *>(&component);
    return c ? c->root() : nullptr;
}

} // namespace dd::gui
