#pragma once
// The main tool window: the command buttons on the left, the control palette on the right,
// and the commands they run on the current design.
#include <QPointer>
#include <QWidget>

#include <memory>

class QDialog;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace dd::gui {

class AboutBox;
class CodeAssistance;
class DesignFiles;
class DesignHost;
class DesignPopupMenu;
class DesignSurface;
class FileDialogs;
class InspectorLink;
class MessageBoxes;
class MessageBoxSink;
class PaletteButton;
class ProgressWindow;
class ScriptCommand;
class Session;
class SourceWindow;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Session &session, InspectorLink &inspector, FileDialogs &dialogs, MessageBoxes &messages);
    ~MainWindow() override;

    DesignHost &host() const { return *m_host; }
    DesignFiles &files() const { return *m_files; }
    ProgressWindow &progress() const { return *m_progress; }
    SourceWindow *sourceWindow() const { return m_source.get(); }
    CodeAssistance &assistance() const { return *m_assistance; }
    DesignPopupMenu *popupMenu() const { return m_popup; }
    QTabWidget *palette() const { return m_pages; }
    QToolButton *button(const char *name) const;
    // "Modified" while the design has unsaved changes.
    QString modifiedText() const;
    // The selection's left, top, width and height while it is moved or sized.
    QString boundsText() const;

    // The commands, as the buttons and the popup menu run them.
    void newDesignCommand();
    void scriptCommand();
    void cutCommand();
    void copyCommand();
    void deleteCommand();
    void syntaxCheckCommand();
    void aboutCommand();
    // Shows the Options dialog modally; nothing until one is set.
    void optionsCommand();
    // The Options dialog, made once the first design exists; the caller keeps it.
    void setOptionsDialog(QDialog *dialog);

Q_SIGNALS:
    // The user closed the main window after SaveForm agreed: the run ends.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildButtons(QWidget *panel);
    void buildPalette();
    void connectPopupMenu();
    void followSurface(DesignSurface *surface);
    void addFileShortcuts(QWidget *window);
    void showModified(bool modified);
    void showSelectionBounds();
    void selectionChanged();
    void paletteButtonClicked(PaletteButton *button);
    DesignSurface *surface() const;

    Session &m_session;
    InspectorLink &m_inspector;
    MessageBoxes &m_messages;
    std::unique_ptr<MessageBoxSink> m_designMessages;
    QTabWidget *m_pages = nullptr;
    QStatusBar *m_status = nullptr;
    QLabel *m_modifiedLabel = nullptr;
    QLabel *m_boundsLabel = nullptr;
    DesignPopupMenu *m_popup = nullptr;
    std::unique_ptr<CodeAssistance> m_assistance;
    std::unique_ptr<SourceWindow> m_source;
    std::unique_ptr<ProgressWindow> m_progress;
    std::unique_ptr<AboutBox> m_about;
    QPointer<QDialog> m_options;
    DesignHost *m_host = nullptr;
    std::unique_ptr<DesignFiles> m_files;
    std::unique_ptr<ScriptCommand> m_script;
    bool m_shownOnce = false;
};

} // namespace dd::gui
