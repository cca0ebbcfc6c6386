#pragma once
// Field completion: the table alias before the caret and the fields the dictionary lists for it.
#include <QString>
#include <QStringView>

#include "assist/completion_lists.h"

namespace dd::assist {

// The run of name characters that ends nearest before the caret (columns count from 1),
// whatever arrow and blanks lie between, upper-cased (ASCII letters); empty when the line
// holds none before the caret. «cAlias := sa1 -> » gives SA1.
QString aliasBeforeCaret(QStringView line, int caretColumn);

// Replaces `lists` with the fields of that alias in the dictionary file at `dictionaryPath`:
// nothing for no file, an empty alias or an alias not in the file. A file that is not
// readable XML leaves the lists empty and gives its cause.
QString fillFieldCompletion(QStringView line, int caretColumn, const QString &dictionaryPath, CompletionLists &lists);

} // namespace dd::assist
