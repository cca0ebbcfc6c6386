/*
 * Runs one find, or one replace-every-match, in a SourceEditor by sending Scintilla target
 * messages. searchText works out the scope (the selection or the whole text) and a start position
 * from the request, then sets the search flags once. It either asks findIn for one match and
 * selects it, or hands a range to replaceAll, which repeats findIn and a target replacement inside
 * one undo action. findIn depends on those flags already being set, and each replacement depends
 * on the target that findIn's successful search left behind. On success the caret is scrolled into
 * view; otherwise the selection collapses and the result is false.
 */
#include "source/text_search.h"

#include "source/source_editor.h"

namespace dd::gui {

namespace {

struct Span {
    int start;
    int end;
};

// A regular expression also selects the C++11 regex engine, so the pattern follows std::regex
// syntax rather than Scintilla's basic one.
int searchFlags(const SearchRequest &request)
{
    int flags = 0;
    if (request.matchCase)
        flags |= QsciScintillaBase::SCFIND_MATCHCASE;
    if (request.wholeWords)
        flags |= QsciScintillaBase::SCFIND_WHOLEWORD;
    if (request.regularExpression)
        flags |= QsciScintillaBase::SCFIND_REGEXP | QsciScintillaBase::SCFIND_CXX11REGEX;
    return flags;
}

// The next match inside [from, to), searched from `to` towards `from` when `to` < `from`.
std::optional<Span> findIn(SourceEditor &editor, const QByteArray &text, int from, int to)
{
    editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
    // A negative result means no match; on success Scintilla moves the target onto the match,
    // which the two reads below return.
    if (editor.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET, text.size(), text.constData()) < 0)
        return std::nullopt;
    return Span{int(editor.SendScintilla(QsciScintillaBase::SCI_GETTARGETSTART)),
                int(editor.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND))};
}

// Replaces every match in `scope`; the position after the last replacement, or nothing.
std::optional<int> replaceAll(SourceEditor &editor, const SearchRequest &request, const QByteArray &text, Span scope)
{
    const QByteArray replacement = request.replacement.toUtf8();
    const unsigned replaceMessage =
        request.regularExpression ? QsciScintillaBase::SCI_REPLACETARGETRE : QsciScintillaBase::SCI_REPLACETARGET;
    std::optional<int> after;
    // The read-only source window takes replacements too; undo keeps them as one step.
    const bool readOnly = editor.isReadOnly();
    editor.setReadOnly(false);
    editor.beginUndoAction();
    int from = scope.start;
    while (from <= scope.end) {
        const std::optional<Span> match = findIn(editor, text, from, scope.end);
        if (!match)
            break;
        // The result is the length actually written, which for the RE message counts the text that
        // group references such as \1 expanded to.
        const int written = int(editor.SendScintilla(replaceMessage, replacement.size(), replacement.constData()));
        // Keeps the end on the same text: a 3-character match replaced by 5 characters moves an
        // end of 20 to 22, and the next search starts 5 past the match's start.
        scope.end += written - (match->end - match->start);
        from = match->start + written;
        after = from;
        // With an empty match and an empty replacement, from equals the match's start, so without
        // this step the same empty match would be found forever; at the scope's end there is
        // nothing left to step over.
        if (match->end == match->start) { // an empty match: step over one character
            if (from >= scope.end)
                break;
            from = int(editor.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, from));
        }
    }
    editor.endUndoAction();
    editor.setReadOnly(readOnly);
    return after;
}

} // namespace

bool searchText(SourceEditor &editor, const SearchRequest &request)
{
    const int selectionStart = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    const int selectionEnd = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
    const bool inSelection = request.selectedOnly && selectionStart != selectionEnd;
    const Span scope{inSelection ? selectionStart : 0, inSelection ? selectionEnd : editor.length()};
    // From the caret, a forward search starts after the selection and a backward one before it.
    const int caretStart = request.backwards ? selectionStart : selectionEnd;
    // For a selection from 10 to 15, a forward search from the caret starts at 15 and a backward
    // one at 10; qBound keeps the start inside the scope.
    const int start = request.fromCaret ? qBound(scope.start, caretStart, scope.end)
                                        : (request.backwards ? scope.end : scope.start);
    const QByteArray text = request.text.toUtf8();
    bool found = false;
    if (!text.isEmpty()) {
        // Must come before any findIn, because SCI_SEARCHINTARGET reads these flags.
        editor.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, searchFlags(request));
        if (request.replace) {
            // replaceAll always works forwards, so a backward request only limits it to the text
            // before the start.
            const Span range = request.backwards ? Span{scope.start, start} : Span{start, scope.end};
            if (const std::optional<int> after = replaceAll(editor, request, text, range)) {
                editor.setSelectionPositions(*after, *after);
                found = true;
            }
        } else if (const std::optional<Span> match =
                       findIn(editor, text, start, request.backwards ? scope.start : scope.end)) {
            // The caret goes to the match's far end in the search's direction.
            if (request.backwards)
                editor.setSelectionPositions(match->end, match->start);
            else
                editor.setSelectionPositions(match->start, match->end);
            found = true;
        }
    }
    if (!found) {
        // Uses the selection read on entry, since nothing was written when no match was found.
        const int collapsed = request.backwards ? selectionStart : selectionEnd;
        editor.setSelectionPositions(collapsed, collapsed);
        return false;
    }
    editor.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    return true;
}

} // namespace dd::gui
