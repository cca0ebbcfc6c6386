// A folder shows the tabs of its pages and only the current page with the controls on it.
#include <QTabBar>
#include <QtTest>

#include "app/views/tabbed_view.h"
#include "model/dialog.h"
#include "model/oohg/window.h"
#include "view_fixture.h"

using namespace dd;
using namespace dd::gui;

namespace {

QStringList tabTexts(const ComponentView *folderView)
{
    // The folder view is expected to hold one tab bar; its tab texts are read in tab order.
    const auto *tabs = folderView->findChild<QTabBar *>();
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

class TstFolderViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheCurrentPageShows_data();
    void onlyTheCurrentPageShows();
    void hiddenAndRemovedPagesHaveNoTab();
    void pageMovedIntoItsFolderTakesItsArea();
};

void TstFolderViews::onlyTheCurrentPageShows_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::newRow("TTFolder") << true;
    QTest::newRow("THTab") << false;
}

void TstFolderViews::onlyTheCurrentPageShows()
{
    QFETCH(bool, advpl);
    fixture::ViewHost host(advpl ? std::unique_ptr<DesignRoot>(new TTMSDialog) : std::make_unique<THWindow>(),
                           advpl ? advplClasses() : oohgClasses());
    Control *folder = host.place(advpl ? QStringLiteral("TTFolder") : QStringLiteral("THTab"));
    folder->setBounds(10, 10, 300, 200);
    ComponentView *folderView = host.show(folder);
    const QString pageClass = advpl ? QStringLiteral("TTaDialogs") : QStringLiteral("THPage");
    Control *first = host.place(pageClass, folder);
    first->setCaption(QStringLiteral("Geral"));
    // Passing the folder's view as the parent puts the page view inside the folder's child area.
    ComponentView *firstView = host.show(first, folderView);
    Control *second = host.place(pageClass, folder);
    second->setCaption(QStringLiteral("Outros"));
    ComponentView *secondView = host.show(second, folderView);
    Control *say = host.place(advpl ? QStringLiteral("TTSay") : QStringLiteral("THLabel"), second);
    say->setBounds(5, 5, 60, 13);
    ComponentView *sayView = host.show(say, secondView);
    host.window.show();
    // The window has to be exposed before isVisible says anything about the pages.
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    QCOMPARE(tabTexts(folderView), (QStringList{"Geral", "Outros"}));
    // The first page added is the current one, so the second page and the label on it stay hidden.
    QVERIFY(firstView->isVisible());
    QVERIFY(!secondView->isVisible());
    QVERIFY(!sayView->isVisible());
    // A page covers the folder's area under the tabs.
    QCOMPARE(firstView->parentWidget(), folderView->childArea());
    QCOMPARE(firstView->geometry(), folderView->childArea()->rect());
    // The child area starts below the tabs, so its top is greater than zero.
    QVERIFY(folderView->childArea()->y() > 0);
    folder->setHeight(260);
    QCOMPARE(firstView->height(), folderView->childArea()->height());
    // bottom() is y plus height minus one, so 259 means the child area reaches the lower edge of
    // the 260-pixel folder, and the page follows that height.
    QCOMPARE(folderView->childArea()->geometry().bottom(), 259);

    // Selecting the label on the second page shows that page.
    revealView(sayView);
    QVERIFY(!firstView->isVisible());
    QVERIFY(sayView->isVisible());

    second->setCaption(QStringLiteral("Mais"));
    // Changing a page's caption updates its tab at once.
    QCOMPARE(tabTexts(folderView), (QStringList{"Geral", "Mais"}));

    // Live, the user turns the pages with the tabs; in design mode the tabs let the mouse through.
    auto *tabs = folderView->findChild<QTabBar *>();
    const QPoint firstTab = tabs->tabRect(0).center();
    // In design mode the widget under the tab is the folder view itself, because the tab bar lets
    // the mouse through.
    QCOMPARE(host.window.childAt(tabs->mapTo(&host.window, firstTab)), folderView);
    folderView->setLive(true);
    // firstTab is in the tab bar's own coordinates, so this click relies on the live tab bar being
    // the widget found at that point.
    QTest::mouseClick(host.window.childAt(tabs->mapTo(&host.window, firstTab)), Qt::LeftButton, {}, firstTab);
    QVERIFY(firstView->isVisible());
    QVERIFY(!secondView->isVisible());
}

void TstFolderViews::hiddenAndRemovedPagesHaveNoTab()
{
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *folder = host.place(QStringLiteral("TTFolder"));
    folder->setBounds(0, 0, 300, 200);
    ComponentView *folderView = host.show(folder);
    QList<ComponentView *> pageViews;
    for (const char *caption : {"A", "B", "C"}) {
        Control *page = host.place(QStringLiteral("TTaDialogs"), folder);
        page->setCaption(QString::fromLatin1(caption));
        pageViews << host.show(page, folderView);
    }
    QCOMPARE(tabTexts(folderView), (QStringList{"A", "B", "C"}));

    // Hiding the current page removes its tab and makes the next visible page, B, current.
    pageViews.at(0)->control()->setProperty("TabVisible", false);
    QCOMPARE(tabTexts(folderView), (QStringList{"B", "C"}));
    QCOMPARE(qobject_cast<TabbedView *>(folderView)->currentPage(), pageViews.at(1)->control());

    // Tabs follow the order of the folder's pages.
    pageViews.at(2)->control()->sendToBack();
    QCOMPARE(tabTexts(folderView), (QStringList{"C", "B"}));

    // The surface drops a page's view when the page leaves the design.
    delete pageViews.at(1);
    QCOMPARE(tabTexts(folderView), QStringList{"C"});
    QCOMPARE(qobject_cast<TabbedView *>(folderView)->currentPage(), pageViews.at(2)->control());
}

void TstFolderViews::pageMovedIntoItsFolderTakesItsArea()
{
    // Views of pages read before their folder wait in the window until the surface moves them.
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *folder = host.place(QStringLiteral("TTFolder"));
    folder->setBounds(20, 20, 240, 160);
    Control *page = host.place(QStringLiteral("TTaDialogs"), folder);
    page->setCaption(QStringLiteral("Geral"));
    // The page view is shown before its folder has a view, so its parent is the host window.
    ComponentView *pageView = host.show(page);
    ComponentView *folderView = host.show(folder);
    // While the page view sits outside the child area, the folder shows no tab for it.
    QCOMPARE(tabTexts(folderView), QStringList());

    // Moving the view into the child area is enough to add its tab and fit it to the area.
    pageView->setParent(folderView->childArea());
    QCOMPARE(tabTexts(folderView), QStringList{"Geral"});
    QCOMPARE(pageView->geometry(), folderView->childArea()->rect());
}

QTEST_MAIN(TstFolderViews)
#include "tst_folder_views.moc"
