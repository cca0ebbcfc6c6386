// Design mode: the views only show, the mouse reaches the view itself and nothing takes the
// focus. Live mode: the widgets work like the running dialog's and hidden controls are hidden.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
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
    // The walk goes from the deepest widget under the point up through its parents and stops at
    // the first ComponentView, so a widget inside a view counts as that view.
    for (QWidget *w = window.childAt(at); w; w = w->parentWidget())
        if (auto *view = qobject_cast<ComponentView *>(w))
            return view;
    return nullptr;
}

// Clicks where the window would deliver a press at `at`.
void clickAt(QWidget &window, QPoint at)
{
    // childAt finds the widget that would receive the press, and the point is then mapped into
    // that widget's coordinates.
    QWidget *target = window.childAt(at);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
}

// What the widgets inside a view show: texts, checks and current entries.
QStringList widgetState(const ComponentView *view)
{
    QStringList state;
    // Entries are grouped by widget type in a fixed order, so two calls on an unchanged view give
    // equal lists.
    for (const QLineEdit *w : view->findChildren<QLineEdit *>())
        state << QStringLiteral("edit:") + w->text();
    for (const QPlainTextEdit *w : view->findChildren<QPlainTextEdit *>())
        state << QStringLiteral("memo:") + w->toPlainText();
    for (const QTextEdit *w : view->findChildren<QTextEdit *>())
        state << QStringLiteral("rich:") + w->toPlainText();
    // Every button counts, including ones that cannot be checked, which always report 0.
    for (const QAbstractButton *w : view->findChildren<QAbstractButton *>())
        state << QStringLiteral("check:") + QString::number(w->isChecked());
    for (const QComboBox *w : view->findChildren<QComboBox *>())
        state << QStringLiteral("combo:") + QString::number(w->currentIndex());
    for (const QListWidget *w : view->findChildren<QListWidget *>())
        state << QStringLiteral("list:") + QString::number(w->currentRow());
    return state;
}

// Uses every widget inside the view as a user of the running dialog would.
void useLive(ComponentView *view)
{
    // Read-only edits are skipped. keyClicks appends to what is already there, so the text always
    // changes.
    for (QLineEdit *w : view->findChildren<QLineEdit *>())
        if (!w->isReadOnly())
            QTest::keyClicks(w, QStringLiteral("typed"));
    for (QPlainTextEdit *w : view->findChildren<QPlainTextEdit *>())
        w->setPlainText(QStringLiteral("typed"));
    for (QTextEdit *w : view->findChildren<QTextEdit *>())
        w->setPlainText(QStringLiteral("typed"));
    for (QAbstractButton *w : view->findChildren<QAbstractButton *>())
        if (w->isCheckable())
            w->setChecked(!w->isChecked());
    for (QComboBox *w : view->findChildren<QComboBox *>())
        w->setCurrentIndex(1);
    for (QListWidget *w : view->findChildren<QListWidget *>())
        w->setCurrentRow(1);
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
    void designModeForgetsWhatPreviewChanged_data();
    void designModeForgetsWhatPreviewChanged();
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
    // Items are set on every class, including those that do not use them, so list-like views have
    // entries to show.
    control->setItems({QStringLiteral("A"), QStringLiteral("B")});
    ComponentView *view = host.show(control);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));

    // For the 150 by 80 control at (20, 30), the points are near its top-left corner, at its
    // centre (20 + 75, 30 + 40), and near its bottom-right corner.
    for (QPoint at : {QPoint(30, 40), QPoint(95, 70), QPoint(160, 100)})
        QCOMPARE(viewAt(host.window, at), view);
    for (QWidget *w : view->findChildren<QWidget *>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);

    clickAt(host.window, {95, 70});
    // After a click in design mode, the focus is nowhere or outside the view.
    QVERIFY(!QApplication::focusWidget() || !view->isAncestorOf(QApplication::focusWidget()));

    // Live, the same view is still found under the mouse, through its working widgets.
    view->setLive(true);
    // In live mode the points hit the view's working widgets, and the walk up the parents still
    // finds the view.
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
    // In design mode both clicks go to the view, so nothing is checked.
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
    // Choosing in live mode leaves the model as it was: unchecked, and no radio item chosen (-1).
    QCOMPARE(radio->itemIndex(), -1);
}

