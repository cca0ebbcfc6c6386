// The inspector's rows of one component in a large design: the rules' share of showing a
// selection (the grid's own painting comes on top).
#include <benchmark/benchmark.h>

#include "inspector_rules/inspector_rows.h"
#include "label_design.h"
#include "model/data_controls.h"

namespace {

void rowsOf(benchmark::State &state, const QString &className, dd::inspector::Tab tab)
{
    dd::TTMSDialog root;
    fillWithLabels(root, 1000);
    dd::Component *c = dd::createComponent(&root, *dd::advplClasses().find(className), &root, nullptr);
    root.assignComponentName(c, c->preName());
    for (auto _ : state)
        benchmark::DoNotOptimize(dd::inspector::inspectorRows(*c, tab, dd::inspector::Language::Advpl));
}

void largestClassProperties(benchmark::State &state)
{
    rowsOf(state, QStringLiteral("TTMsNewGetDados"), dd::inspector::Tab::Properties);
}
void largestClassEvents(benchmark::State &state)
{
    rowsOf(state, QStringLiteral("TTMsNewGetDados"), dd::inspector::Tab::Events);
}
void fontObjectWithSubRows(benchmark::State &state)
{
    rowsOf(state, QStringLiteral("TToFont"), dd::inspector::Tab::Properties);
}

} // namespace

BENCHMARK(largestClassProperties)->Unit(benchmark::kMicrosecond);
BENCHMARK(largestClassEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(fontObjectWithSubRows)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
