#pragma once
// The small window that follows the mouse while the user moves or sizes a control, telling the
// control's position and size as they will be on release.
#include <QPointer>
#include <QRect>

class QLabel;
class QWidget;

namespace dd::gui {

class MoveSizeHint {
public:
    // The hint belongs to `window` and goes with it.
    explicit MoveSizeHint(QWidget *window);

    // Shows `geometry` (left and top in its container) just below and right of `globalPos`.
    void follow(const QPoint &globalPos, const QRect &geometry);
    void hide();

    // "Left: 16, Top: 24" over "Width: 80, Height: 24".
    static QString text(const QRect &geometry);

private:
    QWidget *m_window;
    QPointer<QLabel> m_label; // made on first use
};

} // namespace dd::gui
