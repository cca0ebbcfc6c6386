// The design surface on a design of 1,000 labels, as the user works with it (offscreen, with
// the object inspector attached): a mouse move of a dragged selection until the window is
// painted again, undo and redo of the usual steps, and what the undo history keeps in memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QUndoStack>

#include <malloc.h>

#include "app/session.h"
#include "app/surface/design_surface.h"
#include "app/surface/design_window.h"
#include "app/user_prompts.h"
#include "inspector/design_editing.h"
#include "inspector/inspector_window.h"
#include "inspector/value_dialogs.h"
#include "model/class_registry.h"
#include "model/dialog.h"
#include "model/text_controls.h"

namespace {

using namespace dd;
using namespace dd::gui;

constexpr int kColumns = 25;
constexpr int kRows = 40;
constexpr int kPitchX = 36;
constexpr int kPitchY = 12;

// Where the label of `row` and `column` lies: rows of 25 labels, 40 rows, apart from each other.
QPoint labelCorner(int row, int column) { return {8 + column * kPitchX, 8 + row * kPitchY}; }

std::unique_ptr<TTMSDialog> labelGrid()
{
    auto root = std::make_unique<TTMSDialog>();
    root->setName(QStringLiteral("oDlg1"));
    root->setBounds(0, 0, 16 + kColumns * kPitchX, 16 + kRows * kPitchY);
    const ComponentClass &label = *advplClasses().find(u"TTSay");
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto *say = static_cast<TTSay *>(createComponent(root.get(), label, root.get(), nullptr));
        root->assignComponentName(say, say->preName());
        const QPoint corner = labelCorner(i / kColumns, i % kColumns);
        say->setBounds(corner.x(), corner.y(), 30, 10);
        say->setCaption(QStringLiteral("C%1").arg(i));
    }
    return root;
}

struct LargeSurface {
    LargeSurface()
        : session(Language::Advpl), values(nullptr), files(nullptr), messages(nullptr),
          inspector(session, messages, values, files)
    {
        surface = std::make_unique<DesignSurface>(labelGrid(), session, &inspector, nullptr);
        inspector.setRoot(surface->root());
        inspector.show();
        window()->show();
        settle();
    }
    ~LargeSurface() { inspector.setRoot(nullptr); }

    DesignWindow *window() const { return surface->window(); }
    // Pending work (the inspector reading its rows again, the window painting) done.
    static void settle() { QCoreApplication::processEvents(); }

    // The first `rows` rows of labels, chosen with a band from the bare corner of the window.
    void selectRows(int rows)
    {
        const QPoint end(16 + kColumns * kPitchX, labelCorner(rows, 0).y() - 2);
        QTest::mousePress(window(), Qt::LeftButton, {}, {2, 2});
        QTest::mouseMove(window(), end);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, end);
        settle();
    }

    Session session;
    QtValueDialogs values;
    QtFileDialogs files;
    QtMessageBoxes messages;
    InspectorWindow inspector;
    std::unique_ptr<DesignSurface> surface;
};

// One mouse move of a dragged selection of `rows` rows, measured until the window is painted.
void dragSelection(benchmark::State &state)
{
    LargeSurface design;
    design.selectRows(int(state.range(0)));
    const QPoint grab = labelCorner(0, 0) + QPoint(4, 4);
    QTest::mousePress(design.window(), Qt::LeftButton, {}, grab);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 4; // a whole grid step each time, so every move moves
        QTest::mouseMove(design.window(), grab + QPoint(16 + step * 8, 8 + step * 8));
        design.window()->repaint();
    }
    QTest::mouseRelease(design.window(), Qt::LeftButton, {}, grab + QPoint(16 + step * 8, 8 + step * 8));
    state.counters["selected"] = double(design.surface->selection().size());
}

// The first move of a drag, which takes the pictures of the selection and of the rest.
void startDrag(benchmark::State &state)
{
    LargeSurface design;
    design.selectRows(int(state.range(0)));
    const QPoint grab = labelCorner(0, 0) + QPoint(4, 4);
    for (auto _ : state) {
        QTest::mousePress(design.window(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(design.window(), grab + QPoint(16, 8));
        design.window()->repaint();
        state.PauseTiming();
        QTest::mouseMove(design.window(), grab); // back where it was: the drop changes nothing
        QTest::mouseRelease(design.window(), Qt::LeftButton, {}, grab);
        LargeSurface::settle();
        state.ResumeTiming();
    }
}

// The release that ends the drag: the whole selection's new place written to the design as one step.
void dropSelection(benchmark::State &state)
{
    LargeSurface design;
    design.selectRows(int(state.range(0)));
    const QPoint grab = labelCorner(0, 0) + QPoint(4, 4);
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step = (step + 1) % 2;
        const QPoint to = grab + QPoint(8 + step * 8, 8);
        QTest::mousePress(design.window(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(design.window(), to);
        state.ResumeTiming();
        QTest::mouseRelease(design.window(), Qt::LeftButton, {}, to);
        LargeSurface::settle();
    }
}

using Step = void (*)(LargeSurface &);

void undoAndRedo(benchmark::State &state, Step step, bool measureUndo)
{
    LargeSurface design;
    step(design);
    QUndoStack *undo = design.surface->undoStack();
    const auto once = [&](bool back) {
        if (back)
            undo->undo();
        else
            undo->redo();
        LargeSurface::settle(); // painting what changed is part of it
    };
    for (auto _ : state) {
        if (measureUndo) {
            once(true);
            state.PauseTiming();
            once(false);
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            once(true);
            state.ResumeTiming();
            once(false);
        }
    }
}

void propertyChange(LargeSurface &design)
{
    Component *label = design.surface->root()->findComponent(u"oSay500");
    design.surface->select(label);
    design.surface->editor().setProperty({label}, "cMsg", QStringLiteral("Outro texto"));
}

void moveOfAll(LargeSurface &design)
{
    design.surface->selectAll();
    QTest::keyClick(design.window(), Qt::Key_Right, Qt::ControlModifier);
}

void deleteOfHundred(LargeSurface &design)
{
    design.selectRows(4);
    design.surface->deleteSelection();
}

// What 100 undo steps of single-property edits keep, beyond the values now in the design.
void hundredPropertySteps(benchmark::State &state)
{
    LargeSurface design;
    const QList<Component *> &components = design.surface->root()->components();
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 100; ++i)
            design.surface->editor().setProperty({components.at(1 + i)}, "cMsg", QStringLiteral("Texto %1").arg(i));
        const std::size_t after = mallinfo2().uordblks;
        state.counters["undoKiB"] = double(after - before) / 1024.0;
        state.PauseTiming();
        design.surface->undoStack()->clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(dragSelection)->Arg(8)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(startDrag)->Arg(8)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(dropSelection)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undoAndRedo, undoProperty, propertyChange, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undoAndRedo, redoProperty, propertyChange, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undoAndRedo, undoMoveOf1000, moveOfAll, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undoAndRedo, redoMoveOf1000, moveOfAll, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undoAndRedo, undoDeleteOf100, deleteOfHundred, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undoAndRedo, redoDeleteOf100, deleteOfHundred, false)->Unit(benchmark::kMillisecond);
BENCHMARK(hundredPropertySteps)->Iterations(3)->Unit(benchmark::kMillisecond);
