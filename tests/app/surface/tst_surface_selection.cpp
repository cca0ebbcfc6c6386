// Selecting, moving and sizing with the mouse and the keys, and what the inspector is handed.
#include "surface_fixture.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

// Each test builds its own SurfaceFixture. A placed control comes out selected, as the placing
// tests check, and several tests here rely on that.
class TestSurfaceSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickShiftClickAndEmptySurface();
    void rubberBand_data();
    void rubberBand();
    void dragMovesOnTheGrid();
    void sizeLimits_data();
    void sizeLimits();
    void keys_data();
    void keys();
    void shortcutsNeedCtrlAlone();
    void doubleClickSetsTheAction();
    void hintsAndClose();
    void activationHandsTheSelectionAgain();
    void systemCommandsUpdateTheInspector_data();
    void systemCommandsUpdateTheInspector();
};

void TestSurfaceSelection::clickShiftClickAndEmptySurface()
{
    SurfaceFixture f;
    Component *a = f.place(QStringLiteral("TTButton"), {16, 16});
    Component *b = f.place(QStringLiteral("TTButton"), {16, 80});
    Component *c = f.place(QStringLiteral("TTButton"), {16, 144});
    QTest::mouseClick(f.window, Qt::LeftButton, {}, f.centre(a));
    QCOMPARE(f.inspector.objects, QList<Component *>{a});
    // A single selection leaves the inspector's combo text empty; only a multiple selection shows
    // a count.
    QCOMPARE(f.inspector.comboText, QString());
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::ShiftModifier, f.centre(b));
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::ShiftModifier, f.centre(c));
    QCOMPARE(f.surface->selection(), (QList<Component *>{a, b, c}));
    QCOMPARE(f.inspector.objects, (QList<Component *>{a, b, c}));
    QCOMPARE(f.inspector.comboText, QStringLiteral("3 Items selected"));
    // Shift+click on a selected one takes it out.
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::ShiftModifier, f.centre(b));
    QCOMPARE(f.surface->selection(), (QList<Component *>{a, c}));
    QCOMPARE(f.inspector.comboText, QStringLiteral("2 Items selected"));
    // The bare window: nothing selected, the inspector shows the root.
    QTest::mouseClick(f.window, Qt::LeftButton, {}, {380, 280});
    QVERIFY(f.surface->selection().isEmpty());
    QCOMPARE(f.inspector.objects, QList<Component *>{f.root()});
}

void TestSurfaceSelection::rubberBand_data()
{
    QTest::addColumn<bool>("insidePanel");
    QTest::newRow("on the empty window") << false;
    QTest::newRow("Ctrl+drag inside a panel") << true;
}

void TestSurfaceSelection::rubberBand()
{
    QFETCH(bool, insidePanel);
    SurfaceFixture f;
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {8, 8}));
    panel->setBounds(8, 8, 300, 200);
    Control *container = insidePanel ? panel : f.root();
    // Inside the panel the points are panel-relative from (0, 0). On the root they start at y 208,
    // the panel's bottom edge (8 + 200), so the band does not begin on the panel.
    const QPoint origin = insidePanel ? QPoint(0, 0) : QPoint(0, 208);
    if (!insidePanel)
        f.root()->setBounds(10, 10, 400, 400);
    Component *a = f.placeOn(QStringLiteral("TTSay"), container, origin + QPoint(16, 16));
    Component *b = f.placeOn(QStringLiteral("TTSay"), container, origin + QPoint(16, 64));
    // At (200, 150) from the origin, this label lies beyond the band's far corner at (60, 90) and
    // must stay unselected.
    Component *outside = f.placeOn(QStringLiteral("TTSay"), container, origin + QPoint(200, 150));
    QVERIFY(a && b && outside);
    // Inside the panel, Ctrl makes a press on the panel start a band instead of picking or
    // dragging the panel, which the final check confirms.
    const Qt::KeyboardModifiers mods = insidePanel ? Qt::ControlModifier : Qt::NoModifier;
    const QPoint from = f.windowPoint(container, origin + QPoint(4, 4));
    const QPoint to = f.windowPoint(container, origin + QPoint(60, 90));
    QTest::mousePress(f.window, Qt::LeftButton, mods, from);
    QTest::mouseMove(f.window, to);
    QTest::mouseRelease(f.window, Qt::LeftButton, mods, to);
    QCOMPARE(f.surface->selection(), (QList<Component *>{a, b}));
    QCOMPARE(bounds(panel), QRect(8, 8, 300, 200)); // the panel did not move
}

