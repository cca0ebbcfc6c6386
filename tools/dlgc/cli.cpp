/*
 * Shared command-line plumbing for the dlgc commands. parseArguments splits the argument list into
 * a command, positional arguments, the -o output, valued --options and bare --flags. The print
 * helpers write prefixed messages to standard error. writeOutput sends bytes to standard output
 * when no path is given, and otherwise through an atomic file write. readInput reads a whole file
 * capped at the design-file size limit. Each failure is printed here, so callers only turn the
 * result into an exit status.
 */
#include "cli.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "designfile/design_file.h"
#include "fileio/atomic_file.h"
#include "fileio/whole_file.h"

namespace dlgc {
namespace {

// "-x" is an option, "-4" a value, as in "dlgc set D oSay1 nLeft -4".
bool looksLikeOption(const QString &a) { return a.size() > 1 && a.startsWith(QLatin1Char('-')) && !a.at(1).isDigit(); }

} // namespace

// `error` must point somewhere whenever parsing can fail; it is written only when nullopt is
// returned.
std::optional<Arguments> parseArguments(const QStringList &args, const QStringList &valueOptions, QString *error)
{
    Arguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // "-o" always takes a value; other value options match by their full spelling, such as
        // "--language", and are stored without the two leading dashes.
        const bool takesValue = a == QLatin1String("-o") || valueOptions.contains(a);
        if (takesValue) {
            if (i + 1 >= args.size()) {
                *error = a + QStringLiteral(" needs a value");
                return std::nullopt;
            }
            // The value is consumed by pre-incrementing i, so it is never parsed as an option or
            // positional itself: "--language advpl" gives options["language"] = "advpl", and a
            // repeated option replaces the earlier value.
            if (a == QLatin1String("-o"))
                parsed.output = args[++i];
            else
                parsed.options.insert(a.mid(2), args[++i]);
        } else if (a.startsWith(QLatin1String("--"))) {
            // Any other "--name" becomes a flag, unknown ones included; only single-dash words
            // that are not numbers are refused.
            parsed.flags.append(a.mid(2));
        } else if (looksLikeOption(a)) {
            *error = QStringLiteral("unknown option ") + a;
            return std::nullopt;
        } else if (parsed.command.isEmpty()) {
            // The first plain word is the command; every later one, negative numbers such as "-4"
            // included, is positional.
            parsed.command = a;
        } else {
            parsed.positional.append(a);
        }
    }
    return parsed;
}

void printError(const QString &message)
{
    const QByteArray text = QStringLiteral("error: %1\n").arg(message).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}

void printWarning(const QString &message)
{
    const QByteArray text = QStringLiteral("warning: %1\n").arg(message).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}

bool writeOutput(const QString &out, const QByteArray &bytes)
{
    if (out.isEmpty()) {
        // errno is cleared so a stale value is not reported; if fwrite or fflush fail without
        // setting it, EIO is reported instead.
        errno = 0;
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) && std::fflush(stdout) == 0)
            return true;
        const int error = errno != 0 ? errno : EIO;
        printError(QStringLiteral("cannot write to standard output: ") + QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    // writeFileAtomically gives an error message on failure and nothing on success.
    if (auto error = dd::fileio::writeFileAtomically(out, bytes)) {
        printError(*error);
        return false;
    }
    return true;
}

std::optional<QByteArray> readInput(const QString &path)
{
    QString error;
    auto bytes = dd::fileio::readWholeFile(path, dd::designfile::kDesignFileLimit, &error);
    if (!bytes)
        printError(error);
    return bytes;
}

} // namespace dlgc
