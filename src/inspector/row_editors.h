#pragma once
// The editors behind a row's "..." button: the functions list for code blocks, the fields
// dialog for index expressions and mark fields, the string list, colour, font and picture
// editors. Each hands back what to write; the caller writes it through the design's edit path.
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

#include "app/session.h"
#include "inspector/string_list_editor.h"
#include "inspector_rules/inspector_types.h"

class QWidget;

namespace dd {
class Component;
}

namespace dd::gui {

class FieldsDialog;
class FileDialogs;
class FunctionsListDialog;
class MessageBoxes;
class ValueDialogs;

// What an editor's confirmation writes into the row.
struct RowEdit {
    enum class Kind { Typed, Value };
    Kind kind = Kind::Typed;
    QString text;  // Typed: converted as if typed into the row
    QVariant value; // Value: written whole into the row's top-level property
};

class RowEditors {
public:
    RowEditors(Language language, MessageBoxes &messages, ValueDialogs &values, FileDialogs &files,
               QWidget *dialogParent);
    ~RowEditors();

    // Whether `row` has an editor here (beyond what the rules give it a button for).
    static bool hasEditor(const inspector::InspectorRow &row);

    // Opens the editor of `row` of `component`; nothing when the user cancelled, chose
    // nothing, or the row has no editor of its own.
    std::optional<RowEdit> open(Component &component, const inspector::InspectorRow &row, inspector::Tab tab);

private:
    std::optional<RowEdit> functionsList(Component &component, const inspector::InspectorRow &row);
    std::optional<RowEdit> fields(Component &component, const inspector::InspectorRow &row);
    std::optional<RowEdit> lines(Component &component, const inspector::InspectorRow &row);
    std::optional<RowEdit> color(Component &component, const inspector::InspectorRow &row);
    std::optional<RowEdit> font(Component &component, const inspector::InspectorRow &row);
    std::optional<RowEdit> picture(const inspector::InspectorRow &row);

    ValueDialogs &m_values;
    FileDialogs &m_files;
    QWidget *m_parent;
    // Made once and refilled on every use.
    std::unique_ptr<FunctionsListDialog> m_functionsList;
    std::unique_ptr<FieldsDialog> m_fields;
};

} // namespace dd::gui
