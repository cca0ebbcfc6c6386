/*
 * Reads a file into memory under a size ceiling, in 64 KiB pieces. A regular file whose stated
 * size is over the limit is refused before reading, and any file is refused once more than limit
 * bytes have arrived. The path overload opens the file and hands it to the QFile overload, which
 * does the reading.
 */
#include "fileio/whole_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace dd::fileio {

QString tooLargeMessage(const QString &path, qint64 size, qint64 limit)
{
    // A negative size means the total is unknown, as for a special file, and reads "more than
    // <limit> bytes".
    const QString amount = size < 0 ? QStringLiteral("more than %1 bytes").arg(limit) : QStringLiteral("%1 bytes").arg(size);
    return QStringLiteral("%1 is too large (%2; at most %3)").arg(QDir::toNativeSeparators(path), amount).arg(limit);
}

std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    return readWholeFile(file, limit, error);
}

std::optional<QByteArray> readWholeFile(QFile &file, qint64 limit, QString *error)
{
    const QString path = file.fileName();
    const bool special = file.isSequential();
    if (!special && file.size() > limit) {
        *error = tooLargeMessage(path, file.size(), limit);
        return std::nullopt;
    }
    // Read in pieces up to one byte past the limit: a special file states no size, and a
    // regular one may grow while it is read.
    QByteArray bytes;
    if (!special)
        bytes.reserve(file.size());
    constexpr qint64 kPiece = 1 << 16;
    for (;;) {
        // Never asks for more than limit + 1 bytes in total. With limit 100 the first read wants
        // 101, and that one extra byte proves the file is too large.
        const qint64 wanted = std::min(kPiece, limit + 1 - bytes.size());
        const qsizetype before = bytes.size();
        bytes.resize(before + wanted);
        const qint64 got = file.read(bytes.data() + before, wanted);
        // Shrinks back to what was read; a failed read counts as zero bytes before its error is
        // reported.
        bytes.resize(before + std::max<qint64>(got, 0));
        if (got < 0) {
            *error = QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
            return std::nullopt;
        }
        if (bytes.size() > limit) {
            *error = tooLargeMessage(path, special ? -1 : std::max(file.size(), qint64(bytes.size())), limit);
            return std::nullopt;
        }
        // A read of zero bytes marks the end of the file.
        if (got == 0)
            return bytes;
    }
}

} // namespace dd::fileio
