// The "Waiting..." window: its gauge, the mode check, and the other windows it disables.
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/progress_window.h"
#include "scripted_prompts.h"

using namespace dd::gui;

namespace {

// PaintCounter counts the paint events its watched widget receives. It returns false, so every
// paint still happens.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison is a bool that adds 1 for a paint event and 0 for any other event.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gaugeFollowsSteps_data();
    void gaugeFollowsSteps();
    void quickStepsArePaintedSeldom();
    void looksAsDescribed();
    void otherWindowsDisabledWhileShown();
    void wrongModeIsReportedAndShowsNothing_data();
    void wrongModeIsReportedAndShowsNothing();
};

// Each row gives the maximum passed to resetProgress, the number of steps and the expected
// percentage. A maximum of 0 or below counts as 1, and steps past the maximum stay at 100%.
void ProgressWindowTest::gaugeFollowsSteps_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("text");
    QTest::newRow("maximum 0 is full after one step") << 0 << 1 << "100%";
    QTest::newRow("negative maximum counts as one") << -3 << 1 << "100%";
    QTest::newRow("more steps than the maximum stay full") << 2 << 5 << "100%";
    QTest::newRow("half way") << 4 << 2 << "50%";
    QTest::newRow("no step yet") << 4 << 0 << "0%";
}

void ProgressWindowTest::gaugeFollowsSteps()
{
    QFETCH(int, maximum);
    QFETCH(int, steps);
    QFETCH(QString, text);
    test::ScriptedMessageBoxes messages;
    ProgressWindow progress(messages);
    // Mode 1 is accepted here, along with mode 0 in looksAsDescribed; modes 2 and -1 are refused.
    progress.openProgress(1, QStringLiteral("Generate ADVPL Script"));
    progress.resetProgress(QStringLiteral("Generate ADVPL Script"), maximum);
    for (int i = 0; i < steps; ++i)
        progress.stepProgress(QStringLiteral("step"));
    QCOMPARE(progress.indicator()->text(), text);
    // The label shows the last step's text, or the reset text while no step has been taken.
    QCOMPARE(progress.label()->text(), steps ? QStringLiteral("step") : QStringLiteral("Generate ADVPL Script"));
    progress.closeProgress();
    // After closing, window() must be null.
    QVERIFY(!progress.window());
}

// Painting is the window's own cost: thousands of quick steps are each taken at once but shown
// at most every 50 ms, so the window cannot cost more than the work it reports.
void ProgressWindowTest::quickStepsArePaintedSeldom()
{
    test::ScriptedMessageBoxes messages;
    ProgressWindow progress(messages);
    progress.openProgress(1, QStringLiteral("Generate ADVPL Script"));
    progress.resetProgress(QStringLiteral("Generate ADVPL Script"), 2000);
    PaintCounter paints(progress.indicator());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 2000; ++i)
        progress.stepProgress(QStringLiteral("Generate ADVPL Script"));
    // The number of 50 ms intervals started is rounded up by the +1, so a run of 120 ms gives 3
    // intervals and allows at most 8 paints.
    const qint64 intervals = clock.elapsed() / 50 + 1;
    QVERIFY2(paints.count <= 2 * intervals + 2, qPrintable(QStringLiteral("%1 paints in %2 ms").arg(paints.count).arg(clock.elapsed())));
    // Even if paints were skipped, the last step must still leave the gauge reading 100%.
    QCOMPARE(progress.indicator()->text(), QStringLiteral("100%"));
    progress.closeProgress();
}

void ProgressWindowTest::looksAsDescribed()
{
    test::ScriptedMessageBoxes messages;
    ProgressWindow progress(messages);
    progress.openProgress(1, QStringLiteral("Working"));
    QWidget *window = progress.window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Waiting..."));
    QCOMPARE(window->size(), QSize(225, 62));
    QCOMPARE(progress.label()->pos(), QPoint(9, 8));
    QCOMPARE(progress.indicator()->geometry(), QRect(6, 26, 209, 22));
    QVERIFY(progress.indicator()->isTextVisible());
    // The gauge fills in blue: look at the filled bar left of the percentage.
    progress.resetProgress(QStringLiteral("Working"), 1);
    progress.stepProgress(QStringLiteral("Working"));
    const QImage gauge = progress.indicator()->grab().toImage();
    // At 100% the pixel 12 from the left, halfway down, lies in the filled bar and not under the
    // percentage text.
    const QColor filled = gauge.pixelColor(12, gauge.height() / 2);
    QVERIFY2(filled.blue() > 200 && filled.red() < 100 && filled.green() < 100, qPrintable(filled.name()));

    // Opening again with mode 0 must give a gauge 16 high instead of 22.
    progress.openProgress(0, QStringLiteral("Working"));
    QCOMPARE(progress.indicator()->geometry(), QRect(6, 26, 209, 16));
    progress.closeProgress();
}

void ProgressWindowTest::otherWindowsDisabledWhileShown()
{
    QWidget designWindow;
    // The click spy shows that the disabled window really ignores input, not just that it reports
    // itself disabled.
    auto *button = new QPushButton(QStringLiteral("Place"), &designWindow);
    QSignalSpy clicks(button, &QPushButton::clicked);
    designWindow.show();
    // This window is disabled before opening, so it shows that closing re-enables only the windows
    // the progress window disabled.
    QWidget alreadyDisabled;
    alreadyDisabled.setEnabled(false);
    alreadyDisabled.show();
    test::ScriptedMessageBoxes messages;
    ProgressWindow progress(messages);

    progress.openProgress(1, QStringLiteral("Working"));
    QVERIFY(!designWindow.isEnabled());
    // The progress window itself must stay enabled while it disables the others.
    QVERIFY(progress.window()->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    progress.closeProgress();

    QVERIFY(designWindow.isEnabled());
    QVERIFY(!alreadyDisabled.isEnabled()); // only what it disabled comes back
}

// Each row is a mode outside the accepted 0 and 1.
void ProgressWindowTest::wrongModeIsReportedAndShowsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("2") << 2;
    QTest::newRow("-1") << -1;
}

void ProgressWindowTest::wrongModeIsReportedAndShowsNothing()
{
    QFETCH(int, mode);
    QWidget other;
    other.show();
    test::ScriptedMessageBoxes messages;
    ProgressWindow progress(messages);
    progress.openProgress(mode, QStringLiteral("Working"));
    QVERIFY(!progress.window());
    QVERIFY(other.isEnabled());
    // The refusal shows exactly one message that ends with the refused mode number, and nothing
    // else is disabled.
    QCOMPARE(messages.shown, QStringList{QStringLiteral("|Parametro invalido: ") + QString::number(mode)});
    // The calls that follow a refused open do no harm.
    progress.resetProgress(QStringLiteral("x"), 3);
    progress.stepProgress(QStringLiteral("x"));
    progress.closeProgress();
}

QTEST_MAIN(ProgressWindowTest)
#include "tst_progress_window.moc"
