#pragma once
// The source editor component's headers. They use Qt's signals/slots keywords, which this
// project switches off, so the keywords are lent to them here and taken back afterwards.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots
