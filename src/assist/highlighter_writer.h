#pragma once
// Writes highlighter rules in the rule-file format: one element a line, CR LF after every line,
// Windows-1252 bytes.
#include <QByteArray>
#include <QStringList>

#include "assist/highlighter_rules.h"

namespace dd::assist {

// The file's lines, without line ends.
QStringList highlighterFileLines(const HighlighterRules &rules);
QByteArray highlighterFileBytes(const HighlighterRules &rules);

} // namespace dd::assist
