#pragma once
// "String List Editor" for list properties (ExecBefore, aItems, ...) and, for a function's
// source, "Script Editor". OK hands back the edited lines; Cancel leaves the property alone.
#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace dd::gui {

enum class StringListMode { List, Script };

// Makes the editor of script mode. The application passes the source editor with the
// shared highlighter and completion; without one a plain monospaced editor is used.
using ScriptEditorFactory = std::function<QPlainTextEdit *(QWidget *parent)>;

class StringListEditor : public QDialog {
    Q_OBJECT
public:
    StringListEditor(StringListMode mode, const QStringList &lines, QWidget *parent = nullptr,
                     const ScriptEditorFactory &scriptEditor = {});

    // The editor's text as lines; a final line break adds no empty line.
    QStringList lines() const;

    QPlainTextEdit *editor() const { return m_editor; }
    QLabel *lineCount() const { return m_lineCount; }

private:
    void countLines();
    QPlainTextEdit *m_editor;
    QLabel *m_lineCount;
};

// Whether a string list property is a function's source, edited as a script.
bool isScriptList(const QObject &owner, const char *property);

} // namespace dd::gui
