#include "assist/highlighter_writer.h"

#include "assist/rule_file_elements.h"
#include "model/windows1252.h"

namespace dd::assist {

namespace {

QString element(const char *name, const QString &value)
{
    const QString tag = QLatin1String(name);
    // The value is escaped but the tag is not, since tags here come only from literals. An empty
    // value gives "<Tag></Tag>".
    return u'<' + tag + u'>' + escapeRuleText(value) + QLatin1String("</") + tag + u'>';
}

QString boolean(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

// System colours have the high bit set and are written as the negative numbers the format uses.
QString colour(std::uint32_t value) { return QString::number(qint32(value)); }

QString style(const TextAttributes &attributes)
{
    // The letters always come in the order B, I, U, S. The reader accepts them in any order and
    // case and reads an empty Style as all flags off.
    QString letters;
    if (attributes.bold)
        letters += u'B';
    if (attributes.italic)
        letters += u'I';
    if (attributes.underline)
        letters += u'U';
    if (attributes.strikeOut)
        letters += u'S';
    return letters;
}

void writeAttributes(QStringList &lines, const char *name, const TextAttributes &attributes)
{
    // Back, Fore and Style are written every time, each on its own line between the given tag's
    // open and close lines.
    lines << u'<' + QLatin1String(name) + u'>' << element("Back", colour(attributes.back))
          << element("Fore", colour(attributes.fore)) << element("Style", style(attributes))
          << QLatin1String("</") + QLatin1String(name) + u'>';
}

void writeRange(QStringList &lines, const HighlighterRange &range)
{
    // Range and KW names go into the Name attribute and are escaped like element text.
    lines << QStringLiteral("<Range Name=\"%1\">").arg(escapeRuleText(range.name));
    writeAttributes(lines, "Def", range.text);
    writeAttributes(lines, "Num", range.numbers);
    lines << element("OpenSymbol", range.openSymbol) << element("CloseSymbol", range.closeSymbol)
          << element("DelimiterChars", range.delimiters) << element("AnyTerm", boolean(range.anyTerm))
          << element("CloseOnTerm", boolean(range.closeOnTerm)) << element("CloseOnEol", boolean(range.closeOnEol))
          << element("CaseSensitive", boolean(range.caseSensitive));
    // Keyword lists are written before nested ranges, and each nested range is written in full by
    // recursion, so the order of the lines mirrors the tree.
    for (const KeywordList &list : range.keywordLists) {
        lines << QStringLiteral("<KW Name=\"%1\">").arg(escapeRuleText(list.name));
        writeAttributes(lines, "Attri", list.attributes);
        for (const QString &word : list.words)
            lines << element("W", word);
        lines << QStringLiteral("</KW>");
    }
    for (const HighlighterRange &nested : range.ranges)
        writeRange(lines, nested);
    lines << QStringLiteral("</Range>");
}

void writeInfo(QStringList &lines, const HighlighterInfo &info)
{
    lines << QStringLiteral("<Info>") << QStringLiteral("<General>") << element("Name", info.name)
          << element("FileTypeName", info.fileTypeName) << element("Layout", info.layout) << QStringLiteral("</General>");
    lines << QStringLiteral("<Author>") << element("Name", info.authorName) << element("Email", info.authorEmail)
          << element("Web", info.authorWeb) << element("Copyright", info.authorCopyright)
          << element("Company", info.authorCompany) << element("Remark", info.authorRemark) << QStringLiteral("</Author>");
    lines << QStringLiteral("<Version>") << element("Version", info.version) << element("Revision", info.revision)
          << element("Date", info.date) << element("Type", info.type) << QStringLiteral("</Version>");
    lines << QStringLiteral("<History>");
    for (const QString &entry : info.history)
        lines << element("H", entry);
    lines << QStringLiteral("</History>") << QStringLiteral("<Sample>");
    for (const QString &line : info.sample)
        lines << element("S", line);
    lines << QStringLiteral("</Sample>") << QStringLiteral("</Info>");
}

} // namespace

QStringList highlighterFileLines(const HighlighterRules &rules)
{
    QStringList lines{QStringLiteral("<UniHighlighter>"), QStringLiteral("<ImportantInfo>")};
    // ImportantInfo's lines are written bare, each on its own line rather than as child elements,
    // so the reader takes the element's text and splits it with textLines.
    for (const QString &line : rules.info.importantInfo)
        lines << escapeRuleText(line);
    lines << QStringLiteral("</ImportantInfo>");
    writeInfo(lines, rules.info);
    writeRange(lines, rules.root);
    lines << element("CopyRight", rules.info.copyright) << QStringLiteral("</UniHighlighter>");
    return lines;
}

QByteArray highlighterFileBytes(const HighlighterRules &rules)
{
    QByteArray bytes;
    // Every line, the last one included, ends in CR LF after its characters are converted by
    // toWindows1252.
    for (const QString &line : highlighterFileLines(rules))
        bytes += toWindows1252(line) + "\r\n";
    return bytes;
}

} // namespace dd::assist
