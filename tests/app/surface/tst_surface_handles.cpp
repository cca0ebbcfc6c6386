// The grab handles stay on the selection whatever changed its geometry.
#include "surface_fixture.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

class TestSurfaceHandles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handlesFollowTheSelection_data();
    void handlesFollowTheSelection();
    void handlesFollowAMovedContainer();
};

namespace {

// Each value is a different path by which a control's geometry can change; the data rows carry it
// as an int.
enum class Change { Drag, ArrowKey, CtrlArrow, ShiftArrow, AlignToGrid, Undo, Inspector, ModelWrite };

// Applies one change to c. The key cases send keys to the window and act on the current selection,
// so c must already be selected.
void makeChange(SurfaceFixture &f, Control *c, Change change)
{
    switch (change) {
    // Drags c by (40, 24) from its centre; the move before the release makes it a drag rather than
    // a click.
    case Change::Drag: {
        const QPoint start = f.centre(c);
        QTest::mousePress(f.window, Qt::LeftButton, {}, start);
        QTest::mouseMove(f.window, start + QPoint(40, 24));
        QTest::mouseRelease(f.window, Qt::LeftButton, {}, start + QPoint(40, 24));
        break;
    }
    case Change::ArrowKey:
        QTest::keyClick(f.window, Qt::Key_Right);
        break;
    case Change::CtrlArrow:
        QTest::keyClick(f.window, Qt::Key_Down, Qt::ControlModifier);
        break;
    case Change::ShiftArrow:
        QTest::keyClick(f.window, Qt::Key_Right, Qt::ShiftModifier);
        break;
    case Change::AlignToGrid:
        f.surface->alignSelectionToGrid();
        break;
    // Moves one grid step right and then undoes that move; events are processed in between so the
    // move is fully applied before it is undone.
    case Change::Undo:
        QTest::keyClick(f.window, Qt::Key_Right);
        QCoreApplication::processEvents();
        f.surface->undoStack()->undo();
        break;
    case Change::Inspector:
        // setProperty returns an empty string when the edit is accepted.
        QCOMPARE(f.surface->editor().setProperty({c}, "Width", 120), QString());
        break;
    case Change::ModelWrite:
        // Writes to the model directly, without going through the surface.
        c->writeProperty("Top", 100);
        break;
    }
}

} // namespace

void TestSurfaceHandles::handlesFollowTheSelection_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("mouse drag") << int(Change::Drag);
    QTest::newRow("arrow key") << int(Change::ArrowKey);
    QTest::newRow("Ctrl+arrow") << int(Change::CtrlArrow);
    QTest::newRow("Shift+arrow") << int(Change::ShiftArrow);
    QTest::newRow("align to grid") << int(Change::AlignToGrid);
    QTest::newRow("undo of a move") << int(Change::Undo);
    QTest::newRow("inspector edit") << int(Change::Inspector);
    QTest::newRow("write to the model") << int(Change::ModelWrite);
}

void TestSurfaceHandles::handlesFollowTheSelection()
{
    QFETCH(int, change);
    SurfaceFixture f;
    auto *c = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 16}));
    // The start is off the grid, so even aligning to the grid moves the control.
    c->setBounds(19, 21, 64, 24);
    f.surface->select(c);
    QCoreApplication::processEvents();
    const QRect before = f.window->rectInWindow(c);
    // Before any change there is exactly one handle frame, and it matches the control.
    QCOMPARE(f.window->handledFrames(), QList<QRect>{before});

    makeChange(f, c, Change(change));
    QCoreApplication::processEvents();
    const QRect after = f.window->rectInWindow(c);
    // For a control on the root, the window rect is expected to equal the model bounds.
    QCOMPARE(after, QRect(c->left(), c->top(), c->width(), c->height()));
    QCOMPARE(f.window->handledFrames(), QList<QRect>{after});
}

// The handles of a control inside a panel move with the panel.
void TestSurfaceHandles::handlesFollowAMovedContainer()
{
    SurfaceFixture f;
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {8, 8}));
    panel->setBounds(8, 8, 200, 150);
    auto *inner = qobject_cast<Control *>(f.placeOn(QStringLiteral("TTSay"), panel, {16, 16}));
    f.surface->select(inner);
    QCoreApplication::processEvents();
    const QRect before = f.window->rectInWindow(inner);
    // The panel moves from Left 8 to 96, so the inner control's window rect must shift right by 88
    // even though the control itself did not change.
    panel->writeProperty("Left", 96);
    QCoreApplication::processEvents();
    QCOMPARE(f.window->rectInWindow(inner), before.translated(88, 0));
    QCOMPARE(f.window->handledFrames(), QList<QRect>{f.window->rectInWindow(inner)});
}

QTEST_MAIN(TestSurfaceHandles)
#include "tst_surface_handles.moc"
