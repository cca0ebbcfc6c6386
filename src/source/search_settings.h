#pragma once
// The search settings the process remembers between searches (never saved), and the rule the
// dialogs' histories follow.
#include <QString>
#include <QStringList>

namespace dd::gui {

struct SearchSettings {
    bool backwards = false;
    bool matchCase = false;
    bool fromCaret = false;
    bool selectedOnly = false;
    bool wholeWords = false;
    bool regularExpression = false;
    QString searchText;
    QString searchHistory;  // earlier texts, one a line (CR LF), most recent first
    QString replaceText;
    QString replaceHistory;
};

// The most entries a history keeps.
constexpr int kHistoryLength = 10;

// `entries` with `text` first: an entry equal to it but for case gives way to it, spelled as
// typed. An empty text changes nothing.
QStringList withEntryOnTop(QStringList entries, const QString &text);

// A history as stored: its first kHistoryLength entries joined with CR LF.
QString historyText(const QStringList &entries);
QStringList historyEntries(const QString &history);

} // namespace dd::gui
