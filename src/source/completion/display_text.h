#pragma once
// Completion entries' display texts: "\style{+B}" starts bold, "\style{-B}" ends it and
// "\column{}" moves to the next column. Painted into a row of a pop-up.
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace dd::gui {

struct TextRun {
    QString text;
    bool bold = false;
    int column = 0; // how many "\column{}" came before it
};

QList<TextRun> parseDisplayText(const QString &displayText);

// The text without its codes, as a user reads it.
QString plainDisplayText(const QString &displayText);

// Paints the runs from the left of `row`; column N (from 1) starts at the sum of the first N
// widths of `columnWidths`, or right after the text before it when that is further right or
// when there are fewer widths.
void paintDisplayText(QPainter &painter, const QRect &row, const QString &displayText, const QFont &font,
                      const QList<int> &columnWidths);

} // namespace dd::gui
