#include "design_loading.h"

#include "cli.h"
#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "model/class_registry.h"

namespace dlgc {
namespace {

class WarningPrinter : public dd::MessageSink {
public:
    void message(const QString &text) override { printWarning(text); }
};

} // namespace

dd::MessageSink &warningPrinter()
{
    static WarningPrinter printer;
    return printer;
}

std::optional<LoadedDesign> loadDesign(const QString &path, std::optional<dd::Language> forced)
{
    auto bytes = readInput(path);
    if (!bytes)
        return std::nullopt;
    auto tree = dd::designfile::parseDesignBytes(*bytes, dd::designfile::Accept::BinaryOrText);
    bytes.reset(); // the tree holds all it needs; a large file need not stay beside the design
    if (!tree.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, dd::describe(tree.error)));
        return std::nullopt;
    }
    const dd::LanguageFacts &language = dd::languageFacts(forced.value_or(dd::languageOfRootClass(tree.value->className)));
    // The root keeps the class of the language, whatever class the file names.
    LoadedDesign design{language.language, language.newRoot()};
    design.root->setMessageSink(&warningPrinter());
    const auto skipped = dd::designfile::readDesign(*design.root, *tree.value, language.classes());
    if (!skipped.isEmpty())
        printWarning(QStringLiteral("%1: %2").arg(path, skipped.summary()));
    return design;
}

} // namespace dlgc
