/*
 * Formats a read error for display, appending its byte offset or line number when one was
 * recorded, for example "Bad header (at byte 12)".
 */
#include "model/read_result.h"

namespace dd {

QString describe(const ReadError &error)
{
    switch (error.position.unit) {
    case ErrorPosition::Unit::Byte:
        return QStringLiteral("%1 (at byte %2)").arg(error.message).arg(error.position.value);
    case ErrorPosition::Unit::Line:
        return QStringLiteral("%1 (at line %2)").arg(error.message).arg(error.position.value);
    case ErrorPosition::Unit::None:
        break;
    }
    return error.message;
}

} // namespace dd
