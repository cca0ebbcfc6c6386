// dlgc write-defaults: puts the default code-assistance files of a language into the data
// folder, replacing the user's edited ones.
#include <QDir>

#include <cstdio>

#include "assist/default_highlighter.h"
#include "cli.h"
#include "dictionary/data_folder.h"
#include "model/language.h"

namespace dlgc {

int writeDefaults(const Arguments &args)
{
    const QString folder = args.options.value(QStringLiteral("data-dir"));
    if (!folder.isEmpty())
        dd::setDataFolder(folder);
    const dd::Language language =
        dd::languageNamed(args.options.value(QStringLiteral("language"), QStringLiteral("advpl"))).value_or(dd::Language::Advpl);
    const QString path = QDir(dd::dataFolder()).filePath(dd::languageFacts(language).highlighterFileName);
    if (const auto failure = dd::assist::writeDefaultHighlighter(path)) {
        printError(QStringLiteral("%1: %2").arg(path, *failure));
        return BadInput;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return Ok;
}

} // namespace dlgc
