#include "designfile/tree_node_data.h"

#include <QtEndian>

#include "designfile/legacy_tree_node_data.h"
#include "model/windows1252.h"

namespace dd::designfile {
namespace {

using Decoded = ReadResult<QList<TreeNode>>;

// Four indices, the data pointer, the child count and the text length byte.
constexpr qsizetype kFixedNodeBytes = 4 * 4 + 4 + 4 + 1;
// A node with empty text, with its size field.
constexpr qsizetype kSmallestNode = 4 + kFixedNodeBytes;

void appendInt32(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray nodeText(const QString &text, TreeTextLosses &losses)
{
    qsizetype unmappable = 0;
    QByteArray bytes = toWindows1252(text, &unmappable);
    losses.unmappableCharacters += unmappable;
    if (bytes.size() > kMaxTreeTextBytes) {
        bytes.truncate(kMaxTreeTextBytes);
        ++losses.cutTexts;
    }
    return bytes;
}

void appendNodes(QByteArray &out, const QList<TreeNode> &nodes, TreeTextLosses &losses)
{
    for (const TreeNode &node : nodes) {
        const QByteArray text = nodeText(node.text, losses);
        appendInt32(out, qint32(kFixedNodeBytes + text.size()));
        appendInt32(out, node.imageIndex);
        appendInt32(out, node.selectedIndex);
        appendInt32(out, node.stateIndex);
        appendInt32(out, node.overlayIndex);
        appendInt32(out, 0); // the toolkit's data pointer means nothing in a file
        appendInt32(out, qint32(node.children.size()));
        out.append(char(text.size()));
        out.append(text);
        appendNodes(out, node.children, losses);
    }
}

// Every read checks the remaining bytes first; the first mismatch stops the whole read.
class ToolkitTreeReader {
public:
    ToolkitTreeReader(const char *data, qsizetype size) : data_(reinterpret_cast<const uchar *>(data)), size_(size) {}

    Decoded read()
    {
        QList<TreeNode> nodes;
        quint32 count = 0;
        if (!readNodeCount(count) || !readNodes(nodes, count, 1))
            return Decoded::failure(error_);
        if (pos_ != size_)
            return Decoded::failure(QStringLiteral("bytes after the last node"), ErrorPosition::byte(pos_));
        return nodes;
    }

private:
    bool fail(const QString &message, qsizetype at)
    {
        error_ = {message, ErrorPosition::byte(at)};
        return false;
    }

    qsizetype remaining() const { return size_ - pos_; }

    // Only after the caller made sure the four bytes are there.
    qint32 takeInt32()
    {
        const auto value = qFromLittleEndian<qint32>(data_ + pos_);
        pos_ += 4;
        return value;
    }

    // A count must leave room for that many nodes of the smallest size; a negative count reads
    // as a huge one and fails the same way.
    bool readNodeCount(quint32 &out)
    {
        const qsizetype at = pos_;
        if (remaining() < 4)
            return fail(QStringLiteral("data ends inside a node count"), at);
        out = quint32(takeInt32());
        return qsizetype(out) <= remaining() / kSmallestNode
            || fail(QStringLiteral("node count %1 does not fit the data").arg(out), at);
    }

    // The size is checked before anything inside the node is read, so the fixed fields and
    // the text are then known to be there.
    bool readNode(TreeNode &node, quint32 &childCount)
    {
        const qsizetype at = pos_;
        if (remaining() < 4)
            return fail(QStringLiteral("data ends inside a node size"), at);
        const auto size = quint32(takeInt32());
        if (size < quint32(kFixedNodeBytes) || qsizetype(size) > remaining())
            return fail(QStringLiteral("node size %1 does not fit the data").arg(size), at);
        node.imageIndex = takeInt32();
        node.selectedIndex = takeInt32();
        node.stateIndex = takeInt32();
        node.overlayIndex = takeInt32();
        pos_ += 4; // data pointer
        const qsizetype childCountAt = pos_;
        childCount = quint32(takeInt32());
        const qsizetype textLength = data_[pos_++];
        if (qsizetype(size) != kFixedNodeBytes + textLength)
            return fail(QStringLiteral("node size %1 is not 25 + its text length %2").arg(size).arg(textLength), at);
        node.text = fromWindows1252(reinterpret_cast<const char *>(data_ + pos_), textLength);
        pos_ += textLength;
        return qsizetype(childCount) <= remaining() / kSmallestNode
            || fail(QStringLiteral("child count %1 does not fit the data").arg(childCount), childCountAt);
    }

    // Appends `count` nodes at nesting level `depth` with their children. Nothing is reserved
    // ahead: a count only promises nodes, the bytes are what the read can trust.
    bool readNodes(QList<TreeNode> &out, quint32 count, int depth)
    {
        if (count > 0 && depth > kMaxTreeDepth)
            return fail(QStringLiteral("nodes nested deeper than %1 levels").arg(kMaxTreeDepth), pos_);
        for (quint32 i = 0; i < count; ++i) {
            TreeNode node;
            quint32 childCount = 0;
            if (!readNode(node, childCount) || !readNodes(node.children, childCount, depth + 1))
                return false;
            out.append(std::move(node));
        }
        return true;
    }

    const uchar *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    ReadError error_;
};

} // namespace

QByteArray encodeTreeNodes(const QList<TreeNode> &nodes, TreeTextLosses *losses)
{
    TreeTextLosses local;
    QByteArray out;
    appendInt32(out, qint32(nodes.size()));
    appendNodes(out, nodes, losses ? *losses : local);
    return out;
}

Decoded decodeTreeNodes(const char *data, qsizetype size) { return ToolkitTreeReader(data, size).read(); }

Decoded readStoredTreeNodes(const QByteArray &data)
{
    Decoded toolkit = decodeTreeNodes(data);
    if (toolkit.ok())
        return toolkit;
    const Decoded legacy = decodeLegacyTreeNodes(data.constData(), data.size());
    if (legacy.ok())
        return legacy;
    toolkit.error.message +=
        QStringLiteral(" (older layout: at byte %1, %2)").arg(legacy.error.position.value).arg(legacy.error.message);
    return toolkit;
}

} // namespace dd::designfile
