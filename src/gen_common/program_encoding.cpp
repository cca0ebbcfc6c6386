/*
 * Encodes the program lines into one buffer reserved up front, each line's length plus 2 for the
 * CR LF. ASCII lines are copied directly, other lines go through toWindows1252, and the
 * replacements are added up.
 */
#include "gen_common/program_encoding.h"

#include "model/windows1252.h"

#include <algorithm>

namespace dd {

QByteArray encodeProgram(const QStringList &lines, int *unmappable)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    qsizetype replaced = 0;
    for (const QString &line : lines) {
        // Nearly every line is ASCII: its bytes go straight into the buffer.
        const char16_t *units = reinterpret_cast<const char16_t *>(line.constData());
        // A code unit below 0x80 is the same byte in Windows-1252, so the copy narrows each unit
        // straight to one byte.
        if (std::all_of(units, units + line.size(), [](char16_t u) { return u < 0x80; })) {
            const qsizetype at = bytes.size();
            bytes.resize(at + line.size());
            std::copy(units, units + line.size(), bytes.data() + at);
        } else {
            qsizetype lineReplaced = 0;
            bytes += toWindows1252(line, &lineReplaced);
            replaced += lineReplaced;
        }
        bytes += "\r\n";
    }
    // A null pointer skips reporting the count.
    if (unmappable)
        *unmappable = int(replaced);
    return bytes;
}

QString unmappableCharactersWarning(int count)
{
    return QStringLiteral("%1 characters could not be written in Windows-1252 and were replaced by '?'.").arg(count);
}

} // namespace dd
