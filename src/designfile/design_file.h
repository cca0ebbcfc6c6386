#pragma once
// Design files on disk: the binary form with its resource header, read and written whole.
#include <QByteArray>
#include <QString>

#include <optional>

#include "designfile/stream_value.h"

namespace dd {
class ClassRegistry;
class DesignRoot;
}

namespace dd::designfile {

class SkippedContent;

enum class Accept { BinaryOnly, BinaryOrText };

// The largest design file read: twenty times the largest design made so far.
inline constexpr qint64 kDesignFileLimit = qint64(256) * 1024 * 1024;

// The text of a text form's bytes: Windows-1252, or UTF-8 after the byte-order mark editors
// put in front of it.
QString textFormText(const QByteArray &bytes);

// The object tree of a design file's bytes. With BinaryOrText a text form (told apart from the
// binary form by its first byte) is accepted too.
ReadResult<stream::ObjectNode> parseDesignBytes(const QByteArray &bytes, Accept accept);

// The object tree of the file at `path`; "The file is empty." for an empty file, and a file
// larger than kDesignFileLimit is refused unread.
ReadResult<stream::ObjectNode> readDesignTree(const QString &path, Accept accept);

struct TreeTextReport;

// The bytes Save writes for the root: resource header and component stream; `report` (when
// given) receives the trees whose texts the file could not hold whole.
ReadResult<QByteArray> designFileBytes(const DesignRoot &root, TreeTextReport *report = nullptr);

// Reads a design file into `root`; on failure the message names the cause (and the byte
// offset) and the root is left as it was. What the run could not take goes to `skipped`.
std::optional<ReadError> loadDesignFile(DesignRoot &root, const QString &path, const ClassRegistry &classes,
                                                  Accept accept, SkippedContent *skipped = nullptr);

// Writes the file through a temporary file in the same folder, renamed over the target only
// when complete, so a failed save never leaves a truncated design and the old file stays.
// Tree texts the file could not hold whole are told to the root's message sink, once.
std::optional<ReadError> saveDesignFile(const DesignRoot &root, const QString &path);

} // namespace dd::designfile