void TestSurfaceSelection::dragMovesOnTheGrid()
{
    SurfaceFixture f;
    auto *a = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 16}));
    auto *b = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 80}));
    f.surface->select(a);
    f.surface->addToSelection(b);
    const QPoint start = f.centre(a);
    QTest::mousePress(f.window, Qt::LeftButton, {}, start);
    QTest::mouseMove(f.window, start + QPoint(21, 5));
    QTest::mouseRelease(f.window, Qt::LeftButton, {}, start + QPoint(21, 5));
    // Dragging by (21, 5) from (16, 16) gives (37, 21), which snaps to (40, 24). b moves by the
    // same (24, 8) and lands on (40, 88).
    QCOMPARE(QPoint(a->left(), a->top()), QPoint(40, 24));
    QCOMPARE(QPoint(b->left(), b->top()), QPoint(40, 88));
    QCOMPARE(f.surface->undoStack()->count(), 3); // two placings, one move
}

void TestSurfaceSelection::sizeLimits_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<int>("width"); // -1: not checked
    QTest::addColumn<int>("height");
    // The small button keeps 52 x 22 however far its handle is dragged.
    QTest::newRow("TTSButton keeps 52 x 22") << QStringLiteral("TTSButton") << QPoint(60, 40) << 52 << 22;
    QTest::newRow("enchoice bar keeps its height") << QStringLiteral("TTEnchoiceBar") << QPoint(16, 40) << -1 << 24;
    // 16 + 64 + 13 lands on 96, 16 + 24 + 19 on 56.
    QTest::newRow("a button sizes on the grid") << QStringLiteral("TTButton") << QPoint(13, 19) << 80 << 40;
}

void TestSurfaceSelection::sizeLimits()
{
    QFETCH(QString, className);
    QFETCH(QPoint, drag);
    QFETCH(int, width);
    QFETCH(int, height);
    SurfaceFixture f;
    auto *c = qobject_cast<Control *>(f.place(className, {16, 16}));
    // Only TTButton gets a known starting size; the other classes keep the size placing gave them.
    if (className == QLatin1String("TTButton"))
        c->setBounds(16, 16, 64, 24);
    const QRect before = bounds(c);
    // The point one pixel past the bottom-right corner is where handleAt reports handle 4.
    const QPoint handle = f.window->rectInWindow(c).bottomRight() + QPoint(1, 1);
    QCOMPARE(f.window->handleAt(handle), 4); // bottom right
    QTest::mousePress(f.window, Qt::LeftButton, {}, handle);
    QTest::mouseMove(f.window, handle + drag);
    QTest::mouseRelease(f.window, Qt::LeftButton, {}, handle + drag);
    // Sizing from the bottom-right handle must not move the top-left corner.
    QCOMPARE(QPoint(c->left(), c->top()), before.topLeft());
    if (width >= 0)
        QCOMPARE(c->width(), width);
    QCOMPARE(c->height(), height);
}

void TestSurfaceSelection::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");
    // The button starts at (19, 21), 64 x 24.
    QTest::newRow("right to the next grid step") << int(Qt::Key_Right) << int(Qt::NoModifier) << QRect(24, 21, 64, 24);
    QTest::newRow("left to the grid step below") << int(Qt::Key_Left) << int(Qt::NoModifier) << QRect(16, 21, 64, 24);
    QTest::newRow("up to the grid step above") << int(Qt::Key_Up) << int(Qt::NoModifier) << QRect(19, 16, 64, 24);
    // Ctrl+arrow moves by one pixel, off the grid.
    QTest::newRow("Ctrl+Down one pixel") << int(Qt::Key_Down) << int(Qt::ControlModifier) << QRect(19, 22, 64, 24);
    QTest::newRow("Ctrl+Left one pixel") << int(Qt::Key_Left) << int(Qt::ControlModifier) << QRect(18, 21, 64, 24);
    // Shift+arrow sizes by one pixel: Right widens the control and Up shortens its height.
    QTest::newRow("Shift+Right one wider") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QRect(19, 21, 65, 24);
    QTest::newRow("Shift+Up one lower") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QRect(19, 21, 64, 23);
    QTest::newRow("Ctrl+Shift does nothing")
        << int(Qt::Key_Up) << int(Qt::ShiftModifier | Qt::ControlModifier) << QRect(19, 21, 64, 24);
}

void TestSurfaceSelection::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    SurfaceFixture f;
    // The placed button is the selection, so the key acts on it.
    auto *c = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 16}));
    c->setBounds(19, 21, 64, 24);
    QTest::keyClick(f.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(bounds(c), expected);
}

