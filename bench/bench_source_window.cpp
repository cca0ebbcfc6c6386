// The source window with the program of a 10,000-label design: the text set and its first
// screen styled by the default rules, and a Find of a word near the end (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "assist/default_highlighter.h"
#include "gen_advpl/advpl_program.h"
#include "label_design.h"
#include "source/code_assistance.h"
#include "source/highlighter.h"
#include "source/source_editor.h"
#include "source/source_window.h"
#include "source/text_search.h"

namespace {

using namespace dd;
using namespace dd::gui;

QStringList largeProgram()
{
    TTMSDialog root;
    fillWithLabels(root, 10000);
    return advplScriptLines(root, nullptr);
}

struct Shown {
    Shown()
    {
        assistance.highlighter().setRules(assist::defaultHighlighterRules());
        window.show();
    }
    // Styling happens when the editor paints: the first screen, nothing more.
    void paint() { window.editor()->viewport()->repaint(); }

    CodeAssistance assistance;
    SourceWindow window{assistance};
};

void programShownHighlighted(benchmark::State &state)
{
    const QStringList program = largeProgram();
    Shown shown;
    for (auto _ : state) {
        shown.window.clear();
        shown.window.appendLines(program);
        shown.paint();
    }
    state.counters["lines"] = double(program.size());
}

void findNearTheEnd(benchmark::State &state)
{
    Shown shown;
    shown.window.appendLines(largeProgram());
    shown.paint();
    SearchRequest request;
    request.text = QStringLiteral("oSay9999");
    request.wholeWords = true;
    for (auto _ : state) {
        shown.window.editor()->setSelectionPositions(0, 0);
        if (!searchText(*shown.window.editor(), request))
            state.SkipWithError("the word is not in the program");
    }
}

} // namespace

BENCHMARK(programShownHighlighted)->Unit(benchmark::kMillisecond);
BENCHMARK(findNearTheEnd)->Unit(benchmark::kMillisecond);
