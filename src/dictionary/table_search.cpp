#include "dictionary/table_search.h"

namespace dd::dictionary {
namespace {

constexpr QByteArrayView kRootStart = "<dicdados app=\"";
constexpr QByteArrayView kTableLine = "\n  <table file=\"";
constexpr QByteArrayView kTableHeadEnd = "\">\n";
constexpr QByteArrayView kTableEndLine = "\n  </table>\n";
constexpr QByteArrayView kRootEnd = "\n</dicdados>\n";
constexpr QByteArrayView kFieldStart = "    <fields ";
constexpr QByteArrayView kFieldEnd = "/>";

struct TableLine {
    qint64 start; // of the line, two blanks before "<table"
    QByteArrayView alias;
};

// An alias as the writer puts it: no escapes, no quote, no markup, on one line.
bool isPlainAlias(QByteArrayView alias)
{
    for (char c : alias)
        if (c == '&' || c == '"' || c == '<' || c == '>' || c == '\n' || c == '\r')
            return false;
    return true;
}

class Bisection {
public:
    Bisection(const char *data, qsizetype size) : m_bytes(data, size) {}

    std::optional<ByteRange> find(QByteArrayView alias);

private:
    // The first table line starting in [from, limit); m_broken is set when its head is not
    // the writer's.
    std::optional<TableLine> tableFrom(qint64 from, qint64 limit)
    {
        const qint64 end = std::min<qint64>(m_bytes.size(), limit - 1 + kTableLine.size());
        const qsizetype at = m_bytes.sliced(from - 1, end - from + 1).indexOf(kTableLine);
        return at < 0 ? std::nullopt : tableAt(from + at);
    }
    // The table line before `before`, searched back to `floor`.
    std::optional<TableLine> tableBefore(qint64 before, qint64 floor)
    {
        const qsizetype at = m_bytes.sliced(floor - 1, before - floor).lastIndexOf(kTableLine);
        return at < 0 ? std::nullopt : tableAt(floor + at);
    }
    std::optional<TableLine> tableAt(qint64 lineStart)
    {
        const qint64 aliasStart = lineStart + kTableLine.size() - 1;
        const qsizetype close = m_bytes.sliced(aliasStart).indexOf(kTableHeadEnd);
        const QByteArrayView alias = m_bytes.sliced(aliasStart, close < 0 ? 0 : close);
        if (close < 0 || !isPlainAlias(alias)) {
            m_broken = true;
            return std::nullopt;
        }
        return TableLine{lineStart, alias};
    }
    // The end of the table element whose body starts at `bodyStart`, after checking that
    // every line up to its end tag is one field element.
    std::optional<qint64> elementEnd(qint64 bodyStart) const;

    QByteArrayView m_bytes;
    bool m_broken = false;
};

std::optional<qint64> Bisection::elementEnd(qint64 bodyStart) const
{
    const qsizetype close = m_bytes.sliced(bodyStart - 1).indexOf(kTableEndLine);
    if (close < 0)
        return std::nullopt;
    const qint64 endLine = bodyStart + close;
    for (qint64 line = bodyStart; line < endLine;) {
        const qint64 next = m_bytes.indexOf('\n', line);
        const QByteArrayView text = m_bytes.sliced(line, next - line);
        if (!text.startsWith(kFieldStart) || !text.endsWith(kFieldEnd) || text.sliced(kFieldStart.size()).indexOf('<') >= 0
            || text.chopped(kFieldEnd.size()).indexOf('>') >= 0)
            return std::nullopt;
        line = next + 1;
    }
    return endLine + kTableEndLine.size() - 2; // after "</table>"
}

std::optional<ByteRange> Bisection::find(QByteArrayView alias)
{
    // The root's line first, its end tag last: a file cut short is never taken for whole.
    const qsizetype rootLineEnd = m_bytes.indexOf('\n');
    if (!m_bytes.startsWith(kRootStart) || rootLineEnd < 0 || m_bytes.at(rootLineEnd - 1) != '>'
        || !m_bytes.endsWith(kRootEnd))
        return std::nullopt;
    const qint64 body = rootLineEnd + 1;

    // The first table whose alias is not below `alias`: every position maps to the first
    // table line at or after it, and those aliases ascend with the position.
    std::optional<TableLine> candidate;
    qint64 low = body;
    qint64 high = m_bytes.size();
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        const std::optional<TableLine> table = tableFrom(middle, candidate ? candidate->start : m_bytes.size());
        if (m_broken)
            return std::nullopt;
        if (!table) {
            high = middle;
        } else if (table->alias < alias) {
            low = table->start + 1;
        } else {
            candidate = table;
            high = middle;
        }
    }
    if (!candidate || candidate->alias != alias)
        return std::nullopt;

    // Checked around what was found: strictly ascending neighbours, and field lines only.
    if (candidate->start > body) {
        const std::optional<TableLine> previous = tableBefore(candidate->start, body);
        if (!previous || !(previous->alias < alias))
            return std::nullopt;
    }
    const qint64 bodyStart = candidate->start + kTableLine.size() + alias.size() + kTableHeadEnd.size() - 1;
    const std::optional<qint64> end = elementEnd(bodyStart);
    if (!end)
        return std::nullopt;
    if (*end + kRootEnd.size() != m_bytes.size()) {
        if (!m_bytes.sliced(*end).startsWith(kTableLine))
            return std::nullopt;
        const std::optional<TableLine> next = tableAt(*end + 1);
        if (!next || !(alias < next->alias))
            return std::nullopt;
    }
    return ByteRange{candidate->start + 2, *end};
}

} // namespace

std::optional<ByteRange> findTableByLayout(const char *data, qsizetype size, QByteArrayView alias)
{
    if (alias.isEmpty() || !isPlainAlias(alias))
        return std::nullopt;
    return Bisection(data, size).find(alias);
}

} // namespace dd::dictionary
