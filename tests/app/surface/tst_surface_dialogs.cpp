// The dialogs the surface offers for its selection, driven as the user does: Alignment, Size,
// the alignment palette and Edit Tab Order.
#include "surface_fixture.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/surface/alignment_dialog.h"
#include "app/surface/alignment_palette.h"
#include "app/surface/size_dialog.h"
#include "app/surface/tab_order_dialog.h"
#include "gen_advpl/advpl_program.h"
#include "gen_oohg/oohg_program.h"
#include "model/class_name.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

// Each slot runs on a fresh SurfaceFixture and opens the surface's dialogs through its commands,
// answering them from a timer.
class TestSurfaceDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void alignmentDialogChoices();
    void alignmentDialogAligns_data();
    void alignmentDialogAligns();
    void sizeDialogChoices();
    void sizeValueBoxTakesNineDigitsOrPoints();
    void sizeDialogSizes_data();
    void sizeDialogSizes();
    void sizeKeepsFixedSizes();
    void paletteCaptionAndButtons();
    void paletteContextMenu();
    void paletteButtonAligns_data();
    void paletteButtonAligns();
    void paletteCentresInTheControlsContainer();
    void tabOrderContainer_data();
    void tabOrderContainer();
    void tabOrderOfNoWindowedControlDisablesOk();
    void tabOrderMoves_data();
    void tabOrderMoves();
    void tabOrderAndTheProgram_data();
    void tabOrderAndTheProgram();
};

namespace {

// Runs `answer` on the modal dialog the next command opens, then cancels it unless the answer
// closed it, so a failed check cannot leave the test waiting.
template <typename Dialog, typename Answer>
void answerNextDialog(Answer answer)
{
    // A zero-delay timer fires once the command's modal dialog is running its own event loop,
    // which is when activeModalWidget returns it.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // Any other modal window is closed first so its loop ends; QFAIL then returns from the
        // lambda with the failure recorded.
        if (!dialog) {
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            QFAIL("the expected dialog is not shown");
        }
        answer(dialog);
        // Only a dialog still open is rejected; OK or Cancel in the answer has already hidden it.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The first group box whose title matches exactly, or null when none does.
QGroupBox *group(QWidget *dialog, const QString &title)
{
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>())
        if (box->title() == title)
            return box;
    return nullptr;
}

QList<QRadioButton *> choices(QGroupBox *box)
{
    // The radio buttons in child order, which the tests index as the options' order: 0 is always
    // No change.
    return box ? box->findChildren<QRadioButton *>() : QList<QRadioButton *>{};
}

QStringList captions(const QList<QRadioButton *> &buttons)
{
    QStringList out;
    for (const QRadioButton *b : buttons)
        out.append(b->text());
    return out;
}

// Clicks the option's indicator: a short caption leaves the middle of the button dead.
void choose(QRadioButton *option)
{
    // The point lies half the height in from the left, over the indicator; the check confirms that
    // the click took.
    const int middle = option->height() / 2;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(middle, middle));
    QVERIFY(option->isChecked());
}

void clickOk(QWidget *dialog)
{
    // Assumes the dialog has a QDialogButtonBox with an OK button.
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Three buttons selected in the order A, B, C: A is the reference.
struct ThreeButtons {
    explicit ThreeButtons(SurfaceFixture &f)
    {
        // A, B and C in selection order; these are the rects that the expected positions below are
        // worked from.
        const QList<QRect> rects = {QRect(100, 20, 40, 20), QRect(170, 50, 60, 10), QRect(130, 100, 20, 30)};
        const QList<QPoint> free = {{8, 8}, {8, 100}, {8, 200}}; // placed apart, then moved
        for (qsizetype i = 0; i < rects.size(); ++i) {
            // place works by a mouse click, so each button is put at a free point before its
            // bounds are set.
            auto *button = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), free[i]));
            button->setBounds(rects[i].x(), rects[i].y(), rects[i].width(), rects[i].height());
            buttons.append(button);
        }
        // Selecting and then adding gives the selection order A, B, C; the first one selected is
        // the alignment reference.
        f.surface->select(buttons.first());
        for (Control *b : buttons.mid(1))
            f.surface->addToSelection(b);
    }
    QList<QRect> rects() const
    {
        QList<QRect> out;
        for (const Control *b : buttons)
            out.append(bounds(b));
        return out;
    }
    QList<Control *> buttons;
};

} // namespace

