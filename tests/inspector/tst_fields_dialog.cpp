// The fields dialog: a temporary table's fields as index expression parts or bare names.
#include <QListWidget>
#include <QtTest>

#include "inspector/fields_dialog.h"
#include "modal_answers.h"
#include "model/data_controls.h"
#include "model/dialog.h"

using namespace dd;
using namespace dd::gui;
using inspector_test::ModalAnswer;

namespace {

// A table with CODIGO (character), EMISSAO (date), VALOR (numeric, precision 2), OBS (memo).
struct TableDesign {
    TTMSDialog root;
    TTCriaTrab *table = new TTCriaTrab(&root);

    TableDesign()
    {
        addField(QStringLiteral("CODIGO"), TTField::ftCaracter, 0);
        addField(QStringLiteral("EMISSAO"), TTField::ftDate, 0);
        addField(QStringLiteral("VALOR"), TTField::ftNumeric, 2);
        addField(QStringLiteral("OBS"), TTField::ftMemo, 0);
    }
    void addField(const QString &name, TTField type, int precision)
    {
        // The values go through Qt properties; cType needs QVariant::fromValue because the value
        // is a TTField.
        TaField *field = table->addField();
        field->setProperty("cField", name);
        field->setProperty("cType", QVariant::fromValue(type));
        field->setProperty("nPrecision", precision);
    }
};

// Chooses `field` in the next fields dialog; an empty name cancels.
std::unique_ptr<ModalAnswer> answerWith(const QString &field)
{
    // The title is checked on every dialog; an empty name returns without accepting, and
    // ModalAnswer then rejects the still-shown dialog, which is a cancel.
    return ModalAnswer::next<FieldsDialog>([field](FieldsDialog *shown) {
        QCOMPARE(shown->windowTitle(), QStringLiteral("Fields"));
        if (field.isEmpty())
            return;
        const QList<QListWidgetItem *> found = shown->list()->findItems(field, Qt::MatchExactly);
        // The name must be listed exactly once.
        QCOMPARE(found.size(), 1);
        shown->list()->setCurrentItem(found.first());
        shown->accept();
    });
}

} // namespace

class TestFieldsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenField_data();
    void chosenField();
    void repeatedUseBuildsIndexExpression();
    void listsTheTableFields();
    void oohgShowsNothing();
};

void TestFieldsDialog::chosenField_data()
{
    // In expression mode a date becomes DTOS(name), a number STR(name,precision) with VALOR's
    // precision 2, and character or memo fields stay bare; a non-blank current text gets "+" and
    // the new part appended, while a blank one is replaced. Without expression mode the bare name
    // comes back whatever the type, and a cancel returns an empty text rather than the current
    // one.
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("expression");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("date as expression") << "" << true << "EMISSAO" << "DTOS(EMISSAO)";
    QTest::newRow("number as expression") << "" << true << "VALOR" << "STR(VALOR,2)";
    QTest::newRow("character as expression") << "" << true << "CODIGO" << "CODIGO";
    QTest::newRow("memo as expression") << "" << true << "OBS" << "OBS";
    QTest::newRow("appended to the expression") << "CODIGO" << true << "EMISSAO" << "CODIGO+DTOS(EMISSAO)";
    QTest::newRow("blank expression is replaced") << "   " << true << "EMISSAO" << "DTOS(EMISSAO)";
    QTest::newRow("bare name for a date") << "" << false << "EMISSAO" << "EMISSAO";
    QTest::newRow("bare name for a number") << "" << false << "VALOR" << "VALOR";
    QTest::newRow("cancelled") << "CODIGO" << true << "" << "";
}

void TestFieldsDialog::chosenField()
{
    QFETCH(QString, current);
    QFETCH(bool, expression);
    QFETCH(QString, field);
    QFETCH(QString, text);
    TableDesign design;
    FieldsDialog dialog(dd::Language::Advpl);
    auto modal = answerWith(field);
    QCOMPARE(dialog.chooseFrom(*design.table, current, expression), text);
    // The dialog opens in every row, the cancelled one included.
    QVERIFY(modal->shown());
}

void TestFieldsDialog::repeatedUseBuildsIndexExpression()
{
    TableDesign design;
    FieldsDialog dialog(dd::Language::Advpl);
    QString index;
    for (const QString &field : {QStringLiteral("CODIGO"), QStringLiteral("EMISSAO"), QStringLiteral("VALOR")}) {
        auto modal = answerWith(field);
        // Each result is the next call's current text, so the index grows from "CODIGO" to
        // "CODIGO+DTOS(EMISSAO)" and then to the full expression.
        index = dialog.chooseFrom(*design.table, index, true);
    }
    QCOMPARE(index, QStringLiteral("CODIGO+DTOS(EMISSAO)+STR(VALOR,2)"));
}

void TestFieldsDialog::listsTheTableFields()
{
    TableDesign design;
    FieldsDialog dialog(dd::Language::Advpl);
    QStringList listed;
    // The handler only reads the list and never accepts, so the call ends cancelled after the
    // listing is taken; fields appear in the order they were added.
    auto modal = ModalAnswer::next<FieldsDialog>([&listed](FieldsDialog *shown) {
        for (int i = 0; i < shown->list()->count(); ++i)
            listed << shown->list()->item(i)->text();
    });
    dialog.chooseFrom(*design.table, QString(), true);
    QCOMPARE(listed, (QStringList{"CODIGO", "EMISSAO", "VALOR", "OBS"}));
}

void TestFieldsDialog::oohgShowsNothing()
{
    TableDesign design;
    FieldsDialog dialog(dd::Language::Oohg);
    // none() rejects any dialog that opens, and shown() staying false proves none did; in OOHG the
    // result is empty even with "CODIGO" as the current text.
    auto modal = ModalAnswer::none();
    QCOMPARE(dialog.chooseFrom(*design.table, QStringLiteral("CODIGO"), true), QString());
    QVERIFY(!modal->shown());
}

QTEST_MAIN(TestFieldsDialog)
#include "tst_fields_dialog.moc"
