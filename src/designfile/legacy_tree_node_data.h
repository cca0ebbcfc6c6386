#pragma once
// The layout this designer wrote tree nodes in before it wrote the toolkit's; still read so
// older designs open, never written.
//
// Layout, all integers little-endian: a uint32 count of top-level nodes, then every node depth
// first (a node, then its children, then its next sibling), each as
//   uint32 child count, uint8 expanded flag (0 or 1), uint32 text length in UTF-16 code units,
//   that many UTF-16LE code units.
// Nothing follows the last node. The nodes' image indices are not stored: they get the defaults.
#include <QList>

#include "designfile/stream_value.h"
#include "model/values.h"

namespace dd::designfile {

// The data is untrusted: every count and length is checked against the remaining bytes, the
// flag must be 0 or 1, nesting is limited to kMaxTreeDepth, and trailing bytes are refused. A
// failure's offset is the byte where the data stopped fitting the layout.
ReadResult<QList<TreeNode>> decodeLegacyTreeNodes(const char *data, qsizetype size);

} // namespace dd::designfile
