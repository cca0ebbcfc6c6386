// The rule table that decides which rows are listed, including owners the classes of this
// model do not produce through their rows (scroll bar sizes, enchoice captions).
#include <QtTest>

#include "model/oohg/text_controls.h"
#include "model/oohg/window.h"
#include "inspector_rules/row_filter.h"
#include "model/choice_controls.h"
#include "model/data_controls.h"
#include "model/enchoice_bar.h"
#include "model/font_component.h"
#include "model/text_controls.h"

using namespace dd;
using namespace dd::inspector;

namespace {

// Builds a component owner from a class's meta object. Font and scroll-bar sub-rows carry no meta
// object.
RowOwner component(const QMetaObject &meta) { return {RowOwner::Kind::Component, &meta}; }
const RowOwner kFont{RowOwner::Kind::Font, nullptr};
const RowOwner kScrollBar{RowOwner::Kind::ScrollBar, nullptr};

} // namespace

class TestRowFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rules_data();
    void rules();
};

// `offered` is passed in, and the rule result does not simply follow it. Code blocks, a font
// object's Font and a get's Caption are shown with offered false. Names on the hidden list, such
// as Cursor and TabOrder, are dropped with offered true. The same name can differ by owner, tab or
// language: Name of an enchoice bar is hidden on properties but shown on events, and Color is
// dropped in ADVPL but kept in OOHG.
void TestRowFilter::rules_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<RowOwner>("owner");
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("shown");
    const auto props = Tab::Properties;
    const auto events = Tab::Events;
    const auto advpl = Language::Advpl;
    const auto oohg = Language::Oohg;
    const RowOwner get = component(TTGet::staticMetaObject);
    QTest::newRow("Cursor never") << QByteArray("Cursor") << get << props << oohg << true << false;
    QTest::newRow("Center never") << QByteArray("Center") << get << props << oohg << true << false;
    QTest::newRow("enchoice caption") << QByteArray("Caption") << component(TTEnchoice::staticMetaObject) << props
                                      << advpl << true << false;
    QTest::newRow("caption of a get") << QByteArray("Caption") << get << props << advpl << false << true;
    QTest::newRow("caption on the events tab") << QByteArray("Caption") << get << events << advpl << false << false;
    QTest::newRow("enchoice bar name") << QByteArray("Name") << component(TTEnchoiceBar::staticMetaObject) << props
                                       << advpl << true << false;
    QTest::newRow("enchoice bar name, events tab")
        << QByteArray("Name") << component(TTEnchoiceBar::staticMetaObject) << events << advpl << true << true;
    QTest::newRow("font style") << QByteArray("Style") << kFont << props << advpl << true << true;
    QTest::newRow("a control's style") << QByteArray("Style") << get << props << advpl << true << false;
    QTest::newRow("picture of an OOHG edit") << QByteArray("Picture") << component(THEdit::staticMetaObject) << props
                                             << oohg << true << false;
    QTest::newRow("font object's font") << QByteArray("Font") << component(TToFont::staticMetaObject) << props
                                        << advpl << false << true;
    QTest::newRow("font object's font, events tab")
        << QByteArray("Font") << component(TToFont::staticMetaObject) << events << advpl << false << false;
    QTest::newRow("ADVPL control font") << QByteArray("Font") << get << props << advpl << true << false;
    QTest::newRow("OOHG label font, events tab") << QByteArray("Font") << component(THLabel::staticMetaObject)
                                                 << events << oohg << false << true;
    QTest::newRow("OOHG window font") << QByteArray("Font") << component(THWindow::staticMetaObject) << props << oohg
                                      << true << false;
    QTest::newRow("font height") << QByteArray("Height") << kFont << props << advpl << true << true;
    QTest::newRow("font object height") << QByteArray("Height") << component(TToFont::staticMetaObject) << props
                                        << advpl << true << false;
    QTest::newRow("scroll bar visibility") << QByteArray("Visible") << kScrollBar << props << advpl << true << true;
    QTest::newRow("control visibility") << QByteArray("Visible") << get << props << advpl << true << false;
    QTest::newRow("enabled get") << QByteArray("Enabled") << get << props << advpl << true << true;
    QTest::newRow("enabled list box") << QByteArray("Enabled") << component(TTListBox::staticMetaObject) << props
                                      << advpl << true << false;
    QTest::newRow("font size") << QByteArray("Size") << kFont << props << advpl << true << true;
    QTest::newRow("scroll bar size") << QByteArray("Size") << kScrollBar << props << advpl << true << false;
    QTest::newRow("code block on events") << QByteArray("bValid") << get << events << advpl << false << true;
    QTest::newRow("code block on properties") << QByteArray("bValid") << get << props << advpl << true << false;
    QTest::newRow("grid callback on events") << QByteArray("uLinhaOk") << get << events << advpl << false << true;
    // Only lowercase 'b' and 'u' prefixes count as code blocks on the events tab, so BevelKind is
    // not shown there.
    QTest::newRow("capital B is no code block") << QByteArray("BevelKind") << get << events << advpl << true << false;
    QTest::newRow("ADVPL colour") << QByteArray("Color") << kFont << props << advpl << true << false;
    QTest::newRow("OOHG colour") << QByteArray("Color") << get << props << oohg << true << true;
    QTest::newRow("hidden name") << QByteArray("TabOrder") << get << props << oohg << true << false;
    // Action and WindowState are checked as the first and last hidden names, so both ends of the
    // hidden list are covered.
    QTest::newRow("last hidden name") << QByteArray("WindowState") << get << props << oohg << true << false;
    QTest::newRow("first hidden name") << QByteArray("Action") << get << props << oohg << true << false;
    QTest::newRow("own property offered") << QByteArray("lFlat") << get << props << oohg << true << true;
    QTest::newRow("own property not offered") << QByteArray("Script") << get << props << oohg << false << false;
}

// Each data row is passed straight to isRowShown, and only the boolean result is compared.
void TestRowFilter::rules()
{
    QFETCH(QByteArray, name);
    QFETCH(RowOwner, owner);
    QFETCH(Tab, tab);
    QFETCH(Language, language);
    QFETCH(bool, offered);
    QFETCH(bool, shown);
    QCOMPARE(isRowShown(name, owner, tab, language, offered), shown);
}

QTEST_GUILESS_MAIN(TestRowFilter)
#include "tst_row_filter.moc"
