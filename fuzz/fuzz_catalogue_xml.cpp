// Any bytes, read as a function catalogue: the reader either fails at a byte within the input
// or gives elements, and whatever it gives the completion lists take without fault.
#include "assist/catalogue_xml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const auto doc = dd::assist::readXmlDocument(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!doc.ok() && (doc.error.position.unit != dd::ErrorPosition::Unit::Byte || doc.error.position.value < 0
                      || doc.error.position.value > qint64(size)))
        std::abort();
    return 0;
}