void TstViewModes::liveEditTakesTyping()
{
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *get = host.place(QStringLiteral("TTGet"));
    get->setBounds(10, 10, 120, 21);
    // With an empty caption, the typed text is the whole text of the edit.
    get->setCaption(QString());
    ComponentView *view = host.show(get);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    auto *edit = view->findChild<QLineEdit *>();

    // The point (20, 20) lies inside the edit at 10..130 by 10..31.
    clickAt(host.window, {20, 20});
    QVERIFY(!edit->hasFocus());

    view->setLive(true);
    clickAt(host.window, {20, 20});
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("Maria"));
    QCOMPARE(edit->text(), QStringLiteral("Maria"));

    // Back in design mode the edit lets go of the focus.
    view->setLive(false);
    // Leaving live mode takes the focus away from the edit.
    QVERIFY(!edit->hasFocus());
}

void TstViewModes::hiddenControlsHideOnlyLive()
{
    fixture::ViewHost host(std::unique_ptr<DesignRoot>(new TTMSDialog), advplClasses());
    Control *button = host.place(QStringLiteral("TTButton"));
    button->setBounds(10, 10, 75, 25);
    ComponentView *view = host.show(button);
    host.window.show();

    // In design mode a hidden control still shows its view, so it can be selected.
    button->setVisible(false);
    QVERIFY(view->isVisible());
    view->setLive(true);
    // Live mode follows the control's visibility, and the view follows later changes to it as
    // well.
    QVERIFY(!view->isVisible());
    button->setVisible(true);
    QVERIFY(view->isVisible());
    button->setVisible(false);
    view->setLive(false);
    // Returning to design mode shows the view again, even though the control is still hidden.
    QVERIFY(view->isVisible());
}

void TstViewModes::designModeForgetsWhatPreviewChanged_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::addColumn<QString>("className");
    for (const char *name : {"TTGet", "TTMultiGet", "TTCheckBox", "TTComboBox", "TTListBox", "TTRadMenu"})
        QTest::newRow(name) << true << QString::fromLatin1(name);
    for (const char *name : {"THEdit", "THEditRich", "THCheckBox", "THComboBox", "THListBox", "THRadioGroup"})
        QTest::newRow(name) << false << QString::fromLatin1(name);
}

// Back in design mode a view shows the design's values, not what was typed or chosen in preview.
void TstViewModes::designModeForgetsWhatPreviewChanged()
{
    QFETCH(bool, advpl);
    QFETCH(QString, className);
    fixture::ViewHost host(advpl ? std::unique_ptr<DesignRoot>(new TTMSDialog) : std::make_unique<THWindow>(),
                           advpl ? advplClasses() : oohgClasses());
    Control *control = host.place(className);
    control->setBounds(10, 10, 160, 90);
    // Two items give the combo, list and radio views an index 1 to move to, and the caption gives
    // the edits a text.
    control->setItems({QStringLiteral("Pessoa"), QStringLiteral("Empresa")});
    control->setCaption(QStringLiteral("Maria"));
    ComponentView *view = host.show(control);
    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    const QStringList designed = widgetState(view);
    // A non-empty state makes sure the view has widgets to compare.
    QVERIFY(!designed.isEmpty());

    view->setLive(true);
    useLive(view);
    // Using the widgets in preview changes at least one of them; the designed state is printed if
    // it does not.
    QVERIFY2(widgetState(view) != designed, qPrintable(designed.join(u' ')));
    view->setLive(false);
    // Back in design mode, every widget shows the design's value again.
    QCOMPARE(widgetState(view), designed);
}

QTEST_MAIN(TstViewModes)
#include "tst_view_modes.moc"
