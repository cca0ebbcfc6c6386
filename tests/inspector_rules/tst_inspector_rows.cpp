// Which rows the inspector lists for each class, under which names, with which values.
#include <QtTest>

#include "inspector_fixture.h"
#include "inspector_rules/hint_table.h"
#include "model/containers.h"

using namespace dd;
using namespace dd::inspector;
using fixture::Design;
using fixture::displayedNames;

namespace {

// Every displayed name in the rows and their sub-rows.
QStringList allNames(const QList<InspectorRow> &rows)
{
    // Collects names depth first, each row before its sub-rows. Nested rows such as a font's Color
    // are therefore included.
    QStringList names;
    for (const InspectorRow &row : rows)
        names << row.name << allNames(row.children);
    return names;
}

// The component of `className` in a fresh design; the root itself when it is the root class.
Component *inspected(Design &design, const QString &className)
{
    // The root class is never added as a component. Comparing class names returns the existing
    // root instead, while every other class goes through Design::add, which may return null.
    if (componentClassName(design.root.get()) == className)
        return design.root.get();
    return design.add(className);
}

} // namespace

class TestInspectorRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void propertiesTab_data();
    void propertiesTab();
    void subRows_data();
    void subRows();
    void noAdvplRowIsAColor();
    void eventsTabListsCodeBlocks_data();
    void eventsTabListsCodeBlocks();
    void displayedValues_data();
    void displayedValues();
    void folderPageShowsItsFolderPosition();
    void editing_data();
    void editing();
    void hints_data();
    void hints();
    void everyHintIsFoundAfterSorting();
    void rowsCarryTheirHints();
};

// Each row names rows that must appear and rows that must not. Both lists are checked by
// membership only, so their order is free. Only top-level rows are inspected, not sub-rows.
void TestInspectorRows::propertiesTab_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const auto oohg = Language::Oohg;
    const auto advpl = Language::Advpl;
    QTest::newRow("THButton: renamed base attributes, own ones, no toolkit vocabulary")
        << oohg << "THButton"
        << QStringList{"cName", "nLeft", "nTop", "nWidth", "nHeight", "cCaption", "lShowHint", "Color", "Font",
                       "lFlat", "cToolTip"}
        << QStringList{"Cursor", "Hint", "TabOrder", "Enabled", "Visible", "Script", "Prename", "bAction"};
    QTest::newRow("THWindow: no font row") << oohg << "THWindow" << QStringList{"cName", "cCaption", "Color", "oVars"}
                                           << QStringList{"Font"};
    QTest::newRow("THEdit: Picture and Enabled belong to other classes")
        << oohg << "THEdit" << QStringList{"Font", "Color", "cF3", "nLength"}
        << QStringList{"Picture", "Enabled", "ReadOnly", "MaxLength"};
    QTest::newRow("TTGet") << advpl << "TTGet" << QStringList{"Enabled", "Picture", "cVariable", "tType", "oFont"}
                           << QStringList{"Font", "Color", "TabOrder", "bValid"};
    QTest::newRow("TTSay") << advpl << "TTSay" << QStringList{"cCaption", "lWordWrap", "lTransparent"}
                           << QStringList{"AutoSize", "Align", "Enabled"};
    QTest::newRow("TTSButton: no caption") << advpl << "TTSButton" << QStringList{"Enabled", "nType"}
                                           << QStringList{"cCaption", "Caption"};
    QTest::newRow("TTButton: its popup menu") << advpl << "TTButton" << QStringList{"PopupMenu", "Enabled", "cCaption"}
                                              << QStringList{};
    QTest::newRow("TTRadMenu: nOption") << advpl << "TTRadMenu" << QStringList{"nOption", "aItems"}
                                        << QStringList{"nAt", "Enabled"};
    QTest::newRow("TTComboBox: nAt") << advpl << "TTComboBox" << QStringList{"nAt", "aItems", "Enabled"}
                                     << QStringList{"nOption"};
    QTest::newRow("TToFont: its font") << advpl << "TToFont" << QStringList{"cName", "Font"} << QStringList{"nLeft"};
    QTest::newRow("TTScrollBox: border and scroll bars")
        << advpl << "TTScrollBox" << QStringList{"lBorder", "HorzScrollBar", "VertScrollBar"}
        << QStringList{"Visible", "BorderStyle"};
    QTest::newRow("TTEnchoiceBar: no name, no position")
        << advpl << "TTEnchoiceBar" << QStringList{"lMensApag", "aButtons"}
        << QStringList{"cName", "nLeft", "nTop", "nWidth", "nHeight"};
    QTest::newRow("TTMsSelect: its columns as aFields") << advpl << "TTMsSelect"
                                                        << QStringList{"aFields", "TempTable", "cFieldMarca"}
                                                        << QStringList{"Columns"};
    QTest::newRow("TTMSDialog") << advpl << "TTMSDialog" << QStringList{"cName", "cCaption", "cFuncName", "oFont"}
                                << QStringList{"Color", "Font", "Script"};
}

