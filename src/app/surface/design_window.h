#pragma once
// The design window: the root shown as a window (caption, size, colour, font) with one view per
// control, placed and stacked as the model says, an icon per non-visual component, the grid and
// the grab handles. It hands every input of design mode to the surface and refuses to close.
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "app/surface/design_surface.h"
#include "app/surface/selection_overlay.h"

namespace dd {
class Component;
class Control;
class DesignRoot;
}

namespace dd::gui {

class ComponentIcon;
class ComponentView;

// What the window hands over in design mode; positions are in window coordinates.
class DesignWindowInput {
public:
    virtual ~DesignWindowInput() = default;
    virtual void mousePressed(QMouseEvent *event) = 0;
    virtual void mouseMoved(QMouseEvent *event) = 0;
    virtual void mouseReleased(QMouseEvent *event) = 0;
    virtual void mouseDoubleClicked(QMouseEvent *event) = 0;
    virtual void keyPressed(QKeyEvent *event) = 0;
    virtual void contextMenuRequested(const QPoint &windowPos, const QPoint &globalPos) = 0;
    // The user moved or sized the window itself.
    virtual void windowGeometryChanged(const QRect &geometry) = 0;
};

class DesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesignWindow(DesignRoot *root, QWidget *parent = nullptr);
    ~DesignWindow() override;

    DesignRoot *root() const { return m_root; }
    void setInput(DesignWindowInput *input) { m_input = input; }

    void setDesignMode(bool on);
    bool designMode() const { return m_designMode; }
    void setSettings(const SurfaceSettings &settings);

    ComponentView *viewOf(const Component *control) const;
    ComponentIcon *iconOf(const Component *component) const;
    // Where the views of the controls placed on `container` lie (the window for the root).
    QWidget *clientArea(const Control *container) const;

    // The top-most icon or the deepest control under the point; null over the bare window.
    Component *componentAt(const QPoint &windowPos) const;
    // The control's view, or the picture of a non-visual component's icon, in window coordinates.
    QRect rectInWindow(const Component *component) const;
    QPoint mapToClient(const QPoint &windowPos, const Control *container) const;
    // "name: Class" over a component; empty over the bare window.
    QString hintAt(const QPoint &windowPos) const;

    void showHandles(const QList<Component *> &selection, bool locked);
    // Many changes of the design in a row (an undo step, a dropped selection): the views follow
    // each change, but restacking and the grab handles wait until the outermost batch ends.
    void beginChanges() { ++m_changeDepth; }
    void endChanges();
    void setRubberBand(const QRect &band) { m_overlay->setRubberBand(band); }
    // The handle of the single selected control under the point (0 to 7, clockwise from the
    // top left), or -1.
    int handleAt(const QPoint &windowPos) const;
    // Where the grab handles are drawn: one frame per handled component, in window coordinates.
    QList<QRect> handledFrames() const { return m_overlay->frames(); }

Q_SIGNALS:
    // The window became the active window.
    void activated();
    // A command of the window system was handled: the user moved, sized, minimised or
    // restored the window, or tried to close it.
    void systemCommandHandled();
    // The grab handles were laid out again: the selection changed or moved or was sized.
    void handlesChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addComponent(Component *component);
    void removeComponent(Component *component);
    void componentChanged(Component *component, const char *property);
    void placeView(ComponentView *view);
    // Reparents the view to its container's area; false when it was there already.
    bool moveIntoArea(ComponentView *view);
    void stackOnTop(ComponentView *view);
    void restack(const Control *container);
    void followRoot(const char *property);
    void placeFrameAt(QPoint topLeft);
    // A frame position as the design stores it (never left of or above the screen's origin)
    // with the client's size.
    QRect storedGeometry(QPoint frameTopLeft) const;
    void refreshHandles();
    void layoutIconCaptions();
    static bool movesHandles(const char *property);
    void scheduleHandleRefresh();
    Component *deepestAt(QWidget *area, const QPoint &windowPos) const;
    // The user moved or sized the window (not the design moving it, nor the window system
    // still reporting where the window was before the design placed it).
    bool userGeometryChange();

    DesignRoot *m_root;
    DesignWindowInput *m_input = nullptr;
    SurfaceSettings m_settings;
    bool m_designMode = true;
    bool m_followingRoot = false;
    // Where the design last put the window (frame position, client size), until the window
    // system reports it there or gives up.
    QRect m_requested;
    QElapsedTimer m_requestedSince;
    QHash<const Component *, QPointer<ComponentView>> m_views;
    QHash<const Component *, QPointer<ComponentIcon>> m_icons;
    SelectionOverlay *m_overlay;
    QList<QPointer<Component>> m_handled; // selection whose handles are shown
    bool m_locked = false;
    bool m_handleRefreshPending = false;
    int m_changeDepth = 0;
    bool m_handlesStale = false;
    QList<QPointer<const Control>> m_restackPending; // containers to restack when the batch ends
};

} // namespace dd::gui
