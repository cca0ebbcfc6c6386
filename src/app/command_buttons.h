#pragma once
// The eighteen command buttons of the main window: where they sit, what their hints say and
// whether they start enabled.
#include <QList>
#include <QString>
#include <QToolButton>

namespace dd::gui {

class Session;

struct CommandButtonSpec {
    const char *name;
    int left;
    int top;
    QString hint;
    bool enabled;
    QString glyph; // shown when the style has no picture for the command
};

QList<CommandButtonSpec> commandButtons(const Session &session);

// A flat 28 x 28 button of `spec` on `panel`.
QToolButton *createCommandButton(const CommandButtonSpec &spec, QWidget *panel);

} // namespace dd::gui
