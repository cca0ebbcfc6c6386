// Every control class of both languages has a view that shows its control where the model
// places it.
#include <QtTest>

#include "app/views/framed_view.h"
#include "model/dialog.h"
#include "model/oohg/window.h"
#include "view_fixture.h"

using namespace dd;
using namespace dd::gui;

class TstComponentViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyClassHasItsView_data();
    void everyClassHasItsView();
};

void TstComponentViews::everyClassHasItsView_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::addColumn<QString>("className");
    for (bool advpl : {true, false}) {
        const ClassRegistry &classes = advpl ? advplClasses() : oohgClasses();
        // Constructing a class needs a root, so one probe root per language serves every class and
        // is deleted after the loop.
        DesignRoot *probeRoot = advpl ? static_cast<DesignRoot *>(new TTMSDialog) : new THWindow;
        for (const ComponentClass &cls : classes.classes()) {
            // The unique_ptr deletes each probe before the root is deleted.
            std::unique_ptr<Component> probe(cls.construct(probeRoot));
            // Only visual classes get a row; the others have no view.
            if (probe->isVisual())
                QTest::newRow(qPrintable(cls.name)) << advpl << cls.name;
        }
        delete probeRoot;
    }
}

void TstComponentViews::everyClassHasItsView()
{
    QFETCH(bool, advpl);
    QFETCH(QString, className);
    // Every row builds its own host and root, so placed controls never carry over between rows.
    fixture::ViewHost host(advpl ? std::unique_ptr<DesignRoot>(new TTMSDialog) : std::make_unique<THWindow>(),
                           advpl ? advplClasses() : oohgClasses());
    Control *control = host.place(className);
    QVERIFY(control);
    control->setBounds(16, 24, 120, 60);

    ComponentView *view = host.show(control);
    QCOMPARE(view->control(), control);
    QCOMPARE(view->parentWidget(), &host.window);
    // A new view starts in design mode, not live.
    QVERIFY(!view->isLive());
    QVERIFY2(!qobject_cast<FramedView *>(view), "the class has no look of its own");

    // Pages fill their folder and the enchoice bar lies across the top; the others sit where
    // the model puts them.
    const bool page = className == QLatin1String("TTaDialogs") || className == QLatin1String("THPage");
    // Pages take the whole window here because their view's parent is the host window itself; the
    // enchoice bar takes the full width and a height of 24.
    if (page)
        QCOMPARE(view->geometry(), host.window.rect());
    else if (className == QLatin1String("TTEnchoiceBar"))
        QCOMPARE(view->geometry(), QRect(0, 0, host.window.width(), 24));
    else
        QCOMPARE(view->geometry(), QRect(16, 24, 120, 60));
}

QTEST_MAIN(TstComponentViews)
#include "tst_component_views.moc"
