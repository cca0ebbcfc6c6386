#pragma once
// A selection being dragged, shown as one picture: while the mouse moves, the picture of the
// selected controls (with their grab handles) slides over a still picture of the rest of the
// window, so nothing in the design and no view moves until the drop writes the new places.
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace dd {
class Component;
}

namespace dd::gui {

class DesignWindow;

class DragLayer : public QWidget {
    Q_OBJECT
public:
    // Takes both pictures and covers the window; the selection's views are hidden meanwhile.
    DragLayer(DesignWindow *window, const QList<Component *> &selection);
    // Shows the hidden views again, wherever the design has put them by then.
    ~DragLayer() override;

    // How far the selection has been dragged, in window pixels.
    void setOffset(const QPoint &offset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_still;
    QPixmap m_moving;
    QRect m_movingBounds; // where the selection's picture has content, before any offset
    QPoint m_offset;
    QList<QPointer<QWidget>> m_hidden;
};

} // namespace dd::gui
