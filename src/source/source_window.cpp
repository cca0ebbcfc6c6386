/*
 * Builds a read-only source window with the editor in a column above a status bar of fixed-width
 * panels, plus window actions for search and replace. Each action forwards to CodeAssistance with
 * the editor and a replace flag; the next and previous commands also pass a direction. The
 * constructor hooks the editor to the assistance's highlighter, and it attaches assistance only
 * after clearing the editor.
 */
#include "source/source_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "source/code_assistance.h"
#include "source/source_editor.h"

namespace dd::gui {

namespace {

constexpr int kStatusPanels = 4;
constexpr int kStatusPanelWidth = 50;

} // namespace

SourceWindow::SourceWindow(CodeAssistance &assistance, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_assistance(assistance), m_editor(new SourceEditor(this)), m_statusBar(new QStatusBar(this))
{
    setObjectName(QStringLiteral("frmSource"));
    setWindowTitle(QStringLiteral("Source Code"));
    setFont(QFont(QStringLiteral("MS Sans Serif")));
    resize(700, 500);

    m_editor->setObjectName(QStringLiteral("SourceEditor"));
    m_editor->setReadOnly(true);
    m_editor->useHighlighter(assistance.highlighter());
    m_statusBar->setSizeGripEnabled(false);
    for (int i = 0; i < kStatusPanels; ++i) {
        auto *panel = new QLabel(m_statusBar);
        panel->setFixedWidth(kStatusPanelWidth);
        m_statusBar->addWidget(panel);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editor, 1);
    layout->addWidget(m_statusBar);

    // The shortcuts live on actions added to the window itself, so they work while the focus is in
    // the editor.
    addAction("actSearch", QStringLiteral("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), &SourceWindow::find);
    addAction("actSearchNext", QStringLiteral("Find &next"), QKeySequence(Qt::Key_F3), &SourceWindow::findNext);
    addAction("actSearchPrev", QStringLiteral("Find &previous"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
              &SourceWindow::findPrevious);
    addAction("actSearchReplace", QStringLiteral("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R), &SourceWindow::replace);

    m_editor->clearAll();
    assistance.attachAssistance(*m_editor);
}

void SourceWindow::addAction(const char *name, const QString &caption, const QKeySequence &shortcut,
                             void (SourceWindow::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    QWidget::addAction(action);
}

// Finds an action by the object name given in addAction; it returns null for an unknown name.
QAction *SourceWindow::action(const char *name) const { return findChild<QAction *>(QLatin1String(name)); }

void SourceWindow::clear() { m_editor->clearAll(); }

void SourceWindow::appendLines(const QStringList &lines) { m_editor->appendLines(lines); }

// Line ends come back as LF, not the editor's CR LF.
QString SourceWindow::text() const { return m_editor->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The editor passes F12 on, so the key arrives here wherever the focus is, with any modifier.
void SourceWindow::keyPressEvent(QKeyEvent *event)
{
    // F12 is consumed here and only emits designRequested; every other key goes to the base class.
    if (event->key() == Qt::Key_F12) {
        Q_EMIT designRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SourceWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the close keeps the window alive; it is only hidden, and its text is kept for when
    // it is shown again.
    event->ignore();
    hide();
}

void SourceWindow::find() { m_assistance.showSearchDialog(*m_editor, false); }
// findNext and findPrevious differ only in the last argument, false or true.
void SourceWindow::findNext() { m_assistance.executeSearch(*m_editor, false, false); }
void SourceWindow::findPrevious() { m_assistance.executeSearch(*m_editor, false, true); }
void SourceWindow::replace() { m_assistance.showSearchDialog(*m_editor, true); }

} // namespace dd::gui
