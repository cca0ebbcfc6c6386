#include "designfile/legacy_tree_node_data.h"

#include "designfile/tree_node_data.h"

#include <QtEndian>

namespace dd::designfile {
namespace {

using Decoded = ReadResult<QList<TreeNode>>;

// Child count, expanded flag and text length of a node with empty text.
constexpr qsizetype kSmallestNode = 4 + 1 + 4;

// Every read checks the remaining bytes first; the first mismatch stops the whole read.
class LegacyTreeReader {
public:
    LegacyTreeReader(const char *data, qsizetype size) : data_(reinterpret_cast<const uchar *>(data)), size_(size) {}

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

    bool readUint32(quint32 &out)
    {
        if (remaining() < 4)
            return fail(QStringLiteral("data ends inside a count or length"), pos_);
        out = qFromLittleEndian<quint32>(data_ + pos_);
        pos_ += 4;
        return true;
    }

    // A count must leave room for that many nodes of the smallest size.
    bool readNodeCount(quint32 &out)
    {
        const qsizetype at = pos_;
        if (!readUint32(out))
            return false;
        return qsizetype(out) <= remaining() / kSmallestNode
            || fail(QStringLiteral("node count %1 does not fit the data").arg(out), at);
    }

    bool readFlag(bool &out)
    {
        if (remaining() < 1)
            return fail(QStringLiteral("data ends before the expanded flag"), pos_);
        if (data_[pos_] > 1)
            return fail(QStringLiteral("expanded flag is neither 0 nor 1"), pos_);
        out = data_[pos_++] == 1;
        return true;
    }

    bool readText(QString &out)
    {
        const qsizetype at = pos_;
        quint32 length = 0;
        if (!readUint32(length))
            return false;
        if (qsizetype(length) > remaining() / 2)
            return fail(QStringLiteral("text length %1 runs past the data").arg(length), at);
        out.resize(qsizetype(length));
        for (QChar &unit : out) {
            unit = QChar(qFromLittleEndian<quint16>(data_ + pos_));
            pos_ += 2;
        }
        return true;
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
            if (!readNodeCount(childCount) || !readFlag(node.expanded) || !readText(node.text)
                || !readNodes(node.children, childCount, depth + 1))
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

Decoded decodeLegacyTreeNodes(const char *data, qsizetype size) { return LegacyTreeReader(data, size).read(); }

} // namespace dd::designfile
