#pragma once
// pmnMain, the design surface's context menu, and the rules that show its first entries for
// the selected kind of component.
#include <QMenu>

namespace dd {
class Component;
}

namespace dd::gui {

class DesignPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit DesignPopupMenu(QWidget *parent = nullptr);

    // The entry of that object name ("NewPage2", "mniCut", ...).
    QAction *entry(const char *name) const;

    // First four entries for the first selected component; nothing selected keeps them.
    void followSelection(const Component *first);
    // Align to grid, Delete, Copy and Cut are enabled only with a selection.
    void setSelectionActionsEnabled(bool enabled);
};

} // namespace dd::gui