void TestSurfaceDialogs::alignmentDialogChoices()
{
    SurfaceFixture f;
    ThreeButtons three(f);
    const QList<QRect> before = three.rects();
    // The undo count is taken before the dialog, to show that Cancel pushes no step.
    const int steps = f.surface->undoStack()->count();
    // Set only at the end of the answer, so a check failing inside it leaves false and the QVERIFY
    // after the command fails too.
    bool checked = false;
    answerNextDialog<AlignmentDialog>([&](AlignmentDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Alignment"));
        const QList<QRadioButton *> horizontal = choices(group(dialog, QStringLiteral("Horizontal")));
        const QList<QRadioButton *> vertical = choices(group(dialog, QStringLiteral("Vertical")));
        // The ampersands mark mnemonics; the vertical captions differ so that no letter clashes
        // across the dialog.
        QCOMPARE(captions(horizontal), (QStringList{"&No change", "&Left sides", "&Centers", "&Right sides",
                                                    "&Space equally", "Center in &window"}));
        QCOMPARE(captions(vertical), (QStringList{"No chan&ge", "&Tops", "C&enters", "&Bottoms", "Space e&qually",
                                                  "Center &in &window"}));
        // No change starts checked in both groups.
        QVERIFY(horizontal.first()->isChecked());
        QVERIFY(vertical.first()->isChecked());
        // Cancel leaves the selection where it is.
        choose(horizontal[1]);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        checked = true;
    });
    // Returns only after the modal dialog closes, so the checks below see its outcome.
    f.surface->showAlignmentDialog();
    QVERIFY(checked);
    QCOMPARE(three.rects(), before);
    QCOMPARE(f.surface->undoStack()->count(), steps);
}

void TestSurfaceDialogs::alignmentDialogAligns_data()
{
    // Both columns index a group's options: 0 no change, 1 left sides or tops, 2 centres, 3 right
    // sides or bottoms, 4 space equally, 5 centre in window.
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QList<QPoint>>("expected");
    // A (100, 20) 40 x 20 is the reference; B (170, 50) 60 x 10; C (130, 100) 20 x 30; the
    // window's client area is 400 x 300.
    QTest::newRow("left sides, tops") << 1 << 1 << QList<QPoint>{{100, 20}, {100, 20}, {100, 20}};
    // A's centre is at x 120 and y 30: B (60 wide) goes to 90 and C (20 wide) to 110; B (10 high)
    // goes to 25 and C (30 high) to 15.
    QTest::newRow("centres, centres") << 2 << 2 << QList<QPoint>{{100, 20}, {90, 25}, {110, 15}};
    // A ends at x 140 and y 40: B goes to 140 - 60 = 80 and C to 120; B goes to 40 - 10 = 30 and C
    // to 10.
    QTest::newRow("right sides, bottoms") << 3 << 3 << QList<QPoint>{{100, 20}, {80, 30}, {120, 10}};
    // Horizontally A, C, B with gaps of 5; vertically A, B, C with gaps of 25.
    QTest::newRow("space equally") << 4 << 4 << QList<QPoint>{{100, 20}, {170, 65}, {145, 100}};
    // Each rect is centred in 400 by 300 on its own: widths 40, 60 and 20 give x 180, 170 and 190;
    // heights 20, 10 and 30 give y 140, 145 and 135.
    QTest::newRow("centre in window") << 5 << 5 << QList<QPoint>{{180, 140}, {170, 145}, {190, 135}};
    // A vertical choice of 0 is No change, so only x moves.
    QTest::newRow("left sides only") << 1 << 0 << QList<QPoint>{{100, 20}, {100, 50}, {100, 100}};
}

void TestSurfaceDialogs::alignmentDialogAligns()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QList<QPoint>, expected);
    SurfaceFixture f;
    ThreeButtons three(f);
    const QString before = f.text();
    // Cleared so that isModified below proves the alignment itself marked the design.
    f.surface->setModified(false);
    answerNextDialog<AlignmentDialog>([&](AlignmentDialog *dialog) {
        choose(choices(group(dialog, QStringLiteral("Horizontal")))[horizontal]);
        choose(choices(group(dialog, QStringLiteral("Vertical")))[vertical]);
        clickOk(dialog);
    });
    f.surface->showAlignmentDialog();
    QList<QPoint> moved;
    for (const QRect &r : three.rects())
        moved.append(r.topLeft());
    QCOMPARE(moved, expected);
    QCOMPARE(three.rects()[1].size(), QSize(60, 10)); // aligning never sizes
    QVERIFY(f.surface->isModified());
    // One step undoes the whole alignment.
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
}

