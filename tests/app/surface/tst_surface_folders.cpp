// Folders on the design surface: seen without pages, their pages turned by their tabs.
#include <QTabBar>

#include "app/views/tabbed_view.h"
#include "surface_fixture.h"

using namespace dd;
using namespace dd::gui;
using namespace dd::gui::test;

// Each test runs once per data row, and the language picks which folder class the session's facts
// name, so one test body covers both the ADVPL folder and the OOHG tab.
class TestSurfaceFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyFolderShows_data();
    void emptyFolderShows();
    void tabTurnsThePageWithoutChangingTheDesign_data();
    void tabTurnsThePageWithoutChangingTheDesign();
};

namespace {

// Whether the window shows anything but its background inside `rect`.
bool drawsInside(DesignWindow *window, const QRect &rect, const QColor &background)
{
    // Only the window area under rect is grabbed, and any pixel that differs from background
    // counts as drawn. An empty rect gives an empty image, so the loops never run and the result
    // is false.
    const QImage image = window->grab(rect).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}

} // namespace

void TestSurfaceFolders::emptyFolderShows_data()
{
    QTest::addColumn<int>("language");
    // The language travels through the column as an int and is cast back to dd::Language in the
    // test.
    QTest::newRow("ADVPL folder") << int(dd::Language::Advpl);
    QTest::newRow("OOHG tab") << int(dd::Language::Oohg);
}

// A folder without pages is still seen where it lies, selected or not.
void TestSurfaceFolders::emptyFolderShows()
{
    QFETCH(int, language);
    SurfaceFixture f{dd::Language(language)};
    SurfaceSettings settings = f.surface->settings();
    // The grid is turned off so its dots cannot count as drawing, leaving only the folder's own
    // painting to differ from designerColor.
    settings.displayGrid = false;
    f.surface->setSettings(settings);
    const QString folderClass = f.session.facts().folderClass;
    auto *folder = qobject_cast<Control *>(f.place(folderClass, {40, 40}));
    QVERIFY(folder);
    folder->setBounds(40, 40, 200, 120);
    // With nothing selected no grab handles are painted, and processing events lets the repaint
    // happen before the window is grabbed.
    f.surface->clearSelection();
    QCoreApplication::processEvents();
    QVERIFY(folder->stackingOrder().isEmpty());
    QVERIFY(drawsInside(f.window, f.window->rectInWindow(folder), settings.designerColor));
}

void TestSurfaceFolders::tabTurnsThePageWithoutChangingTheDesign_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("ADVPL folder") << int(dd::Language::Advpl);
    QTest::newRow("OOHG tab") << int(dd::Language::Oohg);
}

void TestSurfaceFolders::tabTurnsThePageWithoutChangingTheDesign()
{
    QFETCH(int, language);
    SurfaceFixture f{dd::Language(language)};
    auto *folder = qobject_cast<Control *>(f.place(f.session.facts().folderClass, {40, 40}));
    folder->setBounds(40, 40, 240, 160);
    f.surface->select(folder);
    // The folder is selected before each newPage call, which gives it two pages in stacking order.
    f.surface->newPage();
    f.surface->select(folder);
    f.surface->newPage();
    QCOMPARE(folder->stackingOrder().size(), 2);
    Control *first = folder->stackingOrder().at(0);
    Control *second = folder->stackingOrder().at(1);
    auto *view = qobject_cast<TabbedView *>(f.window->viewOf(folder));
    QVERIFY(view);
    f.surface->select(folder);
    // These three values are a baseline (modified flag, design text and undo count) that the tab
    // clicks below must leave unchanged.
    f.surface->setModified(false);
    const QString text = f.text();
    const int steps = f.surface->undoStack()->count();

    auto *tabs = view->findChild<QTabBar *>();
    // The second page is clicked first, so over the two clicks the current page changes at least
    // once, whichever page was current before.
    for (Control *page : {second, first}) {
        const int index = int(folder->stackingOrder().indexOf(page));
        // The tab's centre is mapped from the tab bar into window coordinates because the click is
        // sent to the window.
        QTest::mouseClick(f.window, Qt::LeftButton, {}, tabs->mapTo(f.window, tabs->tabRect(index).center()));
        QCOMPARE(view->currentPage(), page);
        QVERIFY(f.window->viewOf(page)->isVisible());
    }
    QVERIFY(!f.surface->isModified());
    QCOMPARE(f.surface->undoStack()->count(), steps);
    QCOMPARE(f.text(), text);
    QCOMPARE(f.surface->selection(), QList<Component *>{folder});
}

QTEST_MAIN(TestSurfaceFolders)
#include "tst_surface_folders.moc"
