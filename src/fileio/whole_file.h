#pragma once
// Reading a whole file into memory, refused above a limit the caller states for its kind of
// file: a device or pipe named as input ("/dev/zero") is read only up to that limit instead of
// until memory runs out.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace dd::fileio {

// The bytes of `path`; nothing, with the reason in `error`, when it cannot be opened or read
// or holds more than `limit` bytes.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 limit, QString *error);
// The same for a file the caller has opened for reading.
std::optional<QByteArray> readWholeFile(QFile &file, qint64 limit, QString *error);

// "FILE is too large (N bytes; at most M)"; a negative size stands for a device or pipe that
// gave more than the limit ("more than M bytes").
QString tooLargeMessage(const QString &path, qint64 size, qint64 limit);

} // namespace dd::fileio
