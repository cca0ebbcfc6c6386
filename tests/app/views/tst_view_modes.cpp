// Design mode: the views only show, the mouse reaches the view itself and nothing takes the
// focus. Live mode: the widgets work like the running dialog's and hidden controls are hidden.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "model/dialog.h"
#include "model/oohg/window.h"
#include "view_fixture.h"

using namespace dd;
using namespace dd::gui;

namespace {

// The view the surface finds under a point of the window: the nearest view around the widget
// the mouse would reach.
ComponentView *viewAt(QWidget &window, QPoint at)
{
    for (QWidget *w = window.childAt(at); w; w = w->parentWidget())
        if (auto *view = qobject_cast<ComponentView *>(w))
            return view;
    return nullptr;
}

// Clicks where the window would deliver a press at `at`.
void clickAt(QWidget &window, QPoint at)
{
    QWidget *target = window.childAt(at);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

} // namespace

class TstViewModes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designModeLetsTheMouseReachTheView_data();
    void designModeLetsTheMouseReachTheView();
    void liveCheckBoxAndRadioItemsCanBeChosen();
    void liveEditTakesTyping();
    void hiddenControlsHideOnlyLive();
};

void TstViewModes::designModeLetsTheMouseReachTheView_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::addColumn<QString>("className");
    for (const char *name : {"TTSay", "TTGet", "TTMultiGet", "TTButton", "TTSButton", "TTCheckBox", "TTComboBox",
                             "TTListBox", "TTRadMenu", "TTPanel", "TTGroup", "TTFolder", "TTScrollBox", "TTBitmap",
                             "TTEnchoice", "TTMsSelect", "TTMsNewGetDados", "TTDbTree"})
        QTest::newRow(name) << true << QString::fromLatin1(name);
    for (const char *name : {"THLabel", "THEdit", "THEditRich", "THButton", "THComboBox", "THListBox", "THFrame",
                             "THRadioGroup", "THCheckBox", "THTab", "THBrowse", "THImage", "THTree"})
        QTest::newRow(name) << false << QString::fromLatin1(name);
}

void TstViewModes::designModeLetsTheMouseReachTheView()
{
    QFETCH(bool, advpl);
    QFETCH(QString, className);
    fixture::ViewHost host(advpl ? std::unique_ptr<DesignRoot>(new TTMSDialog) : std::make_unique<THWindow>(),
                           advpl ? advplClasses() : oohgClasses());
    Control *control = host.place(className);
    control->setBounds(20, 30, 150, 80);
    control->setItems({QStringLiteral("A"), QStringLiteral("B")});
    ComponentView *view = host.show(control);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    for (QPoint at : {QPoint(30, 40), QPoint(95, 70), QPoint(160, 100)})
        QCOMPARE(viewAt(host.window, at), view);
    for (QWidget *w : view->findChildren<QWidget *>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);

    clickAt(host.window, {95, 70});
    QVERIFY(!QApplication::focusWidget() || !view->isAncestorOf(QApplication::focusWidget()));

    // Live, the same view is still found under the mouse, through its working widgets.
    view->setLive(true);
    QCOMPARE(viewAt(host.window, {95, 70}), view);
}

void TstViewModes::liveCheckBoxAndRadioItemsCanBeChosen()
{
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *check = host.place(QStringLiteral("TTCheckBox"));
    check->setBounds(10, 10, 100, 20);
    ComponentView *checkView = host.show(check);
    Control *radio = host.place(QStringLiteral("TTRadMenu"));
    radio->setBounds(10, 40, 150, 100);
    radio->setItems({QStringLiteral("Pessoa"), QStringLiteral("Empresa")});
    ComponentView *radioView = host.show(radio);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    auto *box = checkView->findChild<QCheckBox *>();
    const QList<QRadioButton *> items = radioView->findChildren<QRadioButton *>();
    QCOMPARE(items.size(), 2);
    // The indicator, at the left of the box, takes the click.
    const QPoint boxCentre = box->mapTo(&host.window, QPoint(7, box->height() / 2));
    const QPoint secondCentre = items.at(1)->mapTo(&host.window, items.at(1)->rect().center());

    clickAt(host.window, boxCentre);
    clickAt(host.window, secondCentre);
    QVERIFY(!box->isChecked());
    QVERIFY(!items.at(1)->isChecked());

    checkView->setLive(true);
    radioView->setLive(true);
    clickAt(host.window, boxCentre);
    clickAt(host.window, secondCentre);
    QVERIFY(box->isChecked());
    QVERIFY(items.at(1)->isChecked());
    // Using the running dialog does not change the design.
    QVERIFY(!check->checked());
    QCOMPARE(radio->itemIndex(), -1);
}

void TstViewModes::liveEditTakesTyping()
{
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *get = host.place(QStringLiteral("TTGet"));
    get->setBounds(10, 10, 120, 21);
    get->setCaption(QString());
    ComponentView *view = host.show(get);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    auto *edit = view->findChild<QLineEdit *>();

    clickAt(host.window, {20, 20});
    QVERIFY(!edit->hasFocus());

    view->setLive(true);
    clickAt(host.window, {20, 20});
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("Maria"));
    QCOMPARE(edit->text(), QStringLiteral("Maria"));

    // Back in design mode the edit lets go of the focus.
    view->setLive(false);
    QVERIFY(!edit->hasFocus());
}

void TstViewModes::hiddenControlsHideOnlyLive()
{
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *button = host.place(QStringLiteral("TTButton"));
    button->setBounds(10, 10, 75, 25);
    ComponentView *view = host.show(button);
    host.window.show();

    button->setVisible(false);
    QVERIFY(view->isVisible());
    view->setLive(true);
    QVERIFY(!view->isVisible());
    button->setVisible(true);
    QVERIFY(view->isVisible());
    button->setVisible(false);
    view->setLive(false);
    QVERIFY(view->isVisible());
}

QTEST_MAIN(TstViewModes)
#include "tst_view_modes.moc"
