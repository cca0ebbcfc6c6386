#pragma once
// The command buttons of the main window: where they sit, what their hints say (with the
// command's shortcut), whether they start enabled and which picture they show.
#include <QList>
#include <QString>
#include <QToolButton>

namespace dd::gui {

class Session;

struct CommandButtonEntry {
    const char *name;
    int left;
    int top;
    QString hint;
    bool enabled;
    const char *picture;  // a CMD_ picture of the library
    const char *shortcut; // the keys of the same command, named in the hint; null for none
};

// The button's hint followed by its shortcut: "Cut (Ctrl+X)".
QString hintWithShortcut(const CommandButtonEntry &entry);

QList<CommandButtonEntry> commandButtons(const Session &session);

// A flat 28 x 28 button of `entry` on `panel`, its picture at 20 x 20.
QToolButton *createCommandButton(const CommandButtonEntry &entry, QWidget *panel);

} // namespace dd::gui
