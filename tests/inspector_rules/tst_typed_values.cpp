// Values typed into the inspector's rows, converted back and written through one path.
#include <QtTest>

#include "inspector_fixture.h"
#include "inspector_rules/typed_value.h"
#include "model/font_component.h"

using namespace dd;
using namespace dd::inspector;
using fixture::Design;

namespace {

// Types `text` into the row shown as `row`; the refusal, or empty.
QString type(Design &design, Component &c, const QString &row, const QString &text, Tab tab = Tab::Properties)
{
    // The rows are built for one tab only, so a row that sits on another tab is not found here;
    // storedValue passes Tab::Events for the code-block rows for this reason.
    const auto rows = design.rows(c, tab);
    // The row is looked up by the name the inspector shows. A missing row becomes the text "no row
    // X" rather than a null dereference, so the QCOMPARE against an empty string fails and names
    // the row.
    const InspectorRow *found = findRow(rows, row);
    if (!found)
        return QStringLiteral("no row ") + row;
    // This call passes no writer, unlike everyWriteGoesThroughTheWriter, so it goes through
    // setTypedValue's default writing path; an empty return means the value was accepted.
    return setTypedValue(c, *found, text);
}

} // namespace

// Each *_data slot feeds its rows to the slot of the same name. Every test builds its own design,
// so no state carries from one row to the next.
class TestTypedValues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedValue_data();
    void storedValue();
    void renameAlsoNamesTheVariable();
    void refusalKeepsTheValue_data();
    void refusalKeepsTheValue();
    void fontMembersWriteTheWholeFont();
    void everyWriteGoesThroughTheWriter();
};

// Each row names the row as the inspector shows it and the property the value lands in. These can
// differ, as with nAt and ItemIndex, or lBorder and BorderStyle. The last column is the value
// expected after conversion.
void TestTypedValues::storedValue_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("stored");
    const auto advpl = Language::Advpl;
    const auto oohg = Language::Oohg;
    // Boolean rows never refuse: ".t." stores true, while "yes" and empty text both store false.
    QTest::newRow(".t. is true") << advpl << "TTGet" << "lPassword" << ".t." << QByteArray("lPassword") << QVariant(true);
    QTest::newRow("yes is false") << advpl << "TTGet" << "lPassword" << "yes" << QByteArray("lPassword") << QVariant(false);
    QTest::newRow("empty is false") << oohg << "THButton" << "lFlat" << "" << QByteArray("lFlat") << QVariant(false);
    // lBorder is not a plain boolean. It writes the BorderStyle enumerator, and only ".T." in
    // capitals selects bsSingle, so ".t." gives bsNone.
    QTest::newRow("border .T.") << advpl << "TTScrollBox" << "lBorder" << ".T." << QByteArray("BorderStyle")
                                << QVariant(int(TBorderStyle::bsSingle));
    QTest::newRow("border only in capitals") << advpl << "TTScrollBox" << "lBorder" << ".t." << QByteArray("BorderStyle")
                                             << QVariant(int(TBorderStyle::bsNone));
    // nAt is a one-based position over a zero-based ItemIndex. "3" stores 2, and "0" stores -1,
    // which means no selection.
    QTest::newRow("position 3 is index 2") << oohg << "THComboBox" << "nAt" << "3" << QByteArray("ItemIndex")
                                           << QVariant(2);
    QTest::newRow("position 0 is no selection") << oohg << "THComboBox" << "nAt" << "0" << QByteArray("ItemIndex")
                                                << QVariant(-1);
    // " 2 " is accepted with its blanks and stores 1, so the surrounding spaces are trimmed before
    // the number is read.
    QTest::newRow("radio menu option") << advpl << "TTRadMenu" << "nOption" << " 2 " << QByteArray("ItemIndex")
                                       << QVariant(1);
    QTest::newRow("number") << advpl << "TTGet" << "nLeft" << "-12" << QByteArray("Left") << QVariant(-12);
    // Text rows keep the typed string exactly, leading and trailing blanks included.
    QTest::newRow("text as typed") << advpl << "TTGet" << "cF3" << " SA1 " << QByteArray("cF3") << QVariant(" SA1 ");
    // The row name starts with 'b', so storedValue looks it up on the Events tab.
    QTest::newRow("code block on its tab") << advpl << "TTGet" << "bValid" << "{||.T.}" << QByteArray("bValid")
                                           << QVariant("{||.T.}");
    // Enumerator names are matched without regard to case, so "TGNUMERIC" gives tgNumeric.
    QTest::newRow("enumerator in any case") << advpl << "TTGet" << "tType" << "TGNUMERIC" << QByteArray("tType")
                                            << QVariant(int(TTypeGet::tgNumeric));
    // A colour can be typed either as a colour name or as a number prefixed with '$'. Both are
    // stored as a Color value.
    QTest::newRow("colour name") << oohg << "THLabel" << "Color" << "clRed" << QByteArray("Color")
                                 << QVariant::fromValue(Color{0x0000FF});
    QTest::newRow("colour number") << oohg << "THLabel" << "Color" << "$00FF0000" << QByteArray("Color")
                                   << QVariant::fromValue(Color{0xFF0000});
}

