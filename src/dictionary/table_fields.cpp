/*
 * Finds the field elements of one table in the dictionary XML file and appends them to completion
 * lists, list lines, or both. load tries up to three routes. When the file's path, size and
 * modification time differ from the cached ones, it first bisects the raw bytes by their expected
 * layout. Otherwise, or when that gives no answer, it takes the file's outline and reads only the
 * byte range the outline names for the table. The outline is cached per identity, failures
 * included. When the outline says fragments cannot be read alone, load falls back to a streaming
 * parse of the whole document. The single cache is shared by all callers and guarded by cacheLock,
 * which the public loadTableFields holds for the whole load.
 */
#include "dictionary/table_fields.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QXmlStreamReader>

#include <optional>

#include "dictionary/data_folder.h"
#include "dictionary/dictionary_outline.h"
#include "dictionary/field_texts.h"
#include "dictionary/file_bytes.h"
#include "dictionary/table_search.h"

namespace dd::dictionary {
namespace {

// File content counts as unchanged while the absolute path, size and modification time all compare
// equal; that equality is what reuses the cached outline.
struct FileIdentity {
    QString path;
    qint64 size = 0;
    QDateTime modified;

    bool operator==(const FileIdentity &) const = default;
};

// Keeps the outline with the identity it was made from, whether the read succeeded or failed, so
// an unchanged broken file is not parsed again on each call.
struct CachedOutline {
    FileIdentity identity;
    ReadResult<DictionaryOutline> outline;
};

// Held by loadTableFields across the whole load, including load's single retry.
QMutex cacheLock;
std::optional<CachedOutline> cache;

QString parseError(const QString &path, const QXmlStreamReader &xml, const QString &where)
{
    return QStringLiteral("%1: %2 (%3)").arg(QFileInfo(path).fileName(), xml.errorString(), where);
}

// Reads the field elements of the table element the reader has just entered; the caller's
// lists receive them only when the element could be read.
TableFieldsOutcome readTable(QXmlStreamReader &xml, CompletionLists *proposal, QStringList *list)
{
    // Results collect in local lists and reach the caller's only when the reader ends without
    // error, so a damaged element appends nothing. A field lacking use or size in list mode stops
    // the loop. The lines before that field are still appended, and so are the completion items up
    // to and including it.
    TableFieldsOutcome outcome;
    CompletionLists items;
    QStringList lines;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        if (proposal) {
            const QString field = attributes.value(QLatin1String("field")).toString();
            items.insertList.append(field);
            items.itemList.append(completionDisplayText(field, attributes.value(QLatin1String("type")).toString(),
                                                         attributes.value(QLatin1String("help")).toString()));
        }
        if (list) {
            if (!attributes.hasAttribute(QLatin1String("use")) || !attributes.hasAttribute(QLatin1String("size"))) {
                outcome.outOfDate = true;
                break;
            }
            lines.append(fieldListLine(attributes.value(QLatin1String("title")).toString(), attributes.value(QLatin1String("use")).toString(),
                                       attributes.value(QLatin1String("size")).toString()));
        }
        // Skips the rest of the field element and any children, so the next readNextStartElement
        // lands on the next sibling or stops at the table's end tag.
        xml.skipCurrentElement();
    }
    // readNextStartElement also returns false on a parse error; this tells that case apart from
    // reaching the table's end tag.
    if (xml.hasError())
        return outcome;
    if (proposal) {
        proposal->insertList.append(items.insertList);
        proposal->itemList.append(items.itemList);
    }
    if (list)
        list->append(lines);
    return outcome;
}

// The whole document, for files whose table elements cannot be read alone.
TableFieldsOutcome readWholeDocument(const QString &path, const QString &tableName, CompletionLists *proposal,
                                     QStringList *list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString())};
    QXmlStreamReader xml(&file);
    // Enters the root, then visits its children in order. Only the first table whose file
    // attribute matches exactly is read; the others are skipped whole.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"table" && xml.attributes().value(QLatin1String("file")) == tableName) {
                TableFieldsOutcome outcome = readTable(xml, proposal, list);
                // A parse error inside the matching table falls through to the error report below
                // instead of returning the partial outcome.
                if (!xml.hasError())
                    return outcome;
                break;
            }
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return {false, parseError(path, xml, QStringLiteral("line %1, column %2").arg(xml.lineNumber()).arg(xml.columnNumber()))};
    // No match and no error: nothing was appended and no error is reported.
    return {};
}

