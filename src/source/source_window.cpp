#include "source/source_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "source/line_numbered_view.h"

namespace dd::gui {

SourceWindow::SourceWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_view(new LineNumberedView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(560, 420);
}

void SourceWindow::clear()
{
    m_view->clear();
    m_view->document()->clearUndoRedoStacks();
}

void SourceWindow::appendLines(const QStringList &lines)
{
    m_view->appendPlainText(lines.join(QLatin1Char('\n')));
    m_view->document()->clearUndoRedoStacks();
}

QString SourceWindow::text() const { return m_view->toPlainText(); }

// The read-only view passes F12 on, so the key arrives here wherever the focus is.
void SourceWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12) {
        Q_EMIT designRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace dd::gui
