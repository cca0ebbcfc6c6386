// dlgc: the designer's formats and generators on the command line.
#include <QCoreApplication>

#include <cstdio>

#include "cli.h"
#include "design_loading.h"

namespace {

const char kUsage[] =
    "usage: dlgc generate DESIGN [-o OUT] [--language advpl|oohg]\n"
    "       dlgc to-text DESIGN\n"
    "       dlgc from-text TEXT -o DESIGN\n"
    "       dlgc save DESIGN -o OUT\n"
    "       dlgc inspect DESIGN [COMPONENT] [--events] [--language advpl|oohg]\n"
    "       dlgc set DESIGN COMPONENT NAME VALUE [-o OUT] [--language advpl|oohg]\n"
    "       dlgc import-dictionary SX3FILE [-o DICFILE] [--data-dir DIR]\n"
    "       dlgc fields ALIAS [--dictionary DICFILE] [--completion] [--data-dir DIR]\n"
    "       dlgc write-defaults [--data-dir DIR] [--language advpl|oohg]\n"
    "       dlgc --help | -h | --version\n";

// Asked for with --help or -h: the usage is the answer, on standard output.
bool asksForHelp(const QStringList &args)
{
    // Help is looked for anywhere in the list and before parsing, so "dlgc set D --help" prints
    // the usage even though its arguments are incomplete.
    return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
}

// Usage errors exit with status 2 and go to standard error; an empty problem prints only the usage
// text.
int usage(const QString &problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "dlgc: %s\n", qPrintable(problem));
    std::fputs(kUsage, stderr);
    return dlgc::Usage;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name.
    const QStringList given = app.arguments().mid(1);
    if (asksForHelp(given)) {
        std::fputs(kUsage, stdout);
        return dlgc::Ok;
    }
    // Also checked before parsing, so --version wins over any command and is never treated as a
    // flag.
    if (given.contains(QLatin1String("--version"))) {
        std::printf("dlgc %s\n", DD_VERSION);
        return dlgc::Ok;
    }
    QString error;
    // Only these three take a value; "-o" is handled inside parseArguments, and every other
    // "--name" becomes a flag.
    auto args = dlgc::parseArguments(given, {QStringLiteral("--language"), QStringLiteral("--data-dir"),
                                                                 QStringLiteral("--dictionary")},
                                     &error);
    if (!args)
        return usage(error);
    const QString &command = args->command;
    // An unknown language is refused here, so a command sees the language option either absent or
    // valid, which is why writeDefaults can fall back with value_or.
    if (args->options.contains(QStringLiteral("language")) && !dd::languageNamed(args->options.value(QStringLiteral("language"))))
        return usage(QStringLiteral("--language takes advpl or oohg"));
    // Each command runs only with its exact count of positional arguments, and from-text and save
    // also need -o; "dlgc inspect D" and "dlgc inspect D Button1" both run inspect, while "dlgc
    // inspect" falls through to the usage message.
    const qsizetype inputs = args->positional.size();
    if (command == QLatin1String("generate") && inputs == 1)
        return dlgc::generate(*args);
    if (command == QLatin1String("to-text") && inputs == 1)
        return dlgc::toText(*args);
    if (command == QLatin1String("from-text") && inputs == 1 && !args->output.isEmpty())
        return dlgc::fromText(*args);
    if (command == QLatin1String("save") && inputs == 1 && !args->output.isEmpty())
        return dlgc::save(*args);
    if (command == QLatin1String("inspect") && (inputs == 1 || inputs == 2))
        return dlgc::inspect(*args);
    if (command == QLatin1String("set") && inputs == 4)
        return dlgc::set(*args);
    if (command == QLatin1String("import-dictionary") && inputs == 1)
        return dlgc::importDictionary(*args);
    if (command == QLatin1String("fields") && inputs == 1)
        return dlgc::fields(*args);
    if (command == QLatin1String("write-defaults") && inputs == 0)
        return dlgc::writeDefaults(*args);
    // No command word at all, as when only flags are given, prints the bare usage.
    if (command.isEmpty())
        return usage({});
    return usage(QStringLiteral("wrong arguments for \"%1\"").arg(command));
}
