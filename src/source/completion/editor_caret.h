#pragma once
// The editor's current line and caret column as the completion rules read them.
#include <QString>

class QsciScintilla;

namespace dd::gui {

struct CaretLine {
    QString text; // without its line end
    int column;   // from 1: the caret stands before this character
};

CaretLine caretLine(const QsciScintilla *editor);

// The characters that end the word the hint pop-up finds before the caret.
inline constexpr char16_t kWordBreakChars[] = u".,;:\"'!?[](){}^-=+*/\\|<>~&%$#@";

// The run of characters before the caret that are neither blanks nor word-break characters.
QString previousToken(const QsciScintilla *editor);

} // namespace dd::gui
