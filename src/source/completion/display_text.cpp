/*
 * Splits a completion entry's display text into runs of text, each carrying the bold state and the
 * column count in force where it starts, and paints those runs into a list row.
 */
#include "source/completion/display_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace dd::gui {
namespace {

constexpr QStringView kBoldOn = u"\\style{+B}";
constexpr QStringView kBoldOff = u"\\style{-B}";
constexpr QStringView kNextColumn = u"\\column{}";

} // namespace

// For example, "\style{+B}Foo\style{-B}\column{}int" gives {"Foo", bold, column 0} and {"int",
// plain, column 1}.
QList<TextRun> parseDisplayText(const QString &displayText)
{
    QList<TextRun> runs;
    TextRun current;
    // Empty runs are dropped, so back-to-back codes make no run, while the bold state and the
    // column carry over to the next text.
    auto flush = [&] {
        if (!current.text.isEmpty())
            runs.append(current);
        current.text.clear();
    };
    const QStringView text(displayText);
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = text.mid(i);
        // Both style codes have the same length, so one step skips either; any other backslash
        // text is copied as it is.
        if (rest.startsWith(kBoldOn) || rest.startsWith(kBoldOff)) {
            flush();
            current.bold = rest.startsWith(kBoldOn);
            i += kBoldOn.size();
        } else if (rest.startsWith(kNextColumn)) {
            flush();
            ++current.column;
            i += kNextColumn.size();
        } else {
            current.text += text.at(i++);
        }
    }
    flush();
    return runs;
}

QString plainDisplayText(const QString &displayText)
{
    QString plain;
    for (const TextRun &run : parseDisplayText(displayText))
        plain += run.text;
    return plain;
}

void paintDisplayText(QPainter &painter, const QRect &row, const QString &displayText, const QFont &font,
                      const QList<int> &columnWidths)
{
    QFont bold = font;
    bold.setBold(true);
    int x = row.left();
    int column = 0;
    for (const TextRun &run : parseDisplayText(displayText)) {
        // Each column passed can only push x to the right: with widths 120 and 80, column 1 starts
        // 120 px into the row and column 2 starts at 200, unless earlier text already reaches past
        // that point.
        for (; column < run.column; ++column) {
            if (column < columnWidths.size()) {
                int start = row.left();
                for (int i = 0; i <= column; ++i)
                    start += columnWidths.at(i);
                x = qMax(x, start);
            }
        }
        painter.setFont(run.bold ? bold : font);
        const QRect area(x, row.top(), row.right() - x, row.height());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run.text);
        x += QFontMetrics(painter.font()).horizontalAdvance(run.text);
    }
}

} // namespace dd::gui
