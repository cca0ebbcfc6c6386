#pragma once
// The rules of the syntax highlighter: a tree of ranges (the text between an open and a close
// symbol), each with its colours, delimiter characters and keyword lists. The whole text lies in
// the root range; a range is left at its close symbol, at the end of the line or at the first
// delimiter, as its flags say.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace dd::assist {

// Colours are Windows colour values: red in the lowest byte, then green, then blue.
struct TextAttributes {
    std::uint32_t back = 0xFFFFFF;
    std::uint32_t fore = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const TextAttributes &) const = default;
};

struct KeywordList {
    QString name;
    TextAttributes attributes;
    QStringList words; // in the file's order

    bool operator==(const KeywordList &) const = default;
};

struct HighlighterRange {
    QString name;
    TextAttributes text;    // the range's own text
    TextAttributes numbers; // numbers inside the range
    QString openSymbol;     // empty for the root
    QString closeSymbol;    // empty: closed only by a terminator or the end of the line
    QString delimiters;     // characters that end a word besides blanks
    bool anyTerm = true;    // symbols match inside words too, not only where a word starts
    bool closeOnTerm = false;
    bool closeOnEol = false;
    bool caseSensitive = false;
    QList<KeywordList> keywordLists;
    QList<HighlighterRange> ranges;

    bool operator==(const HighlighterRange &) const = default;
};

// What the rule file says about itself; kept so that a file read and written again is unchanged.
struct HighlighterInfo {
    QStringList importantInfo;
    QString name;
    QString fileTypeName;
    QString layout;
    QString authorName;
    QString authorEmail;
    QString authorWeb;
    QString authorCopyright;
    QString authorCompany;
    QString authorRemark;
    QString version;
    QString revision;
    QString date;
    QString type;
    QStringList history;
    QStringList sample;
    QString copyright;

    bool operator==(const HighlighterInfo &) const = default;
};

struct HighlighterRules {
    HighlighterInfo info;
    HighlighterRange root;

    bool operator==(const HighlighterRules &) const = default;
};

} // namespace dd::assist
