#pragma once
// Start-up of a run: the script language, the long-lived windows and the first design.

namespace dd::gui {

class DesignerApplication;

// Runs the designer until its main window is closed; the process's exit status.
int runDesigner(DesignerApplication &app);

} // namespace dd::gui
