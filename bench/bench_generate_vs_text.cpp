// dlgc generate on a design file against dlgc to-text on the same file: both start from the
// file's bytes and end with the bytes written, so the two can be compared directly. The
// program of a 10,000-control mixed design should take at most twice the text form's time.
#include <benchmark/benchmark.h>

#include <QHash>

#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "designfile/resource_header.h"
#include "designfile/stream_text.h"
#include "gen_advpl/advpl_program.h"
#include "gen_common/program_encoding.h"
#include "model/class_registry.h"
#include "model/windows1252.h"
#include "mixed_design.h"

namespace {

const QByteArray &mixedFileOf(int count)
{
    static QHash<int, QByteArray> cache;
    auto it = cache.find(count);
    if (it == cache.end()) {
        dd::TTMSDialog root;
        mixeddesign::fill(root, count);
        it = cache.insert(count, *dd::designfile::designFileBytes(root).value);
    }
    return *it;
}

void fileToText(benchmark::State &state)
{
    const QByteArray &bytes = mixedFileOf(int(state.range(0)));
    for (auto _ : state) {
        auto tree = dd::stream::readDesignFile(bytes);
        benchmark::DoNotOptimize(dd::toWindows1252(dd::stream::writeTextForm(*tree.value)).size());
    }
    state.SetComplexityN(state.range(0));
}

void fileToProgram(benchmark::State &state)
{
    const QByteArray &bytes = mixedFileOf(int(state.range(0)));
    for (auto _ : state) {
        dd::TTMSDialog root;
        auto tree = dd::designfile::parseDesignBytes(bytes, dd::designfile::Accept::BinaryOrText);
        dd::designfile::readDesign(root, *tree.value, dd::advplClasses());
        benchmark::DoNotOptimize(dd::encodeProgram(dd::advplScriptLines(root, nullptr), nullptr).size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(fileToText)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(fileToProgram)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