void TestSurfaceDialogs::sizeDialogChoices()
{
    SurfaceFixture f;
    ThreeButtons three(f);
    bool checked = false;
    answerNextDialog<SizeDialog>([&](SizeDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Size"));
        for (const QString &title : {QStringLiteral("Width"), QStringLiteral("Height")}) {
            const QList<QRadioButton *> options = choices(group(dialog, title));
            QCOMPARE(options.size(), 4); // no change, shrink, grow, a value
            QVERIFY(options.first()->isChecked());
            // Each value box is found by object name, its group's title followed by Value, and
            // starts disabled.
            QVERIFY(!dialog->findChild<QLineEdit *>(title + QStringLiteral("Value"))->isEnabled());
        }
        auto *widthValue = dialog->findChild<QLineEdit *>(QStringLiteral("WidthValue"));
        auto *heightValue = dialog->findChild<QLineEdit *>(QStringLiteral("HeightValue"));
        const QList<QRadioButton *> width = choices(group(dialog, QStringLiteral("Width")));
        choose(width[3]);
        QVERIFY(widthValue->isEnabled());
        QVERIFY(!heightValue->isEnabled()); // each box follows its own option
        // Leaving the value option disables its box again.
        choose(width[2]);
        QVERIFY(!widthValue->isEnabled());
        checked = true;
    });
    f.surface->showSizeDialog();
    QVERIFY(checked);
}

void TestSurfaceDialogs::sizeValueBoxTakesNineDigitsOrPoints()
{
    // Built on its own rather than through the surface, since only the box's input rules are
    // checked.
    SizeDialog dialog;
    dialog.show();
    // Option 3 is the value choice; choosing it enables the box so it takes the key clicks.
    choices(group(&dialog, QStringLiteral("Height")))[3]->click();
    auto *value = dialog.findChild<QLineEdit *>(QStringLiteral("HeightValue"));
    value->setFocus();
    // Only digits and points are taken, and at most nine characters: of 1 2 . 5 6 7 8 9 0 1 2 3,
    // the first nine, 12.567890, remain.
    QTest::keyClicks(value, QStringLiteral("1-2a.5 x67890123"));
    QCOMPARE(value->text(), QStringLiteral("12.567890"));
    // Backspace removes the last character, leaving eight.
    QTest::keyClick(value, Qt::Key_Backspace);
    QCOMPARE(value->text(), QStringLiteral("12.56789"));
}

void TestSurfaceDialogs::sizeDialogSizes_data()
{
    // The choices index the four options: 0 no change, 1 shrink, 2 grow, 3 a value typed into the
    // box.
    QTest::addColumn<int>("widthChoice");
    QTest::addColumn<QString>("widthValue");
    QTest::addColumn<int>("heightChoice");
    QTest::addColumn<QString>("heightValue");
    QTest::addColumn<QList<QSize>>("expected");
    // The buttons are 40 x 20, 60 x 10 and 20 x 30.
    QTest::newRow("shrink width") << 1 << "" << 0 << "" << QList<QSize>{{20, 20}, {20, 10}, {20, 30}};
    // Grow takes the widest, 60, and the tallest, 30.
    QTest::newRow("grow both") << 2 << "" << 2 << "" << QList<QSize>{{60, 30}, {60, 30}, {60, 30}};
    QTest::newRow("shrink height") << 0 << "" << 1 << "" << QList<QSize>{{40, 10}, {60, 10}, {20, 10}};
    QTest::newRow("typed width") << 3 << "72" << 0 << "" << QList<QSize>{{72, 20}, {72, 10}, {72, 30}};
    // Grow gives the width 60, and the typed 45 becomes every height.
    QTest::newRow("typed height, grown width") << 2 << "" << 3 << "45" << QList<QSize>{{60, 45}, {60, 45}, {60, 45}};
    // Choosing a value but typing none leaves every size as it was.
    QTest::newRow("no value typed") << 3 << "" << 0 << "" << QList<QSize>{{40, 20}, {60, 10}, {20, 30}};
}

