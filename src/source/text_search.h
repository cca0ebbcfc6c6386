#pragma once
// One search, or one replacement of every match, in an editor's text.
#include <QString>

namespace dd::gui {

class SourceEditor;

struct SearchRequest {
    QString text;
    QString replacement;
    bool replace = false;          // replace every match in the scope, without asking
    bool backwards = false;
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false; // ECMAScript syntax; a replacement may name groups as \1
    bool selectedOnly = false;      // the scope is the selection instead of the whole text
    bool fromCaret = false;         // start at the caret instead of the scope's start (end backwards)
};

// Selects the match found, scrolled into view (after a replacement the caret follows the last
// one). When nothing matches, or there is nothing to search for, the selection collapses
// (backwards onto its start, forwards onto its end) and the result is false.
bool searchText(SourceEditor &editor, const SearchRequest &request);

} // namespace dd::gui
