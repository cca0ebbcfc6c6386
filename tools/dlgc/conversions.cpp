// The pure conversions between the binary and text forms, and the model's own save.
#include "cli.h"
#include "design_loading.h"
#include "designfile/design_file.h"
#include "designfile/resource_header.h"
#include "designfile/stream_text.h"
#include "model/windows1252.h"

#include <algorithm>

namespace dlgc {
namespace {

// A text form is ASCII but for the odd character: then its Latin-1 bytes, which Qt converts
// quickly, are the Windows-1252 bytes too.
QByteArray windows1252Text(const QString &text)
{
    // QString holds UTF-16 code units, so the scan reads them raw; when every unit is below 0x80
    // the Latin-1 bytes equal the Windows-1252 bytes, and otherwise the full converter handles
    // characters the two encodings place differently.
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    if (std::all_of(units, units + text.size(), [](char16_t u) { return u < 0x80; }))
        return text.toLatin1();
    return dd::toWindows1252(text);
}

} // namespace

// main runs this only with exactly one positional argument, so front() is valid; the binary design
// is parsed into a tree and written back as Windows-1252 text.
int toText(const Arguments &args)
{
    const QString &path = args.positional.front();
    const auto bytes = readInput(path);
    if (!bytes)
        return BadInput;
    const auto tree = dd::stream::readDesignFile(*bytes);
    if (!tree.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, dd::describe(tree.error)));
        return BadInput;
    }
    return writeOutput(args.output, windows1252Text(dd::stream::writeTextForm(*tree.value))) ? Ok : BadInput;
}

int fromText(const Arguments &args)
{
    const QString &path = args.positional.front();
    const auto bytes = readInput(path);
    if (!bytes)
        return BadInput;
    // The text bytes are decoded with textFormText before parsing; this reader's error carries its
    // own message, while the binary reader's error goes through describe.
    const auto tree = dd::stream::readTextForm(dd::designfile::textFormText(*bytes));
    if (!tree.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, tree.error.message));
        return BadInput;
    }
    const auto file = dd::stream::writeDesignFile(*tree.value);
    if (!file.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, file.error.message));
        return BadInput;
    }
    return writeOutput(args.output, *file.value) ? Ok : BadInput;
}

int save(const Arguments &args)
{
    auto design = loadDesign(args.positional.front(), dd::languageNamed(args.options.value(QStringLiteral("language"))));
    if (!design)
        return BadInput;
    // loadDesign accepts binary or text form, and the model saves to args.output, which main
    // requires to be non-empty for save.
    if (auto error = dd::designfile::saveDesignFile(*design->root, args.output)) {
        printError(dd::describe(*error));
        return BadInput;
    }
    return Ok;
}

} // namespace dlgc
