#pragma once
// Reads a highlighter rule file (UniHighlighter format, Windows-1252) into rules. The input is
// untrusted: every element and value is checked, and a failure names its line.
#include "assist/highlighter_rules.h"
#include "model/read_result.h"

namespace dd::assist {

ReadResult<HighlighterRules> readHighlighterRules(const char *data, qsizetype size);

} // namespace dd::assist
