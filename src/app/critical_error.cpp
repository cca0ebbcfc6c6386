#include "app/critical_error.h"

#include <QDir>

#include <cstdlib>
#include <exception>

#include "app/user_prompts.h"
#include "designfile/design_file.h"
#include "dictionary/data_folder.h"
#include "model/design_root.h"

namespace dd::gui {

CriticalErrorHandler::CriticalErrorHandler(MessageBoxes &messages, std::function<const DesignRoot *()> design,
                                           std::function<QString()> designName, QString extension)
    : m_messages(messages), m_design(std::move(design)), m_designName(std::move(designName)),
      m_extension(std::move(extension))
{
}

QString CriticalErrorHandler::recoveryPath(const QString &designName) const
{
    return QDir(dataFolder()).filePath(designName + QStringLiteral(".recovered.") + m_extension);
}

void CriticalErrorHandler::report(const QString &message)
{
    // An error while reporting (or while saving the recovery file) must not loop.
    if (m_reporting)
        return;
    m_reporting = true;
    QString saved;
    try {
        if (const DesignRoot *root = m_design()) {
            const QString path = recoveryPath(m_designName());
            if (!designfile::saveDesignFile(*root, path))
                saved = path;
        }
    } catch (...) {
        saved.clear();
    }
    QString text = QStringLiteral("Critical Error. ") + message + QStringLiteral("\r\n") +
                   QStringLiteral("Please report this error to the Dialog Designer developers "
                                  "(dialogdesigner@users.noreply.example).");
    text += saved.isEmpty() ? QStringLiteral("\r\nThe design could not be saved.")
                            : QStringLiteral("\r\nThe design was saved to ") + saved + QLatin1Char('.');
    m_messages.error(QStringLiteral("Error"), text);
    // quit() would ask every window to close first: the design window never agrees and the
    // main window would ask to save again. Leaving the event loops ends the run at once.
    QCoreApplication::exit(EXIT_FAILURE);
}

DesignerApplication::DesignerApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool DesignerApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        if (m_handler)
            m_handler->report(QString::fromLocal8Bit(error.what()));
        else
            throw;
    } catch (...) {
        if (m_handler)
            m_handler->report(QStringLiteral("Unknown error."));
        else
            throw;
    }
    return false;
}

} // namespace dd::gui
