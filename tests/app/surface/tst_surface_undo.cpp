// Undo and redo of every kind of change put the design back exactly as it was saved.
#include "surface_fixture.h"

#include <functional>

#include "model/font_component.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

using Change = std::function<void(SurfaceFixture &)>;
Q_DECLARE_METATYPE(Change)

namespace {

// A design with a font used by the root and a label, a panel with a button on it, and a folder.
void build(SurfaceFixture &f)
{
    auto *font = qobject_cast<TToFont *>(f.place(QStringLiteral("TToFont"), {360, 260}));
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {8, 8}));
    f.placeOn(QStringLiteral("TTButton"), panel, {16, 16});
    auto *label = qobject_cast<Control *>(f.place(QStringLiteral("TTSay"), {216, 16}));
    label->setOFont(font);
    static_cast<Control *>(f.root())->setOFont(font);
    f.place(QStringLiteral("TTFolder"), {216, 120});
    f.surface->select(label);
}

// The design as Save and then Open would give it back. Deleting a font leaves the controls that
// used it with a default font whose colour a reopened design shows differently, so redo is
// compared with the reopened form.
QString reopened(const SurfaceFixture &f)
{
    TTMSDialog other;
    restoreDesign(other, captureDesign(*f.root(), {}), f.session.classes());
    return designText(other);
}

} // namespace

class TestSurfaceUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undoRedoRestoreExactly_data();
    void undoRedoRestoreExactly();
    void nudgesMerge();
    void undoSetsModified();
};

void TestSurfaceUndo::undoRedoRestoreExactly_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("place") << Change([](SurfaceFixture &f) { f.place(QStringLiteral("TTGet"), {16, 200}); });
    QTest::newRow("delete a font") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oFont1"));
        f.surface->deleteSelection();
    });
    QTest::newRow("delete a panel") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oPanel1"));
        f.surface->deleteSelection();
    });
    QTest::newRow("move with the mouse") << Change([](SurfaceFixture &f) {
        const QPoint start = f.centre(f.root()->findComponent(u"oSay1"));
        QTest::mousePress(f.window, Qt::LeftButton, {}, start);
        QTest::mouseMove(f.window, start + QPoint(17, 9));
        QTest::mouseRelease(f.window, Qt::LeftButton, {}, start + QPoint(17, 9));
    });
    QTest::newRow("size with the keys")
        << Change([](SurfaceFixture &f) { QTest::keyClick(f.window, Qt::Key_Right, Qt::ShiftModifier); });
    QTest::newRow("paste") << Change([](SurfaceFixture &f) {
        f.surface->copy();
        f.surface->paste();
    });
    QTest::newRow("bring to front") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oPanel1"));
        f.surface->bringSelectionToFront();
    });
    QTest::newRow("new page") << Change([](SurfaceFixture &f) {
        f.surface->select(f.root()->findComponent(u"oFld1"));
        f.surface->newPage();
    });
    QTest::newRow("property") << Change([](SurfaceFixture &f) {
        f.surface->setProperty(f.root()->findComponent(u"oSay1"), "cMsg", QStringLiteral("Hello"));
    });
    QTest::newRow("reference property") << Change([](SurfaceFixture &f) {
        f.surface->setProperty(f.root()->findComponent(u"oSay1"), "oFont", QVariant::fromValue<TToFont *>(nullptr));
    });
    QTest::newRow("rename")
        << Change([](SurfaceFixture &f) { f.surface->setProperty(f.root()->findComponent(u"oSay1"), "Name", QStringLiteral("oTitle")); });
}

void TestSurfaceUndo::undoRedoRestoreExactly()
{
    QFETCH(Change, change);
    SurfaceFixture f;
    build(f);
    const QString before = f.text();
    const int steps = f.surface->undoStack()->count();
    change(f);
    const QString after = f.text();
    const QString afterReopened = reopened(f);
    QVERIFY(after != before);
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text(), before);
    QTest::keyClick(f.window, Qt::Key_Y, Qt::ControlModifier);
    const QString afterRedo = f.text();
    QVERIFY(afterRedo == after || afterRedo == afterReopened);
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text(), before);
    QTest::keyClick(f.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.text(), afterRedo);
}

void TestSurfaceUndo::nudgesMerge()
{
    SurfaceFixture f;
    build(f);
    auto *label = f.control(QStringLiteral("oSay1"));
    const QRect start = bounds(label);
    const int steps = f.surface->undoStack()->count();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.window, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(label->left(), start.left() + 3);
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
    f.surface->undoStack()->undo();
    QCOMPARE(bounds(label), start);
}

void TestSurfaceUndo::undoSetsModified()
{
    SurfaceFixture f;
    build(f);
    f.surface->setModified(false);
    f.surface->undoStack()->undo();
    QVERIFY(f.surface->isModified());
    f.surface->setDesignMode(true);
    QVERIFY(!f.surface->isModified());
}

QTEST_MAIN(TestSurfaceUndo)
#include "tst_surface_undo.moc"
