#include "app/command_buttons.h"

#include <QIcon>

#include "app/pictures/picture_library.h"
#include "app/session.h"

namespace dd::gui {

QList<CommandButtonEntry> commandButtons(const Session &session)
{
    const LanguageFacts &language = session.facts();
    return {
        {"sbtOpen", 0, 0, QStringLiteral("Load from file"), true, "CMD_OPEN"},
        {"sbtCut", 28, 0, QStringLiteral("Cut"), false, "CMD_CUT"},
        {"sbtCopy", 56, 0, QStringLiteral("Copy"), false, "CMD_COPY"},
        {"sbtSelectAll", 84, 0, QStringLiteral("Select All"), true, "CMD_SELECTALL"},
        {"sbtAlignToGrid", 112, 0, QStringLiteral("Align to grid"), false, "CMD_ALIGNTOGRID"},
        {"sbtAlign", 140, 0, QStringLiteral("Align"), false, "CMD_ALIGN"},
        {"sbtTabOrder", 168, 0, QStringLiteral("Tab order"), true, "CMD_TABORDER"},
        {"SpeedButton3", 196, 0, QStringLiteral("Script"), true, "CMD_SCRIPT"},
        {"SpeedButton2", 224, 0, QStringLiteral("Preview"), true, "CMD_PREVIEW"},
        {"btnNewForm", 0, 28, language.newDesignHint, true,
         "CMD_NEWDIALOG"},
        {"sbtSave", 28, 28, language.saveDesignHint, true,
         "CMD_SAVE"},
        {"sbtPaste", 56, 28, QStringLiteral("Paste"), true, "CMD_PASTE"},
        {"sbtDelete", 84, 28, QStringLiteral("Delete (Del)"), false, "CMD_DELETE"},
        {"sbtAlignPalette", 112, 28, QStringLiteral("Show alignment palette"), true, "CMD_ALIGNPALETTE"},
        {"sbtSize", 140, 28, QStringLiteral("Size"), false, "CMD_SIZE"},
        {"sbtSetup", 168, 28, QStringLiteral("Properties"), true, "CMD_OPTIONS"},
        {"sbtAbout", 196, 28, QStringLiteral("About"), true, "CMD_ABOUT"},
        {"SpeedButton1", 224, 28, QStringLiteral("Designer"), true, "CMD_DESIGNER"},
    };
}

QToolButton *createCommandButton(const CommandButtonEntry &entry, QWidget *panel)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(entry.name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(entry.left, entry.top, 28, 28);
    button->setToolTip(entry.hint);
    button->setEnabled(entry.enabled);
    // With no text on the button, the hint is what a screen reader names it by.
    button->setAccessibleName(entry.hint);
    button->setIcon(QIcon(picture(QLatin1String(entry.picture))));
    button->setIconSize(QSize(20, 20));
    return button;
}

} // namespace dd::gui
