/*
 * Lists a temporary table's field names, in the table's order, in the inherited choice dialog, and
 * turns the picked field into text through fieldText and appendedToExpression; under OOHG no
 * dialog opens.
 */
#include "inspector/fields_dialog.h"

#include "inspector_rules/field_expression.h"
#include "model/data_controls.h"

namespace dd::gui {

FieldsDialog::FieldsDialog(Language language, QWidget *parent)
    : ListChoiceDialog(QStringLiteral("Fields"), parent), m_language(language)
{
}

QString FieldsDialog::chooseFrom(const TTCriaTrab &table, const QString &current, bool expression)
{
    if (m_language == Language::Oohg)
        return {};
    QStringList names;
    for (qsizetype i = 0; i < table.aFields()->size(); ++i)
        names << table.aFields()->itemAt<TaField>(i)->cField();
    // The chosen index is the field's position in aFields, because the names were listed in that
    // order; a negative index means nothing was chosen.
    const int chosen = choose(names);
    if (chosen < 0)
        return {};
    return appendedToExpression(current, fieldText(*table.aFields()->itemAt<TaField>(chosen), expression));
}

} // namespace dd::gui
