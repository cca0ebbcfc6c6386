#pragma once
// The "Dictionary" tab of the Options dialog: choose the ERP's SX3??0.DBF and import it into
// the dictionary file, with the progress window, keeping the earlier dictionary when it fails.
#include <QWidget>

class QLabel;

namespace dd {
class ProgressReporter;
}

namespace dd::gui {

class FileDialogs;
class MessageBoxes;

class DictionaryPage : public QWidget {
    Q_OBJECT
public:
    DictionaryPage(FileDialogs &files, MessageBoxes &messages, ProgressReporter &progress, QWidget *parent = nullptr);

    // Forgets the chosen file: the label reads "File: " again.
    void clearChoice();

    void selectTable(); // "Select..."
    void startImport(); // "Start"

private:
    FileDialogs &m_files;
    MessageBoxes &m_messages;
    ProgressReporter &m_progress;
    QLabel *m_file;
    QString m_chosen;
};

} // namespace dd::gui