void TestTypedValues::storedValue()
{
    QFETCH(Language, language);
    QFETCH(QString, className);
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, stored);
    Design design(language);
    Component *c = design.add(className);
    // Code-block rows such as bValid appear on the Events tab and every other row on Properties.
    // This rests on all the event rows in the table starting with 'b'.
    const Tab tab = row.startsWith(u'b') ? Tab::Events : Tab::Properties;
    QCOMPARE(type(design, *c, row, typed, tab), QString());
    // An enumeration property comes back as a QVariant of the enum type, which would not compare
    // equal to the int stored in the table. Its data is therefore read as an int, which assumes
    // the enum is int-sized.
    QVariant value = c->property(property.constData());
    if (value.metaType().flags().testFlag(QMetaType::IsEnumeration))
        value = QVariant(*static_cast<const int *>(value.constData()));
    QCOMPARE(value, stored);
}

// Renaming a class that has a variable also rewrites that variable. Typing "Total" gives cVariable
// "nTotal", and bSetGet is rebuilt around the new variable.
void TestTypedValues::renameAlsoNamesTheVariable()
{
    Design design(Language::Oohg);
    Component *combo = design.add(QStringLiteral("THComboBox"));
    QCOMPARE(type(design, *combo, QStringLiteral("cName"), QStringLiteral("Total")), QString());
    QCOMPARE(combo->name(), QStringLiteral("Total"));
    QCOMPARE(combo->property("cVariable").toString(), QStringLiteral("nTotal"));
    QCOMPARE(combo->property("bSetGet").toString(), QStringLiteral("{|u| If(PCount()>0,nTotal:=u,nTotal)}"));

    // A class without a variable is only renamed.
    Component *button = design.add(QStringLiteral("THButton"));
    // THButton has no variable, so only its name is checked; the rename still returns no refusal.
    QCOMPARE(type(design, *button, QStringLiteral("cName"), QStringLiteral("Ok")), QString());
    QCOMPARE(button->name(), QStringLiteral("Ok"));
}

// Each row names the property to read before and after the refused write, which is not always the
// row name (objectName for cName, Left for nLeft). That lets refusalKeepsTheValue prove nothing
// changed.
void TestTypedValues::refusalKeepsTheValue_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("message");
    // Every failed integer parse gives the same message naming the row, not the property: letters,
    // "2nd", empty text, "1.5", and "99999999999", which is beyond an int.
    QTest::newRow("letters for a list position") << "TTComboBox" << "nAt" << "abc" << QByteArray("ItemIndex")
                                                 << "'abc' is not a valid integer value for nAt.";
    QTest::newRow("radio menu option") << "TTRadMenu" << "nOption" << "2nd" << QByteArray("ItemIndex")
                                       << "'2nd' is not a valid integer value for nOption.";
    QTest::newRow("empty position") << "TTGet" << "nLeft" << "" << QByteArray("Left")
                                    << "'' is not a valid integer value for nLeft.";
    QTest::newRow("length") << "TTGet" << "nLength" << "1.5" << QByteArray("nLength")
                            << "'1.5' is not a valid integer value for nLength.";
    QTest::newRow("too large") << "TTGet" << "nTop" << "99999999999" << QByteArray("Top")
                               << "'99999999999' is not a valid integer value for nTop.";
    // A single blank alias is refused by the component's own check, not by parsing, so only the
    // generic "Invalid property value." comes back.
    QTest::newRow("the model's refusal") << "TTCriaTrab" << "cAlias" << " " << QByteArray("cAlias")
                                         << "Invalid property value.";
    QTest::newRow("unknown enumerator") << "TTGet" << "tType" << "tgMoney" << QByteArray("tType")
                                        << "Invalid property value.";
    // The refused name is that of the TToFont added first in refusalKeepsTheValue, typed in
    // capitals.
    QTest::newRow("a name taken") << "TTGet" << "cName" << "OFONT1" << QByteArray("objectName")
                                  << "Invalid property value.";
    // The root's own name cannot be taken either.
    QTest::newRow("the root's name") << "TTGet" << "cName" << "oDlg1" << QByteArray("objectName")
                                     << "Invalid property value.";
    // A name that is not a valid identifier gets a message of its own, unlike the clashes above.
    QTest::newRow("not a name") << "TTGet" << "cName" << "my get" << QByteArray("objectName")
                                << "'my get' is not a valid component name.";
    // oFont9 names no component in the design, so the font reference is refused.
    QTest::newRow("no such font") << "TTGet" << "oFont" << "oFont9" << QByteArray("oFont")
                                  << "Invalid property value.";
    // aItems must be edited in its list editor; typed text is refused before any write.
    QTest::newRow("list with an editor") << "TTComboBox" << "aItems" << "a" << QByteArray("Items")
                                         << "aItems is edited in its editor, not typed.";
}

