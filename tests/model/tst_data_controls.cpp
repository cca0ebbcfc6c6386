// Setters of the data-bound controls: aliases, temporary tables, record marking, dictionary
// previews and the temporary table's alias check.
#include <QtTest>

#include "design_fixture.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/field_lines.h"

using namespace dd;
using fixture::place;

namespace {

// A dictionary line: title (12), use flags (15), size.
QString fieldLine(const QString &title, const QString &flags, const QString &size = QStringLiteral("006"))
{
    // Both fields are cut or padded by leftJustified with truncation. So "Razao Social do Cliente"
    // becomes "Razao Social", which is 12 characters, and the size starts at column 28.
    return title.leftJustified(12, ' ', true) + flags.leftJustified(15, ' ', true) + size;
}

// The flags are 13 fillers followed by one of the pairs that usedField accepts at positions 14 and
// 15.
QString usedFlags() { return QString(13, 'x') + QChar(0xC7) + QChar(0xE1); }

// This single column, with only a title, is what a browse shows with no temp table and no
// dictionary preview.
QList<GridColumn> titleOnly() { return {GridColumn{QString(), QStringLiteral("Title"), QString()}}; }

// A table with the fields CODIGO (picture @!) and VALOR.
TTCriaTrab *twoFieldTable(TTMSDialog &root)
{
    // The alias is lowercase on purpose: tempTableGivesAliasColumnsAndCall checks that the browse
    // copies it without upper-casing.
    auto *table = place<TTCriaTrab>(root);
    table->setCAlias(QStringLiteral("trb"));
    TaField *code = table->addField();
    code->setProperty("cField", "CODIGO");
    code->setProperty("cTitle", "Codigo");
    code->setProperty("cPicture", "@!");
    TaField *value = table->addField();
    value->setProperty("cField", "VALOR");
    value->setProperty("cTitle", "Valor");
    return table;
}

} // namespace

class TestDataControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The source lambdas capture locals by reference, so the source is cleared after each test
    // before those locals go out of scope.
    void cleanup() { setFieldLineSource({}); }

    void aliasesAreUpperCase_data();
    void aliasesAreUpperCase();

    void tempTableGivesAliasColumnsAndCall();
    void tempTableWhileLoadingAddsNoCall();
    void sameTempTableAgainAddsNoSecondCall();
    void noTempTableRestoresTitleColumnAndClearsMarking();

    void markingOnAndOff();
    void markField_data();
    void markField();
    void markingKeptWhileLoading();

    void usedField_data();
    void usedField();
    void aliasPreviewsDictionaryColumns();
    void noPreviewWithoutDesignSurfaceOrAlias();
    void enchoicePreviewLayout_data();
    void enchoicePreviewLayout();
    void enchoicePreviewWhileLoadingOnly();

    void tempTableAliasNeverBlank_data();
    void tempTableAliasNeverBlank();
};

void TestDataControls::aliasesAreUpperCase_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::newRow("browse") << "TTMsSelect" << "Alias";
    QTest::newRow("grid") << "TTMsNewGetDados" << "Alias";
    QTest::newRow("enchoice") << "TTEnchoice" << "cAlias";
}

void TestDataControls::aliasesAreUpperCase()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    TTMSDialog root;
    Component *c = fixture::create(root, className);
    // setProperty returns true, so the property is declared; the stored value comes back
    // upper-cased.
    QVERIFY(c->setProperty(property.toLatin1(), "sa1"));
    QCOMPARE(c->property(property.toLatin1()).toString(), QStringLiteral("SA1"));
}

void TestDataControls::tempTableGivesAliasColumnsAndCall()
{
    TTMSDialog root;
    TTCriaTrab *table = twoFieldTable(root);
    TTMsSelect *browse = place<TTMsSelect>(root);
    browse->setProperty("ExecBefore", QStringList{"nTotal := 0"});

    // Linking the table copies its alias and builds one column per field in order. It also appends
    // the table's call after the lines already in ExecBefore.
    browse->setTempTable(table);

    // The table's alias is taken as it is, not upper-cased.
    QCOMPARE(browse->alias(), QStringLiteral("trb"));
    QCOMPARE(browse->execBefore(), (QStringList{"nTotal := 0", "oTbl1()"}));
    const QList<GridColumn> expected{{"CODIGO", "Codigo", "@!"}, {"VALOR", "Valor", ""}};
    QCOMPARE(browse->columns(), expected);
}

void TestDataControls::tempTableWhileLoadingAddsNoCall()
{
    TTMSDialog root;
    TTCriaTrab *table = twoFieldTable(root);
    TTMsSelect *browse = place<TTMsSelect>(root);
    // While loading, the columns and the alias are still taken, but no call is added to
    // ExecBefore.
    root.setLoading(true);
    browse->setTempTable(table);
    root.setLoading(false);
    QVERIFY(browse->execBefore().isEmpty());
    QCOMPARE(browse->columns().size(), 2);
    QCOMPARE(browse->alias(), QStringLiteral("trb"));
}

