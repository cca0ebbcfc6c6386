/*
 * Flattens a tree of highlighter ranges into an indexed node list and colours one line at a time.
 * The constructor adds the root first and its nested ranges depth-first, so a line state is the
 * index of the node the scan is in. scanLine starts in the state the previous line returned and
 * gives back the state for the next one. Each distinct TextAttributes value gets one style index,
 * which the runs carry.
 */
#include "assist/highlight_scanner.h"

namespace dd::assist {

namespace {

bool symbolAt(QStringView line, qsizetype at, const QString &symbol, bool caseSensitive)
{
    return !symbol.isEmpty() && line.mid(at).startsWith(symbol, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void addRun(QList<StyledRun> &runs, qsizetype start, qsizetype length, int style)
{
    // A run that has the same style and starts where the previous run ends is merged into it, so
    // neighbouring pieces of one colour form a single run.
    if (!runs.isEmpty() && runs.last().style == style && runs.last().start + runs.last().length == start)
        runs.last().length += length;
    else
        runs.append({start, length, style});
}

// Digits, with at most one decimal point that digits follow.
qsizetype numberLength(QStringView line, qsizetype at)
{
    // «10.5» gives 4, «10.» gives 2 and «1.2.3» gives 3.
    qsizetype end = at;
    while (end < line.size() && line[end].isDigit())
        ++end;
    if (end + 1 < line.size() && line[end] == u'.' && line[end + 1].isDigit()) {
        end += 1;
        while (end < line.size() && line[end].isDigit())
            ++end;
    }
    return end - at;
}

} // namespace

HighlightScanner::HighlightScanner(const HighlighterRules &rules)
{
    addNode(rules.root, -1);
}

int HighlightScanner::styleOf(const TextAttributes &attributes)
{
    const qsizetype known = m_styles.indexOf(attributes);
    if (known >= 0)
        return int(known);
    m_styles.append(attributes);
    return int(m_styles.size() - 1);
}

int HighlightScanner::addNode(const HighlighterRange &range, int parent)
{
    const int index = int(m_nodes.size());
    // A placeholder reserves this node's index before its nested ranges are added. The node is
    // then stored by index, because appending children can move the list's storage.
    m_nodes.append(Node());
    Node node;
    node.parent = parent;
    node.open = range.openSymbol;
    node.close = range.closeSymbol;
    for (QChar c : range.delimiters) {
        if (c.unicode() < 128)
            node.asciiDelimiters.set(c.unicode());
        else
            node.otherDelimiters += c;
    }
    node.anyTerm = range.anyTerm;
    node.closeOnTerm = range.closeOnTerm;
    node.closeOnEol = range.closeOnEol;
    node.caseSensitive = range.caseSensitive;
    node.textStyle = styleOf(range.text);
    node.numberStyle = styleOf(range.numbers);
    for (const KeywordList &list : range.keywordLists) {
        const int style = styleOf(list.attributes);
        for (const QString &word : list.words) {
            if (!word.isEmpty())
                node.keywords.insert(node.caseSensitive ? word : word.toLower(), style);
        }
    }
    m_nodes[index] = node;
    for (const HighlighterRange &nested : range.ranges) {
        const int child = addNode(nested, index);
        m_nodes[index].children.append(child);
    }
    return index;
}

bool HighlightScanner::isBreak(const Node &node, QChar c) const
{
    if (c.isSpace())
        return true;
    return c.unicode() < 128 ? node.asciiDelimiters.test(c.unicode()) : node.otherDelimiters.contains(c);
}

// The nested range whose open symbol starts at `at`; the longest symbol wins. -1 for none.
int HighlightScanner::childOpeningAt(const Node &node, QStringView line, qsizetype at) const
{
    // Unless a nested range is anyTerm, it opens only at column 0 or after a delimiter or blank of
    // the current range. Its symbol is matched with the current range's case sensitivity, not its
    // own.
    const bool wordStart = at == 0 || isBreak(node, line[at - 1]);
    int found = -1;
    for (int child : node.children) {
        const Node &candidate = m_nodes[child];
        if ((candidate.anyTerm || wordStart) && symbolAt(line, at, candidate.open, node.caseSensitive)
            && (found < 0 || candidate.open.size() > m_nodes[found].open.size()))
            found = child;
    }
    return found;
}

bool HighlightScanner::closesAt(const Node &node, QStringView line, qsizetype at) const
{
    if (!node.anyTerm && at > 0 && !isBreak(node, line[at - 1]))
        return false;
    return symbolAt(line, at, node.close, node.caseSensitive);
}

int HighlightScanner::wordStyle(const Node &node, QStringView word) const
{
    if (node.keywords.isEmpty())
        return node.textStyle;
    return node.keywords.value(node.caseSensitive ? word.toString() : word.toString().toLower(), node.textStyle);
}

int HighlightScanner::scanLine(QStringView line, int state, QList<StyledRun> &runs) const
{
    // A negative or unknown state falls back to Root.
    int current = state >= 0 && state < m_nodes.size() ? state : kRootState;
    qsizetype at = 0;
    while (at < line.size()) {
        const Node &node = m_nodes[current];
        // At each position the scanner tries, in order, a close of the current range, an opening
        // of a nested range, a delimiter, a number, then a word.
        if (current != kRootState && closesAt(node, line, at)) {
            addRun(runs, at, node.close.size(), node.textStyle);
            at += node.close.size();
            current = node.parent;
            continue;
        }
        if (const int child = childOpeningAt(node, line, at); child >= 0) {
            const Node &opened = m_nodes[child];
            addRun(runs, at, opened.open.size(), opened.textStyle);
            at += opened.open.size();
            current = child;
            continue;
        }
        const QChar c = line[at];
        if (isBreak(node, c)) {
            // A range closed by a terminator leaves it to its parent.
            if (node.closeOnTerm && current != kRootState) {
                // The position does not advance, so the parent scans the same character again and
                // pops further if it also closes on a terminator.
                current = node.parent;
                continue;
            }
            // A delimiter is looked up as a one-character word, so one listed as a keyword takes
            // that keyword's style; blanks take the text style.
            addRun(runs, at, 1, c.isSpace() ? node.textStyle : wordStyle(node, line.mid(at, 1)));
            ++at;
            continue;
        }
        const qsizetype digits = c.isDigit() ? numberLength(line, at) : 0;
        // Digits form a number only when a break or the line's end follows: «12» is a number and
        // «12ab» one word.
        if (digits > 0 && (at + digits == line.size() || isBreak(node, line[at + digits]))) {
            addRun(runs, at, digits, node.numberStyle);
            at += digits;
            continue;
        }
        qsizetype end = at + 1;
        while (end < line.size() && !isBreak(node, line[end])
               && !(node.anyTerm && current != kRootState && closesAt(node, line, end)) && childOpeningAt(node, line, end) < 0)
            ++end;
        addRun(runs, at, end - at, wordStyle(node, line.mid(at, end - at)));
        at = end;
    }
    // Ranges that close at a line's end or on a terminator are popped here, so only ranges still
    // waiting for their close symbol carry over to the next line.
    while (current != kRootState && (m_nodes[current].closeOnEol || m_nodes[current].closeOnTerm))
        current = m_nodes[current].parent;
    return current;
}

} // namespace dd::assist
