#pragma once
// The last resort for errors that reach the event loop: the design is written to a recovery
// file first, so no work is lost, then the error is shown and the program ends.
#include <QApplication>
#include <QString>

#include <functional>

namespace dd {
class DesignRoot;
}

namespace dd::gui {

class MessageBoxes;

class CriticalErrorHandler {
public:
    // `design` gives the current design (may give null) and the name it is known by.
    CriticalErrorHandler(MessageBoxes &messages, std::function<const DesignRoot *()> design,
                         std::function<QString()> designName, QString extension);

    // Writes the recovery file, shows the report and ends the run (exit status 1) without
    // asking anything more.
    void report(const QString &message);

    // The recovery file of a design named `designName` ("cadastro" gives
    // "<data folder>/cadastro.recovered.afm").
    QString recoveryPath(const QString &designName) const;

private:
    MessageBoxes &m_messages;
    std::function<const DesignRoot *()> m_design;
    std::function<QString()> m_designName;
    QString m_extension;
    bool m_reporting = false;
};

// Routes exceptions out of event handlers to the handler instead of letting them end the
// process unreported.
class DesignerApplication : public QApplication {
    Q_OBJECT
public:
    DesignerApplication(int &argc, char **argv);
    void setErrorHandler(CriticalErrorHandler *handler) { m_handler = handler; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    CriticalErrorHandler *m_handler = nullptr;
};

} // namespace dd::gui
