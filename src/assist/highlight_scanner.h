#pragma once
// Turns text lines into styled runs under highlighter rules. The range a line ends in is its
// state and is handed to the next line, so a remark or string may span lines. The source
// window's lexer, the tests and the benchmarks all style text through this one scanner.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <bitset>

#include "assist/highlighter_rules.h"

namespace dd::assist {

struct StyledRun {
    qsizetype start = 0; // in UTF-16 units of the line
    qsizetype length = 0;
    int style = 0;       // index into HighlightScanner::styles()

    bool operator==(const StyledRun &) const = default;
};

class HighlightScanner {
public:
    // The state of a line that starts outside every nested range.
    static constexpr int kRootState = 0;

    explicit HighlightScanner(const HighlighterRules &rules = {});

    // The distinct attributes the rules use; style 0 is the root range's text.
    const QList<TextAttributes> &styles() const { return m_styles; }

    // Appends the runs of `line` to `runs` (neighbours of one style joined) and returns the
    // state after it. `state` is what the previous line returned, or kRootState.
    int scanLine(QStringView line, int state, QList<StyledRun> &runs) const;

private:
    // A range of the rules, flattened: the open ranges always form the path from the root to
    // the innermost one, so that range alone is the state.
    struct Node {
        int parent = -1;
        QList<int> children;
        QString open;
        QString close;
        std::bitset<128> asciiDelimiters;
        QString otherDelimiters;
        bool anyTerm = true;
        bool closeOnTerm = false;
        bool closeOnEol = false;
        bool caseSensitive = false;
        int textStyle = 0;
        int numberStyle = 0;
        QHash<QString, int> keywords; // lower-cased where the range ignores case
    };

    int addNode(const HighlighterRange &range, int parent);
    int styleOf(const TextAttributes &attributes);
    bool isBreak(const Node &node, QChar c) const;
    int childOpeningAt(const Node &node, QStringView line, qsizetype at) const;
    bool closesAt(const Node &node, QStringView line, qsizetype at) const;
    int wordStyle(const Node &node, QStringView word) const;

    QList<Node> m_nodes;
    QList<TextAttributes> m_styles;
};

} // namespace dd::assist
