#pragma once
// Start-up of a run: the script language, the long-lived windows and the first design.
#include <QStringList>

namespace dd::gui {

class DesignerApplication;

// Runs the designer with the command line `arguments` (without the program name) until its
// main window is closed or a critical error ends it; the process's exit status.
int runDesigner(DesignerApplication &app, const QStringList &arguments);

} // namespace dd::gui
