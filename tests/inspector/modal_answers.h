#pragma once
// Answers the modal dialogs a call opens, from inside their event loop.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace inspector_test {

// Answers the next modal dialog, which must be a `Dialog`, with `answer`; one still shown
// afterwards is cancelled. Keep the object alive while the call runs.
class ModalAnswer {
public:
    template <typename Dialog>
    static std::unique_ptr<ModalAnswer> next(std::function<void(Dialog *)> answer)
    {
        auto modal = std::make_unique<ModalAnswer>();
        ModalAnswer *self = modal.get();
        QObject::connect(&modal->m_timer, &QTimer::timeout, [self, answer] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown)
                return; // not open yet: ask again on the next round
            self->m_timer.stop();
            self->m_shown = true;
            auto *dialog = qobject_cast<Dialog *>(shown);
            if (!dialog) {
                shown->close();
                QFAIL("another dialog than the expected one is shown");
            }
            answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        modal->m_timer.start(0);
        return modal;
    }

    // Closes any modal dialog that comes, for calls that must not show one.
    static std::unique_ptr<ModalAnswer> none() { return next<QDialog>([](QDialog *dialog) { dialog->reject(); }); }

    bool shown() const { return m_shown; }

private:
    QTimer m_timer;
    bool m_shown = false;
};

} // namespace inspector_test