// removeDuplicates returns how many entries it dropped. Comparing with 0 requires each displayed
// name to appear exactly once among the top-level rows.
void TestInspectorRows::propertiesTab()
{
    QFETCH(Language, language);
    QFETCH(QString, className);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    Design design(language);
    const Component *c = inspected(design, className);
    QVERIFY(c);
    QStringList names = displayedNames(design.rows(*c, Tab::Properties));
    for (const QString &name : shown)
        QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" missing from ") + names.join(u' ')));
    for (const QString &name : hidden)
        QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" listed")));
    QCOMPARE(names.removeDuplicates(), 0);
}

// The `row` column can be a dotted path such as "Font.Style", which findRow resolves into
// sub-rows. Children are compared in exact order. For example, the ADVPL font lists no Color and
// puts Size before Style.
void TestInspectorRows::subRows_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("a font object: no colour in ADVPL, the size before the style")
        << Language::Advpl << "TToFont" << "Font" << QStringList{"nHeight", "cName", "Size", "Style"};
    QTest::newRow("a button's font in OOHG") << Language::Oohg << "THButton" << "Font"
                                             << QStringList{"Color", "nHeight", "cName", "Size", "Style"};
    QTest::newRow("the style's elements") << Language::Oohg << "THLabel" << "Font.Style"
                                          << QStringList{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    QTest::newRow("a scroll bar's own visibility") << Language::Advpl << "TTScrollBox" << "HorzScrollBar"
                                                   << QStringList{"Visible"};
}

// The added component is dereferenced without a check, so every class in the data must be one the
// design accepts.
void TestInspectorRows::subRows()
{
    QFETCH(Language, language);
    QFETCH(QString, className);
    QFETCH(QString, row);
    QFETCH(QStringList, children);
    Design design(language);
    const auto rows = design.rows(*design.add(className), Tab::Properties);
    const InspectorRow *found = findRow(rows, row);
    QVERIFY(found);
    QCOMPARE(displayedNames(found->children), children);
}

// Adds one component of every registered ADVPL class. Classes the design refuses return null and
// are skipped. The size check keeps the loop from passing over an almost empty list. allNames
// includes sub-rows, so a Color nested under a font would also fail.
void TestInspectorRows::noAdvplRowIsAColor()
{
    Design design(Language::Advpl);
    QList<Component *> components{design.root.get()};
    for (const ComponentClass &cls : design.classes.classes())
        if (Component *c = design.add(cls.name))
            components.append(c);
    QVERIFY(components.size() > 20);
    for (const Component *c : components)
        for (Tab tab : {Tab::Properties, Tab::Events})
            QVERIFY2(!allNames(design.rows(*c, tab)).contains(QStringLiteral("Color")),
                     qPrintable(componentClassName(c)));
}

void TestInspectorRows::eventsTabListsCodeBlocks_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ADVPL") << Language::Advpl;
    QTest::newRow("OOHG") << Language::Oohg;
}

// The expected Events rows are all meta-object properties, inherited ones included, whose names
// start with lowercase 'b' or 'u', each counted once. In OOHG, a class other than THWindow that
// publishes Font must also list exactly one Font row on this tab. That row is removed before a
// sorted, order-free comparison.
void TestInspectorRows::eventsTabListsCodeBlocks()
{
    QFETCH(Language, language);
    Design design(language);
    QList<Component *> components{design.root.get()};
    for (const ComponentClass &cls : design.classes.classes())
        if (Component *c = design.add(cls.name))
            components.append(c);
    for (const Component *c : components) {
        const QString cls = componentClassName(c);
        QStringList expected;
        for (int i = 0; i < c->metaObject()->propertyCount(); ++i) {
            const QString name = QString::fromLatin1(c->metaObject()->property(i).name());
            // The expected list is filled from the property table, so a name that appears twice
            // there is recorded only once.
            if ((name.startsWith(u'b') || name.startsWith(u'u')) && !expected.contains(name))
                expected.append(name);
        }
        // THWindow is excluded here, matching the OOHG window having no Font row on the properties
        // tab either.
        const bool fontRow = language == Language::Oohg && cls != QLatin1String("THWindow") && c->publishes("Font");
        QStringList names = allNames(design.rows(*c, Tab::Events));
        QCOMPARE(names.removeAll(QStringLiteral("Font")), fontRow ? 1 : 0);
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }
}

