#pragma once
// The source editor component's header. The project builds with QT_NO_KEYWORDS, and the
// component's headers still say "signals" and "slots": they are named for it here only.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots
