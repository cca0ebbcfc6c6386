// The saved program of a large design of mixed, nested controls must grow linearly with it:
// the whole script and its encoding, as the Script command and dlgc generate produce them.
#include <benchmark/benchmark.h>

#include "gen_advpl/advpl_program.h"
#include "gen_common/program_encoding.h"
#include "mixed_design.h"

namespace {

void BM_GenerateMixedProgram(benchmark::State &state)
{
    dd::TTMSDialog root;
    mixeddesign::fill(root, int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes = dd::encodeProgram(dd::advplScriptLines(root, nullptr), nullptr);
        benchmark::DoNotOptimize(bytes.size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_GenerateMixedProgram)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
