/*
 * Turns the bytes of a rule file into a tree of RuleElement values, and escapes text for writing
 * one back. readRuleElements decodes the bytes from Windows-1252 and hands the text to
 * ElementParser. The parser scans the text once with a stack of open elements, counts lines as it
 * passes newlines, and fails with the current line at the first thing it cannot take. unescape and
 * escapeRuleText use the same four entries of kEntities, in opposite directions.
 */
#include "assist/rule_file_elements.h"

#include "model/windows1252.h"

namespace dd::assist {

namespace {

// Deeper nesting than any real rule file, low enough that the tree never strains the stack.
constexpr int kDeepestNesting = 64;
// readName stops after this many characters; any characters beyond are left for the tag's next
// step to read.
constexpr qsizetype kLongestTagName = 256;

// One entity as written in a file and the character it stands for; both directions walk kEntities
// in order and take the first match.
struct Entity {
    QLatin1String escaped;
    QChar plain;
};
constexpr Entity kEntities[] = {{QLatin1String("&qt;"), u'"'},
                                {QLatin1String("&amp;"), u'&'},
                                {QLatin1String("&lt;"), u'<'},
                                {QLatin1String("&gt;"), u'>'}};

// The characters allowed in element and attribute names.
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'; }

// Also true for an empty view, so nothing at all between two tags counts as blank.
bool isBlank(QStringView text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// An '&' that starts none of the four entities stands for itself, as older files have it.
QString unescape(QStringView text)
{
    // Text with no '&' is copied without walking it character by character.
    if (!text.contains(u'&'))
        return text.toString();
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool replaced = false;
        if (text[i] == u'&') {
            for (const Entity &entity : kEntities) {
                // Example: at "&amp;x" the second entry matches, so '&' is appended and i moves
                // past the whole entity; at "&x" no entry matches, so the '&' is kept.
                if (text.mid(i).startsWith(entity.escaped)) {
                    plain += entity.plain;
                    // Minus one because the loop's own increment steps over the entity's last
                    // character.
                    i += entity.escaped.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            plain += text[i];
    }
    return plain;
}

// A hand-written scanner for the rule-file subset of XML: start, end and empty tags, declarations
// skipped whole, and text. m_at is the read position and m_line the line it is on; both only move
// forward.
class ElementParser {
public:
    explicit ElementParser(QString text) : m_text(std::move(text)) {}

    // Text between two tags is gathered raw into the innermost open element and unescaped only
    // when that element closes. The first outermost element becomes the result; any start or end
    // tag after it fails, while declarations and blanks are still allowed.
    ReadResult<RuleElement> parse()
    {
        QList<RuleElement> open;
        std::optional<RuleElement> done;
        // Where the text after the last tag begins.
        qsizetype textStart = 0;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c == u'\n') {
                ++m_line;
                ++m_at;
                continue;
            }
            if (c != u'<') {
                ++m_at;
                continue;
            }
            // Everything from the end of the previous tag up to this '<'.
            const QStringView between = QStringView(m_text).mid(textStart, m_at - textStart);
            // With no element open, only blanks may stand here, before the outermost element or
            // after it.
            if (open.isEmpty() && !isBlank(between))
                return failure(QStringLiteral("Text outside the rules' element"));
            if (!open.isEmpty())
                open.last().text += between;
            if (QStringView(m_text).mid(m_at).startsWith(u"<?")) {
                if (!skipDeclaration())
                    return failure(QStringLiteral("Unterminated declaration"));
            } else if (QStringView(m_text).mid(m_at).startsWith(u"</")) {
                m_at += 2;
                const QString name = readName();
                // Blanks may stand between the name and '>', as in "</Rule >".
                if (name.isEmpty() || !skipBlanks() || m_at >= m_text.size() || m_text[m_at] != u'>')
                    return failure(QStringLiteral("Malformed end tag"));
                ++m_at;
                // Elements must close in reverse order of opening; the message names the end tag
                // that was expected.
                if (open.isEmpty() || open.last().name != name)
                    return failure(open.isEmpty() ? QStringLiteral("End tag </%1> without a start tag").arg(name)
                                                  : QStringLiteral("End tag </%1> where </%2> belongs")
                                                        .arg(name, open.last().name));
                RuleElement closed = open.takeLast();
                // Leaf text is unescaped now; an element with children may hold only blanks as
                // text.
                if (auto problem = settleText(closed))
                    return failure(*problem);
                // Closing the outermost element sets the result; any other element joins its
                // parent's children.
                if (open.isEmpty()) {
                    if (done)
                        return failure(QStringLiteral("A second outermost element"));
                    done = std::move(closed);
                } else {
                    open.last().children.append(std::move(closed));
                }
            } else {
                if (done)
                    return failure(QStringLiteral("A second outermost element"));
                // At most 64 elements stay open; the start tag of a 65th level fails before it is
                // read.
                if (open.size() >= kDeepestNesting)
                    return failure(QStringLiteral("Elements nested deeper than %1 levels").arg(kDeepestNesting));
                RuleElement element;
                // Taken before readStartTag, whose blank skipping may count newlines inside the
                // tag.
                element.line = m_line;
                bool empty = false;
                if (auto problem = readStartTag(element, empty))
                    return failure(*problem);
                // An empty tag "<X/>" is complete at once: it never enters the open stack, and its
                // text stays empty.
                if (empty) {
                    if (open.isEmpty())
                        done = std::move(element);
                    else
                        open.last().children.append(std::move(element));
                } else {
                    open.append(std::move(element));
                }
            }
            // The next run of text begins after the tag just handled.
            textStart = m_at;
        }
        // Input that ends with an element open names the innermost unclosed one and the line of
        // its start tag.
        if (!open.isEmpty())
            return failure(QStringLiteral("Element <%1> of line %2 is not closed").arg(open.last().name).arg(open.last().line));
        if (!isBlank(QStringView(m_text).mid(textStart)))
            return failure(QStringLiteral("Text outside the rules' element"));
        // Blank or declaration-only input reaches this point with no element.
        if (!done)
            return failure(QStringLiteral("No element"));
        return std::move(*done);
    }

private:
    // Every failure carries the line the scanner has reached.
    ReadResult<RuleElement> failure(const QString &message) const
    {
        return ReadResult<RuleElement>::failure(message, ErrorPosition::line(m_line));
    }

    // Reads name characters from m_at; an empty result means none stood there.
    QString readName()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && isNameChar(m_text[m_at]) && m_at - start < kLongestTagName)
            ++m_at;
        return m_text.mid(start, m_at - start);
    }

