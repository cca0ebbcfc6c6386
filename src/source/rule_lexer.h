#pragma once
// Styles an editor's text on demand with the shared highlighter's rules: only the lines the
// editor is about to show are scanned, each starting in the range the line before ended in.
// The component keeps the colours a lexer gave once, so new rules take a new lexer.
#include "source/qscintilla.h"

namespace dd::gui {

class Highlighter;

class RuleLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    RuleLexer(const Highlighter &highlighter, QObject *parent = nullptr);

    const char *language() const override { return "Rules"; }
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
    bool defaultEolFill(int) const override { return true; }
    void styleText(int start, int end) override;

private:
    // The editor's style of a scanner style, and back (-1 for none).
    static int editorStyle(int scannerStyle);
    int scannerStyle(int editorStyle) const;

    const Highlighter &m_highlighter;
};

} // namespace dd::gui
