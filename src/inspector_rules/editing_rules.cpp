/*
 * Rules that decide how an inspector row is edited, layered over the grid's own choices. They give
 * a button per value kind, a fixed set of names that cannot be typed in place, and overrides for
 * event rows on the Events tab and a few named rows.
 */
#include "inspector_rules/editing_rules.h"

#include "model/containers.h"
#include "model/property_kinds.h"

namespace dd::inspector {

ButtonType defaultButtonType(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Logical:
    case ValueKind::BorderStyle:
    case ValueKind::SetElement:
    case ValueKind::Enumeration:
    case ValueKind::Charset:
    case ValueKind::Reference:
        return ButtonType::DropDown;
    case ValueKind::Integer:
        return ButtonType::UpDown;
    case ValueKind::Lines:
    case ValueKind::Color:
    case ValueKind::Collection:
    case ValueKind::Font:
    case ValueKind::MenuItems:
    case ValueKind::TreeNodes:
    case ValueKind::GridColumns:
        return ButtonType::Dialog;
    case ValueKind::Text:
    case ValueKind::Set:
    case ValueKind::ScrollBar:
    case ValueKind::Unsupported:
        // Text, Set, ScrollBar and Unsupported fall through to no button.
        break;
    }
    return ButtonType::None;
}

bool isReadOnlyRow(QByteArrayView name, const RowOwner &owner)
{
    // Names are compared exactly, case included.
    static constexpr const char *kNames[] = {"aDialogs", "Items",   "VertScrollBar", "ExecBefore",
                                             "ExecAfter", "HorzScrollBar", "Columns", "aCRA",
                                             "aCpoEnch", "aAlterEnch", "Font"};
    for (const char *n : kNames)
        if (name == n)
            return true;
    // Name is locked only on components that inherit TTaDialogs.
    return name == "Name" && owner.inherits(TTaDialogs::staticMetaObject);
}

ButtonType buttonType(QByteArrayView name, Tab tab, ButtonType gridButton)
{
    // An event block gets a dialog button only when the grid offers none; any button the grid
    // chose stays.
    if (tab == Tab::Events && isEventBlockName(name) && gridButton == ButtonType::None)
        return ButtonType::Dialog;
    return gridButton;
}

bool externalEditorAllowed(QByteArrayView name, Tab tab, bool gridAllows)
{
    if (tab == Tab::Events && isCodeBlockName(name))
        return true;
    // These two rows may open their editor whatever the grid says.
    if (name == "IndexFields" || name == "cFieldMarca")
        return true;
    return gridAllows;
}

} // namespace dd::inspector
