/*
 * Parses catalogue text with a small recursive-descent reader. readXmlDocument decodes the bytes
 * and hands the text to Parser, whose document() skips blanks, processing instructions and
 * comments at the top level and reads one root element. element() reads a start tag and its
 * attributes, then content() recurses into element() for each child, passing the depth down. Every
 * step advances the shared position m_pos. A failing step records its message and position in
 * m_error through fail(), and each caller up the chain returns that stored error.
 */
#include "assist/catalogue_xml.h"

#include "model/windows1252.h"

namespace dd::assist {

const QString *XmlElement::attribute(QStringView attributeName) const
{
    for (const auto &[key, value] : attributes)
        if (key == attributeName)
            return &value;
    return nullptr;
}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool isNameChar(QChar c)
{
    // Lenient: digits, '-' and '.' are accepted at the start of a name too, and every character
    // from U+0080 up counts as a name character.
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' || c == u':' || c.unicode() >= 0x80;
}

class Parser {
public:
    explicit Parser(QString text) : m_text(std::move(text)) {}

    ReadResult<XmlDocument> document()
    {
        XmlDocument doc;
        // Loops to the end of the text, so blanks, comments and processing instructions may follow
        // the root, while a second element or any other text fails.
        while (true) {
            skipBlanks();
            if (atEnd())
                return doc;
            if (!startsWith(u"<"))
                return fail(doc.root ? "text after the root element" : "text before the root element", m_pos);
            if (startsWith(u"<?") || startsWith(u"<!--")) {
                if (!skipMarkup())
                    return m_error;
                continue;
            }
            // Reached by "<!" that is not a comment, so a top-level CDATA section is refused here
            // as well.
            if (startsWith(u"<!"))
                return fail("document type declarations are not read", m_pos);
            if (doc.root)
                return fail("a second root element", m_pos);
            XmlElement root;
            if (!element(root, 1))
                return m_error;
            doc.root = std::move(root);
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool startsWith(QStringView s) const { return QStringView(m_text).mid(m_pos).startsWith(s); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text.at(m_pos)))
            ++m_pos;
    }

    ReadError fail(const char *message, qsizetype at)
    {
        // The position is a character index, which equals the byte offset because decoding maps
        // each byte to one character.
        m_error = ReadError{QString::fromLatin1(message), ErrorPosition::byte(at)};
        return m_error;
    }

    // A comment, processing instruction or character data section, whole.
    bool skipMarkup()
    {
        const qsizetype start = m_pos;
        QStringView close = u"?>";
        if (startsWith(u"<!--"))
            close = u"-->";
        else if (startsWith(u"<![CDATA["))
            close = u"]]>";
        // Searches from past the opener's first two characters; markup with no close fails at its
        // own start.
        const qsizetype end = m_text.indexOf(close, m_pos + 2);
        if (end < 0) {
            fail("markup not closed", start);
            return false;
        }
        m_pos = end + close.size();
        return true;
    }

    bool name(QString &out)
    {
        const qsizetype start = m_pos;
        while (!atEnd() && isNameChar(m_text.at(m_pos)))
            ++m_pos;
        if (m_pos == start) {
            fail("a name expected", start);
            return false;
        }
        out = m_text.mid(start, m_pos - start);
        return true;
    }

    // "&lt;", "&#233;" ...: the character, appended to `out`.
    bool entity(QString &out)
    {
        const qsizetype start = m_pos;
        const qsizetype semicolon = m_text.indexOf(u';', m_pos);
        // The ';' must come within ten characters of '&', so a stray '&' fails rather than pairing
        // with a distant ';'; «&amp;» gives the reference «amp».
        if (semicolon < 0 || semicolon - start > 10) {
            fail("an entity not closed by ';'", start);
            return false;
        }
        const QStringView ref = QStringView(m_text).mid(start + 1, semicolon - start - 1);
        static const std::pair<QStringView, QChar> predefined[] = {
            {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"amp", u'&'}, {u"apos", u'\''}};
        for (const auto &[entityName, c] : predefined) {
            if (ref == entityName) {
                out += c;
                m_pos = semicolon + 1;
                return true;
            }
        }
        // «&#233;» is read as decimal and «&#xE9;» as hexadecimal; zero, codes past U+10FFFF and
        // surrogate codes are refused, and fromUcs4 turns a code above U+FFFF into a surrogate
        // pair.
        if (ref.startsWith(u'#')) {
            bool ok = false;
            const uint code = ref.startsWith(u"#x") ? ref.mid(2).toUInt(&ok, 16) : ref.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
                m_pos = semicolon + 1;
                return true;
            }
        }
        fail("an unknown entity", start);
        return false;
    }