void TestTypedValues::refusalKeepsTheValue()
{
    QFETCH(QString, className);
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QByteArray, property);
    QFETCH(QString, message);
    // All the refusal rows use an Advpl design, so the class names are the Advpl ones.
    Design design(Language::Advpl);
    // This font gives the "a name taken" row something to clash with.
    design.add(QStringLiteral("TToFont"));
    Component *c = design.add(className);
    // Items and ItemIndex are set on every class, including those that do not declare them;
    // QObject::setProperty then adds dynamic properties. The list rows thus start at a known index
    // of 1, which a refused position must leave alone.
    c->setProperty("Items", QStringList{QStringLiteral("a"), QStringLiteral("b")});
    c->setProperty("ItemIndex", 1);
    // This is the value before the attempt; the refused write must leave it equal.
    const QVariant before = c->property(property.constData());
    QCOMPARE(type(design, *c, row, typed), message);
    QCOMPARE(c->property(property.constData()), before);
}

// The font members are edited one at a time, yet each edit must leave the members typed earlier in
// place.
void TestTypedValues::fontMembersWriteTheWholeFont()
{
    Design design(Language::Advpl);
    auto *font = design.add<TToFont>();
    // A size of 12 is stored as a height of -16.
    QCOMPARE(type(design, *font, QStringLiteral("Font.Size"), QStringLiteral("12")), QString());
    QCOMPARE(font->font().height, -16);
    // The bold flag and the name are set after the size. The checks that follow confirm that the
    // height of -16 and the bold flag survive both later writes.
    QCOMPARE(type(design, *font, QStringLiteral("Font.Style.fsBold"), QStringLiteral(".T.")), QString());
    QCOMPARE(type(design, *font, QStringLiteral("Font.cName"), QStringLiteral("Arial")), QString());
    QVERIFY(font->font().bold());
    QCOMPARE(font->font().name, QStringLiteral("Arial"));
    QCOMPARE(font->font().height, -16);
    // Typing the whole Style as a set replaces it, so italic turns on and the bold set earlier is
    // cleared.
    QCOMPARE(type(design, *font, QStringLiteral("Font.Style"), QStringLiteral("[fsItalic]")), QString());
    QVERIFY(font->font().italic() && !font->font().bold());
    // The refusal names the member "Size", not "Font.Size", and the height stays at -16.
    QCOMPARE(type(design, *font, QStringLiteral("Font.Size"), QStringLiteral("big")),
             QStringLiteral("'big' is not a valid integer value for Size."));
    QCOMPARE(font->font().height, -16);
}

// The designer applies edits through its undoable path: nothing may write around it.
void TestTypedValues::everyWriteGoesThroughTheWriter()
{
    // A writer is passed in so every write can be seen. The writer only records and never writes,
    // so the component itself must stay untouched.
    Design design(Language::Oohg);
    Component *combo = design.add(QStringLiteral("THComboBox"));
    const QString before = combo->name();
    QStringList writes;
    // The recording writer notes "property=value" and returns an empty string, so each write
    // counts as accepted.
    const PropertyWriter record = [&](Component &, const QByteArray &property, const QVariant &value) {
        writes.append(QString::fromLatin1(property) + u'=' + value.toString());
        return QString();
    };
    // The rows are fetched once and reused for all three setTypedValue calls below.
    const auto rows = design.rows(*combo, Tab::Properties);
    QCOMPARE(setTypedValue(*combo, *findRow(rows, QStringLiteral("cName")), QStringLiteral("Total"), record), QString());
    QCOMPARE(setTypedValue(*combo, *findRow(rows, QStringLiteral("nAt")), QStringLiteral("1"), record), QString());
    // The rename produces two writes in order: Name, then cVariable with the typed "Total". The
    // position "1" becomes ItemIndex=0.
    QCOMPARE(writes, (QStringList{"Name=Total", "cVariable=Total", "ItemIndex=0"}));
    // The name is unchanged, so setTypedValue performed no write of its own around the writer.
    QCOMPARE(combo->name(), before);

    // A refused name writes no variable.
    const PropertyWriter refuse = [&](Component &, const QByteArray &property, const QVariant &) {
        writes.append(QString::fromLatin1(property));
        return QStringLiteral("no");
    };
    writes.clear();
    QCOMPARE(setTypedValue(*combo, *findRow(rows, QStringLiteral("cName")), QStringLiteral("Total"), refuse),
             QStringLiteral("no"));
    QCOMPARE(writes, QStringList{"Name"});
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestTypedValues)
#include "tst_typed_values.moc"