void TestSurfaceSelection::shortcutsNeedCtrlAlone()
{
    SurfaceFixture f;
    f.place(QStringLiteral("TTSay"), {16, 16});
    // The clipboard is cleared first so that any text found afterwards can only come from the copy
    // below.
    QGuiApplication::clipboard()->setText(QString());
    // Ctrl+Shift+C must not copy; only Ctrl alone does.
    QTest::keyClick(f.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QTest::keyClick(f.window, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("object oSay1: TTSay")));
    // Select All of the popup menu.
    Component *button = f.place(QStringLiteral("TTButton"), {16, 80});
    // Ctrl+Shift+A must not select all, so the selection stays on the button just placed.
    QTest::keyClick(f.window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.surface->selection(), QList<Component *>{button});
    QTest::keyClick(f.window, Qt::Key_A, Qt::ControlModifier);
    // Select All selects both, in the order they were placed.
    QCOMPARE(f.surface->selection(), (QList<Component *>{f.root()->findComponent(u"oSay1"), button}));

    QSignalSpy inspector(f.surface.get(), &DesignSurface::inspectorRequested);
    QSignalSpy source(f.surface.get(), &DesignSurface::sourceRequested);
    // Across F11, F12 and F7, each of the two signals must be raised exactly once.
    QTest::keyClick(f.window, Qt::Key_F11);
    QTest::keyClick(f.window, Qt::Key_F12);
    QTest::keyClick(f.window, Qt::Key_F7);
    QCOMPARE(inspector.count(), 1);
    QCOMPARE(source.count(), 1);
    // Delete removes the selection, which still holds oSay1.
    QTest::keyClick(f.window, Qt::Key_Delete);
    QVERIFY(!f.root()->findComponent(u"oSay1"));
}

void TestSurfaceSelection::doubleClickSetsTheAction()
{
    SurfaceFixture f;
    auto *button = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {16, 16}));
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {16, 80}));
    // The earlier bAction text is replaced by the double-click.
    button->setProperty("bAction", QStringLiteral("old"));
    QTest::mouseDClick(f.window, Qt::LeftButton, {}, f.centre(button));
    // The new action calls a handler named from the button's name and the property, oBtn1 followed
    // by bAction.
    QCOMPARE(button->bAction(), QStringLiteral("{ || oBtn1bAction }"));
    QCOMPARE(f.inspector.eventRows, QStringList{QStringLiteral("bAction")});
    const QString before = f.text();
    // Double-clicking the label changes neither the design text nor the event rows.
    QTest::mouseDClick(f.window, Qt::LeftButton, {}, f.centre(label));
    QCOMPARE(f.text(), before);
    QCOMPARE(f.inspector.eventRows.size(), 1);
}

void TestSurfaceSelection::hintsAndClose()
{
    SurfaceFixture f;
    Component *label = f.place(QStringLiteral("TTSay"), {16, 16});
    QCOMPARE(f.window->hintAt(f.centre(label)), QStringLiteral("oSay1: TTSay"));
    // The point (390, 290) is bare window and yields an empty hint.
    QCOMPARE(f.window->hintAt({390, 290}), QString());
    // Closing the design window is refused: close returns false and the window stays shown.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
}

void TestSurfaceSelection::activationHandsTheSelectionAgain()
{
    SurfaceFixture f;
    Component *a = f.place(QStringLiteral("TTButton"), {16, 16});
    Component *b = f.place(QStringLiteral("TTButton"), {16, 80});
    f.surface->select(a);
    f.surface->addToSelection(b);
    // Another window is used meanwhile and the inspector shows the root.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    // The inspector is pointed at the root by hand, as using another window would leave it.
    f.inspector.inspect({f.root()}, QString());

    // Reactivating the design window must hand the two-item selection back to the inspector.
    f.window->activateWindow();
    QTRY_VERIFY(f.window->isActiveWindow());
    QCOMPARE(f.inspector.objects, (QList<Component *>{a, b}));
    QCOMPARE(f.inspector.comboText, QStringLiteral("2 Items selected"));
}

void TestSurfaceSelection::systemCommandsUpdateTheInspector_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("move") << "move";
    QTest::newRow("size") << "size";
    QTest::newRow("refused close") << "close";
    QTest::newRow("minimise") << "minimise";
}

void TestSurfaceSelection::systemCommandsUpdateTheInspector()
{
    QFETCH(QString, command);
    SurfaceFixture f;
    // This is the refresh count before the command, so any later refresh shows that the command
    // reached the inspector.
    const int before = f.inspector.refreshes;
    if (command == QLatin1String("move"))
        f.window->move(f.window->pos() + QPoint(16, 8));
    else if (command == QLatin1String("size"))
        f.window->resize(f.window->size() + QSize(16, 8));
    else if (command == QLatin1String("close"))
        f.window->close();
    else
        f.window->showMinimized();
    // Moves, resizes and minimising are delivered asynchronously, so the check waits with
    // QTRY_VERIFY.
    QTRY_VERIFY(f.inspector.refreshes > before);
}

QTEST_MAIN(TestSurfaceSelection)
#include "tst_surface_selection.moc"
