/*
 * Builds the design surface's context menu and adjusts its entries to the selection. The
 * constructor adds four hidden entries (new page, delete page, syntax check and a separator) ahead
 * of the editing entries, which are always visible. followSelection shows that first group only
 * for folder parts or TTFunctions components, and setSelectionActionsEnabled greys the entries
 * that need a selection. Every lookup goes through entry, which returns null for a name the
 * constructor did not add. Both methods below use its result unchecked, so their names must match
 * the constructor's.
 */
#include "app/design_popup_menu.h"

#include "model/class_facts.h"
#include "model/variables.h"

namespace dd::gui {

namespace {

QAction *addEntry(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    // A caption of "-" makes a separator instead of a captioned action; the object name is still
    // set, so separators such as "N1" can be hidden and shown by name.
    QAction *action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        // Shown in the menu; the design window answers the keys itself.
        action->setShortcut(shortcut);
        // With WidgetShortcut the key is live only while the menu itself has focus, so the action
        // does not also fire from the window the menu belongs to.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    return action;
}

} // namespace

DesignPopupMenu::DesignPopupMenu(QWidget *parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("pmnMain"));
    // Hidden until followSelection finds a selected component that needs them.
    addEntry(this, "NewPage2", QStringLiteral("New Page"))->setVisible(false);
    addEntry(this, "DeletePage1", QStringLiteral("Delete Page"))->setVisible(false);
    addEntry(this, "SintaxeVerify1", QStringLiteral("Sintaxe Verify..."))->setVisible(false);
    addEntry(this, "N1", QStringLiteral("-"))->setVisible(false);
    addEntry(this, "mniAlignToGrid", QStringLiteral("Align to &Grid"));
    addEntry(this, "mniBringToFront", QStringLiteral("Bring to &Front"));
    addEntry(this, "mniSendToBack", QStringLiteral("Send to &Back"));
    addEntry(this, "mniSep1", QStringLiteral("-"));
    addEntry(this, "mniCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    addEntry(this, "mniCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addEntry(this, "mniPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    addEntry(this, "mniDelete", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    addEntry(this, "mniSelectAll", QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
}

QAction *DesignPopupMenu::entry(const char *name) const
{
    const QString wanted = QLatin1String(name);
    for (QAction *action : actions())
        if (action->objectName() == wanted)
            return action;
    return nullptr;
}

void DesignPopupMenu::followSelection(const Component *first)
{
    // With nothing selected the first four entries keep whatever visibility the last selection
    // gave them.
    if (!first)
        return;
    // Example: a Page part shows New Page and an enabled Delete Page. Any other part except None
    // shows both entries with Delete Page greyed.
    const ClassFacts::FolderPart part = classFacts(first).folderPart;
    const bool page = part == ClassFacts::FolderPart::Page;
    const bool folder = part != ClassFacts::FolderPart::None;
    const bool functions = qobject_cast<const TTFunctions *>(first);
    entry("NewPage2")->setVisible(folder);
    entry("DeletePage1")->setVisible(folder);
    entry("DeletePage1")->setEnabled(page);
    entry("SintaxeVerify1")->setVisible(functions);
    // The separator appears whenever at least one entry above it is visible.
    entry("N1")->setVisible(folder || functions);
}

void DesignPopupMenu::setSelectionActionsEnabled(bool enabled)
{
    for (const char *name : {"mniAlignToGrid", "mniDelete", "mniCopy", "mniCut"})
        entry(name)->setEnabled(enabled);
}

} // namespace dd::gui
