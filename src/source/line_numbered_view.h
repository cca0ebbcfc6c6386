#pragma once
// A read-only plain-text view with the line numbers in a margin on its left.
#include <QPlainTextEdit>

namespace dd::gui {

class LineNumberArea;

class LineNumberedView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LineNumberedView(QWidget *parent = nullptr);

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent *event);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateMargin();
    void scrollMargin(const QRect &rect, int dy);

    LineNumberArea *m_numbers;
};

} // namespace dd::gui
