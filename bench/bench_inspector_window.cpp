// The inspector window showing a new selection in a design of 1,000 controls: the rows read,
// merged and handed to the grid, and the grid laid out (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>

#include "app/session.h"
#include "app/user_prompts.h"
#include "inspector/inspector_window.h"
#include "inspector/property_grid.h"
#include "inspector/value_dialogs.h"
#include "label_design.h"

namespace {

using namespace dd;
using namespace dd::gui;

struct LargeDesign {
    LargeDesign() : session(Language::Advpl), values(nullptr), files(nullptr), messages(nullptr),
                    window(session, messages, values, files)
    {
        fillWithLabels(root, 1000);
        window.setRoot(&root);
        window.show();
    }
    QList<Component *> labels(int count) const { return root.components().mid(0, count); }
    Component *place(const QString &className)
    {
        Component *c = createComponent(&root, *advplClasses().find(className), &root, nullptr);
        root.assignComponentName(c, c->preName());
        return c;
    }
    // The selection changes; done once the grid has its rows laid out.
    void show(const QList<Component *> &selection, const QString &comboText = {})
    {
        window.inspect(selection, comboText);
        window.grid()->view()->doItemsLayout();
    }

    Session session;
    QtValueDialogs values;
    QtFileDialogs files;
    QtMessageBoxes messages;
    TTMSDialog root;
    InspectorWindow window;
};

// From a label to the largest class, whose rows replace the label's.
void largestClassSelected(benchmark::State &state)
{
    LargeDesign design;
    Component *grid = design.place(QStringLiteral("TTMsNewGetDados"));
    const QList<Component *> label = design.labels(1);
    for (auto _ : state) {
        state.PauseTiming();
        design.show(label);
        state.ResumeTiming();
        design.show({grid});
    }
}

// From one label to 200 selected together.
void twoHundredSelected(benchmark::State &state)
{
    LargeDesign design;
    const QList<Component *> many = design.labels(200);
    Component *get = design.place(QStringLiteral("TTGet"));
    for (auto _ : state) {
        state.PauseTiming();
        design.show({get});
        state.ResumeTiming();
        design.show(many, QStringLiteral("200 Items selected"));
    }
}

} // namespace

BENCHMARK(largestClassSelected)->Unit(benchmark::kMillisecond);
BENCHMARK(twoHundredSelected)->Unit(benchmark::kMillisecond);
