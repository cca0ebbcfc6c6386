// Where a new design window goes, and what moving or sizing it does to the design.
#include <QTest>
#include <QToolButton>

#include "app/design_host.h"
#include "app/surface/design_surface.h"
#include "model/design_root.h"
#include "shell_fixture.h"
#include "source/source_window.h"

using namespace dd;
using namespace dd::gui;
using dd::gui::test::Shell;

class DesignWindowGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDesignLiesOverTheSourceWindow();
    void movingOrSizingTheWindow_data();
    void movingOrSizingTheWindow();
    void newDesignStartsFromTheDefaultSettings();
};

namespace {

QRect rootBounds(const DesignRoot &root) { return {root.left(), root.top(), root.width(), root.height()}; }

} // namespace

void DesignWindowGeometryTest::newDesignLiesOverTheSourceWindow()
{
    Shell shell;
    SourceWindow *source = shell.main.sourceWindow();
    source->setGeometry(500, 400, 333, 200);
    shell.messages.answers = {Answer::No};
    QTest::mouseClick(shell.main.button("btnNewForm"), Qt::LeftButton);

    // Below the main window, right of the inspector's column; the width stays.
    QCOMPARE(source->frameGeometry().topLeft(), QPoint(230, shell.main.frameGeometry().height() + 2));
    QCOMPARE(source->width(), 333);
    QWidget *design = designWindowWidget(shell.surface());
    QVERIFY(design->isVisible());
    QCOMPARE(design->frameGeometry().topLeft(), source->frameGeometry().topLeft() + QPoint(2, 2));
    QCOMPARE(design->size(), source->size());
    QCOMPARE(rootBounds(shell.root()), QRect(design->pos(), design->size()));
    QVERIFY(!shell.surface().isModified()); // placing the window changes no design
}

void DesignWindowGeometryTest::movingOrSizingTheWindow_data()
{
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<QSize>("growBy");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("designMode");
    QTest::addColumn<bool>("modified");
    QTest::newRow("moved") << QPoint(16, 8) << QSize(0, 0) << true << true << true;
    QTest::newRow("sized") << QPoint() << QSize(40, 24) << true << true << true;
    QTest::newRow("moved with the grid hidden") << QPoint(16, 8) << QSize(0, 0) << false << true << false;
    QTest::newRow("sized with the grid hidden") << QPoint() << QSize(40, 24) << false << true << false;
    // Preview shows no grid either.
    QTest::newRow("moved in preview") << QPoint(16, 8) << QSize(0, 0) << true << false << false;
}

void DesignWindowGeometryTest::movingOrSizingTheWindow()
{
    QFETCH(QPoint, moveBy);
    QFETCH(QSize, growBy);
    QFETCH(bool, grid);
    QFETCH(bool, designMode);
    QFETCH(bool, modified);
    Shell shell;
    DesignSurface &surface = shell.surface();
    SurfaceSettings settings = surface.settings();
    settings.displayGrid = grid;
    surface.setSettings(settings);
    surface.setDesignMode(designMode);
    QWidget *design = designWindowWidget(surface);
    QVERIFY(QTest::qWaitForWindowExposed(design));
    QVERIFY(!surface.isModified());

    const QRect wanted(design->pos() + moveBy, design->size() + growBy);
    design->move(wanted.topLeft());
    design->resize(wanted.size());
    QTRY_COMPARE(rootBounds(shell.root()), wanted); // the design follows its window
    QCOMPARE(surface.isModified(), modified);
}

// The settings the Options dialog applies are the session's while the design lasts; the next
// design starts from the defaults again.
void DesignWindowGeometryTest::newDesignStartsFromTheDefaultSettings()
{
    Shell shell;
    SurfaceSettings applied = shell.surface().settings();
    applied.gridStep = 16;
    applied.gridColor = Qt::red;
    applied.snapToGrid = false;
    applied.grabSize = 9;
    applied.multiGrabs = {Qt::red, Qt::red};
    applied.showMoveSizeHint = true;
    shell.surface().setSettings(applied);
    QCOMPARE(shell.session.surfaceSettings().gridStep, 16);
    QCOMPARE(shell.session.surfaceSettings().gridColor, QColor(Qt::red));

    shell.main.host().newDesign();
    Shell::finishEvent();
    const SurfaceSettings fresh = shell.surface().settings();
    QCOMPARE(fresh.gridStep, 8);
    QCOMPARE(fresh.gridColor, QColor(Qt::black));
    QVERIFY(fresh.snapToGrid);
    QVERIFY(fresh == SurfaceSettings());
    QCOMPARE(shell.session.surfaceSettings().gridStep, 8);
}

QTEST_MAIN(DesignWindowGeometryTest)
#include "tst_design_window_geometry.moc"
