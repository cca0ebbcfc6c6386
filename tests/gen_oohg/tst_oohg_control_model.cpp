// What OOHG controls start with and the setters with side effects.
#include <QtTest>

#include "model/oohg/button_controls.h"
#include "model/oohg/choice_controls.h"
#include "model/oohg/containers.h"
#include "model/oohg/text_controls.h"
#include "model/oohg/view_controls.h"
#include "window_builder.h"

using namespace dd;
using oohgtest::add;

// Checks the state each OOHG control class starts in, and the setters whose effect reaches past
// their own property. Every test builds a fresh THWindow, so no names or components carry over
// between rows.
class TestOohgControlModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationDefaults_data();
    void creationDefaults();
    void prefixes_data();
    void prefixes();
    void commonFlagDefaults();
    void browseStartsWithOneTitledColumn();
    void variableSetters_data();
    void variableSetters();
    void editTypeAndLength();
};

// Eleven classes are expected to start with their own font; the image, tree and page start with
// their parent's font instead.
void TestOohgControlModel::creationDefaults_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("ownFont");
    const char *const own[] = {"THButton", "THLabel",    "THEditRich", "THEdit", "THComboBox", "THListBox",
                               "THFrame",  "THRadioGroup", "THCheckBox", "THTab", "THBrowse"};
    for (const char *name : own)
        QTest::newRow(name) << name << true;
    for (const char *name : {"THImage", "THTree", "THPage"})
        QTest::newRow(name) << name << false;
}

void TestOohgControlModel::creationDefaults()
{
    QFETCH(QString, className);
    QFETCH(bool, ownFont);
    THWindow window;
    const ComponentClass *cls = oohgClasses().find(className);
    // QVERIFY returns from the row on failure, so a class name missing from the registry never
    // reaches the dereference below.
    QVERIFY(cls);
    // The static_cast relies on every class listed in the data deriving from Control; showHint and
    // parentFont are read through that type.
    auto *control = static_cast<Control *>(createComponent(&window, *cls, &window, nullptr));
    QCOMPARE(control->showHint(), false);
    // parentFont is the negation of owning a font, so a row with ownFont true must read parentFont
    // false.
    QCOMPARE(control->parentFont(), !ownFont);
}

// The prefix property is spelled "Prename" for every class except THTree, whose property is
// "PreName". QObject::property matches names exactly, so the spelling in each row matters.
void TestOohgControlModel::prefixes_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("THButton") << "THButton" << "Prename" << "Btn";
    QTest::newRow("THLabel") << "THLabel" << "Prename" << "Lbl";
    QTest::newRow("THEditRich") << "THEditRich" << "Prename" << "ERic";
    QTest::newRow("THEdit") << "THEdit" << "Prename" << "Edt";
    QTest::newRow("THComboBox") << "THComboBox" << "Prename" << "Cbo";
    QTest::newRow("THListBox") << "THListBox" << "Prename" << "Lst";
    QTest::newRow("THFrame") << "THFrame" << "Prename" << "Fram";
    QTest::newRow("THRadioGroup") << "THRadioGroup" << "Prename" << "RGrp";
    QTest::newRow("THCheckBox") << "THCheckBox" << "Prename" << "Chk";
    QTest::newRow("THTab") << "THTab" << "Prename" << "Tab";
    QTest::newRow("THBrowse") << "THBrowse" << "Prename" << "Brw";
    QTest::newRow("THImage") << "THImage" << "Prename" << "Img";
    QTest::newRow("THTree") << "THTree" << "PreName" << "Tree";
}

void TestOohgControlModel::prefixes()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QString, prefix);
    THWindow window;
    Component *c = createComponent(&window, *oohgClasses().find(className), &window, nullptr);
    // toLatin1() makes a temporary QByteArray that lives to the end of this full expression, long
    // enough for property() to read its constData().
    QCOMPARE(c->property(property.toLatin1().constData()).toString(), prefix);
    QVERIFY(window.assignComponentName(c, c->preName()));
    // The window holds only this component, so the generated name is 'o', then the prefix, then 1;
    // for example "Btn" gives "oBtn1".
    QCOMPARE(c->name(), QLatin1Char('o') + prefix + QLatin1Char('1'));
}

