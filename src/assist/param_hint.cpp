/*
 * Works out the parameter hint from the caret's line. callAtCaret walks back from the caret to the
 * nearest "(" whose name is in the insert list, counting commas along the way. updateParamHint
 * uses the call it finds to set the piece to emphasise and, for a new name, builds the hint from
 * the matching item-list entry with buildParamHint. paramHintPieces undoes that quoting to give
 * the pieces back.
 */
#include "assist/param_hint.h"

#include <algorithm>

#include "assist/identifier_chars.h"

namespace dd::assist {
namespace {

// Returns the first index whose text equals name, ignoring case, or -1.
int indexIgnoringCase(const QStringList &list, const QString &name)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

CallAtCaret callAtCaret(QStringView line, int caretColumn, const QStringList &insertList)
{
    CallAtCaret call;
    // P is a one-based position into the line, as the columns are.
    qsizetype p = std::clamp<qsizetype>(caretColumn - 1, 0, line.size());
    auto at = [&](qsizetype position) { return line.at(position - 1); };
    while (p > 0 && !call.found) {
        const QChar c = at(p);
        if (c == u',') {
            ++call.parameterIndex;
            --p;
        } else if (c == u')') {
            int depth = 1;
            --p;
            // At depth 0 the loop leaves p one before the matching "(", so that "(" is never taken
            // for a call. An unmatched ")" runs p down to 0.
            while (p > 0 && depth > 0) {
                if (at(p) == u')')
                    ++depth;
                else if (at(p) == u'(')
                    --depth;
                --p;
            }
        } else if (c == u'(') {
            const qsizetype start = p;
            // Blanks and other non-name characters between the name and "(" are skipped. A "("
            // with no name before it ends the scan without finding a call.
            while (p > 0 && !isIdentifierChar(at(p)))
                --p;
            if (p == 0)
                break;
            const qsizetype end = p;
            while (p > 0 && isIdentifierChar(at(p)))
                --p;
            call.name = asciiUpper(line.mid(p, end - p));
            call.entryIndex = indexIgnoringCase(insertList, call.name);
            call.found = call.entryIndex >= 0;
            // For an unknown name, the scan resumes just left of this "(" without resetting
            // parameterIndex.
            if (!call.found)
                p = start - 1;
        } else {
            --p;
        }
    }
    // A failed scan returns no name or index, even though a "(" looked at earlier may have set
    // them.
    if (!call.found) {
        call.name.clear();
        call.entryIndex = -1;
    }
    return call;
}

QString buildParamHint(QStringView displayText)
{
    const qsizetype paren = displayText.indexOf(u'(');
    // A constant's text has no parameter list: taking the text before it as one would show the
    // entry's formatting codes as a parameter.
    QString inner;
    if (paren >= 0)
        inner = displayText.mid(paren + 1, qMax<qsizetype>(0, displayText.size() - paren - 2)).toString();
    if (inner.trimmed().isEmpty())
        inner = QLatin1String(kNoParametersExpected);
    return u'"' + inner.replace(u',', QLatin1String("\",\"")) + u'"';
}

QStringList paramHintPieces(QStringView hint)
{
    // Outer quotes are stripped only when both are present.
    if (hint.size() >= 2 && hint.startsWith(u'"') && hint.endsWith(u'"'))
        hint = hint.mid(1, hint.size() - 2);
    return hint.toString().split(QLatin1String("\",\""));
}

bool updateParamHint(QStringView line, int caretColumn, const CompletionLists &functions, const QString &previousToken,
                     ParamHintState &state)
{
    const CallAtCaret call = callAtCaret(line, caretColumn, functions.insertList);
    if (!call.found) {
        state.items.clear();
        return false;
    }
    state.currentIndex = call.parameterIndex;
    // The hint is rebuilt only for a call other than previousToken and only when the entry index
    // also lies within itemList. Otherwise the items stay as they were, while currentIndex is
    // updated either way.
    if (call.name != previousToken && call.entryIndex < functions.itemList.size())
        state.items = QStringList{buildParamHint(functions.itemList.at(call.entryIndex))};
    return true;
}

} // namespace dd::assist
