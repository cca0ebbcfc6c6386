/*
 * Maps the element tree from readRuleElements onto HighlighterRules, checking each element against
 * the names its parent allows. Each read function fills its target in place and returns an
 * Outcome: empty on success, or the first Problem met. Every caller passes that Problem straight
 * up, so reading stops at the first bad element. readDocument takes the top element and hands Info
 * to readInfo and the first Range to readRange, which recurses through nested ranges and keyword
 * lists. leafValue, readColour, readStyle and readBoolean read single values, and
 * readHighlighterRules turns a Problem into a failure carrying its line.
 */
#include "assist/highlighter_reader.h"

#include <functional>
#include <limits>

#include "assist/rule_file_elements.h"

namespace dd::assist {

namespace {

// A problem with an element, reported at its line.
struct Problem {
    QString message;
    // The element's line as readRuleElements recorded it; readHighlighterRules passes it on as the
    // failure's position.
    qint64 line;
};
using Outcome = std::optional<Problem>;

Outcome problemAt(const RuleElement &element, const QString &message) { return Problem{message, element.line}; }

Outcome unexpected(const RuleElement &child, const RuleElement &parent)
{
    return problemAt(child, QStringLiteral("Unexpected element <%1> in <%2>").arg(child.name, parent.name));
}

Outcome leafValue(const RuleElement &element, QString &value)
{
    // A value element must hold only text, so nested elements inside it are refused.
    if (!element.children.isEmpty())
        return problemAt(element, QStringLiteral("Element <%1> holds elements where a value belongs").arg(element.name));
    value = element.text;
    return std::nullopt;
}

Outcome readColour(const RuleElement &element, std::uint32_t &colour)
{
    QString text;
    if (auto problem = leafValue(element, text))
        return problem;
    bool ok = false;
    // The signed 32-bit range and the unsigned one are accepted together, so "-1" and "4294967295"
    // both pass and both become 0xFFFFFFFF after the cast below; "4294967296" or any non-number is
    // refused.
    const qint64 value = text.trimmed().toLongLong(&ok);
    // System colours are stored as negative numbers; keep their 32 bits as written.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        return problemAt(element, QStringLiteral("Invalid colour \"%1\" in <%2>").arg(text, element.name));
    colour = std::uint32_t(value);
    return std::nullopt;
}

Outcome readStyle(const RuleElement &element, TextAttributes &attributes)
{
    QString text;
    if (auto problem = leafValue(element, text))
        return problem;
    // All four flags are reset first, so the letters replace whatever the attributes held. Empty
    // text gives plain text, "bi" gives bold and italic because letters are upper-cased before
    // matching, and any other letter, such as "X", fails the whole element.
    attributes.bold = attributes.italic = attributes.underline = attributes.strikeOut = false;
    for (QChar c : text.trimmed()) {
        switch (c.toUpper().unicode()) {
        case u'B': attributes.bold = true; break;
        case u'I': attributes.italic = true; break;
        case u'U': attributes.underline = true; break;
        case u'S': attributes.strikeOut = true; break;
        default:
            return problemAt(element, QStringLiteral("Invalid style \"%1\"").arg(text));
        }
    }
    return std::nullopt;
}

Outcome readBoolean(const RuleElement &element, bool &flag)
{
    QString text;
    if (auto problem = leafValue(element, text))
        return problem;
    const QString value = text.trimmed();
    // The text is trimmed and compared ignoring case, so " true " and "FALSE" are both accepted.
    // On failure the flag keeps its earlier value.
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        flag = true;
    else if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        flag = false;
    else
        return problemAt(element, QStringLiteral("<%1> is neither True nor False").arg(element.name));
    return std::nullopt;
}

Outcome readAttributes(const RuleElement &element, TextAttributes &attributes)
{
    // Back, Fore and Style may come in any order or be left out. A missing one leaves that field
    // as the caller had it, and a repeated one overwrites the earlier value.
    for (const RuleElement &child : element.children) {
        Outcome problem;
        if (child.name == QLatin1String("Back"))
            problem = readColour(child, attributes.back);
        else if (child.name == QLatin1String("Fore"))
            problem = readColour(child, attributes.fore);
        else if (child.name == QLatin1String("Style"))
            problem = readStyle(child, attributes);
        else
            problem = unexpected(child, element);
        if (problem)
            return problem;
    }
    return std::nullopt;
}

Outcome readKeywordList(const RuleElement &element, KeywordList &list)
{
    list.name = element.nameAttribute;
    for (const RuleElement &child : element.children) {
        Outcome problem;
        // Words are appended in the file's order, and duplicates are kept as they are written.
        if (child.name == QLatin1String("Attri")) {
            problem = readAttributes(child, list.attributes);
        } else if (child.name == QLatin1String("W")) {
            QString word;
            problem = leafValue(child, word);
            list.words.append(word);
        } else {
            problem = unexpected(child, element);
        }
        if (problem)
            return problem;
    }
    return std::nullopt;
}

Outcome readRange(const RuleElement &element, HighlighterRange &range)
{
    range.name = element.nameAttribute;
    // Each value element and where it goes; keyword lists and ranges are read apart.
    const std::pair<const char *, std::function<Outcome(const RuleElement &)>> values[] = {
        {"Def", [&](const RuleElement &e) { return readAttributes(e, range.text); }},
        {"Num", [&](const RuleElement &e) { return readAttributes(e, range.numbers); }},
        {"OpenSymbol", [&](const RuleElement &e) { return leafValue(e, range.openSymbol); }},
        {"CloseSymbol", [&](const RuleElement &e) { return leafValue(e, range.closeSymbol); }},
        {"DelimiterChars", [&](const RuleElement &e) { return leafValue(e, range.delimiters); }},
        {"AnyTerm", [&](const RuleElement &e) { return readBoolean(e, range.anyTerm); }},
        {"CloseOnTerm", [&](const RuleElement &e) { return readBoolean(e, range.closeOnTerm); }},
        {"CloseOnEol", [&](const RuleElement &e) { return readBoolean(e, range.closeOnEol); }},
        {"CaseSensitive", [&](const RuleElement &e) { return readBoolean(e, range.caseSensitive); }},
    };
    for (const RuleElement &child : element.children) {
        Outcome problem;
        if (child.name == QLatin1String("KW")) {
            // The new list is appended first and then filled in place through last(). The
            // reference stays valid because readKeywordList only changes that one list.
            range.keywordLists.append(KeywordList());
            problem = readKeywordList(child, range.keywordLists.last());
        } else if (child.name == QLatin1String("Range")) {
            // The nested range is read in place. The recursive call appends only to the nested
            // range's own lists, so the reference from last() is not disturbed, and nesting in the
            // file becomes nesting in the tree.
            range.ranges.append(HighlighterRange());
            problem = readRange(child, range.ranges.last());
        } else {
            // The Outcome starts as the unexpected-element problem and is replaced only when a
            // table entry matches, so an unknown name fails. A repeated value element overwrites
            // the earlier one.
            problem = unexpected(child, element);
            for (const auto &[name, read] : values) {
                if (child.name == QLatin1String(name)) {
                    problem = read(child);
                    break;
                }
            }
        }
        if (problem)
            return problem;
    }
    return std::nullopt;
}

// Lines of a text element, without the line breaks that only lay out the tags around them.
QStringList textLines(const QString &text)
{
    // CR LF is normalised before splitting. For example, "\r\n  a\r\n  b\r\n" splits into "", "
    // a", "  b" and "".
    QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    // Only one blank entry is dropped from each end, so the example leaves "  a" and "  b", with
    // the blanks inside each line kept.
    if (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

Outcome readLeaves(const RuleElement &element, QList<std::pair<const char *, QString *>> targets)
{
    for (const RuleElement &child : element.children) {
        // Each child starts as unexpected, and that is cleared only when its name is among the
        // targets; a repeated name overwrites the earlier value.
        Outcome problem = unexpected(child, element);
        for (const auto &[name, target] : targets) {
            if (child.name == QLatin1String(name)) {
                problem = leafValue(child, *target);
                break;
            }
        }
        if (problem)
            return problem;
    }
    return std::nullopt;
}

Outcome readLineElements(const RuleElement &element, const char *lineName, QStringList &lines)
{
    // The list is cleared first, so a repeated History or Sample replaces the lines rather than
    // adding to them.
    lines.clear();
    // Two layouts are accepted: plain text split into lines, or child elements that are all named
    // lineName, one line each. A mix fails at the first child. An empty element gives no lines,
    // because textLines drops the single blank entry that splitting "" yields.
    if (element.children.isEmpty()) {
        lines = textLines(element.text);
        return std::nullopt;
    }
    for (const RuleElement &child : element.children) {
        if (child.name != QLatin1String(lineName))
            return unexpected(child, element);
        QString line;
        if (auto problem = leafValue(child, line))
            return problem;
        lines.append(line);
    }
    return std::nullopt;
}

Outcome readInfo(const RuleElement &element, HighlighterInfo &info)
{
    for (const RuleElement &child : element.children) {
        Outcome problem;
        if (child.name == QLatin1String("General"))
            problem = readLeaves(child, {{"Name", &info.name}, {"FileTypeName", &info.fileTypeName}, {"Layout", &info.layout}});
        else if (child.name == QLatin1String("Author"))
            problem = readLeaves(child, {{"Name", &info.authorName}, {"Email", &info.authorEmail},
                                         {"Web", &info.authorWeb}, {"Copyright", &info.authorCopyright},
                                         {"Company", &info.authorCompany}, {"Remark", &info.authorRemark}});
        else if (child.name == QLatin1String("Version"))
            problem = readLeaves(child, {{"Version", &info.version}, {"Revision", &info.revision},
                                         {"Date", &info.date}, {"Type", &info.type}});
        else if (child.name == QLatin1String("History"))
            problem = readLineElements(child, "H", info.history);
        else if (child.name == QLatin1String("Sample"))
            problem = readLineElements(child, "S", info.sample);
        else
            problem = unexpected(child, element);
        if (problem)
            return problem;
    }
    return std::nullopt;
}

Outcome readDocument(const RuleElement &document, HighlighterRules &rules)
{
    // The top element must be UniHighlighter; anything else fails at its line before any child is
    // read.
    if (document.name != QLatin1String("UniHighlighter"))
        return problemAt(document, QStringLiteral("<%1> is no highlighter's rule element").arg(document.name));
    bool rootSeen = false;
    for (const RuleElement &child : document.children) {
        Outcome problem;
        if (child.name == QLatin1String("ImportantInfo")) {
            QString text;
            problem = leafValue(child, text);
            // ImportantInfo is read as text and split by textLines, so the line breaks around its
            // content do not become blank entries.
            rules.info.importantInfo = textLines(text);
        } else if (child.name == QLatin1String("Info")) {
            problem = readInfo(child, rules.info);
        } else if (child.name == QLatin1String("Range") && !rootSeen) {
            rootSeen = true;
            problem = readRange(child, rules.root);
        } else if (child.name == QLatin1String("CopyRight")) {
            problem = leafValue(child, rules.info.copyright);
        } else {
            problem = unexpected(child, document);
        }
        if (problem)
            return problem;
    }
    // A document with no Range at all is refused, and the problem is reported at the document
    // element's line.
    if (!rootSeen)
        return problemAt(document, QStringLiteral("The rules have no root range"));
    return std::nullopt;
}

} // namespace

ReadResult<HighlighterRules> readHighlighterRules(const char *data, qsizetype size)
{
    const ReadResult<RuleElement> elements = readRuleElements(data, size);
    // Errors from readRuleElements are passed on unchanged, with whatever position they carry.
    if (!elements.ok())
        return ReadResult<HighlighterRules>::failure(elements.error);
    HighlighterRules rules;
    // A Problem from the mapping becomes a failure at its element's line; rules already read
    // before it are discarded.
    if (const Outcome problem = readDocument(*elements.value, rules))
        return ReadResult<HighlighterRules>::failure(problem->message, ErrorPosition::line(problem->line));
    return rules;
}

} // namespace dd::assist
