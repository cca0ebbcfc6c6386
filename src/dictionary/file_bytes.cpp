/*
 * Opens a file and exposes its bytes: mapped into memory when possible, otherwise read whole into
 * m_copy, and refused above the limit.
 */
#include "dictionary/file_bytes.h"

#include <QDir>

#include "fileio/whole_file.h"

namespace dd::dictionary {

std::optional<FileBytes> FileBytes::open(const QString &path, qint64 limit, QString *error)
{
    FileBytes bytes;
    bytes.m_file = std::make_unique<QFile>(path);
    QFile &file = *bytes.m_file;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return std::nullopt;
    }
    // A pipe or device reports no usable size, so it is never mapped and is read up to the limit.
    // An empty file also skips mapping.
    bytes.m_size = file.isSequential() ? 0 : file.size();
    if (bytes.m_size > limit) {
        *error = fileio::tooLargeMessage(path, bytes.m_size, limit);
        return std::nullopt;
    }
    if (const uchar *mapped = bytes.m_size > 0 ? file.map(0, bytes.m_size) : nullptr) {
        bytes.m_data = reinterpret_cast<const char *>(mapped);
        return bytes;
    }
    auto copy = fileio::readWholeFile(file, limit, error);
    if (!copy)
        return std::nullopt;
    bytes.m_copy = std::move(*copy);
    bytes.m_size = bytes.m_copy.size();
    bytes.m_data = bytes.m_copy.constData();
    return bytes;
}

} // namespace dd::dictionary
