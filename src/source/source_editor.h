#pragma once
// The editor of program text that the source window and the script editor use: line numbers
// in an "Arial" gutter, no line wrapping, optionally read-only, highlighted by the shared
// highlighter once given it.
#include "source/qscintilla.h"

#include <QStringList>

namespace dd::gui {

class Highlighter;
class RuleLexer;

class SourceEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit SourceEditor(QWidget *parent = nullptr);

    // Styles the text with `highlighter`'s rules from now on, following their changes.
    void useHighlighter(const Highlighter &highlighter);

    // Empties the text and forgets its undo history, markers and modified state.
    void clearAll();
    void appendLines(const QStringList &lines);
    // The text as lines; a final line break adds no empty line.
    QStringList textLines() const;

    // Selection as positions in the text: the anchor and the caret.
    int anchorPosition() const;
    int caretPosition() const;
    void setSelectionPositions(int anchor, int caret);

private:
    void restyle(const Highlighter &highlighter);
    void fitGutter();

    RuleLexer *m_lexer = nullptr;
    QMetaObject::Connection m_rulesFollowed;
    int m_gutterDigits = 0;
};

} // namespace dd::gui
