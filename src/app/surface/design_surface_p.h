#pragma once
// The state behind DesignSurface, shared by the files that implement its parts: the selection
// and inspector hand-over (design_surface.cpp), the mouse and the keys (surface_input.cpp) and
// the editing commands (surface_editing.cpp).
#include <QPointer>
#include <QUndoStack>

#include "app/session.h"
#include "app/surface/design_editor.h"
#include "app/surface/design_surface.h"
#include "app/surface/design_window.h"
#include "app/surface/move_size_hint.h"
#include "app/surface/selection_alignment.h"
#include "app/surface/surface_commands.h"

namespace dd {
class Control;
}

namespace dd::gui {

class AlignmentPalette;
class DragLayer;

class DesignSurface::Private : public DesignWindowInput, public CommandTarget {
public:
    Private(DesignSurface *q, std::unique_ptr<DesignRoot> root, Session &session, InspectorLink *inspector,
            QMenu *popup);
    ~Private() override;

    // Selection and inspector.
    QList<Component *> selected() const;
    QStringList selectedNames() const override;
    void setSelection(const QList<Component *> &components);
    void selectionChanged();
    void refreshInspectorSelection();
    void setModified(bool modified);
    const SurfaceSettings &settings() const { return session.surfaceSettings(); }

    // Undo steps around a change made in place.
    DesignSnapshot snapshot() const { return captureDesign(*root, selectedNames()); }
    void pushSnapshot(const QString &text, const DesignSnapshot &before);
    void pushGeometry(const QString &text, const QList<Placement> &placements, GeometryCommand::Kind kind);
    static QRect placementRect(const Component *component);
    static void applyRect(Component *component, const QRect &rect);

    // Placing from the palette.
    void placeAt(const QPoint &windowPos);
    bool nameNewComponent(Component *component, const QString &prefix);
    void finishPlacing();

    // DesignWindowInput
    void mousePressed(QMouseEvent *event) override;
    void mouseMoved(QMouseEvent *event) override;
    void mouseReleased(QMouseEvent *event) override;
    void mouseDoubleClicked(QMouseEvent *event) override;
    void keyPressed(QKeyEvent *event) override;
    void contextMenuRequested(const QPoint &windowPos, const QPoint &globalPos) override;
    void windowGeometryChanged(const QRect &geometry) override;
    void nudge(int dx, int dy, int dw, int dh, bool toGrid);
    // While the setting asks for it, the position and size of `component` beside the mouse.
    void showMoveSizeHint(const QMouseEvent *event, const QRect &placement);

    // Editing the selection (surface_editing.cpp).
    void copySelection();
    void deleteSelected(const QString &stepText);
    void alignSelection(AlignH horizontal, AlignV vertical);
    void sizeSelection(SizeChoice width, SizeChoice height);
    QList<Control *> selectedControls() const;
    Control *tabOrderContainer() const;
    void applyTabOrder(const QList<Control *> &ordered);

    // CommandTarget
    DesignRoot &designRoot() override { return *root; }
    void restoreSnapshot(const DesignSnapshot &snapshot) override;
    void selectNames(const QStringList &names) override;
    void designChanged() override;
    void beginChanges() override { window->beginChanges(); }
    void endChanges() override { window->endChanges(); }

    DesignSurface *q;
    std::unique_ptr<DesignRoot> root;
    Session &session;
    InspectorLink *inspector;
    QPointer<QMenu> popup;
    std::unique_ptr<DesignWindow> window;
    MoveSizeHint moveSizeHint{window.get()};
    QUndoStack undo;
    DesignEditor editor{*this, undo};
    QList<QPointer<Component>> selection;
    const ComponentClass *pending = nullptr;
    int lockCount = 0;
    bool modified = false;
    bool designMode = true;
    bool restoring = false;
    QPointer<AlignmentPalette> palette;

    // The mouse gesture under way.
    enum class Gesture { None, Move, Size, Band };
    Gesture gesture = Gesture::None;
    QPoint pressPos;
    int handle = -1;
    Control *bandContainer = nullptr;
    QList<Placement> dragStart; // the selection where the gesture started
    Component *grabbed = nullptr;
    QPointer<DragLayer> dragLayer; // the moving selection's picture, from the first move to the drop
    void dropSelection();

    // What the last copy put on the clipboard, and where each block came from.
    QString copiedText;
    QStringList copiedParents;
};

} // namespace dd::gui
