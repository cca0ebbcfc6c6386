/*
 * Finds the name word before the caret and asks the dictionary reader for that alias's fields; on
 * any error the lists are cleared and the cause is returned.
 */
#include "assist/field_alias.h"

#include <algorithm>

#include "assist/identifier_chars.h"
#include "dictionary/table_fields.h"

namespace dd::assist {

QString aliasBeforeCaret(QStringView line, int caretColumn)
{
    // Column c puts the caret after c - 1 characters: «cAlias := sa1 -> » with the caret at 18
    // gives end 17, the backward skip stops at 13 and the word scan at 10, giving «sa1».
    qsizetype end = std::clamp<qsizetype>(caretColumn - 1, 0, line.size()); // one past the last character looked at
    while (end > 0 && !isIdentifierChar(line.at(end - 1)))
        --end;
    qsizetype start = end;
    while (start > 0 && isIdentifierChar(line.at(start - 1)))
        --start;
    return asciiUpper(line.mid(start, end - start));
}

QString fillFieldCompletion(QStringView line, int caretColumn, const QString &dictionaryPath, CompletionLists &lists)
{
    lists = {};
    const QString alias = aliasBeforeCaret(line, caretColumn);
    if (alias.isEmpty())
        return {};
    const dictionary::TableFieldsOutcome outcome = dictionary::loadTableFields(dictionaryPath, alias, &lists, nullptr);
    if (!outcome.error.isEmpty())
        lists = {};
    return outcome.error;
}

} // namespace dd::assist
