#pragma once
// A small panel filled with a colour, without bevel and with a single border: how the Options
// dialog shows a colour setting next to its "..." button.
#include <QColor>
#include <QFrame>

namespace dd::gui {

class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::white;
};

} // namespace dd::gui