void TestSurfaceDialogs::sizeDialogSizes()
{
    QFETCH(int, widthChoice);
    QFETCH(QString, widthValue);
    QFETCH(int, heightChoice);
    QFETCH(QString, heightValue);
    QFETCH(QList<QSize>, expected);
    SurfaceFixture f;
    ThreeButtons three(f);
    const QList<QRect> before = three.rects();
    answerNextDialog<SizeDialog>([&](SizeDialog *dialog) {
        choose(choices(group(dialog, QStringLiteral("Width")))[widthChoice]);
        choose(choices(group(dialog, QStringLiteral("Height")))[heightChoice]);
        // Rows that do not choose a value type an empty string, so these calls add nothing for
        // them.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("WidthValue")), widthValue);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("HeightValue")), heightValue);
        clickOk(dialog);
    });
    f.surface->showSizeDialog();
    QList<QSize> sizes;
    for (qsizetype i = 0; i < three.buttons.size(); ++i) {
        sizes.append(three.rects()[i].size());
        QCOMPARE(three.rects()[i].topLeft(), before[i].topLeft()); // sizing never moves
    }
    QCOMPARE(sizes, expected);
}

void TestSurfaceDialogs::sizeKeepsFixedSizes()
{
    SurfaceFixture f;
    // TTSButton is placed at its own size, which the test expects to be 52 by 22.
    auto *fixed = qobject_cast<Control *>(f.place(QStringLiteral("TTSButton"), {8, 8}));
    auto *button = qobject_cast<Control *>(f.place(QStringLiteral("TTButton"), {8, 100}));
    // The ordinary button is made the largest, 90 by 40, so Grow would set every size to that.
    button->setBounds(8, 100, 90, 40);
    f.surface->select(button);
    f.surface->addToSelection(fixed);
    answerNextDialog<SizeDialog>([&](SizeDialog *dialog) {
        choose(choices(group(dialog, QStringLiteral("Width")))[2]);
        choose(choices(group(dialog, QStringLiteral("Height")))[2]);
        clickOk(dialog);
    });
    f.surface->showSizeDialog();
    // Under Grow both ways the fixed-size button keeps 52 by 22, and the other button, already the
    // largest, is unchanged.
    QCOMPARE(bounds(fixed).size(), QSize(52, 22));
    QCOMPARE(bounds(button).size(), QSize(90, 40));
}

