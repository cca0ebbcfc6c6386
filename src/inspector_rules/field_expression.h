#pragma once
// The texts the fields dialog builds from a temporary table's fields: an index expression
// or a bare field name.
#include <QString>

namespace dd {

class TaField;

// The field as an index expression part (DTOS for dates, STR with the precision for numbers)
// with `expression`, else its bare name.
QString fieldText(const TaField &field, bool expression);

// `text` appended to a non-blank `current` with "+", or `text` alone.
QString appendedToExpression(const QString &current, const QString &text);

} // namespace dd
