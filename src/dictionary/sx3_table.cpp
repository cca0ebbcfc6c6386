/*
 * Opens the dictionary table and turns it into a list of live record numbers in the order of one
 * index tag, then decodes one record at a time on request. open reads and parses the table bytes
 * and resolves the eight required columns to field indexes. It then finds the production index
 * beside the file, takes the tag named after the file with a '1' appended, and keeps the tag's
 * record numbers that are not marked deleted. read maps a position in that list to a record number
 * and decodes that record's columns into a caller-supplied Sx3Record.
 */
#include "dictionary/sx3_table.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "dictionary/mdx_index.h"

namespace dd::dictionary {
namespace {

// open looks these up in the order of the Column enum, so each entry's position is the slot in
// m_columns that receives its field index. A new column goes into both lists at the same place.
constexpr const char *kColumnNames[] = {"X3_ARQUIVO", "X3_ORDEM", "X3_CAMPO", "X3_TIPO",
                                        "X3_DESCRIC", "X3_TITULO", "X3_USADO", "X3_TAMANHO"};

// dBASE field type letters for memo-like fields; open refuses a required column of any of these
// types.
bool isMemo(char type) { return type == 'M' || type == 'B' || type == 'G' || type == 'P'; }

// Prefixes the message with the file name and keeps the error's position, so a parse failure reads
// as "table.dbf: <cause>".
ReadError inFile(const QString &fileName, const ReadError &error)
{
    return ReadError{fileName + QStringLiteral(": ") + error.message, error.position};
}

// The production index has the table's base name and the extension .mdx in any letter case.
QString productionIndexOf(const QFileInfo &table)
{
    // The exact name is tried first, so the directory listing is read only when the letter case
    // differs, e.g. "data.dbf" beside "DATA.MDX".
    const QString wanted = table.completeBaseName() + QStringLiteral(".mdx");
    const QDir folder = table.absoluteDir();
    if (folder.exists(wanted))
        return folder.filePath(wanted);
    // Hidden files are listed too. An empty result makes open report that no production index is
    // beside the table.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return {};
}

} // namespace

// m_oemText is built from the language driver of the already moved m_table. This works because
// members initialise in declaration order and m_table is declared before m_oemText.
Sx3Table::Sx3Table(FileBytes tableBytes, DbaseTable table, QString fileName)
    : m_bytes(std::move(tableBytes)), m_table(std::move(table)), m_fileName(std::move(fileName)),
      m_oemText(codePageOfLanguageDriver(m_table.languageDriver()), true), m_plainText(CodePage::Windows1252)
{
}

// Every failure returns at once, so a returned Sx3Table has all its columns resolved and its live
// list built.
ReadResult<Sx3Table> Sx3Table::open(const QString &path)
{
    const QFileInfo info(path);
    QString error;
    auto tableBytes = FileBytes::open(path, kTableFileLimit, &error);
    if (!tableBytes)
        return ReadError{error, {}};
    auto table = DbaseTable::parse(tableBytes->data(), tableBytes->size());
    if (!table.ok())
        return inFile(info.fileName(), table.error);
    // The table reader points into the bytes, which stay where they are when moved.
    Sx3Table sx3(std::move(*tableBytes), std::move(*table.value), info.fileName());

    // Each required column must exist and must not be a memo type; otherwise open fails instead of
    // yielding empty values later.
    for (int c = 0; c < ColumnCount; ++c) {
        const int index = sx3.m_table.fieldIndex(kColumnNames[c]);
        if (index < 0)
            return ReadError{QStringLiteral("%1: The table has no column %2").arg(info.fileName(), QLatin1String(kColumnNames[c])), {}};
        if (isMemo(sx3.m_table.fields()[size_t(index)].type))
            return ReadError{QStringLiteral("%1: The column %2 is a memo field").arg(info.fileName(), QLatin1String(kColumnNames[c])), {}};
        sx3.m_columns[c] = index;
    }

    const QString indexPath = productionIndexOf(info);
    if (indexPath.isEmpty())
        return ReadError{QStringLiteral("%1: No production index %2.mdx beside the table").arg(info.fileName(), info.completeBaseName()), {}};
    const QString indexName = QFileInfo(indexPath).fileName();
    const auto indexBytes = FileBytes::open(indexPath, kIndexFileLimit, &error);
    if (!indexBytes)
        return ReadError{error, {}};
    const auto index = MdxIndex::parse(indexBytes->data(), indexBytes->size());
    if (!index.ok())
        return inFile(indexName, index.error);
    // E.g. the file "sx3010.dbf" looks for the tag "sx30101", passed as Latin-1 bytes; the error
    // message shows the name in upper case.
    const QString tagName = info.completeBaseName() + QLatin1Char('1');
    const int tag = index.value->tagIndex(tagName.toLatin1());
    if (tag < 0)
        return ReadError{QStringLiteral("%1: No index tag %2").arg(indexName, tagName.toUpper()), {}};
    const auto order = index.value->recordsInKeyOrder(tag, sx3.m_table.recordCount());
    if (!order.ok())
        return inFile(indexName, order.error);

    // The deleted marks in file order first: looking them up in key order would wait on
    // memory for every record.
    std::vector<bool> deleted(size_t(sx3.m_table.recordCount()) + 1);
    // Record numbers start at 1, so the vector is sized recordCount + 1 and index 0 is never used.
    for (std::uint32_t record = 1; record <= sx3.m_table.recordCount(); ++record)
        deleted[record] = sx3.m_table.isDeleted(record);
    // The tag's length is an upper bound only: deleted records are skipped, so size() can be
    // smaller than the tag.
    sx3.m_live.reserve(order.value->size());
    for (std::uint32_t record : *order.value)
        if (!deleted[record])
            sx3.m_live.push_back(record);
    return sx3;
}

std::optional<ReadError> Sx3Table::read(qsizetype position, Sx3Record &out) const
{
    // position must lie in [0, size()). While decoding position p, the table is asked to prefetch
    // the record at p + 8 in the live list. The bound check keeps that look-ahead inside the list.
    constexpr qsizetype kPrefetchDistance = 8;
    if (position + kPrefetchDistance < size())
        m_table.prefetch(m_live[size_t(position + kPrefetchDistance)]);
    const std::uint32_t record = m_live[size_t(position)];
    m_plainText.decode(m_table.text(record, m_columns[Arquivo]), out.table);
    m_plainText.decode(m_table.text(record, m_columns[Ordem]), out.order);
    m_plainText.decode(m_table.text(record, m_columns[Campo]), out.field);
    m_plainText.decode(m_table.text(record, m_columns[Tipo]), out.type);
    // Only X3_DESCRIC and X3_TITULO go through the decoder made from the table's language driver;
    // the other text columns are decoded as Windows-1252.
    m_oemText.decode(m_table.text(record, m_columns[Descric]), out.help);
    m_oemText.decode(m_table.text(record, m_columns[Titulo]), out.title);
    m_plainText.decode(m_table.text(record, m_columns[Usado]), out.use);
    // An unreadable number, NaN or an infinity fails the whole record. The error carries the
    // record's byte offset so the damaged spot can be found.
    const std::optional<double> size = m_table.number(record, m_columns[Tamanho]);
    // Beyond 2^53 a double no longer holds every whole number, and the cast would overflow.
    if (!size || !std::isfinite(*size) || std::abs(*size) >= 9007199254740992.0)
        return ReadError{QStringLiteral("%1: X3_TAMANHO of record %2 is not a number").arg(m_fileName).arg(record),
                         ErrorPosition::byte(m_table.recordOffset(record))};
    // Truncates toward zero: a stored 10.7 becomes 10, and -3.2 becomes -3.
    out.size = qint64(*size);
    return std::nullopt;
}

} // namespace dd::dictionary