    bool attributeValue(QString &out)
    {
        if (atEnd() || (m_text.at(m_pos) != u'"' && m_text.at(m_pos) != u'\'')) {
            fail("a quoted attribute value expected", m_pos);
            return false;
        }
        // Only the opening kind of quote ends the value; the other kind is kept as text.
        const QChar quote = m_text.at(m_pos++);
        while (true) {
            if (atEnd()) {
                fail("an attribute value not closed", m_pos);
                return false;
            }
            const QChar c = m_text.at(m_pos);
            if (c == quote) {
                ++m_pos;
                return true;
            }
            if (c == u'<') {
                fail("'<' inside an attribute value", m_pos);
                return false;
            }
            if (c == u'&') {
                if (!entity(out))
                    return false;
                continue;
            }
            out += c;
            ++m_pos;
        }
    }

    // At "<" of a start tag: the element, its attributes and everything inside it.
    bool element(XmlElement &out, int depth)
    {
        const qsizetype start = m_pos;
        // The root has depth 1, so kXmlDepthLimit levels are read and the next level fails before
        // recursing.
        if (depth > kXmlDepthLimit) {
            fail("elements nested too deeply", start);
            return false;
        }
        ++m_pos;
        if (!name(out.name))
            return false;
        while (true) {
            // Comparing with the position before the blanks demands a blank between the tag name
            // or a previous value and the next attribute: «<a b="1"c="2">» fails.
            const qsizetype beforeBlanks = m_pos;
            skipBlanks();
            if (atEnd()) {
                fail("a start tag not closed", start);
                return false;
            }
            if (startsWith(u"/>")) {
                m_pos += 2;
                return true;
            }
            if (m_text.at(m_pos) == u'>') {
                ++m_pos;
                break;
            }
            if (m_pos == beforeBlanks) {
                fail("a blank expected before an attribute", m_pos);
                return false;
            }
            const qsizetype attributeStart = m_pos;
            QString key;
            if (!name(key))
                return false;
            if (out.attribute(key)) {
                fail("an attribute given twice", attributeStart);
                return false;
            }
            skipBlanks();
            if (atEnd() || m_text.at(m_pos) != u'=') {
                fail("'=' expected", m_pos);
                return false;
            }
            ++m_pos;
            skipBlanks();
            QString value;
            if (!attributeValue(value))
                return false;
            out.attributes.append({key, value});
        }
        // Only a start tag ended by '>' gets here; one ended by '/>' returned above with no
        // children.
        return content(out, start, depth);
    }

    // What lies between a start tag and its end tag.
    bool content(XmlElement &out, qsizetype start, int depth)
    {
        while (true) {
            // Text between tags is jumped over unread, so character data and any entities in it
            // are neither kept nor checked.
            const qsizetype next = m_text.indexOf(u'<', m_pos);
            if (next < 0) {
                fail("an element not closed", start);
                return false;
            }
            m_pos = next;
            if (startsWith(u"</")) {
                const qsizetype endTag = m_pos;
                m_pos += 2;
                QString closing;
                if (!name(closing))
                    return false;
                // The end tag must match the start tag's name exactly, case included.
                if (closing != out.name) {
                    fail("an end tag of another element", endTag);
                    return false;
                }
                skipBlanks();
                if (atEnd() || m_text.at(m_pos) != u'>') {
                    fail("an end tag not closed", endTag);
                    return false;
                }
                ++m_pos;
                return true;
            }
            // Inside an element CDATA sections are skipped whole, unlike at the top level.
            if (startsWith(u"<?") || startsWith(u"<!--") || startsWith(u"<![CDATA[")) {
                if (!skipMarkup())
                    return false;
                continue;
            }
            if (startsWith(u"<!")) {
                fail("a declaration inside an element", m_pos);
                return false;
            }
            XmlElement child;
            if (!element(child, depth + 1))
                return false;
            out.children.append(std::move(child));
        }
    }

    QString m_text;
    qsizetype m_pos = 0;
    ReadError m_error;
};

} // namespace

ReadResult<XmlDocument> readXmlDocument(const char *data, qsizetype size)
{
    // A negative size, or a positive size with null data, fails at byte 0; zero bytes read as a
    // document with no root.
    if (size < 0 || (size > 0 && !data))
        return ReadResult<XmlDocument>::failure(QStringLiteral("no data"), ErrorPosition::byte(0));
    return Parser(fromWindows1252(data, size)).document();
}

} // namespace dd::assist
