#pragma once
// What the designer answers before it opens any window: its usage, its version, and that it
// cannot run without a display.
#include <optional>

namespace dd::gui {

// Prints the usage (--help, -h) or the version (--version) to standard output and gives 0, or
// says on standard error that a graphical display is needed and gives 1 when none is named;
// nothing when the designer should start.
std::optional<int> answerBeforeStart(int argc, char **argv);

} // namespace dd::gui
