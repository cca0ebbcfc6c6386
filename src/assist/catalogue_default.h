#pragma once
// The default function catalogue, written when the file is missing.
#include <QByteArray>
#include <QString>

#include <optional>

namespace dd::assist {

// The whole file: Windows-1252 bytes (the declaration says ISO-8859-1, as programs reading it
// expect), CR LF after every line.
QByteArray defaultCatalogueBytes();

// Writes it to `path`, replacing the file only when all of it is on the disk; the reason when
// it could not.
std::optional<QString> writeDefaultCatalogue(const QString &path);

} // namespace dd::assist