void TestDataControls::sameTempTableAgainAddsNoSecondCall()
{
    TTMSDialog root;
    TTCriaTrab *table = twoFieldTable(root);
    TTMsSelect *browse = place<TTMsSelect>(root);
    browse->setTempTable(table);
    // Setting the same table again, here through the generic property path, adds no second
    // "oTbl1()".
    browse->setProperty("TempTable", QVariant::fromValue(table));
    QCOMPARE(browse->execBefore(), QStringList{"oTbl1()"});
}

void TestDataControls::noTempTableRestoresTitleColumnAndClearsMarking()
{
    TTMSDialog root;
    TTCriaTrab *table = twoFieldTable(root);
    TTMsSelect *browse = place<TTMsSelect>(root);
    browse->setTempTable(table);
    browse->setCFieldMarca(QStringLiteral("MARCA"));
    browse->setLMark(true);

    // Unlinking resets the columns and clears every marking value, but the alias copied from the
    // table stays.
    browse->setTempTable(nullptr);

    QCOMPARE(browse->columns(), titleOnly());
    QVERIFY(!browse->lMark());
    QVERIFY(!browse->lHasMark());
    QCOMPARE(browse->cFieldMarca(), QString());
    QCOMPARE(browse->cMarca(), QString());
    QCOMPARE(browse->bAval(), QString());
    QCOMPARE(browse->alias(), QStringLiteral("trb"));
}

void TestDataControls::markingOnAndOff()
{
    TTMSDialog root;
    TTMsSelect *browse = place<TTMsSelect>(root);
    // The alias feeds bAval: with "TRB", turning marking on gives "{||TRBMark()}".
    browse->setAlias(QStringLiteral("TRB"));
    browse->setProperty("lCanAllmark", true);

    browse->setLMark(true);
    QCOMPARE(browse->cMarca(), QStringLiteral("GetMark()"));
    QVERIFY(browse->lHasMark());
    // Turning marking on clears lCanAllmark even though it was set true just before.
    QVERIFY(!browse->lCanAllmark());
    QCOMPARE(browse->bAval(), QStringLiteral("{||TRBMark()}"));

    browse->setCFieldMarca(QStringLiteral("OK"));
    browse->setProperty("lCanAllmark", true);
    // Turning marking off clears all the derived values as well as the field name set meanwhile.
    browse->setLMark(false);
    QVERIFY(!browse->lMark());
    QVERIFY(!browse->lHasMark());
    QVERIFY(!browse->lCanAllmark());
    QCOMPARE(browse->cFieldMarca(), QString());
    QCOMPARE(browse->cMarca(), QString());
    QCOMPARE(browse->bAval(), QString());
}

void TestDataControls::markField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("hasMark");
    QTest::addColumn<QString>("marca");
    QTest::newRow("field turns the mark on") << "MARCA" << true << "GetMark()";
    // A blank field counts as no field, so it clears the marking and is stored as empty.
    QTest::newRow("blank clears the marking") << "  " << false << "";
}

void TestDataControls::markField()
{
    QFETCH(QString, field);
    QFETCH(bool, hasMark);
    QFETCH(QString, marca);
    TTMSDialog root;
    TTMsSelect *browse = place<TTMsSelect>(root);
    browse->setAlias(QStringLiteral("TRB"));
    // Switching marking on and then off leaves the browse with every marking value cleared before
    // the field is set.
    browse->setLMark(true);
    browse->setLMark(false);

    browse->setCFieldMarca(field);

    QCOMPARE(browse->lHasMark(), hasMark);
    QCOMPARE(browse->cMarca(), marca);
    // The mark field never switches lMark itself.
    QVERIFY(!browse->lMark());
    QCOMPARE(browse->cFieldMarca(), hasMark ? field : QString());
}

void TestDataControls::markingKeptWhileLoading()
{
    // A design being read restores each marking value itself, in published order.
    TTMSDialog root;
    TTMsSelect *browse = place<TTMsSelect>(root);
    // While loading, each setter keeps its value as given. So lCanAllmark stays true despite
    // lMark, and the blank field is stored as "  " rather than cleared.
    root.setLoading(true);
    browse->setProperty("lMark", true);
    browse->setProperty("lCanAllmark", true);
    browse->setProperty("cFieldMarca", "  ");
    browse->setProperty("Alias", "TRB");
    root.setLoading(false);
    QVERIFY(browse->lMark());
    QVERIFY(browse->lCanAllmark());
    QVERIFY(!browse->lHasMark());
    QCOMPARE(browse->cMarca(), QString());
    QCOMPARE(browse->bAval(), QString());
    QCOMPARE(browse->cFieldMarca(), QStringLiteral("  "));
}

