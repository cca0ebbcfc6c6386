// Any bytes, opened as a design of either language: reading must skip what does not fit, and
// the design read must save and generate its program without failing.
#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "gen_advpl/advpl_program.h"
#include "gen_oohg/oohg_program.h"
#include "model/class_registry.h"
#include "model/dialog.h"
#include "model/oohg/window.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    using namespace dd;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto tree = designfile::parseDesignBytes(bytes, designfile::Accept::BinaryOrText);
    if (!tree.ok())
        return 0;
    TTMSDialog dialog;
    designfile::readDesign(dialog, *tree.value, advplClasses());
    (void)designfile::designFileBytes(dialog);
    (void)advplScriptLines(dialog, nullptr);
    THWindow window;
    designfile::readDesign(window, *tree.value, oohgClasses());
    (void)designfile::designFileBytes(window);
    (void)oohgScriptLines(window, nullptr);
    return 0;
}
