/*
 * Configures the editor once in its constructor, then replaces its RuleLexer each time the
 * followed highlighter's rules change. Text is loaded through clearAll and appendLines, which lift
 * read-only around their edits. The line-number gutter is refitted whenever the line count needs a
 * different number of digits.
 */
#include "source/source_editor.h"

#include "source/highlighter.h"
#include "source/rule_lexer.h"

namespace dd::gui {

namespace {

constexpr int kLineNumberMargin = 0;
constexpr int kGutterLeftOffset = 5;
constexpr int kFewestGutterDigits = 3;

} // namespace

SourceEditor::SourceEditor(QWidget *parent) : QsciScintilla(parent)
{
    setUtf8(true);
    QFont text(QStringLiteral("Courier New"), 10);
    text.setStyleHint(QFont::Monospace);
    setFont(text);
    setWrapMode(WrapNone);
    setEolMode(EolWindows);
    setTabWidth(4);
    setMarginType(kLineNumberMargin, NumberMargin);
    setMarginsFont(QFont(QStringLiteral("Arial"), 8));
    setMarginLineNumbers(kLineNumberMargin, true);
    for (int margin = 1; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    connect(this, &QsciScintilla::linesChanged, this, &SourceEditor::fitGutter);
    fitGutter();
}

void SourceEditor::useHighlighter(const Highlighter &highlighter)
{
    // Dropping the previous connection leaves only one highlighter followed. The lambda holds the
    // highlighter by reference, so it must outlive this editor or the next call.
    disconnect(m_rulesFollowed);
    m_rulesFollowed = connect(&highlighter, &Highlighter::rulesChanged, this, [this, &highlighter] { restyle(highlighter); });
    restyle(highlighter);
}

void SourceEditor::restyle(const Highlighter &highlighter)
{
    // The old lexer is detached before it is deleted; the new one then reads its styles from the
    // current rules.
    setLexer(nullptr);
    delete m_lexer;
    m_lexer = new RuleLexer(highlighter, this);
    setLexer(m_lexer);
    setMarginsFont(QFont(QStringLiteral("Arial"), 8)); // the lexer brought its own margin font
    // Resetting the digit count makes fitGutter set the width again after the lexer changed the
    // margin font.
    m_gutterDigits = 0;
    fitGutter();
}

void SourceEditor::clearAll()
{
    const bool readOnly = isReadOnly();
    // Scintilla refuses edits while read-only, so read-only is lifted around clear and then
    // restored.
    setReadOnly(false);
    clear();
    setReadOnly(readOnly);
    markerDeleteAll();
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
}

void SourceEditor::appendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    const QString joined = lines.join(QStringLiteral("\r\n"));
    // A CR LF separates the new lines from existing text: ["a","b"] appended to "x" gives
    // "x\r\na\r\nb".
    append(length() > 0 ? QStringLiteral("\r\n") + joined : joined);
    setReadOnly(readOnly);
}

QStringList SourceEditor::textLines() const
{
    QString all = text();
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (all.isEmpty())
        return {};
    QStringList split = all.split(u'\n');
    // Text ending in a line break splits with a trailing empty string, which is dropped:
    // "a\r\nb\r\n" gives ["a","b"].
    if (split.last().isEmpty())
        split.removeLast();
    return split;
}

int SourceEditor::anchorPosition() const { return int(SendScintilla(SCI_GETANCHOR)); }
int SourceEditor::caretPosition() const { return int(SendScintilla(SCI_GETCURRENTPOS)); }

void SourceEditor::setSelectionPositions(int anchor, int caret)
{
    SendScintilla(SCI_SETSEL, anchor, caret);
}

// Wide enough for the numbers of every line, with the offset before them.
void SourceEditor::fitGutter()
{
    const int digits = qMax(kFewestGutterDigits, int(QString::number(qMax(1, QsciScintilla::lines())).size()));
    if (digits == m_gutterDigits)
        return;
    m_gutterDigits = digits;
    // The width fits one digit more than needed, then gets kGutterLeftOffset more pixels: 150
    // lines give 3 digits, so the width of "9999" plus 5.
    setMarginWidth(kLineNumberMargin, QString(digits + 1, u'9'));
    setMarginWidth(kLineNumberMargin, marginWidth(kLineNumberMargin) + kGutterLeftOffset);
}

} // namespace dd::gui