void TestDataControls::usedField_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("used");
    // Positions are counted from 1. A used field carries one of several pairs at 14-15, or a mark
    // and '+' at 5-6. A reversed or shifted pair does not count.
    const QString x13(13, 'x');
    QTest::newRow("14-15 C7 E1") << x13 + QChar(0xC7) + QChar(0xE1) << true;
    QTest::newRow("14-15 C7 A6") << x13 + QChar(0xC7) + QChar(0xA6) << true;
    QTest::newRow("14-15 E2 C7") << x13 + QChar(0xE2) + QChar(0xC7) << true;
    QTest::newRow("5-6 EB +") << "xxxx" + QString(QChar(0xEB)) + "+" + QString(9, 'x') << true;
    QTest::newRow("pair reversed") << x13 + QChar(0xE1) + QChar(0xC7) << false;
    QTest::newRow("marks one place early") << QString(12, 'x') + QChar(0xC7) + QChar(0xE1) + "x" << false;
    QTest::newRow("5-6 EB without +") << "xxxx" + QString(QChar(0xEB)) + "-" + QString(9, 'x') << false;
    QTest::newRow("blank flags") << QString(15, ' ') << false;
}

void TestDataControls::usedField()
{
    QFETCH(QString, flags);
    QFETCH(bool, used);
    QCOMPARE(isUsedField(fieldLine(QStringLiteral("Codigo"), flags)), used);
    // A line cut short has no flags to test.
    QVERIFY(!isUsedField(QStringLiteral("Codigo")));
}

void TestDataControls::aliasPreviewsDictionaryColumns()
{
    QStringList asked;
    // The source receives the upper-cased alias and returns dictionary lines in the fieldLine
    // layout.
    setFieldLineSource([&asked](const QString &table) {
        asked.append(table);
        return QStringList{fieldLine("  Codigo", usedFlags()), fieldLine("Filial", QString(15, ' ')),
                           fieldLine("Razao Social do Cliente", usedFlags(), "040")};
    });
    TTMSDialog root;
    root.setPreviewsEnabled(true);
    TTMsSelect *browse = place<TTMsSelect>(root);
    TTMsNewGetDados *grid = place<TTMsNewGetDados>(root);

    browse->setAlias(QStringLiteral("sa1"));
    grid->setAlias(QStringLiteral("sa1"));

    // Each alias write looks the table up once, in capitals.
    QCOMPARE(asked, (QStringList{"SA1", "SA1"}));
    // Only used lines become columns, so Filial is dropped. Titles are trimmed and cut to 12, as
    // with "  Codigo" becoming "Codigo", and field and picture stay empty.
    const QList<GridColumn> expected{{"", "Codigo", ""}, {"", "Razao Social", ""}};
    QCOMPARE(browse->columns(), expected);
    QCOMPARE(grid->columns(), expected);
    // A table the dictionary does not know leaves no columns.
    setFieldLineSource([](const QString &) { return QStringList(); });
    // A table with no lines leaves an empty column list, not the title-only column.
    browse->setAlias(QStringLiteral("ZZ9"));
    QVERIFY(browse->columns().isEmpty());
}

void TestDataControls::noPreviewWithoutDesignSurfaceOrAlias()
{
    int lookups = 0;
    setFieldLineSource([&lookups](const QString &) {
        ++lookups;
        return QStringList{fieldLine("Codigo", usedFlags())};
    });
    TTMSDialog root;
    TTMsSelect *browse = place<TTMsSelect>(root);
    // The first alias is set before previews are enabled, and the second is blank; neither
    // triggers a lookup.
    browse->setAlias(QStringLiteral("SA1"));
    root.setPreviewsEnabled(true);
    browse->setAlias(QStringLiteral("   "));
    QCOMPARE(lookups, 0);
    QCOMPARE(browse->columns(), titleOnly());
}

using Field = EnchoicePreviewField;
// This declaration lets a list of preview fields be a QTest data column.
Q_DECLARE_METATYPE(QList<EnchoicePreviewField>)

