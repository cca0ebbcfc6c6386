/*
 * Cuts text to kExcerptLength UTF-16 units, drops a trailing lone high surrogate, and writes each
 * control character as '#' plus its code; a tab becomes "#9".
 */
#include "fileio/input_excerpt.h"

namespace dd::fileio {

QString inputExcerpt(QStringView text)
{
    QStringView shown = text.left(kExcerptLength);
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1); // half a character would print as garbage
    QString excerpt;
    excerpt.reserve(shown.size() + 3);
    for (const QChar c : shown) {
        if (c.category() == QChar::Other_Control)
            excerpt += QLatin1Char('#') + QString::number(c.unicode());
        else
            excerpt += c;
    }
    if (text.size() > shown.size())
        excerpt += QLatin1String("...");
    return excerpt;
}

} // namespace dd::fileio