// Worked values. ItemIndex 2 shows nAt "3", and -1 shows "0", so positions count from 1 with 0
// meaning no selection. A radio menu's index 0 shows "1". Logical values show ".T." or ".F.".
// BorderStyle bsSingle shows lBorder ".T.". Lists show "Array" whether they hold one item or none.
// Colours show a constant's name or, otherwise, "$00" and blue, green, red in hex, so rgb(1,2,3)
// shows "$00030201".
void TestInspectorRows::displayedValues_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    const auto oohg = Language::Oohg;
    const auto advpl = Language::Advpl;
    QTest::newRow("list position from 1") << oohg << "THListBox" << QByteArray("ItemIndex") << QVariant(2) << "nAt"
                                          << "3";
    QTest::newRow("no selection as 0") << oohg << "THListBox" << QByteArray("ItemIndex") << QVariant(-1) << "nAt"
                                       << "0";
    QTest::newRow("radio menu") << advpl << "TTRadMenu" << QByteArray("ItemIndex") << QVariant(0) << "nOption" << "1";
    QTest::newRow("logical true") << advpl << "TTGet" << QByteArray("lPassword") << QVariant(true) << "lPassword"
                                  << ".T.";
    QTest::newRow("logical false") << advpl << "TTGet" << QByteArray("lPassword") << QVariant(false) << "lPassword"
                                   << ".F.";
    QTest::newRow("single border") << advpl << "TTScrollBox" << QByteArray("BorderStyle") << QVariant("bsSingle")
                                   << "lBorder" << ".T.";
    QTest::newRow("no border") << advpl << "TTScrollBox" << QByteArray("BorderStyle") << QVariant("bsNone")
                               << "lBorder" << ".F.";
    QTest::newRow("items as an array") << advpl << "TTComboBox" << QByteArray("Items") << QVariant(QStringList{"a"})
                                       << "aItems" << "Array";
    QTest::newRow("execution list as an array")
        << advpl << "TTGet" << QByteArray("ExecBefore") << QVariant(QStringList{}) << "ExecBefore" << "Array";
    QTest::newRow("enumerator") << advpl << "TTGet" << QByteArray("tType") << QVariant("tgDate") << "tType"
                                << "tgDate";
    QTest::newRow("colour by name") << oohg << "THLabel" << QByteArray("Color") << QVariant::fromValue(Color{Color::clWhite})
                                    << "Color" << "clWhite";
    QTest::newRow("colour by number") << oohg << "THLabel" << QByteArray("Color")
                                      << QVariant::fromValue(Color::rgb(1, 2, 3)) << "Color" << "$00030201";
}

// QObject::setProperty returns true only for a declared property that accepted the value. The raw
// value is therefore written under the property's own name, which can differ from the displayed
// row.
void TestInspectorRows::displayedValues()
{
    QFETCH(Language, language);
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    Design design(language);
    Component *c = design.add(className);
    QVERIFY(c->setProperty(property.constData(), value));
    const auto rows = design.rows(*c, Tab::Properties);
    const InspectorRow *found = findRow(rows, row);
    QVERIFY(found);
    QCOMPARE(found->value, shown);
}

// Two aDialogs pages are added to one folder. The second page's cName shows the folder's name with
// ":aDialogs[2]", counting pages from 1, and the row is read-only.
void TestInspectorRows::folderPageShowsItsFolderPosition()
{
    Design design(Language::Advpl);
    auto *folder = design.add<TTFolder>();
    design.add<TTaDialogs>(folder);
    auto *second = design.add<TTaDialogs>(folder);
    const auto rows = design.rows(*second, Tab::Properties);
    const InspectorRow *name = findRow(rows, QStringLiteral("cName"));
    QVERIFY(name);
    QCOMPARE(name->value, folder->name() + QStringLiteral(":aDialogs[2]"));
    QVERIFY(name->readOnly);
}

