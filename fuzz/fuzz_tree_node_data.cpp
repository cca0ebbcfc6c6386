// Any bytes, read as a tree's node data: decoding must fail cleanly, or give nodes that encode
// back to exactly the bytes read (the layout has one spelling for each tree).
#include "designfile/tree_node_data.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto nodes = dd::designfile::decodeTreeNodes(bytes);
    if (nodes.ok() && dd::designfile::encodeTreeNodes(*nodes.value) != bytes)
        std::abort();
    if (!nodes.ok() && (nodes.error.offset < 0 || nodes.error.offset > qint64(size)))
        std::abort();
    return 0;
}