void TestDataControls::enchoicePreviewLayout_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<Field>>("expected");
    const QString used = usedFlags();
    // The title stays padded to 12 characters. The second narrow field shares the first row, its
    // first and third numbers going from 5 and 105 to 400 and 500, while each new row moves the
    // second and fifth numbers down by 23 (5 to 28 to 51).
    QTest::newRow("two narrow fields share a row")
        << QStringList{fieldLine("Codigo", used, "006"), fieldLine("Loja", used, "002"), fieldLine("Nome", used, "030")}
        << QList<Field>{{"Codigo      ", 5, 5, 105, 2, 60}, {"Loja        ", 400, 5, 500, 2, 32},
                        {"Nome        ", 5, 28, 105, 25, 250}};
    QTest::newRow("a wide field in the first column takes the row")
        << QStringList{fieldLine("Endereco", used, "450"), fieldLine("Bairro", used, "030")}
        << QList<Field>{{"Endereco    ", 5, 5, 105, 2, 600}, {"Bairro      ", 5, 28, 105, 25, 250}};
    QTest::newRow("a wide field in the second column moves to a row of its own")
        << QStringList{fieldLine("Codigo", used, "006"), fieldLine("Obs", used, "410"), fieldLine("Tipo", used, "001")}
        << QList<Field>{{"Codigo      ", 5, 5, 105, 2, 60}, {"Obs         ", 5, 28, 105, 25, 600},
                        {"Tipo        ", 5, 51, 105, 48, 16}};
    // A size of "1000" is not wide, since its first two digits are "10", and it is given the
    // capped value of 250.
    QTest::newRow("unused fields are left out, a size of 1000 is capped")
        << QStringList{fieldLine("Filial", QString(15, ' ')), fieldLine("Memo", used, "1000")}
        << QList<Field>{{"Memo        ", 5, 5, 105, 2, 250}};
    // The sizes are compared as text: only the first two digits decide whether a field is wide.
    QTest::newRow("a size of 041 is not wide")
        << QStringList{fieldLine("Codigo", used, "006"), fieldLine("Obs", used, "041")}
        << QList<Field>{{"Codigo      ", 5, 5, 105, 2, 60}, {"Obs         ", 400, 5, 500, 2, 250}};
    // No dictionary lines give no preview fields.
    QTest::newRow("no fields") << QStringList() << QList<Field>();
}

void TestDataControls::enchoicePreviewLayout()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<Field>, expected);
    QStringList asked;
    setFieldLineSource([&](const QString &table) {
        asked.append(table);
        return lines;
    });
    TTMSDialog root;
    root.setPreviewsEnabled(true);
    auto *enchoice = place<TTEnchoice>(root);
    enchoice->setCAlias(QStringLiteral("sa1"));
    // The enchoice looks the table up once, in capitals.
    QCOMPARE(asked, QStringList{"SA1"});
    QCOMPARE(enchoice->previewFields(), expected);
    // The preview is the control's own: the design gains no components and the program no lines.
    QCOMPARE(root.components().size(), 2);
}

void TestDataControls::enchoicePreviewWhileLoadingOnly()
{
    int lookups = 0;
    setFieldLineSource([&lookups](const QString &) {
        ++lookups;
        return QStringList{fieldLine("Codigo", usedFlags())};
    });
    TTMSDialog root;
    auto *enchoice = place<TTEnchoice>(root);
    // While previews are off, setting the alias looks nothing up.
    enchoice->setCAlias(QStringLiteral("SA1"));
    QCOMPARE(lookups, 0);
    root.setPreviewsEnabled(true);
    root.setLoading(true);
    // The enchoice looks up its preview only during loading, so this is the one lookup in the
    // test.
    enchoice->setCAlias(QStringLiteral("SA1"));
    root.setLoading(false);
    QCOMPARE(lookups, 1);
    QCOMPARE(enchoice->previewFields().size(), 1);
    // A blank alias after loading triggers no further lookup.
    enchoice->setCAlias(QStringLiteral(" "));
    QCOMPARE(lookups, 1);
}

void TestDataControls::tempTableAliasNeverBlank_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("name") << "TRB" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
}

void TestDataControls::tempTableAliasNeverBlank()
{
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    TTMSDialog root;
    TTCriaTrab *table = place<TTCriaTrab>(root);
    // A refused alias leaves the table's starting alias "TMP" in place.
    const QString expected = accepted ? value : QStringLiteral("TMP");

    // validateWrite gives the refusal text without writing anything, so it can be asked before
    // setCAlias.
    QCOMPARE(table->validateWrite("cAlias", value),
             accepted ? QString() : QStringLiteral("Invalid property value."));
    QCOMPARE(table->setCAlias(value), accepted);
    QCOMPARE(table->cAlias(), expected);
    // The generic write path keeps the old value as well.
    table->setCAlias(QStringLiteral("TMP"));
    table->setProperty("cAlias", value);
    QCOMPARE(table->cAlias(), expected);
    // Properties that have no rule accept any value, even an empty one.
    QCOMPARE(table->validateWrite("IndexFields", QString()), QString());
}

QTEST_GUILESS_MAIN(TestDataControls)
#include "tst_data_controls.moc"