// Each row fixes how one row is edited. aItems and ExecAfter are read-only in the grid yet still
// marked for the external editor with a dialog button. Logical rows drop down ".T." and ".F.", and
// numbers get an up/down button.
void TestInspectorRows::editing_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QString>("row");
    QTest::addColumn<ButtonType>("button");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("externalEditor");
    QTest::addColumn<QStringList>("valueList");
    const QStringList logical{".T.", ".F."};
    QTest::newRow("code block") << "TTGet" << Tab::Events << "bValid" << ButtonType::Dialog << false << true
                                << QStringList{};
    QTest::newRow("grid callback") << "TTMsNewGetDados" << Tab::Events << "uLinhaOk" << ButtonType::None << false
                                   << true << QStringList{};
    QTest::newRow("items") << "TTComboBox" << Tab::Properties << "aItems" << ButtonType::Dialog << true << true
                           << QStringList{};
    QTest::newRow("execution list") << "TTGet" << Tab::Properties << "ExecAfter" << ButtonType::Dialog << true
                                    << true << QStringList{};
    QTest::newRow("logical") << "TTGet" << Tab::Properties << "lPassword" << ButtonType::DropDown << false << false
                             << logical;
    QTest::newRow("border") << "TTScrollBox" << Tab::Properties << "lBorder" << ButtonType::DropDown << false
                            << false << logical;
    QTest::newRow("number") << "TTGet" << Tab::Properties << "nLength" << ButtonType::UpDown << false << false
                            << QStringList{};
    QTest::newRow("index expression") << "TTCriaTrab" << Tab::Properties << "IndexFields" << ButtonType::None
                                      << false << true << QStringList{};
    QTest::newRow("mark field") << "TTMsSelect" << Tab::Properties << "cFieldMarca" << ButtonType::None << false
                                << true << QStringList{};
    QTest::newRow("enumeration") << "TTGet" << Tab::Properties << "tType" << ButtonType::DropDown << false << false
                                 << QStringList{"tgCaracter", "tgNumeric", "tgDate", "tgLogical", "tgArray",
                                                "tgCodeBlock"};
    QTest::newRow("font reference: the design's fonts") << "TTGet" << Tab::Properties << "oFont"
                                                        << ButtonType::DropDown << false << false
                                                        << QStringList{"oFont1"};
}

// Every case uses an ADVPL design. A TToFont is added before the inspected component so the oFont
// row has a design font to offer in its value list.
void TestInspectorRows::editing()
{
    QFETCH(QString, className);
    QFETCH(Tab, tab);
    QFETCH(QString, row);
    QFETCH(ButtonType, button);
    QFETCH(bool, readOnly);
    QFETCH(bool, externalEditor);
    QFETCH(QStringList, valueList);
    Design design(Language::Advpl);
    design.add(QStringLiteral("TToFont"));
    const auto rows = design.rows(*design.add(className), tab);
    const InspectorRow *found = findRow(rows, row);
    QVERIFY(found);
    QCOMPARE(found->button, button);
    QCOMPARE(found->readOnly, readOnly);
    QCOMPARE(found->externalEditor, externalEditor);
    QCOMPARE(found->valueList, valueList);
}

// Lookups compare names with letter case, so "lCanAllmark" falls through to "No information". An
// unknown name and the empty name get the same fallback text. The "first built" and "last built"
// rows probe both ends of the table.
void TestInspectorRows::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("nLeft") << "nLeft" << "Margem esquerda do componente.";
    QTest::newRow("accented") << "bWhen" << QString::fromUtf8("Bloco executado ao avaliar se o objeto estará habilitado ou não.");
    QTest::newRow("first built") << "cName" << "Nome do componente.";
    QTest::newRow("last built") << "IndexFields" << "Campos para criacao do indice na tabela temporaria.";
    QTest::newRow("letter case counts") << "lCanAllmark" << "No information";
    QTest::newRow("unknown") << "lFlat" << "No information";
    QTest::newRow("nothing selected") << "" << "No information";
}

void TestInspectorRows::hints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QCOMPARE(HintTable::instance().hint(name), hint);
}

// The binary search finds a row only where the sort put it.
void TestInspectorRows::everyHintIsFoundAfterSorting()
{
    // The table holds 90 entries, and each must be found again by its own name through the lookup.
    const auto &rows = HintTable::instance().rows();
    QCOMPARE(rows.size(), 90);
    for (const HintTable::Row &row : rows)
        QCOMPARE(HintTable::instance().hint(row.name), row.hint);
}

// Hints reach nested rows as well: "Font.Size" has its own text, and lFlat, which has no entry,
// gets the fallback. findRow's result is dereferenced, so these rows must exist.
void TestInspectorRows::rowsCarryTheirHints()
{
    Design design(Language::Oohg);
    const auto rows = design.rows(*design.add(QStringLiteral("THButton")), Tab::Properties);
    QCOMPARE(findRow(rows, QStringLiteral("nLeft"))->hint, QStringLiteral("Margem esquerda do componente."));
    QCOMPARE(findRow(rows, QStringLiteral("Font.Size"))->hint, QStringLiteral("Tamanho."));
    QCOMPARE(findRow(rows, QStringLiteral("lFlat"))->hint, QStringLiteral("No information"));
}

QTEST_GUILESS_MAIN(TestInspectorRows)
#include "tst_inspector_rows.moc"