// The outline of the file, read again only when its identity changed. Failures are kept
// too, with the file's name in the message.
const ReadResult<DictionaryOutline> &outlineOf(const FileIdentity &identity)
{
    // The returned reference points into the cache and stays valid until the next emplace or
    // reset; callers use it while holding cacheLock.
    if (cache && cache->identity == identity)
        return cache->outline;
    QString error;
    const std::optional<FileBytes> bytes = FileBytes::open(identity.path, kDictionaryFileLimit, &error);
    if (!bytes) {
        // A file that cannot be opened or exceeds kDictionaryFileLimit is cached as a failure too.
        // Later calls report it without retrying until the file's identity changes.
        cache.emplace(CachedOutline{identity, ReadError{error, {}}});
        return cache->outline;
    }
    ReadResult<DictionaryOutline> outline = outlineDictionary(bytes->data(), bytes->size());
    if (!outline.ok())
        outline = ReadError{QFileInfo(identity.path).fileName() + QStringLiteral(": ") + outline.error.message, outline.error.position};
    cache.emplace(CachedOutline{identity, std::move(outline)});
    return cache->outline;
}

// Reads one table element, which starts at byte `offset` of the file.
TableFieldsOutcome readTableElement(const QString &path, QByteArrayView element, qint64 offset,
                                    CompletionLists *proposal, QStringList *list)
{
    // fromRawData wraps the bytes without copying, so element must outlive the reader; both
    // callers keep it alive for the whole call.
    QXmlStreamReader xml(QByteArray::fromRawData(element.data(), element.size()));
    // Enters the table element itself, so readTable then walks its field children.
    xml.readNextStartElement();
    TableFieldsOutcome outcome = readTable(xml, proposal, list);
    // The reader only saw the element, so its line and column would mislead; the message cites the
    // element's byte offset in the file instead.
    if (xml.hasError())
        outcome.error = parseError(path, xml, QStringLiteral("in the table element at byte %1").arg(offset));
    return outcome;
}

// A file as the import writes it gives up one table without being read whole; nothing when
// the search cannot be sure of what it found.
std::optional<TableFieldsOutcome> loadByLayout(const QString &path, const QString &tableName, CompletionLists *proposal,
                                               QStringList *list)
{
    // Every failure here yields nothing rather than an error, so load falls back to the outline
    // path, which reports the cause.
    QString error;
    const std::optional<FileBytes> bytes = FileBytes::open(path, kDictionaryFileLimit, &error);
    if (!bytes)
        return std::nullopt;
    const std::optional<ByteRange> range = findTableByLayout(bytes->data(), bytes->size(), tableName.toUtf8());
    if (!range)
        return std::nullopt;
    return readTableElement(path, QByteArrayView(bytes->data() + range->start, range->end - range->start), range->start,
                            proposal, list);
}

TableFieldsOutcome load(const QString &path, const QString &tableName, CompletionLists *proposal, QStringList *list,
                        bool mayRetry)
{
    // An empty table name, or a path that is not a regular file, gives an empty outcome: a missing
    // dictionary appends nothing and reports nothing.
    const QFileInfo info(path);
    if (tableName.isEmpty() || !info.isFile())
        return {};
    const FileIdentity identity{info.absoluteFilePath(), info.size(), info.lastModified()};
    // The layout search runs only when the cache does not already describe this file; for an
    // unchanged file the cached outline gives the range directly.
    if (!cache || cache->identity != identity) {
        if (std::optional<TableFieldsOutcome> outcome = loadByLayout(identity.path, tableName, proposal, list))
            return *outcome;
    }
    const ReadResult<DictionaryOutline> &outline = outlineOf(identity);
    if (!outline.ok())
        return {false, describe(outline.error)};
    if (!outline.value->fragmentsReadable)
        return readWholeDocument(path, tableName, proposal, list);
    const auto range = outline.value->tables.constFind(tableName);
    // A table the outline does not list appends nothing and is not an error.
    if (range == outline.value->tables.constEnd())
        return {};

    // The file is opened again here, so it may differ from the one whose identity was taken above.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(range->start))
        return {false, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString())};
    const QByteArray element = file.read(range->end - range->start);
    // If the range does not begin with "<table", the cached outline no longer fits the file. The
    // cache is dropped and load runs once more with mayRetry false. A file that keeps changing
    // therefore ends in an empty outcome instead of recursing without end.
    if (!element.startsWith("<table")) {
        // Replaced between the look at its identity and the read: outline the new file.
        cache.reset();
        return mayRetry ? load(path, tableName, proposal, list, false) : TableFieldsOutcome{};
    }
    return readTableElement(path, element, range->start, proposal, list);
}

} // namespace

// Holds cacheLock for the whole lookup, so concurrent callers take turns on the one cache.
TableFieldsOutcome loadTableFields(const QString &dictionaryPath, const QString &tableName, CompletionLists *proposal,
                                   QStringList *list)
{
    QMutexLocker lock(&cacheLock);
    return load(dictionaryPath, tableName, proposal, list, true);
}

// Asks dictionaryFilePath() on every call, so a change of data folder takes effect at the next
// lookup.
TableFieldsOutcome loadTableFields(const QString &tableName, CompletionLists *proposal, QStringList *list)
{
    return loadTableFields(dictionaryFilePath(), tableName, proposal, list);
}

} // namespace dd::dictionary
