/*
 * Reads and writes design files whole. readDesignTree loads the bytes within kDesignFileLimit, and
 * parseDesignBytes picks the binary or the text reader; loadDesignFile hands the resulting tree to
 * readDesign. saveDesignFile builds the bytes with writeDesign and writeDesignFile, writes them
 * atomically, and then reports tree texts that did not fit.
 */
#include "designfile/design_file.h"

#include "designfile/design_reader.h"
#include "designfile/design_writer.h"
#include "designfile/resource_header.h"
#include "designfile/skipped_content.h"
#include "designfile/stream_binary.h"
#include "designfile/stream_text.h"
#include "fileio/atomic_file.h"
#include "fileio/whole_file.h"
#include "model/class_name.h"
#include "model/design_root.h"
#include "model/windows1252.h"

namespace dd::designfile {
namespace {

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

QString textFormText(const QByteArray &bytes)
{
    // The three bytes of the mark are dropped before decoding; text without the mark is read as
    // Windows-1252.
    if (bytes.startsWith(kUtf8ByteOrderMark))
        return QString::fromUtf8(bytes.mid(3));
    return fromWindows1252(bytes);
}

ReadResult<stream::ObjectNode> parseDesignBytes(const QByteArray &bytes, Accept accept)
{
    // A first byte of 0xFF marks the binary form; an empty array counts as text.
    const bool binary = !bytes.isEmpty() && quint8(bytes.front()) == 0xFF;
    if (binary || accept == Accept::BinaryOnly)
        return stream::readDesignFile(bytes);
    const QString text = textFormText(bytes);
    auto parsed = stream::readTextForm(text);
    const QStringView start = QStringView(text).trimmed();
    // A failed text parse is kept only when the text starts as a text form does, with "object" or
    // "inherited"; otherwise the binary reader runs, so the error describes a bad stream.
    if (!parsed.ok() && !start.startsWith(QLatin1String("object")) && !start.startsWith(QLatin1String("inherited")))
        return stream::readDesignFile(bytes); // neither form: report it as a bad stream
    return parsed;
}

ReadResult<stream::ObjectNode> readDesignTree(const QString &path, Accept accept)
{
    QString error;
    const auto bytes = fileio::readWholeFile(path, kDesignFileLimit, &error);
    if (!bytes)
        return ReadResult<stream::ObjectNode>::failure(error, {});
    if (bytes->isEmpty())
        return ReadResult<stream::ObjectNode>::failure(QStringLiteral("The file is empty."), {});
    return parseDesignBytes(*bytes, accept);
}

ReadResult<QByteArray> designFileBytes(const DesignRoot &root, TreeTextReport *report)
{
    return stream::writeDesignFile(writeDesign(root, report));
}

std::optional<ReadError> loadDesignFile(DesignRoot &root, const QString &path, const ClassRegistry &classes,
                                                  Accept accept, SkippedContent *skipped)
{
    auto tree = readDesignTree(path, accept);
    if (!tree.ok())
        return tree.error;
    SkippedContent left = readDesign(root, *tree.value, classes);
    // Without a `skipped` target the report is dropped.
    if (skipped)
        *skipped = std::move(left);
    return std::nullopt;
}

std::optional<ReadError> saveDesignFile(const DesignRoot &root, const QString &path)
{
    TreeTextReport changedTrees;
    auto bytes = designFileBytes(root, &changedTrees);
    if (!bytes.ok())
        return bytes.error;
    if (auto error = fileio::writeFileAtomically(path, *bytes.value))
        return ReadError{*error, {}};
    // The warning goes out only after the file is written, and only when some tree text did not
    // fit.
    if (!changedTrees.components.isEmpty())
        if (MessageSink *sink = root.messageSink())
            sink->message(treeTextWarning(changedTrees));
    return std::nullopt;
}

} // namespace dd::designfile
