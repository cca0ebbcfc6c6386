/*
 * Shows a parameter hint as comma-joined pieces in a frameless tool window. The window is shown
 * without activation and never takes focus, so typing stays in the editor. setHint splits the
 * hint, resizes the window to fit and repaints it.
 */
#include "source/completion/hint_popup.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>

#include "assist/param_hint.h"
#include "source/completion/popup_fonts.h"

namespace dd::gui {
namespace {

constexpr int kMargin = 3;

QFont emphasised(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

HintPopup::HintPopup(QWidget *parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(completionListFont());
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
}

void HintPopup::setHint(const QString &hint, int currentIndex)
{
    m_pieces = assist::paramHintPieces(hint);
    m_current = currentIndex;
    resize(contentSize());
    update();
}

QString HintPopup::emphasisedPiece() const
{
    // A negative index, or one past the last piece, gives an empty string.
    return m_current >= 0 && m_current < m_pieces.size() ? m_pieces.at(m_current) : QString();
}

QSize HintPopup::contentSize() const
{
    // The width is the two margins, plus one regular-font comma between each pair of pieces, plus
    // each piece in its font, the current piece in bold; three pieces add two commas. The height
    // uses the bold font so the emphasised piece fits.
    int width = 2 * kMargin + QFontMetrics(font()).horizontalAdvance(u',') * int(qMax<qsizetype>(0, m_pieces.size() - 1));
    for (int i = 0; i < m_pieces.size(); ++i)
        width += QFontMetrics(i == m_current ? emphasised(font()) : font()).horizontalAdvance(m_pieces.at(i));
    return {width, QFontMetrics(emphasised(font())).height() + 2 * kMargin};
}

void HintPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    int x = kMargin;
    auto draw = [&](const QString &text, const QFont &font) {
        painter.setFont(font);
        painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        x += painter.fontMetrics().horizontalAdvance(text);
    };
    for (int i = 0; i < m_pieces.size(); ++i) {
        // Commas are always drawn in the regular font, matching the width contentSize computed.
        if (i > 0)
            draw(QStringLiteral(","), font());
        draw(m_pieces.at(i), i == m_current ? emphasised(font()) : font());
    }
}

} // namespace dd::gui