namespace {

// Returns the window's AlignmentPalette child, or null if there is none or if it is never exposed.
AlignmentPalette *showPalette(SurfaceFixture &f)
{
    f.surface->showAlignmentPalette();
    auto *palette = f.window->findChild<AlignmentPalette *>();
    if (palette && !QTest::qWaitForWindowExposed(palette))
        return nullptr;
    return palette;
}

// The palette's buttons row by row, left to right.
QList<QToolButton *> paletteButtons(AlignmentPalette *palette)
{
    QList<QToolButton *> buttons = palette->findChildren<QToolButton *>();
    // Sorted by y and then x, giving row order left to right whatever order findChildren returned.
    std::sort(buttons.begin(), buttons.end(), [](const QToolButton *a, const QToolButton *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return buttons;
}

// The button whose tooltip equals the hint, or null; with hints switched off, no button matches.
QToolButton *paletteButton(AlignmentPalette *palette, const QString &hint)
{
    for (QToolButton *b : paletteButtons(palette))
        if (b->toolTip() == hint)
            return b;
    return nullptr;
}

// Opens the palette's context menu; `use` sees it, then it is closed if still open.
template <typename Use>
void withContextMenu(AlignmentPalette *palette, Use use)
{
    // As with dialogs, the zero-delay timer runs once the menu's own loop is up, and QFAIL returns
    // from the lambda.
    QTimer::singleShot(0, [use] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            QFAIL("no context menu");
        use(menu);
        if (menu->isVisible())
            menu->close();
    });
    // A context-menu event with the mouse reason at (1, 1) of the palette, sent straight to it
    // instead of as a real right-click.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), palette->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(palette, &event);
}

void clickEntry(QMenu *menu, int index)
{
    // Clicks the centre of the index-th action's geometry.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(index)).center());
}

} // namespace

void TestSurfaceDialogs::paletteCaptionAndButtons()
{
    SurfaceFixture f;
    AlignmentPalette *palette = showPalette(f);
    QVERIFY(palette);
    QCOMPARE(palette->windowTitle(), QStringLiteral("Align"));
    QVERIFY(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QList<QToolButton *> buttons = paletteButtons(palette);
    // Ten buttons: the top row holds the horizontal actions and the bottom row the vertical ones.
    QCOMPARE(buttons.size(), 10);
    QStringList hints;
    for (const QToolButton *b : buttons)
        hints.append(b->toolTip());
    QCOMPARE(hints, (QStringList{"Align left edges", "Align horizontal centers", "Center horizontally in window",
                                 "Space equally, horizontally", "Align right edges", "Align tops",
                                 "Align vertical centers", "Center vertically in window", "Space equally, vertically",
                                 "Align bottoms"}));
    // Two rows of five.
    QCOMPARE(buttons[4]->y(), buttons[0]->y());
    QVERIFY(buttons[5]->y() > buttons[4]->y());
    QCOMPARE(buttons[9]->y(), buttons[5]->y());
}

void TestSurfaceDialogs::paletteContextMenu()
{
    SurfaceFixture f;
    AlignmentPalette *palette = showPalette(f);
    QVERIFY(palette);
    QStringList entries;
    QList<bool> ticked;
    withContextMenu(palette, [&](QMenu *menu) {
        for (const QAction *a : menu->actions()) {
            entries.append(a->text());
            ticked.append(a->isChecked());
        }
    });
    QCOMPARE(entries, (QStringList{"&Stay on top", "Sho&w hints", "Hide"}));
    // Stay on top and Show hints start ticked, and Hide reads unticked.
    QCOMPARE(ticked, (QList<bool>{true, true, false}));

    // Entry 0 turns stay-on-top off and then back on; the palette stays visible while its window
    // flags change.
    withContextMenu(palette, [](QMenu *menu) { clickEntry(menu, 0); });
    QVERIFY(!palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(palette->isVisible());
    withContextMenu(palette, [](QMenu *menu) { clickEntry(menu, 0); });
    QVERIFY(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Entry 1 toggles the hints: while they are off the tooltips are empty, so paletteButton finds
    // nothing.
    withContextMenu(palette, [](QMenu *menu) { clickEntry(menu, 1); });
    QCOMPARE(paletteButtons(palette).first()->toolTip(), QString());
    withContextMenu(palette, [](QMenu *menu) { clickEntry(menu, 1); });
    QCOMPARE(paletteButtons(palette).first()->toolTip(), QStringLiteral("Align left edges"));

    // Entry 2 hides the palette.
    withContextMenu(palette, [](QMenu *menu) { clickEntry(menu, 2); });
    QVERIFY(!palette->isVisible());
    QCOMPARE(showPalette(f), palette); // the command shows the same palette again
    QVERIFY(palette->isVisible());
}

void TestSurfaceDialogs::paletteButtonAligns_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QList<QPoint>>("expected");
    // A (100, 20) 40 x 20 is the reference; B (170, 50) 60 x 10; C (130, 100) 20 x 30.
    QTest::newRow("left edges") << "Align left edges" << QList<QPoint>{{100, 20}, {100, 50}, {100, 100}};
    // A's centre x is 120, so B (60 wide) goes to 90 and C (20 wide) to 110, with y untouched.
    QTest::newRow("horizontal centers") << "Align horizontal centers" << QList<QPoint>{{100, 20}, {90, 50}, {110, 100}};
    QTest::newRow("centre horizontally")
        << "Center horizontally in window" << QList<QPoint>{{180, 20}, {170, 50}, {190, 100}};
    // Only horizontal spacing applies: C, lying between A and B, moves to 145.
    QTest::newRow("space horizontally")
        << "Space equally, horizontally" << QList<QPoint>{{100, 20}, {170, 50}, {145, 100}};
    QTest::newRow("right edges") << "Align right edges" << QList<QPoint>{{100, 20}, {80, 50}, {120, 100}};
    QTest::newRow("tops") << "Align tops" << QList<QPoint>{{100, 20}, {170, 20}, {130, 20}};
    QTest::newRow("vertical centers") << "Align vertical centers" << QList<QPoint>{{100, 20}, {170, 25}, {130, 15}};
    QTest::newRow("centre vertically")
        << "Center vertically in window" << QList<QPoint>{{100, 140}, {170, 145}, {130, 135}};
    // B lies between A and C, so it moves to 40 + 25 = 65.
    QTest::newRow("space vertically") << "Space equally, vertically" << QList<QPoint>{{100, 20}, {170, 65}, {130, 100}};
    QTest::newRow("bottoms") << "Align bottoms" << QList<QPoint>{{100, 20}, {170, 30}, {130, 10}};
}

void TestSurfaceDialogs::paletteButtonAligns()
{
    QFETCH(QString, hint);
    QFETCH(QList<QPoint>, expected);
    SurfaceFixture f;
    ThreeButtons three(f);
    AlignmentPalette *palette = showPalette(f);
    QVERIFY(palette);
    QToolButton *button = paletteButton(palette, hint);
    QVERIFY(button);
    // Each palette click is one undo step.
    const int steps = f.surface->undoStack()->count();
    QTest::mouseClick(button, Qt::LeftButton);
    QList<QPoint> moved;
    for (const QRect &r : three.rects())
        moved.append(r.topLeft());
    QCOMPARE(moved, expected);
    QCOMPARE(f.surface->undoStack()->count(), steps + 1);
}

void TestSurfaceDialogs::paletteCentresInTheControlsContainer()
{
    SurfaceFixture f;
    // The panel sits at (16, 16) and is 200 by 120; the label is placed through the panel's client
    // area and then sized 60 by 16.
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {16, 16}));
    panel->setBounds(16, 16, 200, 120);
    auto *label = qobject_cast<Control *>(f.placeOn(QStringLiteral("TTSay"), panel, {8, 8}));
    label->setBounds(8, 8, 60, 16);
    f.surface->select(label);
    AlignmentPalette *palette = showPalette(f);
    QVERIFY(palette);
    QTest::mouseClick(paletteButton(palette, QStringLiteral("Center horizontally in window")), Qt::LeftButton);
    QTest::mouseClick(paletteButton(palette, QStringLiteral("Center vertically in window")), Qt::LeftButton);
    // The expectation comes from the panel's client area, not the window's: the label is centred
    // within its container, in the container's coordinates.
    const QSize area = f.window->clientArea(panel)->size();
    QCOMPARE(QPoint(label->left(), label->top()), QPoint((area.width() - 60) / 2, (area.height() - 16) / 2));
    // Centring leaves the label on the same panel.
    QCOMPARE(label->parentControl(), panel);
}

namespace {

// The row text the dialog is expected to show: the name, a colon and a space, then the class name.
QString tabLine(const Component *c) { return c->name() + QStringLiteral(": ") + componentClassName(c); }

QStringList shownLines(TabOrderDialog *dialog)
{
    QStringList out;
    for (int i = 0; i < dialog->list()->count(); ++i)
        out.append(dialog->list()->item(i)->text());
    return out;
}

QPushButton *okButton(TabOrderDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Design components in the root's order, the form designer left out.
QStringList componentOrder(const DesignRoot *root)
{
    QStringList out;
    for (const Component *c : root->components().mid(1))
        out.append(c->name());
    return out;
}

} // namespace

void TestSurfaceDialogs::tabOrderContainer_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("listed");
    // On the root the get, both panels and the enchoice bar are listed in placement order and the
    // font is not; on the panel only its get appears, not its label.
    const QStringList onRoot = {"get", "panel", "emptyPanel", "bar"};
    const QStringList onPanel = {"getOnPanel"};
    QTest::newRow("nothing selected: the root") << "" << onRoot;
    QTest::newRow("enchoice bar: the root") << "bar" << onRoot;
    // The tab order follows the selection's container, as each row's tag states.
    QTest::newRow("windowed control without children: its parent") << "getOnPanel" << onPanel;
    QTest::newRow("label: its parent") << "labelOnPanel" << onPanel;
    QTest::newRow("panel with controls: itself") << "panel" << onPanel;
    QTest::newRow("empty panel: its parent") << "emptyPanel" << onRoot;
    QTest::newRow("control on the root: the root") << "get" << onRoot;
    QTest::newRow("non-visual component: the root") << "font" << onRoot;
}

void TestSurfaceDialogs::tabOrderContainer()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, listed);
    SurfaceFixture f;
    QHash<QString, Component *> parts;
    parts[QStringLiteral("get")] = f.place(QStringLiteral("TTGet"), {16, 16});
    auto *panel = qobject_cast<Control *>(f.place(QStringLiteral("TTPanel"), {16, 80}));
    panel->setBounds(16, 80, 200, 120);
    parts[QStringLiteral("panel")] = panel;
    parts[QStringLiteral("getOnPanel")] = f.placeOn(QStringLiteral("TTGet"), panel, {8, 8});
    parts[QStringLiteral("labelOnPanel")] = f.placeOn(QStringLiteral("TTSay"), panel, {8, 60});
    parts[QStringLiteral("emptyPanel")] = f.place(QStringLiteral("TTPanel"), {240, 16});
    parts[QStringLiteral("font")] = f.place(QStringLiteral("TToFont"), {16, 250});
    parts[QStringLiteral("bar")] = f.place(QStringLiteral("TTEnchoiceBar"), {300, 250});
    // Each placement must have produced a component; the message names the failing key.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        QVERIFY2(it.value(), qPrintable(it.key()));
    // The first row's empty key finds no part, so nothing is selected.
    f.surface->select(parts.value(selected));

    QStringList expected;
    for (const QString &key : listed)
        expected.append(tabLine(parts[key]));
    QStringList shown;
    bool ok = false;
    answerNextDialog<TabOrderDialog>([&](TabOrderDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Tab Order"));
        shown = shownLines(dialog);
        ok = okButton(dialog)->isEnabled();
    });
    f.surface->showTabOrderDialog();
    QCOMPARE(shown, expected);
    // OK is enabled in every row, since every list has entries.
    QVERIFY(ok);
}

