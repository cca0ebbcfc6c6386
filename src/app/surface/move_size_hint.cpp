/*
 * Shows a tooltip-styled label beside the mouse while a control is moved or sized. The label is
 * made on first follow as a child of the window, then on each call gets new text, a fitting size
 * and a place; hide keeps it for later use.
 */
#include "app/surface/move_size_hint.h"

#include <QLabel>

namespace dd::gui {

namespace {

// Far enough from the hot spot that the hint never lies under the mouse.
constexpr QPoint kOffset(12, 18);

} // namespace

MoveSizeHint::MoveSizeHint(QWidget *window) : m_window(window) {}

QString MoveSizeHint::text(const QRect &geometry)
{
    return QStringLiteral("Left: %1, Top: %2\nWidth: %3, Height: %4")
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height());
}

void MoveSizeHint::follow(const QPoint &globalPos, const QRect &geometry)
{
    if (!m_label) {
        // A tooltip window is top-level, so move takes global coordinates.
        m_label = new QLabel(m_window, Qt::ToolTip);
        m_label->setObjectName(QStringLiteral("moveSizeHint"));
        m_label->setForegroundRole(QPalette::ToolTipText);
        m_label->setBackgroundRole(QPalette::ToolTipBase);
        m_label->setAutoFillBackground(true);
        m_label->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_label->setMargin(2);
    }
    m_label->setText(text(geometry));
    // Refits the box to the new text before moving it.
    m_label->adjustSize();
    m_label->move(globalPos + kOffset);
    m_label->show();
    m_label->raise();
}

void MoveSizeHint::hide()
{
    if (m_label)
        m_label->hide();
}

} // namespace dd::gui
