/*
 * Maps the shared highlighter's scanner styles onto editor style numbers, skipping the editor's
 * reserved block. It styles requested line ranges by scanning each line from the state the
 * previous line stored. Colours, paper and font attributes come from the scanner's style table,
 * and styles with no scanner counterpart fall back to the base lexer. Scanner runs count UTF-16
 * characters while the editor counts UTF-8 bytes, so each run's length is converted before
 * styling.
 */
#include "source/rule_lexer.h"

#include "source/qscintilla.h"

#include "source/highlighter.h"

namespace dd::gui {

namespace {

// The editor keeps styles 32 to 39 for its own parts (margins, braces) and has 128 in all.
constexpr int kFirstReserved = 32;
constexpr int kReservedCount = 8;
constexpr int kStyleCount = 128;

// A value with any bit set in its top byte yields the given system colour. Otherwise the low three
// bytes are red, green and blue, lowest first: 0x00FF8000 gives red 0, green 128, blue 255.
QColor windowsColour(std::uint32_t value, QColor systemColour)
{
    // Values with a high byte are system colours, which have no fixed value here.
    if (value >> 24)
        return systemColour;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Bytes of `text` in the editor's UTF-8.
int utf8Length(QStringView text)
{
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

} // namespace

RuleLexer::RuleLexer(const Highlighter &highlighter, QObject *parent)
    : QsciLexerCustom(parent), m_highlighter(highlighter)
{
}

int RuleLexer::editorStyle(int scannerStyle)
{
    // Scanner styles from 32 up shift by 8, past the reserved styles: scanner style 32 becomes 40,
    // and scanner style 120 would become 128, so it falls back to 0.
    const int style = scannerStyle < kFirstReserved ? scannerStyle : scannerStyle + kReservedCount;
    return style < kStyleCount ? style : 0; // rules with more colours than styles fall back to plain text
}

int RuleLexer::scannerStyle(int editorStyle) const
{
    // Reserved editor styles 32 to 39, and styles beyond the scanner's table, have no scanner
    // style.
    if (editorStyle >= kFirstReserved && editorStyle < kFirstReserved + kReservedCount)
        return -1;
    const int style = editorStyle < kFirstReserved ? editorStyle : editorStyle - kReservedCount;
    return style < m_highlighter.scanner().styles().size() ? style : -1;
}

// The editor sets up only the styles that have a description.
QString RuleLexer::description(int style) const
{
    return scannerStyle(style) >= 0 ? QStringLiteral("Style %1").arg(style) : QString();
}

QColor RuleLexer::defaultColor(int style) const
{
    const int s = scannerStyle(style);
    return s >= 0 ? windowsColour(m_highlighter.scanner().styles()[s].fore, Qt::black) : QsciLexer::defaultColor(style);
}

QColor RuleLexer::defaultPaper(int style) const
{
    const int s = scannerStyle(style);
    return s >= 0 ? windowsColour(m_highlighter.scanner().styles()[s].back, Qt::white) : QsciLexer::defaultPaper(style);
}

QFont RuleLexer::defaultFont(int style) const
{
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::Monospace);
    const int s = scannerStyle(style);
    if (s >= 0) {
        const assist::TextAttributes &attributes = m_highlighter.scanner().styles()[s];
        font.setBold(attributes.bold);
        font.setItalic(attributes.italic);
        font.setUnderline(attributes.underline);
        font.setStrikeOut(attributes.strikeOut);
    }
    return font;
}

void RuleLexer::styleText(int start, int end)
{
    QsciScintilla *text = editor();
    if (!text || end <= start)
        return;
    const int firstLine = int(text->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
    const int lastLine = int(text->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end - 1));
    // Each line's end state is stored as its line state, so a range starting mid-document resumes
    // from the line above it; the document's first line starts in the root state.
    int state = firstLine > 0 ? int(text->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, firstLine - 1))
                              : assist::HighlightScanner::kRootState;
    // Styling restarts at the start of the first line even when start lies mid-line, because the
    // scanner works a whole line at a time.
    startStyling(int(text->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine)));
    QList<assist::StyledRun> runs;
    for (int line = firstLine; line <= lastLine; ++line) {
        const QString whole = text->text(line);
        qsizetype length = whole.size();
        while (length > 0 && (whole[length - 1] == u'\n' || whole[length - 1] == u'\r'))
            --length;
        const QStringView content = QStringView(whole).left(length);
        runs.clear();
        state = m_highlighter.scanner().scanLine(content, state, runs);
        for (const assist::StyledRun &run : runs)
            setStyling(utf8Length(content.mid(run.start, run.length)), editorStyle(run.style));
        // The stripped CR and LF characters are ASCII, one byte each, and get style 0.
        setStyling(int(whole.size() - length), 0); // the line end
        text->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, state);
    }
}

} // namespace dd::gui
