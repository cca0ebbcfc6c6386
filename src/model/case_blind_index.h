#pragma once
// A fixed table of ASCII names (properties, enumerators, colours) that design files name in
// any letter case, searched by halves: a lookup neither hashes nor copies the name it is given.
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace dd {

inline char16_t asciiLower(char16_t u) { return u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u; }

inline bool isAscii(QStringView name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

template <typename T>
class CaseBlindIndex {
public:
    // Of names equal but for case, the first or the last one added is kept.
    enum class Keep { First, Last };

    void add(const QString &name, T value) { m_entries.emplace_back(lowered(name), std::move(value)); }

    void finish(Keep keep)
    {
        if (keep == Keep::Last)
            std::reverse(m_entries.begin(), m_entries.end());
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry &a, const Entry &b) { return a.first < b.first; });
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const Entry &a, const Entry &b) { return a.first == b.first; }),
                        m_entries.end());
    }

    // Names are compared with ASCII letters folded; other characters match only themselves, so
    // a name holding any matches no entry.
    const T *find(QStringView name) const
    {
        const qsizetype i = indexOf(name);
        return i < 0 ? nullptr : &m_entries[i].second;
    }
    // The position of `name` among the entries, or -1.
    qsizetype indexOf(QStringView name) const
    {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                                   [](const Entry &e, QStringView n) { return compare(e.first, n) < 0; });
        return it != m_entries.end() && compare(it->first, name) == 0 ? it - m_entries.begin() : -1;
    }
    bool matches(qsizetype i, QStringView name) const { return compare(m_entries[i].first, name) == 0; }
    const T &at(qsizetype i) const { return m_entries[i].second; }
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    using Entry = std::pair<QString, T>;

    static QString lowered(const QString &name)
    {
        QString key = name;
        for (QChar &c : key)
            c = QChar(asciiLower(c.unicode()));
        return key;
    }

    // `key` is lowered already.
    static int compare(const QString &key, QStringView name)
    {
        const qsizetype common = std::min(key.size(), name.size());
        for (qsizetype i = 0; i < common; ++i) {
            const char16_t a = key[i].unicode();
            const char16_t b = asciiLower(name[i].unicode());
            if (a != b)
                return a < b ? -1 : 1;
        }
        return key.size() == name.size() ? 0 : (key.size() < name.size() ? -1 : 1);
    }

    std::vector<Entry> m_entries;
};

} // namespace dd
