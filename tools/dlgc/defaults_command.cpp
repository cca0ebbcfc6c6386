// dlgc write-defaults: puts the default code-assistance files of a language into the data
// folder, replacing the user's edited ones.
#include <QDir>

#include <cstdio>

#include "assist/catalogue.h"
#include "assist/catalogue_default.h"
#include "assist/default_highlighter.h"
#include "cli.h"
#include "dictionary/data_folder.h"
#include "model/language.h"

namespace dlgc {

namespace {

bool written(const QString &path, const std::optional<QString> &failure)
{
    if (failure) {
        printError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), *failure));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace

// The rule file of the language and, where the language has code completion, its catalogue.
int writeDefaults(const Arguments &args)
{
    const QString folder = args.options.value(QStringLiteral("data-dir"));
    if (!folder.isEmpty())
        dd::setDataFolder(folder);
    // The command line has refused any other language name already.
    const dd::Language language =
        dd::languageNamed(args.options.value(QStringLiteral("language"), QStringLiteral("advpl"))).value_or(dd::Language::Advpl);
    const dd::LanguageFacts &facts = dd::languageFacts(language);
    const QString rules = dd::assist::highlighterFilePath(language);
    if (!written(rules, dd::assist::writeDefaultHighlighter(rules)))
        return BadInput;
    if (facts.catalogueCompletion) {
        const QString catalogue = dd::assist::catalogueFilePath(language);
        if (!written(catalogue, dd::assist::writeDefaultCatalogue(catalogue)))
            return BadInput;
    }
    return Ok;
}

} // namespace dlgc
