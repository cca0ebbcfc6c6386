/*
 * Decides from the arguments and environment whether the designer should start at all. A help or
 * version flag anywhere prints its text and gives status 0. With no display-related variable set,
 * it prints a hint and gives 1. Otherwise it gives nullopt and startup goes on.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dd::gui {

namespace {

const char kUsage[] =
    "usage: dialogdesigner [-LANGUAGE=ADVPL|-LANGUAGE=OOHG] [DESIGN] [--screenshot PNG]\n"
    "  -LANGUAGE=ADVPL, -LANGUAGE=OOHG  the script language (first argument only); without it\n"
    "                                   the designer asks\n"
    "  DESIGN                           a design file (.afm, .hfm) to open\n"
    "  --screenshot PNG                 draw the windows into PNG and end\n"
    "  --help, -h                       this text\n"
    "  --version                        the designer's version\n";

bool named(const char *variable)
{
    const char *value = std::getenv(variable);
    // A variable that is set but empty counts as not named.
    return value && *value;
}

} // namespace

std::optional<int> answerBeforeStart(int argc, char **argv)
{
    // Every argument after the program name is checked in order, and the first help or version
    // flag found decides the answer.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("dialogdesigner %s\n", DD_VERSION);
            return 0;
        }
    }
    // Qt would abort with a platform-plugin error that does not say what to do.
    if (!named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("QT_QPA_PLATFORM")) {
        std::fputs("dialogdesigner: needs a graphical display; for headless use run it under xvfb-run or with "
                   "QT_QPA_PLATFORM=offscreen\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}

} // namespace dd::gui
