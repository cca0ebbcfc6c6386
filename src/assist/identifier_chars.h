#pragma once
// The characters the editors' completion takes for part of a name: digits, ASCII letters,
// the underscore and the accented letters of Windows-1252 (0xC0 to 0xFF without the
// multiplication and division signs).
#include <QChar>
#include <QString>
#include <QStringView>

namespace dd::assist {

inline bool isIdentifierChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_'
        || (u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7);
}

// Upper case for the ASCII letters only, as the names typed before "(" and "->" are compared.
inline QString asciiUpper(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

} // namespace dd::assist
