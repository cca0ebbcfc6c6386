#pragma once
// The one highlighter both editors share: the rules loaded at start-up and the scanner that
// applies them. Each editor styles its text through a lexer of its own that follows this
// object, so a change of the rules shows in every editor at once.
#include <QObject>

#include "assist/highlight_scanner.h"
#include "assist/highlighter_rules.h"

namespace dd::gui {

class Highlighter : public QObject {
    Q_OBJECT
public:
    explicit Highlighter(QObject *parent = nullptr);

    const assist::HighlighterRules &rules() const { return m_rules; }
    const assist::HighlightScanner &scanner() const { return m_scanner; }

    void setRules(const assist::HighlighterRules &rules);
    // No ranges, no key words: all text in the root range's plain colours.
    void clearRules();

Q_SIGNALS:
    void rulesChanged();

private:
    assist::HighlighterRules m_rules;
    assist::HighlightScanner m_scanner;
};

} // namespace dd::gui
