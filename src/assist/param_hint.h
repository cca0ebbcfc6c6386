#pragma once
// The parameter hint: which function call the caret stands in, which of its parameters is
// being typed, and the hint text built from the function's completion entry.
#include <QString>
#include <QStringList>
#include <QStringView>

#include "assist/completion_lists.h"

namespace dd::assist {

inline constexpr char kNoParametersExpected[] = "*No parameters expected*";

struct CallAtCaret {
    bool found = false;
    int parameterIndex = 0; // zero-based: the commas that belong to the call before the caret
    QString name;           // the function's name as typed, upper-cased
    int entryIndex = -1;    // where `name` is in the insert list (first match, any case)
};

// Scans the line back from the caret (columns count from 1; the caret stands before column
// `caretColumn`): commas count, a parenthesised group is skipped whole, and a "(" whose name
// is not in `insertList` lets the scan go on, its commas counting for the outer call. Quoted
// text is not treated specially and the scan never leaves the line.
CallAtCaret callAtCaret(QStringView line, int caretColumn, const QStringList &insertList);

// «"aArray"," xValor"» for a display text ending in «AADD(aArray, xValor)»: the text after the
// first "(" without the last character, split at its commas, each piece quoted; the pieces
// keep their blanks. Blank parentheses, or none at all (a constant), give
// «"*No parameters expected*"».
QString buildParamHint(QStringView displayText);

// The pieces of a hint text, without their quotes.
QStringList paramHintPieces(QStringView hint);

struct ParamHintState {
    QStringList items;    // the hint pop-up's item list: one hint text, or none
    int currentIndex = 0; // the piece to emphasise
};

// What the hint pop-up does when it is about to open or the caret moved: true when it may
// show. `previousToken` is the word the pop-up found before the caret; a call of that very
// name keeps the hint it has.
bool updateParamHint(QStringView line, int caretColumn, const CompletionLists &functions, const QString &previousToken,
                     ParamHintState &state);

} // namespace dd::assist
