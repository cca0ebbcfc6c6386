// What OK in the Options dialog does to the design window, read from the window's pixels: the
// grid step and colours, the grab handles' size and colours of each kind of selection, and the
// hint that follows the mouse while a control moves or sizes.
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "app/surface/design_window.h"
#include "app/surface/move_size_hint.h"
#include "app/surface/selection_overlay.h"
#include "model/control.h"
#include "options_fixture.h"

using namespace dd::gui;
using namespace dd::gui::test;

namespace {

QColor pixel(const QImage &image, QPoint at) { return image.pixelColor(at); }

// A label that exists but is hidden counts as no hint.
QLabel *visibleHint(DesignWindow *window)
{
    auto *hint = window->findChild<QLabel *>(QStringLiteral("moveSizeHint"));
    return hint && hint->isVisible() ? hint : nullptr;
}

} // namespace

class TestOptionsOnSurface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridStepAndColours();
    void grabHandles_data();
    void grabHandles();
    void hintWhileMovingOrSizing_data();
    void hintWhileMovingOrSizing();
};

void TestOptionsOnSurface::gridStepAndColours()
{
    OptionsFixture f;
    DesignWindow *window = f.shell.surface().window();
    QImage before = window->grab().toImage();
    // With the new design's step of 8, the dot at (8, 8) is black and the pixel beside it shows
    // the white background.
    QCOMPARE(pixel(before, {8, 8}), QColor(Qt::black));
    QCOMPARE(pixel(before, {9, 8}), QColor(Qt::white));

    f.showThrough(true, [&] {
        // 8 + 8 gives a step of 16; the colours go to the designer and then the grid, in the order
        // pressed.
        f.child<QSpinBox>("udnGridStep")->stepBy(8);
        f.colors.answers << QColor(Qt::yellow) << QColor(Qt::blue);
        f.press("btnDesignerColor");
        f.press("btnGridColor");
    });
    const QImage after = window->grab().toImage();
    QCOMPARE(pixel(after, {16, 16}), QColor(Qt::blue));
    // With a step of 16, (8, 8) falls between dots and shows only the background.
    QCOMPARE(pixel(after, {8, 8}), QColor(Qt::yellow)); // no dot between two steps of 16
    QCOMPARE(pixel(after, {17, 16}), QColor(Qt::yellow));

    // Unchecking the grid leaves the background where the dot was.
    f.showThrough(true, [&] { f.press("chbDisplayGrid"); });
    QCOMPARE(pixel(window->grab().toImage(), {16, 16}), QColor(Qt::yellow));
}

void TestOptionsOnSurface::grabHandles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("borderButton");
    QTest::addColumn<QString>("fillButton");
    QTest::newRow("one control") << "normal" << "btnNBorder" << "btnNFill";
    QTest::newRow("two controls") << "multi" << "btnMBorder" << "btnMFill";
    QTest::newRow("placing from the palette") << "locked" << "btnLBorder" << "btnLFill";
}

