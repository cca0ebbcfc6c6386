#pragma once
// The questions the shell puts to the user: file dialogs and message boxes. The real ones are
// Qt dialogs; tests answer through their own implementation.
#include <QString>

class QWidget;

namespace dd::gui {

struct FileRequest {
    QString title;
    QString filter;          // "Binary AFM-files (*.afm)|*.afm": description and patterns by "|"
    QString defaultSuffix;   // added to a name typed without extension; empty: none
    QString initialName;     // empty: whatever the dialog last held
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or empty when the user cancelled. Saving asks before overwriting.
    virtual QString saveFileName(const FileRequest &request) = 0;
    virtual QString openFileName(const FileRequest &request) = 0;
};

enum class Answer { Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Yes, No and Cancel with a question icon.
    virtual Answer question(const QString &title, const QString &text) = 0;
    // A plain box with OK.
    virtual void information(const QString &title, const QString &text) = 0;
    // OK with the error icon.
    virtual void error(const QString &title, const QString &text) = 0;
};

// The application's title, " Designer...". Kept off the window captions (a display name
// would be appended to all of them); message boxes without a title of their own carry it.
QString applicationTitle();

// The Qt dialogs, parented to `parent`.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget *parent) : m_parent(parent) {}
    QString saveFileName(const FileRequest &request) override;
    QString openFileName(const FileRequest &request) override;

private:
    QWidget *m_parent;
    QString m_lastSaveFolder; // the Script command's dialog shows what it last held
    QString m_lastSaveName;
};

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget *parent) : m_parent(parent) {}
    Answer question(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    void error(const QString &title, const QString &text) override;

private:
    QWidget *m_parent;
};

// "ADVPL files (*.prw;*.prg)|*.prw;*.prg" as a Qt name filter "ADVPL files (*.prw *.prg)".
QString qtNameFilter(const QString &filter);

} // namespace dd::gui
