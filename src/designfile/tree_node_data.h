#pragma once
// The nodes of a tree control as design files store them: one binary value, "Items.Data", in
// the layout of the windowing toolkit whose component streams design files are.
//
// Layout, all integers 32-bit little-endian: the count of top-level nodes, then every node
// depth first (a node, then its children, then its next sibling), each as
//   size S, then S bytes: image index, selected index, state index, overlay index,
//   data pointer (stored, meaningless), child count, text length L (one byte),
//   L bytes of text in Windows-1252; S = 25 + L.
// Nothing follows the last node. No expanded flag is stored: nodes read are collapsed.
#include <QByteArray>
#include <QList>

#include "designfile/stream_value.h"
#include "model/values.h"

namespace dd::designfile {

// Nodes nested deeper than this (top-level nodes are level 1) make the data invalid.
constexpr int kMaxTreeDepth = 256;
// The one length byte of a node's text.
constexpr qsizetype kMaxTreeTextBytes = 255;

// What writing the nodes could not keep of their texts.
struct TreeTextLosses {
    qsizetype cutTexts = 0;            // longer than kMaxTreeTextBytes
    qsizetype unmappableCharacters = 0; // outside Windows-1252, written as '?'

    bool any() const { return cutTexts > 0 || unmappableCharacters > 0; }
};

// Writes the nodes in the toolkit's layout; `losses` (when given) is increased by what the
// texts lost.
QByteArray encodeTreeNodes(const QList<TreeNode> &nodes, TreeTextLosses *losses = nullptr);

// Reads the toolkit's layout. The data is untrusted: every size, count and length is checked
// against the remaining bytes and trailing bytes are refused; a failure's offset is the byte
// where the data stopped fitting the layout.
ReadResult<QList<TreeNode>> decodeTreeNodes(const char *data, qsizetype size);
inline ReadResult<QList<TreeNode>> decodeTreeNodes(const QByteArray &data)
{
    return decodeTreeNodes(data.constData(), data.size());
}

// A stored "Items.Data" value: the toolkit's layout, else the one this designer wrote before
// (each validated over the whole value). When neither fits, the error is the toolkit layout's,
// its message also naming why the older layout did not fit.
ReadResult<QList<TreeNode>> readStoredTreeNodes(const QByteArray &data);

} // namespace dd::designfile
