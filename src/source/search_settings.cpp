/*
 * Applies the history rule: the newest text goes first and drops a case-insensitive duplicate, and
 * histories are stored as CR LF-joined lines, empty meaning none.
 */
#include "source/search_settings.h"

namespace dd::gui {

QStringList withEntryOnTop(QStringList entries, const QString &text)
{
    if (text.isEmpty())
        return entries;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Only the first match is removed: ["abc","Foo"] with "foo" gives ["foo","abc"].
        if (entries[i].compare(text, Qt::CaseInsensitive) == 0) {
            entries.removeAt(i);
            break;
        }
    }
    entries.prepend(text);
    return entries;
}

QString historyText(const QStringList &entries) { return entries.mid(0, kHistoryLength).join(QStringLiteral("\r\n")); }

QStringList historyEntries(const QString &history)
{
    return history.isEmpty() ? QStringList() : history.split(QStringLiteral("\r\n"));
}

} // namespace dd::gui
