/*
 * Lists the rows of the grids in the collection, menu and tree editors. itemRows walks an item's
 * own published properties and skips hidden names and any property that is not both readable and
 * writable. It applies each editor's renames and, when a tab is set, splits rows by whether the
 * displayed name is a code-block name. Unlike inspectorRows, it applies no row_filter rules and
 * builds no child rows; the three factory functions supply each editor's hidden and renamed names.
 */
#include "inspector_rules/item_rows.h"

#include <QMetaProperty>
#include <QObject>

#include "inspector_rules/editing_rules.h"
#include "inspector_rules/hint_table.h"
#include "inspector_rules/presentation_rules.h"
#include "inspector_rules/value_text.h"
#include "model/property_kinds.h"

namespace dd::inspector {
namespace {

// With no tab every row is kept; otherwise code-block names go to Events and every other name goes
// to Properties.
bool onTab(const QString &displayed, const std::optional<Tab> &tab)
{
    if (!tab)
        return true;
    return isCodeBlockName(displayed) == (*tab == Tab::Events);
}

QStringList enumeratorNames(const QMetaProperty &p)
{
    QStringList names;
    const QMetaEnum e = p.enumerator();
    for (int i = 0; i < e.keyCount(); ++i)
        names.append(QString::fromLatin1(e.key(i)));
    return names;
}

} // namespace

ItemRowRules collectionItemRules()
{
    ItemRowRules rules;
    rules.hidden = {"Alignment", "ButtonStyle", "Color",    "DropDownRows", "Expanded", "Font",
                    "ImeMode",   "PickList",    "PopupMenu", "ReadOnly",     "Visible",  "Width"};
    rules.renamed = {{"ImeName", QStringLiteral("Picture")}, {"DisplayName", QStringLiteral("cFunctionName")}};
    return rules;
}

ItemRowRules menuItemRules(Tab tab)
{
    ItemRowRules rules;
    rules.hidden = {"Action",      "AutoCheck",     "AutoHotkeys", "AutoLineReduction", "Bitmap",
                    "Break",       "Checked",       "Default",     "Enabled",           "GroupIndex",
                    "HelpContext", "RadioItem",     "ShortCut",    "ImageIndex",        "SubMenuImages",
                    "Tag",         "Visible",       "OnAdvancedDrawItem", "OnClick",    "OnDrawItem",
                    "OnMeasureItem"};
    rules.renamed = {{"Hint", QStringLiteral("bAction")}};
    rules.tab = tab;
    return rules;
}

ItemRowRules treeNodeRules()
{
    ItemRowRules rules;
    rules.hidden = {"ImageIndex", "SelectedIndex", "StateIndex"};
    return rules;
}

QList<InspectorRow> itemRows(const QObject &item, const ItemRowRules &rules)
{
    QList<InspectorRow> rows;
    const QMetaObject *meta = item.metaObject();
    const RowOwner owner{RowOwner::Kind::Component, meta};
    // The object name is no published property of an item.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QByteArray name(p.name());
        if (rules.hidden.contains(name) || !p.isReadable() || !p.isWritable())
            continue;
        // The tab test and the button use the displayed name, so a rename decides the tab. A menu
        // item's Hint, for example, is tested as bAction.
        const QString displayed = rules.renamed.value(name, QString::fromLatin1(name));
        if (!onTab(displayed, rules.tab))
            continue;
        InspectorRow row;
        row.path = {name};
        row.kind = valueKind(p);
        row.owner = owner;
        row.name = displayed;
        row.value = displayValue(name, row.kind, nullptr, gridText(row.kind, p, p.read(&item)));
        // In item grids only Lines rows are read-only; isReadOnlyRow and buttonType are not
        // consulted here.
        row.readOnly = row.kind == ValueKind::Lines;
        const bool codeBlock = isCodeBlockName(displayed);
        // An event-block name gets the dialog button. Any code-block name or dialog button allows
        // the external editor.
        row.button = isEventBlockName(displayed) ? ButtonType::Dialog : defaultButtonType(row.kind);
        row.externalEditor = codeBlock || row.button == ButtonType::Dialog;
        if (row.kind == ValueKind::Logical || row.kind == ValueKind::BorderStyle)
            row.valueList = logicalValueList();
        else if (row.kind == ValueKind::Enumeration)
            row.valueList = enumeratorNames(p); // in declared order, not sorted
        row.hint = HintTable::instance().hint(displayed);
        rows.append(row);
    }
    return rows;
}

} // namespace dd::inspector
