/*
 * Implements the progress reporter as a small window. openProgress builds a fresh window with a
 * label and two indicators, shows only the one the mode picks, and disables the other enabled
 * top-level windows. resetProgress and stepProgress update the label and the visible indicator,
 * then pump events. closeProgress deletes the window and re-enables what it disabled. With no
 * window open, reset and step only process events.
 */
#include "app/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "app/user_prompts.h"

namespace dd::gui {

namespace {

constexpr qint64 kRepaintIntervalMs = 50;

// Both indicators share one position under the label and differ only in height and text. The range
// 0..1 at value 0 shows an empty bar until resetProgress sets the real maximum.
QProgressBar *indicatorAt(QWidget *window, int height, bool showsText)
{
    auto *bar = new QProgressBar(window);
    bar->setGeometry(6, 26, 209, height);
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(showsText);
    bar->setFormat(QStringLiteral("%p%"));
    bar->setAlignment(Qt::AlignCenter);
    return bar;
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

ProgressWindow::~ProgressWindow()
{
    if (m_window)
        closeProgress();
}

void ProgressWindow::openProgress(int mode, const QString &message)
{
    if (mode != 0 && mode != 1) {
        m_messages.information(QString(), QStringLiteral("Parametro invalido: ") + QString::number(mode));
        return;
    }
    // A second open replaces the first window, re-enabling its windows before they are collected
    // again below.
    if (m_window)
        closeProgress();
    auto *window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Waiting..."));
    window->setFixedSize(225, 62);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setCursor(Qt::WaitCursor);
    m_label = new QLabel(message, window);
    m_label->move(9, 8);
    m_label->resize(210, 16);
    m_gauge = indicatorAt(window, 22, true);
    QPalette blue = m_gauge->palette(); // the gauge's bar is drawn in blue
    blue.setColor(QPalette::Highlight, Qt::blue);
    m_gauge->setPalette(blue);
    m_bar = indicatorAt(window, 16, false);
    m_gauge->setVisible(mode == 1);
    m_bar->setVisible(mode == 0);
    m_window = window;

    m_disabled.clear();
    // Only windows that were enabled are recorded, so closing never enables a window that was
    // already disabled.
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isEnabled()) {
            other->setEnabled(false);
            m_disabled.append(other);
        }
    }
    centreOnScreen(window);
    window->show();
    // Lets the new window paint before the caller's long work holds up the event loop.
    QCoreApplication::processEvents();
}

QProgressBar *ProgressWindow::indicator() const
{
    if (!m_window)
        return nullptr;
    // isVisibleTo reflects the mode chosen at open, even before the window itself is on screen.
    return m_gauge->isVisibleTo(m_window) ? m_gauge : m_bar;
}

void ProgressWindow::resetProgress(const QString &message, int maximum)
{
    if (QProgressBar *bar = indicator()) {
        m_window->setUpdatesEnabled(true);
        m_label->setText(message);
        // A maximum of zero or less becomes 1, so a reset with 0 leaves the bar at 0 of 1.
        bar->setRange(0, maximum > 0 ? maximum : 1);
        bar->setValue(0);
        m_window->repaint();
        m_sincePainted.start();
    }
    QCoreApplication::processEvents();
}

void ProgressWindow::stepProgress(const QString &message)
{
    if (QProgressBar *bar = indicator()) {
        // Painting every one of thousands of quick steps would cost more than the work: the
        // window takes each step at once but shows one at most every 50 ms.
        const bool due = !m_sincePainted.isValid() || m_sincePainted.hasExpired(kRepaintIntervalMs);
        m_window->setUpdatesEnabled(due);
        // Clamped: with a maximum of 3, a fourth step stays at 3.
        bar->setValue(qMin(bar->value() + 1, bar->maximum()));
        m_label->setText(message);
        if (due) {
            m_window->repaint();
            m_sincePainted.start();
        }
    }
    QCoreApplication::processEvents();
}

void ProgressWindow::closeProgress()
{
    if (m_window) {
        m_window->setUpdatesEnabled(true);
        m_window->hide();
        // Hiding does not close the window, so it is deleted here directly rather than through
        // WA_DeleteOnClose.
        delete m_window.data();
    }
    m_label = nullptr;
    m_gauge = m_bar = nullptr;
    // The QPointers skip windows destroyed while the progress showed.
    for (const QPointer<QWidget> &other : std::as_const(m_disabled))
        if (other)
            other->setEnabled(true);
    m_disabled.clear();
}

} // namespace dd::gui
