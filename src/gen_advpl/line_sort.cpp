#include "gen_advpl/line_sort.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dd {
namespace {

// The line with every character case-folded on its own; ASCII, nearly all of a program,
// takes the short way.
QString foldedKey(const QString &line)
{
    QString key(line.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        *out++ = u < 0x80 ? QChar(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u) : c.toCaseFolded();
    }
    return key;
}

// The lines of one statement: its first line and the continuation lines after it.
struct Statement {
    qsizetype first;
    qsizetype count;
};

bool continues(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return end > 0 && line.at(end - 1) == QLatin1Char(';');
}

} // namespace

// Each first line is folded once, so a comparison is a plain one and large designs sort quickly.
void sortStatementsIgnoringCase(QStringList &lines)
{
    std::vector<std::pair<QString, Statement>> keyed;
    keyed.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size();) {
        const qsizetype first = i;
        while (i < lines.size() && continues(lines.at(i)))
            ++i;
        i = std::min(i + 1, lines.size());
        keyed.emplace_back(foldedKey(lines.at(first)), Statement{first, i - first});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const auto &entry : keyed)
        for (qsizetype k = 0; k < entry.second.count; ++k)
            sorted.append(std::move(lines[entry.second.first + k]));
    lines = std::move(sorted);
}

} // namespace dd
