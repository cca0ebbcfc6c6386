/*
 * Builds the text a temporary table's field adds to an index expression or a field list.
 */
#include "inspector_rules/field_expression.h"

#include "model/data_controls.h"

namespace dd {

QString fieldText(const TaField &field, bool expression)
{
    if (!expression)
        return field.cField();
    switch (field.cType()) {
    case TTField::ftDate:
        // A date field DATA gives "DTOS(DATA)", and a numeric VALOR with precision 2 gives
        // "STR(VALOR,2)".
        return QStringLiteral("DTOS(") + field.cField() + QLatin1Char(')');
    case TTField::ftNumeric:
        return QStringLiteral("STR(") + field.cField() + QLatin1Char(',') + QString::number(field.nPrecision())
            + QLatin1Char(')');
    default:
        return field.cField();
    }
}

QString appendedToExpression(const QString &current, const QString &text)
{
    // A current text of only spaces is replaced; "A" followed by "B" gives "A+B".
    if (current.trimmed().isEmpty())
        return text;
    return current + QLatin1Char('+') + text;
}

} // namespace dd
