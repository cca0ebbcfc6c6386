#pragma once
// Open and Save of designs: the save question, the file dialogs, the backup of the replaced
// file and the main window's caption.
#include <QString>

class QWidget;

namespace dd::gui {

class DesignHost;
class FileDialogs;
class InspectorLink;
class MessageBoxes;
class Session;

class DesignFiles {
public:
    DesignFiles(Session &session, DesignHost &host, InspectorLink &inspector, FileDialogs &dialogs,
                MessageBoxes &messages, QWidget *captionWindow);

    // Saves the design if needed: true when the caller may go on (saved, nothing to save, or
    // the user said No), false when the user cancelled or the file could not be written.
    bool saveForm(bool ask);
    // Replaces the design by the chosen file. A file that cannot be read is reported and
    // leaves the current design as it was.
    void open();
    // Open without the question and the dialog: the design of `path` replaces the current one.
    // When the run could not take all of it, says what was left out and leaves the design
    // untitled.
    void openFile(const QString &path);

    // "Save current MSDialog ?" or "Save current HWindow ?".
    QString saveQuestion() const;
    // "Binary AFM-files (*.afm)|*.afm" or the HFM one.
    QString designFilter() const;

private:
    bool write(const QString &path);
    void showCaption(const QString &fileName);

    Session &m_session;
    DesignHost &m_host;
    InspectorLink &m_inspector;
    FileDialogs &m_dialogs;
    MessageBoxes &m_messages;
    QWidget *m_captionWindow;
};

// `path` with the extension of its file name replaced by `extension` (".afm", ".~afm"), or
// with it appended when the name has none.
QString withExtension(const QString &path, const QString &extension);

} // namespace dd::gui
