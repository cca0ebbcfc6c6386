#pragma once
// The design surface of one design: the design window that shows the root with a view per
// control, the selection, placing from the palette, moving and sizing, the clipboard, the
// editing dialogs and the undo history. The main window drives it through this class and
// follows it through its signals; the surface never reaches into the main window.
#include <QList>
#include <QObject>

#include <memory>

#include "app/surface/surface_settings.h"

class QMenu;
class QUndoStack;
class QWidget;

namespace dd {
class Component;
struct ComponentClass;
class DesignRoot;
}

namespace dd::gui {

class DesignEditing;
class InspectorLink;
class Session;
class DesignWindow;

class DesignSurface : public QObject {
    Q_OBJECT
public:
    // Takes ownership of `root`. `popup` is the main window's context menu for the surface. The
    // grid and colours are the session's.
    DesignSurface(std::unique_ptr<DesignRoot> root, Session &session, InspectorLink *inspector,
                  QMenu *popup, QObject *parent = nullptr);
    ~DesignSurface() override;

    DesignRoot *root() const;
    DesignWindow *window() const;

    // Design mode on: grid, handles and icons, controls take no input, the modified flag is
    // cleared. Off: the window behaves like the running dialog.
    void setDesignMode(bool on);
    bool designMode() const;

    // Set by every change of the design (including undo and redo); cleared by design mode on,
    // save, open and new.
    bool isModified() const;
    void setModified(bool modified);

    // The session's settings; setting them changes the session's and shows them at once.
    SurfaceSettings settings() const;
    void setSettings(const SurfaceSettings &settings);

    // Selection, in selection order; a non-visual component is selected through its icon.
    QList<Component *> selection() const;
    // The selected controls' left, top, width and height together; while they are dragged,
    // where they would land.
    QRect selectionBounds() const;
    void select(Component *component);          // replaces it; the root or null clears it
    void addToSelection(Component *component);
    void clearSelection();
    void selectAll();                            // every control of the design
    // After a save: a control is added to the selection, another component selected through
    // its icon, the root ignored.
    void reselect(Component *component);

    // Placing mode: the class the next left press on the window creates (null: the arrow).
    void setPendingClass(const ComponentClass *cls);

    // The commands the main window offers, each on the current selection.
    void cut();                                  // copies the selection, pages too, then deletes it
    void copy();                                 // nothing when the first selected is a TTaDialogs
    void paste();
    void deleteSelection();
    void alignSelectionToGrid();
    void bringSelectionToFront();
    void sendSelectionToBack();
    void showAlignmentDialog();
    void showSizeDialog();
    void showTabOrderDialog();
    void showAlignmentPalette();
    // A page on the selected folder (or the folder of the selected page); nothing otherwise.
    void newPage();

    // Moves icons of non-visual components that lie on controls to free places (after a design
    // was read).
    void moveIconsOffControls();

    QUndoStack *undoStack() const;
    // Where every edit of a property of this design goes: one undo step each.
    DesignEditing &editor() const;

Q_SIGNALS:
    // After every change of the selection.
    void selectionChanged();
    // A component was placed or its creation failed: the palette goes back to its arrows.
    void placingFinished();
    void modifiedChanged(bool modified);
    // The selection was moved or sized, from whatever source, or another one was selected.
    void selectionGeometryChanged();
    // Keys of the design window the main window answers: F11, F12.
    void inspectorRequested();
    void sourceRequested();

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace dd::gui
