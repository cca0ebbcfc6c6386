/*
 * Draws line numbers for a read-only, unwrapped monospace text view. The view reserves a left
 * viewport margin as wide as lineNumberAreaWidth and keeps the child margin widget over it on
 * resize. The margin's paint events call back into the view, which walks the visible blocks. A
 * change in block count resizes the margin, and scrolling shifts or repaints it.
 */
#include "source/line_numbered_view.h"

#include <QPainter>
#include <QTextBlock>

namespace dd::gui {

// The margin widget; the view paints it, so the numbers follow its scrolling exactly.
class LineNumberArea : public QWidget {
public:
    explicit LineNumberArea(LineNumberedView *view) : QWidget(view), m_view(view) {}
    QSize sizeHint() const override { return {m_view->lineNumberAreaWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { m_view->paintLineNumbers(event); }

private:
    LineNumberedView *m_view;
};

LineNumberedView::LineNumberedView(QWidget *parent) : QPlainTextEdit(parent), m_numbers(new LineNumberArea(this))
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    setFont(mono);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &LineNumberedView::updateMargin);
    connect(this, &QPlainTextEdit::updateRequest, this, &LineNumberedView::scrollMargin);
    updateMargin();
}

int LineNumberedView::lineNumberAreaWidth() const
{
    const int digits = QString::number(qMax(1, blockCount())).size();
    // The width is 8 pixels of padding plus one advance of the digit 9 per digit, with never fewer
    // than three digits; 1200 lines give four digits, so 8 plus four advances.
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(3, digits);
}

void LineNumberedView::updateMargin() { setViewportMargins(lineNumberAreaWidth(), 0, 0, 0); }

void LineNumberedView::scrollMargin(const QRect &rect, int dy)
{
    // A vertical scroll moves the numbers already painted by the same amount; any other update
    // repaints only the changed strip of the margin.
    if (dy)
        m_numbers->scroll(0, dy);
    else
        m_numbers->update(0, rect.y(), m_numbers->width(), rect.height());
    // An update that covers the whole viewport also recomputes the margin width.
    if (rect.contains(viewport()->rect()))
        updateMargin();
}

void LineNumberedView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    m_numbers->setGeometry(area.left(), area.top(), lineNumberAreaWidth(), area.height());
}

void LineNumberedView::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(m_numbers);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // top starts at the first visible block's position in viewport coordinates. Each block's
    // height is added as the loop walks down, and the walk stops once it passes the bottom of the
    // dirty rectangle.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(0, top, m_numbers->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

} // namespace dd::gui
