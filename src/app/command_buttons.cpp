/*
 * Describes the main window's command buttons and builds them. commandButtons gives a fixed table
 * of twenty entries in two rows of ten, each on a 28-pixel grid, and takes the new-design and save
 * hints from the session's language facts. createCommandButton turns one entry into a flat tool
 * button placed by absolute geometry on the panel. Its tooltip comes from hintWithShortcut.
 */
#include "app/command_buttons.h"

#include <QIcon>

#include "app/pictures/picture_library.h"
#include "app/session.h"

namespace dd::gui {

QList<CommandButtonEntry> commandButtons(const Session &session)
{
    const LanguageFacts &language = session.facts();
    // Left is the column times 28 and top is the row times 28, so each 28 x 28 button touches its
    // neighbours. Entries marked false start disabled, and a null shortcut adds nothing to the
    // tooltip.
    return {
        {"sbtOpen", 0, 0, QStringLiteral("Load from file"), true, "CMD_OPEN", "Ctrl+O"},
        {"sbtCut", 28, 0, QStringLiteral("Cut"), false, "CMD_CUT", "Ctrl+X"},
        {"sbtCopy", 56, 0, QStringLiteral("Copy"), false, "CMD_COPY", "Ctrl+C"},
        {"sbtSelectAll", 84, 0, QStringLiteral("Select All"), true, "CMD_SELECTALL", "Ctrl+A"},
        {"sbtAlignToGrid", 112, 0, QStringLiteral("Align to grid"), false, "CMD_ALIGNTOGRID", nullptr},
        {"sbtAlign", 140, 0, QStringLiteral("Align"), false, "CMD_ALIGN", nullptr},
        {"sbtTabOrder", 168, 0, QStringLiteral("Tab order"), true, "CMD_TABORDER", nullptr},
        {"SpeedButton3", 196, 0, QStringLiteral("Script"), true, "CMD_SCRIPT", nullptr},
        {"SpeedButton2", 224, 0, QStringLiteral("Preview"), true, "CMD_PREVIEW", nullptr},
        {"sbtUndo", 252, 0, QStringLiteral("Undo"), false, "CMD_UNDO", "Ctrl+Z"},
        {"btnNewForm", 0, 28, language.newDesignHint, true, "CMD_NEWDIALOG", "Ctrl+N"},
        {"sbtSave", 28, 28, language.saveDesignHint, true, "CMD_SAVE", "Ctrl+S"},
        {"sbtPaste", 56, 28, QStringLiteral("Paste"), true, "CMD_PASTE", "Ctrl+V"},
        // The hint has always named its key.
        {"sbtDelete", 84, 28, QStringLiteral("Delete (Del)"), false, "CMD_DELETE", nullptr},
        {"sbtAlignPalette", 112, 28, QStringLiteral("Show alignment palette"), true, "CMD_ALIGNPALETTE", nullptr},
        {"sbtSize", 140, 28, QStringLiteral("Size"), false, "CMD_SIZE", nullptr},
        {"sbtSetup", 168, 28, QStringLiteral("Properties"), true, "CMD_OPTIONS", nullptr},
        {"sbtAbout", 196, 28, QStringLiteral("About"), true, "CMD_ABOUT", nullptr},
        {"SpeedButton1", 224, 28, QStringLiteral("Designer"), true, "CMD_DESIGNER", nullptr},
        {"sbtRedo", 252, 28, QStringLiteral("Redo"), false, "CMD_REDO", "Ctrl+Y"},
    };
}

QString hintWithShortcut(const CommandButtonEntry &entry)
{
    // A null shortcut leaves the hint as it is: the Delete entry stays "Delete (Del)", while Undo
    // becomes "Undo (Ctrl+Z)".
    return entry.shortcut ? QStringLiteral("%1 (%2)").arg(entry.hint, QLatin1String(entry.shortcut)) : entry.hint;
}

QToolButton *createCommandButton(const CommandButtonEntry &entry, QWidget *panel)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(entry.name));
    button->setAutoRaise(true);
    // Clicking the button does not take keyboard focus from the widget that had it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(entry.left, entry.top, 28, 28);
    button->setToolTip(hintWithShortcut(entry));
    button->setEnabled(entry.enabled);
    // With no text on the button, the hint is what a screen reader names it by.
    button->setAccessibleName(entry.hint);
    button->setIcon(QIcon(picture(QLatin1String(entry.picture))));
    // A 20 x 20 icon in a 28 x 28 button leaves a 4-pixel margin on each side.
    button->setIconSize(QSize(20, 20));
    return button;
}

} // namespace dd::gui
