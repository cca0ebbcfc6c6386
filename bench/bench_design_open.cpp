// Opening a design of many labels in the designer: the file read, a view made for each control
// and the design window painted (offscreen), as the Open command does it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/design_files.h"
#include "app/design_host.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/surface/design_surface.h"
#include "app/user_prompts.h"
#include "inspector/inspector_window.h"
#include "inspector/value_dialogs.h"
#include "label_design.h"
#include "model/design_root.h"

namespace {

using namespace dd;
using namespace dd::gui;

struct Designer {
    Designer() : session(Language::Advpl), dialogs(nullptr), messages(nullptr), values(nullptr),
                 inspector(session, messages, values, dialogs), main(session, inspector, dialogs, messages)
    {
        main.show();
        inspector.show();
        main.host().newDesign();
    }
    Session session;
    QtFileDialogs dialogs;
    QtMessageBoxes messages;
    QtValueDialogs values;
    InspectorWindow inspector;
    MainWindow main;
};

void designOpened(benchmark::State &state)
{
    const int labels = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labels.afm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(labelDesignBytes(labels)) < 0) {
        state.SkipWithError("cannot write the design");
        return;
    }
    file.close();
    Designer designer;
    for (auto _ : state) {
        designer.main.files().openFile(path);
        QCoreApplication::processEvents(); // the window paints its views
        state.PauseTiming();
        if (designer.main.host().root()->components().size() != labels + 1)
            state.SkipWithError("the design was not read whole");
        // The replaced design goes now, not inside the next measurement.
        designer.main.host().surface()->setModified(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * labels);
}

} // namespace

BENCHMARK(designOpened)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
