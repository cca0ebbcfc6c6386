#pragma once
// The XML reader of the function catalogue: elements and their attributes, nothing else kept.
// The file is Windows-1252 whatever its declaration names, so every byte is one character and
// a failure's character position is its byte offset.
#include <QList>
#include <QString>

#include <optional>
#include <utility>

#include "model/read_result.h"

namespace dd::assist {

struct XmlElement {
    QString name;
    QList<std::pair<QString, QString>> attributes; // in document order, entities resolved
    QList<XmlElement> children;                     // elements only: text and comments are dropped

    const QString *attribute(QStringView attributeName) const;
};

struct XmlDocument {
    std::optional<XmlElement> root; // none when the document holds no element at all
};

// Elements nest at most this deep; deeper input is refused rather than recursed into.
inline constexpr int kXmlDepthLimit = 256;

// Reads `size` bytes at `data`. Document type declarations are refused (no entity of the
// file's own is ever expanded); the five predefined entities and character references are.
ReadResult<XmlDocument> readXmlDocument(const char *data, qsizetype size);

} // namespace dd::assist
