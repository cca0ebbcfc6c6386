/*
 * Reads the caret's line and its 1-based column for the completion rules, and finds the token
 * before the caret.
 */
#include "source/completion/editor_caret.h"

#include "source/qscintilla.h"

namespace dd::gui {

CaretLine caretLine(const QsciScintilla *editor)
{
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    QString text = editor->text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return {text, index + 1};
}

QString previousToken(const QsciScintilla *editor)
{
    const CaretLine caret = caretLine(editor);
    const QStringView breaks(kWordBreakChars);
    qsizetype start = qMin<qsizetype>(caret.column - 1, caret.text.size());
    const qsizetype end = start;
    // For "x := foo(bar" with the caret at the end, the walk stops at '(' and gives "bar".
    while (start > 0 && caret.text.at(start - 1) > u' ' && !breaks.contains(caret.text.at(start - 1)))
        --start;
    return caret.text.mid(start, end - start);
}

} // namespace dd::gui
