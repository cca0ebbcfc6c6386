// What the OOHG window and controls publish, in the order the inspector and the design files
// list it.
#include <QMetaProperty>
#include <QtTest>

#include "../model/published_names.h"

#include "model/oohg/button_controls.h"
#include "model/oohg/choice_controls.h"
#include "model/oohg/containers.h"
#include "model/oohg/text_controls.h"
#include "model/oohg/view_controls.h"
#include "model/oohg/window.h"

using namespace dd;

// Registers const QMetaObject * as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(const QMetaObject *)

namespace {

// The events most controls share, in their order.
const QStringList kEvents{"bKeyDown", "bPainted", "bLClicked", "bRClicked", "bLDBLClick", "bWhen", "bValid"};
// The flags the radio group, tab, page, browse and image share, in their order.
const QStringList kFlags{"l3DLook", "lReadOnly", "lVisibleControl", "lModified", "Cargo"};

} // namespace

class TestOohgPublishedProperties : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void publishedOrder_data();
    void publishedOrder();
};

// Each row pairs a class's static metaobject with its expected run of published names. kEvents and
// kFlags are added wherever a class lists those shared runs unchanged.
void TestOohgPublishedProperties::publishedOrder_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("expected");
    // The window's run starts at ShowHint and ends with its event blocks. The event blocks end in
    // Procedure, apart from the scroll and notify ones.
    QTest::newRow("THWindow: its own after ShowHint")
        << &THWindow::staticMetaObject
        << QStringList{"ShowHint", "cFuncName", "oVars", "oFunctions", "Script", "Prename", "lnominimize",
                       "lnomaximize", "lnosize", "lnosysmenu", "lnocaption", "lnoshow", "ltopmost", "lhelpbutton",
                       "lnoautorelease", "lfocused", "lbreak", "lrtl", "lmain", "lsplitchild", "lchild", "lmodal",
                       "lmodalsize", "lmdi", "linternal", "lmdichild", "lmdiclient", "lclientarea", "lCentered",
                       "bPaintProcedure", "bInitProcedure", "bReleaseProcedure", "bMouseDragProcedure",
                       "bSizeProcedure", "bClickProcedure", "bMouseMoveProcedure", "bInteractivecloseprocedure",
                       "bMaximizeProcedure", "bMinimizeProcedure", "bScrollleft", "bScrollright", "bScrollup",
                       "bScrolldown", "bHScrollBox", "bVScrollBox", "bNotifyLeftClick", "bGotFocusProcedure",
                       "bLostFocusProcedure"};
    // The button lists none of the shared events; its run ends with bAction, bGotFocus and
    // bLostFocus.
    QTest::newRow("THButton") << &THButton::staticMetaObject
                              << QStringList{"lDefault", "lTransparent", "nHelpID", "cToolTip", "lTabStop", "lFlat",
                                             "Script", "Prename", "bAction", "bGotFocus", "bLostFocus"};
    QTest::newRow("THLabel: Caption, Color and Font republished among its own")
        << &THLabel::staticMetaObject
        << QStringList{"cToolTip", "lBorder", "lClientEdge", "lHScroll", "lVScroll", "ctAlign", "nHelpId",
                       "Script", "Prename", "Align", "WordWrap", "Transparent", "Caption", "ShowHint", "Color",
                       "Font", "bAction", "bSetGet", "bChange", "bGetFocus", "bLostFocus", "bPainted",
                       "bLClicked", "bRClicked", "bLDBLClick", "bWhen", "bValid"};
    QTest::newRow("THEditRich") << &THEditRich::staticMetaObject
                                << QStringList{"ShowHint", "cVariable", "cToolTip", "Script", "Prename", "bSetGet",
                                               "bChange", "bGotFocus", "bLostFocus"} + kEvents;
    // THEdit spells bGetFocus where THEditRich spells bGotFocus. Names are matched exactly, so
    // each spelling is kept.
    QTest::newRow("THEdit") << &THEdit::staticMetaObject
                            << QStringList{"ShowHint", "cF3", "cMsg", "Picture", "lPassword", "cToolTip", "nLength",
                                           "tType", "nHelpId", "Script", "Prename", "bSetGet", "bChange",
                                           "bGetFocus", "bLostFocus"} + kEvents;
    QTest::newRow("THComboBox") << &THComboBox::staticMetaObject
                                << QStringList{"ShowHint", "cVariable", "cToolTip", "Items", "ItemIndex", "Script",
                                               "Prename", "bSetGet", "bChange", "bGotFocus", "bLostFocus"} + kEvents;
    // Because bDblclick stands where kEvents has bLDBLClick, the events are written out in full.
    QTest::newRow("THListBox: bDblclick for bLDBLClick")
        << &THListBox::staticMetaObject
        << QStringList{"cToolTip", "lMultiSelect", "nHelpId", "lSort", "ShowHint", "Items", "Script", "Prename",
                       "bSetGet", "bChange", "bGotFocus", "bLostFocus", "bKeyDown", "bPainted", "bLClicked",
                       "bRClicked", "bDblclick", "bWhen", "bValid"};
    QTest::newRow("THFrame") << &THFrame::staticMetaObject
                             << QStringList{"lOpaque", "lTransparent", "ShowHint", "Script", "Prename", "bChange",
                                            "bGetFocus", "bLostFocus"} + kEvents;
    // bSetGet sits between bLDBLClick and bWhen, so kEvents cannot be used and the events are
    // spelled out.
    QTest::newRow("THRadioGroup: bSetGet among the events")
        << &THRadioGroup::staticMetaObject
        << kFlags + QStringList{"lActive", "cVariable", "cMsg", "cToolTip", "ShowHint", "Items", "ItemIndex",
                                "Script", "Prename", "bChange", "bGetFocus", "bLostFocus", "bKeyDown", "bPainted",
                                "bLClicked", "bRClicked", "bLDBLClick", "bSetGet", "bWhen", "bValid"};
    // The check box, like the button, ends with its own focus events and has no shared event run.
    QTest::newRow("THCheckBox") << &THCheckBox::staticMetaObject
                                << QStringList{"lTransparent", "nHelpID", "lLeftJustify", "lThreeState", "Checked",
                                               "cToolTip", "Script", "Prename", "bChange", "bGotFocus",
                                               "bLostFocus"};
    QTest::newRow("THTab: cToolTip before lActive")
        << &THTab::staticMetaObject
        << kFlags + QStringList{"cToolTip", "lActive", "ShowHint", "Script", "Prename", "bChange", "bGetFocus",
                                "bLostFocus"} + kEvents;
    // The page's run goes straight from ShowHint to its events, with no Script or Prename in
    // between.
    QTest::newRow("THPage: no Script, no Prename")
        << &THPage::staticMetaObject
        << kFlags + QStringList{"lActive", "ShowHint", "bChange", "bGetFocus", "bLostFocus"} + kEvents;
    QTest::newRow("THBrowse") << &THBrowse::staticMetaObject
                              << kFlags + QStringList{"lActive", "ShowHint", "Columns", "Alias", "cFiltro",
                                                      "AliasOrder", "Script", "Prename", "bChange", "bGetFocus",
                                                      "bLostFocus"} + kEvents;
    QTest::newRow("THImage") << &THImage::staticMetaObject
                             << kFlags + QStringList{"lActive", "cMsg", "ShowHint", "Stretch", "HBitmap",
                                                     "cFileName", "lAutoSize", "Script", "Prename", "bAction",
                                                     "bChange", "bGetFocus", "bLostFocus"} + kEvents;
    // THTree spells PreName with a capital N, unlike Prename in the other classes. It has neither
    // shared run.
    QTest::newRow("THTree: Script first, Visible last")
        << &THTree::staticMetaObject
        << QStringList{"Script", "PreName", "cToolTip", "lCargo", "lDisable", "bChange", "bRClick", "Visible"};
}

// The class's own properties come as one run, in the order given, after the inherited
// attributes the statements read.
void TestOohgPublishedProperties::publishedOrder()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, expected);
    // The result is compared with the same list that was passed in, so publishedRun must return
    // expected exactly.
    QCOMPARE(testdesign::publishedRun(meta, expected), expected);
}

// The test runs without a GUI, since only metaobjects are read.
QTEST_GUILESS_MAIN(TestOohgPublishedProperties)
#include "tst_oohg_published_properties.moc"
