// Saving a design against generating its program, both from the design in memory to the bytes
// of the file: saving 100,000 unnamed labels should take at most three times as long as
// generating their program.
#include <benchmark/benchmark.h>

#include "designfile/design_file.h"
#include "gen_advpl/advpl_program.h"
#include "gen_common/program_encoding.h"
#include "label_design.h"

namespace {

void saveLabels(benchmark::State &state)
{
    dd::TTMSDialog root;
    fillWithLabels(root, int(state.range(0)), LabelNames::None);
    for (auto _ : state)
        benchmark::DoNotOptimize(dd::designfile::designFileBytes(root).value->size());
    state.SetComplexityN(state.range(0));
}

void generateLabels(benchmark::State &state)
{
    dd::TTMSDialog root;
    fillWithLabels(root, int(state.range(0)), LabelNames::None);
    for (auto _ : state)
        benchmark::DoNotOptimize(dd::encodeProgram(dd::advplScriptLines(root, nullptr), nullptr).size());
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(saveLabels)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(generateLabels)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
