/*
 * Builds a dialog that edits a string list, either as plain lines in a QPlainTextEdit or, in
 * script mode, in a SourceEditor made by the installed factory. Only one of the two editor
 * pointers is set, and lines(), countLines and the Clear button all work on that one. The label
 * above the editor is recounted on every text change, and it counts lines the way lines() returns
 * them, so the count matches what OK hands back.
 */
#include "inspector/string_list_editor.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cstring>

#include "model/variables.h"
#include "source/source_editor.h"

namespace dd::gui {

namespace {

QPlainTextEdit *plainEditor(QWidget *parent)
{
    auto *editor = new QPlainTextEdit(parent);
    editor->setObjectName(QStringLiteral("redStrings"));
    editor->setFont(QFont(QStringLiteral("Courier New")));
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return editor;
}

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // split always returns at least one element, so last() is valid. Dropping one trailing empty
    // string turns "a\nb\n" into [a, b], keeps one empty line for "a\n\n" as [a, ""], and turns
    // empty text into no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ScriptEditorFactory &installedScriptEditor()
{
    // A function-local static: one factory for the whole run, empty until one is installed.
    static ScriptEditorFactory factory;
    return factory;
}

} // namespace

void installScriptEditorFactory(ScriptEditorFactory factory) { installedScriptEditor() = std::move(factory); }

StringListEditor::StringListEditor(StringListMode mode, const QStringList &lines, QWidget *parent)
    : QDialog(parent), m_lineCount(new QLabel(QStringLiteral("0 lines"), this))
{
    const bool script = mode == StringListMode::Script;
    setWindowTitle(script ? QStringLiteral("Script Editor") : QStringLiteral("String List Editor"));
    resize(script ? QSize(710, 400) : QSize(422, 260));
    QWidget *editor = nullptr;
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *clear = buttons->addButton(QStringLiteral("&Clear"), QDialogButtonBox::ResetRole);
    if (script) {
        const ScriptEditorFactory &make = installedScriptEditor();
        // Without an installed factory the editor is a bare SourceEditor.
        m_scriptEditor = make ? make(this) : new SourceEditor(this);
        m_scriptEditor->setObjectName(QStringLiteral("Memo1"));
        // Script lines are joined with "\r\n", list lines with a plain "\n".
        m_scriptEditor->setText(lines.join(QStringLiteral("\r\n")));
        // Empties the undo history so that undo cannot take the editor back to before the loaded
        // text.
        m_scriptEditor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        connect(clear, &QPushButton::clicked, m_scriptEditor, &SourceEditor::clear);
        editor = m_scriptEditor;
    } else {
        m_listEditor = plainEditor(this);
        m_listEditor->setPlainText(lines.join(QLatin1Char('\n')));
        connect(clear, &QPushButton::clicked, m_listEditor, &QPlainTextEdit::clear);
        editor = m_listEditor;
    }
    buttons->addButton(QDialogButtonBox::Ok)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lineCount);
    layout->addWidget(editor, 1);
    layout->addWidget(buttons);

    // Both editors keep the count right (a script editor saying "0 lines" over a whole
    // function would be plainly wrong).
    if (script)
        connect(m_scriptEditor, &SourceEditor::textChanged, this, &StringListEditor::countLines);
    else
        connect(m_listEditor, &QPlainTextEdit::textChanged, this, &StringListEditor::countLines);
    // Counts once at the start so the label is right before any edit.
    countLines();
}

QStringList StringListEditor::lines() const
{
    // Script mode uses the editor's own line split; list mode uses splitLines.
    return m_scriptEditor ? m_scriptEditor->textLines() : splitLines(m_listEditor->toPlainText());
}

void StringListEditor::countLines()
{
    // A final empty line is no line, as in lines().
    int count = 0;
    if (m_scriptEditor) {
        count = int(m_scriptEditor->textLines().size());
    } else {
        const QTextDocument *document = m_listEditor->document();
        // A QTextDocument always has at least one block, so empty text gives 1 - 1 = 0 and
        // "a\nb\n" gives 3 - 1 = 2.
        count = document->blockCount() - (document->lastBlock().text().isEmpty() ? 1 : 0);
    }
    m_lineCount->setText(QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")));
}

bool isScriptList(const QObject &owner, const char *property)
{
    // Both conditions must hold: a TFunction's other lists, and a cScript property on any other
    // class, stay plain lists.
    return qobject_cast<const TFunction *>(&owner) && std::strcmp(property, "cScript") == 0;
}

} // namespace dd::gui