    // Blanks inside a tag; false when the input ends there.
    bool skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace()) {
            if (m_text[m_at] == u'\n')
                ++m_line;
            ++m_at;
        }
        return m_at < m_text.size();
    }

    bool skipDeclaration()
    {
        // The declaration's newlines are counted, so later lines stay right.
        const qsizetype end = m_text.indexOf(u"?>", m_at);
        if (end < 0)
            return false;
        m_line += QStringView(m_text).mid(m_at, end - m_at).count(u'\n');
        m_at = end + 2;
        return true;
    }

    // Called with m_at on the '<'. Reads the name and attributes up to '>' or "/>", setting
    // `empty` for the latter; returns the problem, or nullopt once the tag is closed.
    std::optional<QString> readStartTag(RuleElement &element, bool &empty)
    {
        ++m_at;
        element.name = readName();
        if (element.name.isEmpty())
            return QStringLiteral("Malformed start tag");
        while (skipBlanks()) {
            const QChar c = m_text[m_at];
            if (c == u'>') {
                ++m_at;
                return std::nullopt;
            }
            if (c == u'/') {
                if (m_at + 1 >= m_text.size() || m_text[m_at + 1] != u'>')
                    return QStringLiteral("Malformed start tag <%1>").arg(element.name);
                m_at += 2;
                empty = true;
                return std::nullopt;
            }
            const QString attribute = readName();
            // A true result from skipBlanks means m_at is in range for the '=' check.
            if (attribute.isEmpty() || !skipBlanks() || m_text[m_at] != u'=')
                return QStringLiteral("Malformed attribute in <%1>").arg(element.name);
            ++m_at;
            if (!skipBlanks() || m_text[m_at] != u'"')
                return QStringLiteral("Attribute %1 of <%2> has no quoted value").arg(attribute, element.name);
            const qsizetype valueStart = ++m_at;
            // A value ends at its closing quote; a '<', a newline or the end of input before that
            // fails the tag, so a value never spans lines and m_line stays exact.
            while (m_at < m_text.size() && m_text[m_at] != u'"' && m_text[m_at] != u'<' && m_text[m_at] != u'\n')
                ++m_at;
            if (m_at >= m_text.size() || m_text[m_at] != u'"')
                return QStringLiteral("Attribute %1 of <%2> is not closed").arg(attribute, element.name);
            const QString value = unescape(QStringView(m_text).mid(valueStart, m_at - valueStart));
            ++m_at;
            // Only Name is kept, compared with case, and the last one wins; other attributes are
            // checked for syntax and dropped.
            if (attribute == QLatin1String("Name"))
                element.nameAttribute = value;
        }
        // Reached when the input ends inside the tag.
        return QStringLiteral("Start tag <%1> is not closed").arg(element.name);
    }

    // An element holds either text or elements: blanks between elements are layout.
    static std::optional<QString> settleText(RuleElement &element)
    {
        // Example: <A> <B/> </A> has blank text beside one child, so A's text is cleared;
        // <A>x<B/></A> fails.
        if (element.children.isEmpty()) {
            element.text = unescape(element.text);
            return std::nullopt;
        }
        if (!isBlank(element.text))
            return QStringLiteral("Element <%1> holds text beside elements").arg(element.name);
        element.text.clear();
        return std::nullopt;
    }

    QString m_text;
    qsizetype m_at = 0;
    // Lines count from 1, like RuleElement::line.
    qint64 m_line = 1;
};

} // namespace

ReadResult<RuleElement> readRuleElements(const char *data, qsizetype size)
{
    if (!data || size <= 0)
        return ReadResult<RuleElement>::failure(QStringLiteral("The file is empty"), ErrorPosition::line(1));
    // The bytes are decoded first, so the parser sees characters, not bytes.
    return ElementParser(fromWindows1252(data, size)).parse();
}

QString escapeRuleText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Each character is replaced at most once: a"b becomes a&qt;b, and an '&' becomes "&amp;" even
    // where it already begins an entity.
    for (QChar c : text) {
        bool replaced = false;
        for (const Entity &entity : kEntities) {
            if (c == entity.plain) {
                escaped += entity.escaped;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            escaped += c;
    }
    return escaped;
}

} // namespace dd::assist