void TestOptionsOnSurface::grabHandles()
{
    QFETCH(QString, kind);
    QFETCH(QString, borderButton);
    QFETCH(QString, fillButton);
    OptionsFixture f;
    auto *first = qobject_cast<dd::Control *>(f.shell.place(QStringLiteral("TTButton")));
    auto *second = qobject_cast<dd::Control *>(f.shell.place(QStringLiteral("TTButton")));
    // The two buttons sit 80 pixels apart, so the second one's handles stay away from the first
    // one's corner.
    first->setBounds(41, 41, 64, 24);
    second->setBounds(41, 121, 64, 24);
    DesignSurface &surface = f.shell.surface();
    surface.select(first);
    if (kind == QLatin1String("multi"))
        surface.addToSelection(second);
    // A pending palette class is what puts the selection into the locked kind.
    if (kind == QLatin1String("locked"))
        surface.setPendingClass(f.shell.session.classes().find(QStringLiteral("TTSay")));

    f.showThrough(true, [&] {
        // 5 + 4 gives handles 9 pixels wide; the border colour is answered first because its
        // button is pressed first.
        f.child<QSpinBox>("udnGrabSize")->stepBy(4);
        f.colors.answers << QColor(Qt::red) << QColor(Qt::green);
        f.press(qPrintable(borderButton));
        f.press(qPrintable(fillButton));
    });
    DesignWindow *window = surface.window();
    const QImage image = window->grab().toImage();
    // The first handle rectangle of the first control, built with the applied size of 9.
    const QRect corner = SelectionOverlay::handleRects(window->rectInWindow(first), 9).first();
    QCOMPARE(corner.size(), QSize(9, 9));
    QCOMPARE(pixel(image, corner.topLeft()), QColor(Qt::red));
    QCOMPARE(pixel(image, corner.bottomRight()), QColor(Qt::red));
    QCOMPARE(pixel(image, corner.center()), QColor(Qt::green));
    // The pixel just past the handle's right edge shows the white background.
    QCOMPARE(pixel(image, corner.topRight() + QPoint(1, 0)), QColor(Qt::white)); // the handle ends there
}

void TestOptionsOnSurface::hintWhileMovingOrSizing_data()
{
    QTest::addColumn<bool>("showHint");
    QTest::addColumn<bool>("sizing");
    QTest::addColumn<QRect>("shown"); // left and top in the dialog, width and height
    // Pressed at its centre (72, 52) and moved by (17, 9): on the grid of 8 at (56, 48).
    QTest::newRow("moving") << true << false << QRect(56, 48, 64, 24);
    // The bottom right handle dragged by (17, 9): its right edge 104 + 17 lands on 120, its
    // bottom 64 + 9 on 72.
    QTest::newRow("sizing") << true << true << QRect(40, 40, 80, 32);
    QTest::newRow("switched off") << false << false << QRect();
}

void TestOptionsOnSurface::hintWhileMovingOrSizing()
{
    QFETCH(bool, showHint);
    QFETCH(bool, sizing);
    QFETCH(QRect, shown);
    OptionsFixture f;
    auto *button = qobject_cast<dd::Control *>(f.shell.place(QStringLiteral("TTButton")));
    button->setBounds(40, 40, 64, 24);
    DesignSurface &surface = f.shell.surface();
    surface.select(button);
    // The hint box starts unchecked, so pressing it with OK switches the hint on; the "switched
    // off" row keeps the default.
    if (showHint)
        f.showThrough(true, [&] { f.press("chbShowHint"); });
    DesignWindow *window = surface.window();
    // QRect's bottomRight lies one pixel inside the rectangle, so +(1, 1) presses at 104, 64 for
    // bounds 40, 40, 64, 24, the right edge and bottom used by the "sizing" row.
    const QPoint start = sizing ? window->rectInWindow(button).bottomRight() + QPoint(1, 1)
                                : window->rectInWindow(button).center();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + QPoint(17, 9));
    QLabel *hint = visibleHint(window);
    if (!showHint) {
        QVERIFY(!hint);
    } else {
        QVERIFY(hint);
        QCOMPARE(hint->text(), MoveSizeHint::text(shown));
        const QPoint mouse = window->mapToGlobal(start + QPoint(17, 9));
        // The hint sits below and to the right of the mouse in screen coordinates, and less than
        // 40 pixels across from it.
        QVERIFY(hint->geometry().left() > mouse.x() && hint->geometry().top() > mouse.y());
        QVERIFY(hint->geometry().left() - mouse.x() < 40); // beside the mouse, not somewhere else
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(17, 9));
    // Releasing the button hides the hint in every row.
    QVERIFY(!visibleHint(window));
    // The hint told where the control lands.
    if (showHint)
        QCOMPARE(QRect(button->left(), button->top(), button->width(), button->height()), shown);
}

QTEST_MAIN(TestOptionsOnSurface)
#include "tst_options_on_surface.moc"