void TestSurfaceDialogs::tabOrderOfNoWindowedControlDisablesOk()
{
    SurfaceFixture f;
    f.place(QStringLiteral("TTSay"), {16, 16});
    f.place(QStringLiteral("TToFont"), {16, 100});
    bool checked = false;
    answerNextDialog<TabOrderDialog>([&](TabOrderDialog *dialog) {
        // A label and a font give nothing to list, so the list is empty and OK is disabled.
        QCOMPARE(dialog->list()->count(), 0);
        QVERIFY(!okButton(dialog)->isEnabled());
        checked = true;
    });
    f.surface->showTabOrderDialog();
    QVERIFY(checked);
}

void TestSurfaceDialogs::tabOrderMoves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("moves"); // -1 up, +1 down
    QTest::addColumn<QList<int>>("order");  // positions of the three gets afterwards
    // order[i] is the placement index of the get now at position i: moving the second up gives 1,
    // 0, 2.
    QTest::newRow("second up") << 1 << QList<int>{-1} << QList<int>{1, 0, 2};
    QTest::newRow("first down") << 0 << QList<int>{1} << QList<int>{1, 0, 2};
    // The last moved up twice reaches the top, giving 2, 0, 1.
    QTest::newRow("last up twice") << 2 << QList<int>{-1, -1} << QList<int>{2, 0, 1};
    QTest::newRow("first down twice") << 0 << QList<int>{1, 1} << QList<int>{1, 2, 0};
    // A move past either end changes nothing.
    QTest::newRow("first cannot go up") << 0 << QList<int>{-1} << QList<int>{0, 1, 2};
    QTest::newRow("last cannot go down") << 2 << QList<int>{1} << QList<int>{0, 1, 2};
}

