// Any bytes, read as a stored tree value: reading must fail cleanly within the data, or give
// nodes that write in the toolkit's layout and read back as written. Nodes read in the
// toolkit's layout lose nothing on the way.
#include "designfile/tree_node_data.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    using namespace dd::designfile;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto stored = readStoredTreeNodes(bytes);
    if (!stored.ok()) {
        if (stored.error.offset < 0 || stored.error.offset > qint64(size))
            std::abort();
        return 0;
    }
    const QByteArray written = encodeTreeNodes(*stored.value);
    const auto reread = decodeTreeNodes(written);
    if (!reread.ok() || encodeTreeNodes(*reread.value) != written)
        std::abort();
    if (decodeTreeNodes(bytes).ok() && !(*reread.value == *stored.value))
        std::abort();
    return 0;
}
