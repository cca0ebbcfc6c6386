// Opening the completion pop-ups: function completion reads and parses the whole catalogue
// every time, field completion looks the alias up in the dictionary of the large ERP table
// (../shared/fixtures/sx3/large beside the repository; skipped without it).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "assist/catalogue_default.h"
#include "assist/completion_functions.h"
#include "assist/field_alias.h"
#include "dictionary/dictionary_import.h"
#include "model/dialog.h"
#include "model/language.h"
#include "model/variables.h"

namespace {

QTemporaryDir &outputFolder()
{
    // Created once and shared by both benchmarks; /dev/shm is used when writable, so the files sit
    // in memory rather than on disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/dd-bench-XXXXXX")
                                                                                 : QDir::tempPath() + QStringLiteral("/dd-bench-XXXXXX"));
    return dir;
}

void openFunctionCompletion(benchmark::State &state)
{
    const QString path = outputFolder().filePath(QStringLiteral("ADVPL.fac"));
    // Written once, before timing; each iteration then reads and parses this file whole.
    dd::assist::writeDefaultCatalogue(path);
    dd::TTMSDialog root;
    // The root gets a functions object holding one function of its own, so the completion has a
    // design function alongside the catalogue.
    dd::TTFunctions functions(&root);
    root.setOFunctions(&functions);
    functions.addFunction()->setCName(QStringLiteral("Soma(a,b)"));
    for (auto _ : state) {
        dd::assist::CompletionLists lists;
        dd::assist::fillFunctionCompletion(dd::languageFacts(dd::Language::Advpl), &root, path, lists);
        benchmark::DoNotOptimize(lists.itemList.size());
    }
}

QString largeTable()
{
    // The benchmark source's parent folder is taken as the repository, and the table is looked for
    // in a folder beside it; an empty result makes the caller skip.
    const QString repository = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));
    const QString table = QDir(repository).filePath(QStringLiteral("../shared/fixtures/sx3/large/SX3010.DBF"));
    return QFileInfo(table).isFile() ? QDir::cleanPath(table) : QString();
}

// The alias with the most fields in the dictionary at `path`.
QString widestAlias(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QString widest;
    qsizetype most = -1;
    // Each table element's span runs from its name to the next element, or to the file's end; the
    // strict comparison keeps the first of tied aliases, and an empty or unreadable file gives an
    // empty alias.
    for (qsizetype at = bytes.indexOf("<table file=\""); at >= 0;) {
        // 13 is the length of the searched prefix, so the name starts right after its opening
        // quote.
        const qsizetype nameStart = at + 13;
        const QString alias = QString::fromUtf8(bytes.mid(nameStart, bytes.indexOf('"', nameStart) - nameStart));
        const qsizetype next = bytes.indexOf("<table file=\"", nameStart);
        const qsizetype fields = bytes.mid(nameStart, next < 0 ? -1 : next - nameStart).count("<fields ");
        if (fields > most) {
            most = fields;
            widest = alias;
        }
        at = next;
    }
    return widest;
}

void openFieldCompletion(benchmark::State &state)
{
    const QString path = outputFolder().filePath(QStringLiteral("QUORVEX.dic"));
    // A non-empty import result is a failure, so the benchmark skips both when the table is absent
    // and when the import fails.
    if (largeTable().isEmpty() || dd::dictionary::importDictionary(largeTable(), path, nullptr)) {
        state.SkipWithError("no ../shared/fixtures/sx3/large");
        return;
    }
    const QString line = QStringLiteral("  nTotal += ") + widestAlias(path).toLower() + QStringLiteral("->");
    // For alias "sa1", the line "  nTotal += sa1->" has 16 characters, so the caret is 17.
    const int caret = int(line.size()) + 1;
    dd::assist::CompletionLists lists;
    // Kept out of timing, so the loop measures only repeated lookups.
    dd::assist::fillFieldCompletion(line, caret, path, lists); // the first read of the file
    for (auto _ : state) {
        dd::assist::fillFieldCompletion(line, caret, path, lists);
        benchmark::DoNotOptimize(lists.itemList.size());
    }
    state.SetLabel(qPrintable(QStringLiteral("%1 fields").arg(lists.itemList.size())));
}

} // namespace

BENCHMARK(openFunctionCompletion)->Unit(benchmark::kMillisecond);
BENCHMARK(openFieldCompletion)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