void TestSurfaceDialogs::tabOrderMoves()
{
    QFETCH(int, row);
    QFETCH(QList<int>, moves);
    QFETCH(QList<int>, order);
    SurfaceFixture f;
    const QList<Component *> gets = {f.place(QStringLiteral("TTGet"), {16, 16}), f.place(QStringLiteral("TTGet"), {16, 80}),
                                     f.place(QStringLiteral("TTGet"), {16, 140})};
    // With nothing selected, the dialog lists the root's controls.
    f.surface->select(nullptr);
    QStringList shown;
    answerNextDialog<TabOrderDialog>([&](TabOrderDialog *dialog) {
        // Only the row is set; each move button acts on the current row, which follows the moved
        // item.
        dialog->list()->setCurrentRow(row);
        for (int move : moves)
            QTest::mouseClick(dialog->findChild<QPushButton *>(move < 0 ? QStringLiteral("moveUp")
                                                                         : QStringLiteral("moveDown")),
                              Qt::LeftButton);
        shown = shownLines(dialog);
        clickOk(dialog);
    });
    f.surface->showTabOrderDialog();
    QStringList expected;
    for (int i = 0; i < order.size(); ++i) {
        Component *get = gets[order[i]];
        expected.append(get->name());
        // OK gives each control its position in the list as its tab order.
        QCOMPARE(static_cast<Control *>(get)->tabOrder(), i);
    }
    QCOMPARE(shown.size(), 3);
    // A row starts with the name and a colon, so only the name is compared.
    for (int i = 0; i < 3; ++i)
        QVERIFY(shown[i].startsWith(expected[i] + QLatin1Char(':')));
    // The root's component order follows the new tab order too.
    QCOMPARE(componentOrder(f.root()), expected);
}

