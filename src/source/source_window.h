#pragma once
// The window that shows the program the Script command wrote: read-only, with line numbers,
// captioned with the file's name. F12 there brings the design back.
#include <QStringList>
#include <QWidget>

namespace dd::gui {

class LineNumberedView;

class SourceWindow : public QWidget {
    Q_OBJECT
public:
    explicit SourceWindow(QWidget *parent = nullptr);

    // Empties the text and forgets its history.
    void clear();
    void appendLines(const QStringList &lines);
    QString text() const;
    LineNumberedView *view() const { return m_view; }

Q_SIGNALS:
    void designRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    LineNumberedView *m_view;
};

} // namespace dd::gui
