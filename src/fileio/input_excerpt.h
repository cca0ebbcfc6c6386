#pragma once
// The piece of bad input an error message quotes: short, and printable on any terminal or
// message box however damaged the input is.
#include <QString>
#include <QStringView>

namespace dd::fileio {

inline constexpr qsizetype kExcerptLength = 60;

// At most kExcerptLength characters of `text` ("..." marks a cut), each control character
// written as "#" + its decimal code, as the text form writes it.
QString inputExcerpt(QStringView text);

} // namespace dd::fileio
