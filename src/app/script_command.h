#pragma once
// The Script command: asks for the file, generates the program of the design in the run's
// language, saves it as Windows-1252 with CR LF and shows it in the source window.
#include <QString>

namespace dd {
class DesignRoot;
class ProgressReporter;
}

namespace dd::gui {

class FileDialogs;
class MessageBoxes;
class Session;
class SourceWindow;

class ScriptCommand {
public:
    ScriptCommand(const Session &session, FileDialogs &dialogs, MessageBoxes &messages, ProgressReporter &progress,
                  SourceWindow &source);

    // False when nothing was written (cancelled, or the file could not be written).
    bool run(DesignRoot &root);

    QString filter() const;

private:
    const Session &m_session;
    FileDialogs &m_dialogs;
    MessageBoxes &m_messages;
    ProgressReporter &m_progress;
    SourceWindow &m_source;
};

} // namespace dd::gui
