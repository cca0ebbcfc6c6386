/*
 * Holds the shared rules and a scanner built from them; setRules rebuilds the scanner, then
 * signals rulesChanged.
 */
#include "source/highlighter.h"

namespace dd::gui {

Highlighter::Highlighter(QObject *parent) : QObject(parent), m_scanner(m_rules) {}

void Highlighter::setRules(const assist::HighlighterRules &rules)
{
    m_rules = rules;
    m_scanner = assist::HighlightScanner(m_rules);
    Q_EMIT rulesChanged();
}

void Highlighter::clearRules() { setRules({}); }

} // namespace dd::gui
