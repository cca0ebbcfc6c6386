#pragma once
// Drawn over every view of the design window: the grab handles of the selection and the
// rubber band. It takes no mouse input.
#include <QList>
#include <QRect>
#include <QWidget>

#include "app/surface/surface_settings.h"

namespace dd::gui {

class SelectionOverlay : public QWidget {
    Q_OBJECT
public:
    enum class HandleKind { Single, Multiple, Locked };

    explicit SelectionOverlay(QWidget *window);

    void setHandles(const QList<QRect> &rects, HandleKind kind);
    void setRubberBand(const QRect &band);
    // The size and colours of the handles.
    void setSettings(const SurfaceSettings &settings);
    int handleSize() const { return m_settings.grabSize; }
    QList<QRect> frames() const { return m_rects; }

    // The eight grab handles of `size` pixels around `rect`: corners and edge middles,
    // clockwise from the top left.
    static QList<QRect> handleRects(const QRect &rect, int size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QRect> m_rects;
    HandleKind m_kind = HandleKind::Single;
    QRect m_band;
    SurfaceSettings m_settings;
};

} // namespace dd::gui
