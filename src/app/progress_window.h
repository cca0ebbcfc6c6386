#pragma once
// The "Waiting..." window of long tasks (program generation, dictionary import). While it
// shows, every other window of the application is disabled, so the design cannot change.
#include <QElapsedTimer>
#include <QList>
#include <QPointer>

#include "model/progress_reporter.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace dd::gui {

class MessageBoxes;

class ProgressWindow : public dd::ProgressReporter {
public:
    // `messages` reports a wrong mode.
    explicit ProgressWindow(MessageBoxes &messages) : m_messages(messages) {}
    ~ProgressWindow() override;

    // Mode 1: a gauge with the percentage; mode 0: a plain bar; others are refused.
    void openProgress(int mode, const QString &message) override;
    void resetProgress(const QString &message, int maximum) override;
    void stepProgress(const QString &message) override;
    void closeProgress() override;

    // Null while no progress is open.
    QWidget *window() const { return m_window; }
    QLabel *label() const { return m_label; }
    // The visible one of gauge and bar.
    QProgressBar *indicator() const;

private:
    MessageBoxes &m_messages;
    QPointer<QWidget> m_window;
    QLabel *m_label = nullptr;
    QProgressBar *m_gauge = nullptr;
    QProgressBar *m_bar = nullptr;
    QList<QPointer<QWidget>> m_disabled;
    QElapsedTimer m_sincePainted;
};

} // namespace dd::gui
