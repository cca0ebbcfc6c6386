#pragma once
// The nodes of a tree control as design files store them: one binary value, "Items.Data".
//
// Layout, all integers little-endian: a uint32 count of top-level nodes, then every node depth
// first (a node, then its children, then its next sibling), each as
//   uint32 child count, uint8 expanded flag (0 or 1), uint32 text length in UTF-16 code units,
//   that many UTF-16LE code units.
// Nothing follows the last node.
#include <QByteArray>
#include <QList>

#include "designfile/stream_value.h"
#include "model/values.h"

namespace dd::designfile {

// Nodes nested deeper than this (top-level nodes are level 1) make the data invalid.
constexpr int kMaxTreeDepth = 256;

QByteArray encodeTreeNodes(const QList<TreeNode> &nodes);

// The data is untrusted: every count and length is checked against the remaining bytes, the
// flag must be 0 or 1, and trailing bytes are refused. A failure's offset is the byte where the
// data stopped fitting the layout.
stream::Result<QList<TreeNode>> decodeTreeNodes(const QByteArray &data);

} // namespace dd::designfile
