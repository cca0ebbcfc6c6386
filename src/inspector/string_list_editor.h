#pragma once
// "String List Editor" for list properties (ExecBefore, aItems, ...) and, for a function's
// source, "Script Editor". OK hands back the edited lines; Cancel leaves the property alone.
#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace dd::gui {

class SourceEditor;

enum class StringListMode { List, Script };

// Makes the source editor of script mode. The application installs one with the shared
// highlighter and completion for every script editor of the run; without it the source
// editor comes bare.
using ScriptEditorFactory = std::function<SourceEditor *(QWidget *parent)>;
// An empty factory uninstalls it.
void installScriptEditorFactory(ScriptEditorFactory factory);

class StringListEditor : public QDialog {
    Q_OBJECT
public:
    StringListEditor(StringListMode mode, const QStringList &lines, QWidget *parent = nullptr);

    // The editor's text as lines; a final line break adds no empty line.
    QStringList lines() const;

    // The plain editor of list mode, or the source editor of script mode; the other is null.
    QPlainTextEdit *listEditor() const { return m_listEditor; }
    SourceEditor *scriptEditor() const { return m_scriptEditor; }
    QLabel *lineCount() const { return m_lineCount; }

private:
    void countLines();
    QPlainTextEdit *m_listEditor = nullptr;
    SourceEditor *m_scriptEditor = nullptr;
    QLabel *m_lineCount;
};

// Whether a string list property is a function's source, edited as a script.
bool isScriptList(const QObject &owner, const char *property);

} // namespace dd::gui
