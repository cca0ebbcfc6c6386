// Any bytes, read as a highlighter rule file: reading fails at a line, or gives rules that write
// and read back unchanged.
#include <cstdlib>

#include "assist/highlighter_reader.h"
#include "assist/highlighter_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    using namespace dd::assist;
    const auto rules = readHighlighterRules(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!rules.ok()) {
        if (rules.error.position.unit != dd::ErrorPosition::Unit::Line || rules.error.position.value < 1)
            std::abort();
        return 0;
    }
    const QByteArray written = highlighterFileBytes(*rules.value);
    const auto reread = readHighlighterRules(written.constData(), written.size());
    if (!reread.ok() || highlighterFileBytes(*reread.value) != written)
        std::abort();
    return 0;
}
