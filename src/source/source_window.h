#pragma once
// "Source Code": the program the Script command wrote, read-only and highlighted, with Find,
// Find next, Find previous and Replace. F12 brings the design back; closing only hides it.
#include <QStringList>
#include <QWidget>

class QAction;
class QStatusBar;

namespace dd::gui {

class CodeAssistance;
class SourceEditor;

class SourceWindow : public QWidget {
    Q_OBJECT
public:
    explicit SourceWindow(CodeAssistance &assistance, QWidget *parent = nullptr);

    // Empties the text and forgets its history.
    void clear();
    void appendLines(const QStringList &lines);
    QString text() const;
    SourceEditor *editor() const { return m_editor; }
    QStatusBar *statusBar() const { return m_statusBar; }
    QAction *action(const char *name) const;

Q_SIGNALS:
    void designRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addAction(const char *name, const QString &caption, const QKeySequence &shortcut, void (SourceWindow::*handler)());
    void find();
    void findNext();
    void findPrevious();
    void replace();

    CodeAssistance &m_assistance;
    SourceEditor *m_editor;
    QStatusBar *m_statusBar;
};

} // namespace dd::gui
