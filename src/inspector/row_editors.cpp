/*
 * Runs the dialog behind a property row's "..." button and turns its result into a RowEdit. open
 * first dispatches on the row's property and tab (top-level code-block events, the two field
 * properties, the picture file), then on its value kind (lines, colour, font); any other row gets
 * nothing. Text results come back as Typed edits, to be converted like typed input, while string
 * lists and fonts come back whole as Value edits. A cancelled dialog gives no edit, and so does a
 * blank choice from the functions list or the fields dialog.
 */
#include "inspector/row_editors.h"

#include <QMetaProperty>

#include "inspector/fields_dialog.h"
#include "inspector/functions_list_dialog.h"
#include "inspector/picture_editor.h"
#include "inspector/value_dialogs.h"
#include "model/data_controls.h"
#include "model/design_root.h"
#include "model/property_kinds.h"

namespace dd::gui {

using inspector::InspectorRow;
using inspector::Tab;
using inspector::ValueKind;

namespace {

// The picture file of an image control: edited in the picture editor.
bool isPictureFile(const InspectorRow &row) { return row.path == QList<QByteArray>{"cBmpFile"}; }

// The row's current value: a property of the component, or a member of a value it holds.
QVariant currentValue(const Component &component, const InspectorRow &row)
{
    // The first path element names the component's property; a second one names a member of the
    // gadget value that property holds. Later elements are not read.
    const QVariant top = component.property(row.path.constFirst().constData());
    if (row.path.size() == 1)
        return top;
    const QMetaObject *gadget = top.metaType().metaObject();
    const int index = gadget ? gadget->indexOfProperty(row.path.at(1).constData()) : -1;
    // A value with no meta-object, or one without the named member, gives an invalid QVariant.
    return index < 0 ? QVariant() : gadget->property(index).readOnGadget(top.constData());
}

// A Typed edit carries only text; its value stays empty.
RowEdit typed(const QString &text) { return {RowEdit::Kind::Typed, text, {}}; }

} // namespace

RowEditors::RowEditors(Language language, MessageBoxes &messages, ValueDialogs &values, FileDialogs &files,
                       QWidget *dialogParent)
    : m_values(values),
      m_files(files),
      m_parent(dialogParent),
      m_functionsList(std::make_unique<FunctionsListDialog>(language, messages, dialogParent)),
      m_fields(std::make_unique<FieldsDialog>(language, dialogParent))
{
}

RowEditors::~RowEditors() = default;

// True for rows flagged externalEditor, and for the picture file even without the flag.
bool RowEditors::hasEditor(const InspectorRow &row) { return row.externalEditor || isPictureFile(row); }

std::optional<RowEdit> RowEditors::open(Component &component, const InspectorRow &row, Tab tab)
{
    const QByteArray property = row.property();
    // These name checks come before the kind switch, so a top-level event row with a code-block
    // name always gets the functions list, whatever its kind.
    if (tab == Tab::Events && row.path.size() == 1 && isCodeBlockName(property))
        return functionsList(component, row);
    if (property == "IndexFields" || property == "cFieldMarca")
        return fields(component, row);
    if (isPictureFile(row))
        return picture(row);
    switch (row.kind) {
    case ValueKind::Lines:
        return lines(component, row);
    case ValueKind::Color:
        return color(component, row);
    case ValueKind::Font:
        return font(component, row);
    // Any other kind has no editor here and yields nothing.
    default:
        return std::nullopt;
    }
}

std::optional<RowEdit> RowEditors::functionsList(Component &component, const InspectorRow &row)
{
    const DesignRoot *root = component.root();
    // Without a design root there is nothing to list.
    if (!root)
        return std::nullopt;
    const QString property = QString::fromLatin1(row.property());
    const QString text = m_functionsList->chooseFor(*root, property, isEventBlockName(property));
    // A choice that is only whitespace counts as cancelling.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return typed(text);
}

std::optional<RowEdit> RowEditors::fields(Component &component, const InspectorRow &row)
{
    QString text;
    // IndexFields reads the fields of the component itself, which must be a TTCriaTrab, and starts
    // from its current value. cFieldMarca reads the table held in TempTable and starts empty.
    if (row.property() == "IndexFields") {
        auto *table = qobject_cast<TTCriaTrab *>(&component);
        if (!table)
            return std::nullopt;
        text = m_fields->chooseFrom(*table, component.property("IndexFields").toString(), true);
    } else {
        auto *table = qobject_cast<TTCriaTrab *>(component.property("TempTable").value<QObject *>());
        if (!table)
            return std::nullopt;
        text = m_fields->chooseFrom(*table, QString(), false);
    }
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return typed(text);
}

std::optional<RowEdit> RowEditors::lines(Component &component, const InspectorRow &row)
{
    // Only a top-level property can be replaced whole by a Value edit.
    if (row.path.size() != 1)
        return std::nullopt;
    const char *property = row.path.constFirst().constData();
    // Only a TFunction's cScript opens as a script; every other list opens as plain lines.
    const StringListMode mode = isScriptList(component, property) ? StringListMode::Script : StringListMode::List;
    StringListEditor editor(mode, component.property(property).toStringList(), m_parent);
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return RowEdit{RowEdit::Kind::Value, {}, QVariant(editor.lines())};
}

std::optional<RowEdit> RowEditors::color(Component &component, const InspectorRow &row)
{
    // Starts from the current colour, a nested member's value included, and writes back the chosen
    // colour's number as typed text.
    const auto chosen = chooseColor(m_values, currentValue(component, row).value<dd::Color>());
    if (!chosen)
        return std::nullopt;
    return typed(QString::number(chosen->value));
}

std::optional<RowEdit> RowEditors::font(Component &component, const InspectorRow &row)
{
    if (row.path.size() != 1)
        return std::nullopt;
    // 96 is used when the component has no root.
    const int ppi = component.root() ? component.root()->pixelsPerInch() : 96;
    const auto chosen = chooseFont(m_values, currentValue(component, row).value<dd::Font>(), ppi);
    if (!chosen)
        return std::nullopt;
    return RowEdit{RowEdit::Kind::Value, {}, QVariant::fromValue(*chosen)};
}

std::optional<RowEdit> RowEditors::picture(const InspectorRow &row)
{
    // Starts from the row's displayed value; the chosen file name is typed into the row.
    PictureEditor editor(row.value, m_files, m_parent);
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return typed(editor.fileName());
}

} // namespace dd::gui
