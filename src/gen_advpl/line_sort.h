#pragma once
// The order of the declaration block: case-insensitive, so "cNome" and "CNOME" are equal.
#include <QStringList>

namespace dd {

// Sorts statements ascending by their first line ignoring case, keeping equal ones in their
// order. Blanks and punctuation come before letters, so an empty line goes to the top. A line
// ending in ";" continues on the next line: the continuation lines stay right after it.
void sortStatementsIgnoringCase(QStringList &lines);

} // namespace dd
