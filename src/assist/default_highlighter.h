#pragma once
// The highlighter rules the designer starts with when the language has no rule file yet: key
// words blue, operators navy and bold, strings red, three kinds of remarks, grey directives.
#include <QByteArray>
#include <QString>

#include <optional>

#include "assist/highlighter_rules.h"
#include "model/language.h"

namespace dd::assist {

// The rule file of `language` in the data folder.
QString highlighterFilePath(Language language);

HighlighterRules defaultHighlighterRules();
// The default rule file, byte for byte.
QByteArray defaultHighlighterBytes();
// Writes the default rule file to `path`, replacing any file there; the reason when it cannot.
std::optional<QString> writeDefaultHighlighter(const QString &path);

} // namespace dd::assist