void TestOohgControlModel::commonFlagDefaults()
{
    THWindow window;
    // These five classes share one set of flag defaults, read by property name so that each class
    // is checked through its published properties.
    for (const char *name : {"THRadioGroup", "THTab", "THPage", "THBrowse", "THImage"}) {
        const Component *c = createComponent(&window, *oohgClasses().find(QString::fromLatin1(name)), &window, nullptr);
        QCOMPARE(c->property("l3DLook").toBool(), false);
        QCOMPARE(c->property("lReadOnly").toBool(), false);
        QCOMPARE(c->property("lVisibleControl").toBool(), true);
        QCOMPARE(c->property("lModified").toBool(), false);
        QCOMPARE(c->property("lActive").toBool(), true);
    }
    const auto *label = add<THLabel>(window, "oLbl1");
    QCOMPARE(label->autoSize(), false);
    const auto *image = add<THImage>(window, "oImg1");
    QCOMPARE(image->property("Stretch").toBool(), true);
    QCOMPARE(image->property("lAutoSize").toBool(), false);
    const auto *edit = add<THEdit>(window, "oEdt1");
    QCOMPARE(edit->property("lPassword").toBool(), false);
    // A new edit has the character type and length 1; editTypeAndLength shows that choosing the
    // character type sets this length.
    QCOMPARE(edit->nLength(), 1);
    QCOMPARE(edit->tType(), TTypeGet::tgCaracter);
    // Pages write nothing and take no name of their own.
    QCOMPARE(THPage::staticMetaObject.indexOfProperty("Script"), -1);
    QCOMPARE(THPage::staticMetaObject.indexOfProperty("Prename"), -1);
}

void TestOohgControlModel::browseStartsWithOneTitledColumn()
{
    THWindow window;
    const auto *browse = add<THBrowse>(window, "oBrw1");
    QCOMPARE(browse->width(), 281);
    QCOMPARE(browse->columns()->size(), 1);
    QCOMPARE(browse->columns()->itemAt<THBrowseColumn>(0)->title().caption, QStringLiteral("Title"));
}

// Each row sets cVariable and expects the stored name and the generated get/set block. "Total"
// becomes "nTotal" on a combo box, "cTipo" becomes "nTipo" on a radio group, and "oObs" becomes
// "cObs" on a rich edit. A blank value is stored unchanged and clears the block.
void TestOohgControlModel::variableSetters_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("setGet");
    QTest::newRow("combo box") << "THComboBox" << "Total" << "nTotal" << "{|u| If(PCount()>0,nTotal:=u,nTotal)}";
    QTest::newRow("radio group retypes") << "THRadioGroup" << "cTipo" << "nTipo" << "{|u| If(PCount()>0,nTipo:=u,nTipo)}";
    QTest::newRow("rich edit") << "THEditRich" << "oObs" << "cObs" << "{|u| If(PCount()>0,cObs:=u,cObs)}";
    QTest::newRow("blanks kept, block cleared") << "THComboBox" << "   " << "   " << "";
}

void TestOohgControlModel::variableSetters()
{
    QFETCH(QString, className);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(QString, setGet);
    THWindow window;
    Component *c = createComponent(&window, *oohgClasses().find(className), &window, nullptr);
    // Setting "Previous" first gives bSetGet a non-empty value, so the blank row proves the setter
    // clears it rather than leaving it as created.
    c->setProperty("cVariable", "Previous");
    // QObject::setProperty returns true only when the declared property accepted the value.
    QVERIFY(c->setProperty("cVariable", value));
    QCOMPARE(c->property("cVariable").toString(), stored);
    QCOMPARE(c->property("bSetGet").toString(), setGet);
}

void TestOohgControlModel::editTypeAndLength()
{
    THWindow window;
    auto *edit = add<THEdit>(window, "oEdt1");
    edit->setNLength(20);
    QCOMPARE(edit->nLength(), 20);
    // Trace: a length of 20 stays under the character type. The numeric type forces 0 and ignores
    // a later 20. Going back to character sets 1. Under character, a requested 0 reads back as 1,
    // while -3 is kept.
    edit->setProperty("tType", QVariant::fromValue(TTypeGet::tgNumeric));
    QCOMPARE(edit->nLength(), 0);
    edit->setNLength(20);
    QCOMPARE(edit->nLength(), 0);
    edit->setProperty("tType", QVariant::fromValue(TTypeGet::tgCaracter));
    QCOMPARE(edit->nLength(), 1);
    edit->setNLength(0);
    QCOMPARE(edit->nLength(), 1);
    edit->setNLength(-3);
    QCOMPARE(edit->nLength(), -3);
    // Setting the character type again starts the length over.
    edit->setNLength(30);
    // The type setter resets the length even when the type does not change.
    edit->setEditType(TTypeGet::tgCaracter);
    QCOMPARE(edit->nLength(), 1);
}

QTEST_GUILESS_MAIN(TestOohgControlModel)
#include "tst_oohg_control_model.moc"
