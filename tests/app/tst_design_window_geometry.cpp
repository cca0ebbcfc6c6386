// Where a new design window goes, and what moving or sizing it does to the design.
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/design_files.h"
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
    void savedPlaceComesBack_data();
    void savedPlaceComesBack();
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

void DesignWindowGeometryTest::savedPlaceComesBack_data()
{
    QTest::addColumn<QPoint>("movedTo"); // where the user puts the window's frame
    QTest::addColumn<QPoint>("stored");  // Left and Top in the design
    QTest::newRow("inside the screen") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("at the top left corner") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("past the left edge") << QPoint(-1, 120) << QPoint(0, 120);
    QTest::newRow("above the top edge") << QPoint(40, -6) << QPoint(40, 0);
}

// Left and Top are the frame's position both when the window moves and when a design is
// opened, so saving and opening again puts the window where it was; never above or left of
// the screen.
void DesignWindowGeometryTest::savedPlaceComesBack()
{
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("placed.afm"));
    QRect shown;
    {
        Shell writer;
        QWidget *design = designWindowWidget(writer.surface());
        QVERIFY(QTest::qWaitForWindowExposed(design));
        design->move(movedTo);
        QTRY_COMPARE(QPoint(writer.root().left(), writer.root().top()), stored);
        shown = QRect(design->frameGeometry().topLeft(), design->size());
        writer.session.setDesignFileName(path);
        writer.surface().setModified(true);
        QVERIFY(writer.main.files().saveForm(false));
    }
    Shell reader;
    reader.messages.answers = {Answer::No};
    reader.dialogs.answers = {path};
    QTest::mouseClick(reader.main.button("sbtOpen"), Qt::LeftButton);
    QWidget *design = designWindowWidget(reader.surface());
    QVERIFY(QTest::qWaitForWindowExposed(design));
    QCOMPARE(QPoint(reader.root().left(), reader.root().top()), stored);
    QTRY_COMPARE(design->frameGeometry().topLeft(), stored);
    QCOMPARE(design->size(), shown.size());
    QVERIFY(!reader.surface().isModified()); // the window's own placing changes no design
    if (movedTo == stored)
        QCOMPARE(design->frameGeometry().topLeft(), shown.topLeft());
}

QTEST_MAIN(DesignWindowGeometryTest)
#include "tst_design_window_geometry.moc"