void TestSurfaceDialogs::tabOrderAndTheProgram_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::newRow("ADVPL") << true;
    QTest::newRow("OOHG") << false;
}

namespace {

// Where each name first appears on a line of its own among `names` (declarations list several).
QList<qsizetype> firstStatements(const QStringList &lines, const QStringList &names)
{
    QList<qsizetype> at;
    for (const QString &name : names) {
        // Whole-word match, so oGet1 is not found inside oGet10.
        const QRegularExpression word(QStringLiteral("\\b") + name + QStringLiteral("\\b"));
        qsizetype found = -1;
        for (qsizetype i = 0; i < lines.size() && found < 0; ++i) {
            bool others = false;
            // Every other name is checked on each line, so a line naming two of them counts for
            // neither.
            for (const QString &other : names)
                others = others || (other != name && lines[i].contains(QRegularExpression(
                                                         QStringLiteral("\\b") + other + QStringLiteral("\\b"))));
            if (lines[i].contains(word) && !others)
                found = i;
        }
        at.append(found);
    }
    return at;
}

// True only if every name was found and each line comes strictly after the previous one; an empty
// list counts as ascending.
bool ascending(const QList<qsizetype> &positions)
{
    for (qsizetype i = 0; i < positions.size(); ++i)
        if (positions[i] < 0 || (i > 0 && positions[i] <= positions[i - 1]))
            return false;
    return true;
}

} // namespace

// OK puts the controls first in the root's component order, in tab order. OOHG generates the
// window's controls in tab order; ADVPL visits them in child order, which tab order leaves alone.
void TestSurfaceDialogs::tabOrderAndTheProgram()
{
    QFETCH(bool, advpl);
    SurfaceFixture f(advpl ? dd::Language::Advpl : dd::Language::Oohg);
    const QString cls = advpl ? QStringLiteral("TTGet") : QStringLiteral("THEdit");
    // The variable list is placed first, so it leads the three controls in the component order.
    const QString list = f.place(QStringLiteral("TTVars"), {300, 250})->name();
    const QString a = f.place(cls, {16, 16})->name();
    const QString b = f.place(cls, {16, 80})->name();
    const QString c = f.place(cls, {16, 140})->name();
    f.surface->select(nullptr);
    // Regenerates the program lines for the fixture's language on each call.
    const auto program = [&] {
        return advpl ? advplProgramLines(*static_cast<TTMSDialog *>(f.root()), nullptr)
                     : oohgProgramLines(*static_cast<THWindow *>(f.root()), nullptr);
    };
    const QStringList before = program();
    // Before any change the three appear in placement order.
    QVERIFY(ascending(firstStatements(before, {a, b, c})));

    answerNextDialog<TabOrderDialog>([&](TabOrderDialog *dialog) {
        // Moving the third row up twice gives the tab order c, a, b.
        dialog->list()->setCurrentRow(2);
        QPushButton *up = dialog->findChild<QPushButton *>(QStringLiteral("moveUp"));
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        clickOk(dialog);
    });
    f.surface->showTabOrderDialog();
    // The controls now lead, in tab order, and the variable list placed first follows them.
    QCOMPARE(componentOrder(f.root()), (QStringList{c, a, b, list}));
    const QStringList after = program();
    // ADVPL output is unchanged line for line; OOHG output now names c first, then a, then b.
    if (advpl)
        QCOMPARE(after, before);
    else
        QVERIFY(ascending(firstStatements(after, {c, a, b})));
}

QTEST_MAIN(TestSurfaceDialogs)
#include "tst_surface_dialogs.moc"
