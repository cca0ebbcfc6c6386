/*
 * Reads an index's header page and tag table, then lists one tag's record numbers by walking its
 * tree of fixed-size pages. parse checks the block size and picks the tag entry layout from byte
 * 26. recordsInKeyOrder starts at the root page named in the tag header and visits pages
 * depth-first, left to right. Every offset is checked against the size before it is read, and
 * errors point at the bytes that named the bad page.
 */
#include "dictionary/mdx_index.h"

#include "dictionary/little_endian.h"

namespace dd::dictionary {
namespace {

constexpr qint64 kPageSize = 512;      // page numbers count in these units
constexpr qint64 kTagTableStart = 544; // after the header page and the tag table's own entry
constexpr qint64 kTagHeaderSize = 24;  // up to the key expression
constexpr qint64 kNodeHeaderSize = 8;  // key count and a link the walk does not need
constexpr qint64 kPointerSize = 4;

struct TagLayout {
    qint64 entrySize;
    qint64 nameLength; // NUL-padded
};

constexpr TagLayout kDbaseIVTags{32, 11};
constexpr TagLayout kDbase7Tags{48, 33};

ReadError pageError(const QString &what, std::uint32_t page, qint64 referencedAt)
{
    return ReadError{what.arg(page), ErrorPosition::byte(referencedAt)};
}

} // namespace

ReadResult<MdxIndex> MdxIndex::parse(const char *data, qsizetype size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    if (size < kTagTableStart)
        return ReadError{QStringLiteral("The index header is truncated"), ErrorPosition::byte(0)};

    MdxIndex index;
    index.m_data = bytes;
    index.m_size = size;
    index.m_blockSize = readU16(bytes + 22);
    if (index.m_blockSize < kPageSize || index.m_blockSize % kPageSize != 0)
        return ReadError{QStringLiteral("The index block size %1 is not a multiple of 512").arg(index.m_blockSize), ErrorPosition::byte(22)};

    const TagLayout *tagLayout = nullptr;
    // The tag entry size is all that tells the two layouts apart; any size other than 32 or 48 is
    // an error.
    switch (bytes[26]) {
    case kDbaseIVTags.entrySize:
        tagLayout = &kDbaseIVTags;
        index.m_layout = IndexLayout::DbaseIV;
        break;
    case kDbase7Tags.entrySize:
        tagLayout = &kDbase7Tags;
        index.m_layout = IndexLayout::Dbase7;
        break;
    default:
        return ReadError{QStringLiteral("Unknown tag table layout (entries of %1 bytes)").arg(bytes[26]), ErrorPosition::byte(26)};
    }

    const int tagCount = readU16(bytes + 28);
    for (int i = 0; i < tagCount; ++i) {
        // Entries follow one another from byte 544. In the dBASE 7 layout the third tag (i = 2)
        // starts at 544 + 2 × 48 = 640.
        const qint64 at = kTagTableStart + i * tagLayout->entrySize;
        if (at + tagLayout->entrySize > size)
            return ReadError{QStringLiteral("The tag table runs past the end of the file"), ErrorPosition::byte(at)};
        IndexTag tag;
        tag.headerPage = readU32(bytes + at);
        const QByteArrayView name(data + at + 4, tagLayout->nameLength);
        // Names are NUL-padded to 11 or 33 bytes; a name filling the whole field has no NUL and is
        // kept in full.
        const qsizetype nul = name.indexOf('\0');
        tag.name = (nul < 0 ? name : name.first(nul)).toByteArray();
        tag.entryOffset = at;
        index.m_tags.push_back(std::move(tag));
    }
    return index;
}

int MdxIndex::tagIndex(QByteArrayView name) const
{
    for (size_t i = 0; i < m_tags.size(); ++i)
        if (QByteArrayView(m_tags[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

ReadResult<std::vector<std::uint32_t>> MdxIndex::recordsInKeyOrder(int tagNumber, std::uint32_t recordCount) const
{
    if (tagNumber < 0 || size_t(tagNumber) >= m_tags.size())
        return ReadError{QStringLiteral("No such tag"), {}};
    const IndexTag &tag = m_tags[size_t(tagNumber)];
    const qint64 header = qint64(tag.headerPage) * kPageSize;
    if (header + kTagHeaderSize > m_size)
        return pageError(QStringLiteral("The tag header page %1 is past the end of the file"), tag.headerPage, tag.entryOffset);
    const qint64 itemSize = readU16(m_data + header + 18); // record pointer and key, aligned
    // An item must be larger than its 4-byte pointer and fit beside the node header and the
    // trailing pointer: with 1024-byte blocks, at most 1012 bytes.
    if (itemSize <= kPointerSize || itemSize > m_blockSize - kNodeHeaderSize - kPointerSize)
        return ReadError{QStringLiteral("The key entry size %1 does not fit an index block").arg(itemSize), ErrorPosition::byte(header + 18)};

    const qint64 pageCount = m_size / kPageSize;
    // Any page reached a second time, whether through a loop or from two parents, ends the walk
    // with an error.
    std::vector<bool> visited(size_t(pageCount), false);
    std::vector<std::uint32_t> records;

    // Interior nodes hold one more pointer than keys; in a leaf that extra slot is 0 and the
    // pointers are record numbers. Pages still to walk are kept in order on an explicit
    // stack, so a deep or damaged tree cannot exhaust the call stack.
    struct Pending {
        std::uint32_t page;
        qint64 referencedAt;
    };
    std::vector<Pending> stack{{readU32(m_data + header), header}};
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        const qint64 at = qint64(next.page) * kPageSize;
        // The whole block must lie inside the file. This also keeps next.page below pageCount, so
        // the visited lookup stays in range.
        if (at + m_blockSize > m_size)
            return pageError(QStringLiteral("The index page %1 is past the end of the file"), next.page, next.referencedAt);
        if (visited[next.page])
            return pageError(QStringLiteral("The index pages form a cycle at page %1"), next.page, next.referencedAt);
        visited[next.page] = true;

        const std::uint32_t keys = readU32(m_data + at);
        // Bounding the key count keeps the pointer after the last key inside the block: 512-byte
        // blocks with 12-byte items allow (512 − 12) / 12 = 41 keys.
        if (keys > (m_blockSize - kNodeHeaderSize - kPointerSize) / itemSize)
            return ReadError{QStringLiteral("The index page %1 holds more keys than fit").arg(next.page), ErrorPosition::byte(at)};
        const qint64 first = at + kNodeHeaderSize;
        const qint64 tail = first + qint64(keys) * itemSize;
        // A zero pointer after the keys marks a leaf, whose pointers are record numbers taken in
        // order.
        if (readU32(m_data + tail) == 0) {
            for (qint64 entry = first; entry < tail; entry += itemSize) {
                const std::uint32_t record = readU32(m_data + entry);
                if (record < 1 || record > recordCount)
                    return ReadError{QStringLiteral("An index entry names record %1 of a table of %2 records").arg(record).arg(recordCount), ErrorPosition::byte(entry)};
                records.push_back(record);
            }
        } else {
            // Children are pushed from the last pointer to the first, so the leftmost is popped
            // next and leaves come out in key order. Each push keeps the pointer's offset for
            // error messages.
            for (qint64 entry = tail; entry >= first; entry -= itemSize)
                stack.push_back({readU32(m_data + entry), entry});
        }
    }
    return records;
}

} // namespace dd::dictionary
