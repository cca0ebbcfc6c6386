// dlgc generate: exactly the bytes the Script command saves for a design.
#include "cli.h"
#include "design_loading.h"
#include "gen_advpl/advpl_program.h"
#include "gen_common/program_encoding.h"
#include "gen_oohg/oohg_program.h"
#include "model/design_root.h"
#include "model/dialog.h"
#include "model/oohg/window.h"

namespace dlgc {

// Loads the design, builds the script lines of its language, encodes them and writes them to -o or
// standard output.
int generate(const Arguments &args)
{
    auto design = loadDesign(args.positional.front(), dd::languageNamed(args.options.value(QStringLiteral("language"))));
    if (!design)
        return BadInput;
    // The casts rely on loadDesign building the root with the language's newRoot, so an Oohg root
    // is taken as a THWindow and every other as a TTMSDialog.
    const QStringList lines = design->language == dd::Language::Oohg
        ? dd::oohgScriptLines(static_cast<const dd::THWindow &>(*design->root), nullptr)
        : dd::advplScriptLines(static_cast<const dd::TTMSDialog &>(*design->root), nullptr);
    int unmappable = 0;
    // Characters the encoding cannot map are only counted and warned about; the bytes are still
    // written.
    const QByteArray bytes = dd::encodeProgram(lines, &unmappable);
    if (unmappable > 0)
        printWarning(dd::unmappableCharactersWarning(unmappable));
    return writeOutput(args.output, bytes) ? Ok : BadInput;
}

} // namespace dlgc
