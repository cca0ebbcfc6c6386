/*
 * Parses the text form into ObjectNode trees by recursive descent, with current_ and next_ giving
 * two tokens of lookahead from TextLexer. readObject reads the header, the properties and the
 * child objects up to 'end', and readValue picks strings, numbers, names, sets, lists or
 * collections by token. fail keeps only the first error, formatted with the current token's line
 * and column, and every caller returns false right after it. Depth is passed down from 1 and
 * checked against kMaxNesting. names_ shares one QString per distinct name under views into the
 * text, which must outlive the reader.
 */
#include "designfile/stream_binary.h"
#include "designfile/stream_property_gatherer.h"
#include "designfile/stream_text.h"
#include "designfile/stream_text_lexer.h"
#include "fileio/input_excerpt.h"

#include <QHash>
#include <QtNumeric>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dd::stream {
namespace {

// The amount * 10000 of a currency literal, exactly; nullopt when it does not fit in 64 bits.
std::optional<quint64> currencyMagnitude(QStringView lexeme)
{
    // Significant digits, and the power of ten of the last one.
    QByteArray digits;
    // Leading zeros are dropped, and each digit after the dot lowers exponent by one, so '1.23456'
    // gives digits 123456 and exponent -5, and '0.05' gives 5 and -2.
    int exponent = 0;
    qsizetype i = 0;
    for (bool fraction = false; i < lexeme.size() && lexeme[i] != u'E' && lexeme[i] != u'e'; ++i) {
        const char16_t c = lexeme[i].unicode();
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (!digits.isEmpty() || c != '0')
            digits += char(c);
        exponent -= fraction;
    }
    // Only an optional sign and digits can follow E in a real lexeme. The '+' is skipped because
    // from_chars does not take it, and exponents beyond ±1000 are refused.
    if (i < lexeme.size()) {
        const QByteArray tail = lexeme.mid(i + 1).toLatin1();
        int e = 0;
        const char *begin = tail.constData() + tail.startsWith('+');
        if (std::from_chars(begin, tail.constData() + tail.size(), e).ec != std::errc() || std::abs(e) > 1000)
            return std::nullopt;
        exponent += e;
    }
    exponent += 4; // amount * 10000
    bool roundUp = false; // digits below the unit are dropped, rounding half away from zero
    // Tracing '1.23456': exponent -5+4 = -1 and keep = 5. The dropped digit is 6, so roundUp is
    // set, and 12345 + 1 gives 12346, that is 1.2346. When keep is negative, every digit lies
    // below the unit.
    if (exponent < 0) {
        const qsizetype keep = digits.size() + exponent;
        roundUp = keep >= 0 && digits[keep] >= '5';
        digits.truncate(std::max<qsizetype>(keep, 0));
        exponent = 0;
    }
    quint64 magnitude = 0;
    for (char d : digits)
        if (qMulOverflow(magnitude, quint64(10), &magnitude) || qAddOverflow(magnitude, quint64(d - '0'), &magnitude))
            return std::nullopt;
    // The remaining powers of ten are multiplied in. A zero magnitude stops the loop, so a zero
    // with a large exponent costs nothing.
    for (; exponent > 0 && magnitude; --exponent)
        if (qMulOverflow(magnitude, quint64(10), &magnitude))
            return std::nullopt;
    if (qAddOverflow(magnitude, quint64(roundUp), &magnitude))
        return std::nullopt;
    return magnitude;
}

class TextReader {
public:
    // Constructing the reader already reads two tokens, so an error in the first one shows when
    // readObject calls fail.
    explicit TextReader(QStringView text) : lexer_(text), current_(lexer_.next()), next_(lexer_.next()) {}

    bool atEnd() const { return current_.type == Token::Type::EndOfText; }

    bool readObject(ObjectNode &node, int depth)
    {
        // An object starts with object, inherited or inline, matched without regard to case.
        if (!startsObject())
            return fail(QStringLiteral("'object' expected"));
        const bool isInherited = isKeyword(current_, u"inherited");
        const bool isInline = isKeyword(current_, u"inline");
        if (!enter(depth))
            return false;
        // The header holds exactly one keyword, so inherited and inline never both get set here.
        node.flags = isInherited ? ObjectNode::Inherited : isInline ? ObjectNode::Inline : 0;
        advance();
        if (!atName())
            return fail(QStringLiteral("name expected"));
        const QStringView first = current_.lexeme; // the object name, or the class of an unnamed one
        advance();
        // 'object Button1: TButton' names the object, while 'object TButton' gives only a class
        // and leaves name empty.
        if (isSymbol(current_, u':')) {
            advance();
            node.name = first.toString(); // unique, not worth sharing
            if (!expectName(node.className))
                return false;
        } else {
            node.className = sharedName(first);
        }
        // An optional '[n]' after the class gives the child position.
        if (isSymbol(current_, u'[')) {
            advance();
            qint32 position = 0;
            if (!expectSmallInteger(position))
                return false;
            node.childPosition = position;
            node.flags |= ObjectNode::ChildPosition;
        }
        // All properties come before the children, and a property seen after the first child fails
        // below.
        std::vector<Property> &gathered = properties_.start(depth);
        while (startsProperty())
            if (!readProperty(gathered.emplace_back(), depth))
                return false;
        node.properties = PropertyGatherer::take(gathered);
        for (;;) {
            if (startsProperty())
                return fail(QStringLiteral("property after a child object"));
            if (isKeyword(current_, u"end")) {
                advance();
                return true;
            }
            if (startsObject()) {
                if (!readObject(node.children.emplace_back(), depth + 1))
                    return false;
            } else if (current_.type == Token::Type::Identifier) {
                advance(); // a name without '=': point at what follows it
                return fail(QStringLiteral("'=' expected"));
            } else {
                return fail(QStringLiteral("property, object or 'end' expected"));
            }
        }
    }

    bool fail(const QString &message)
    {
        // Only the first error counts; later calls made while callers unwind change nothing.
        if (!error_.message.isEmpty())
            return false;
        // For an Error token the lexer's own message is used, not the caller's.
        QString what = current_.text; // an Error token's own message
        if (current_.type == Token::Type::EndOfText)
            what = message % u" at the end of the text";
        else if (current_.type != Token::Type::Error)
            what = message % u", found '" % fileio::inputExcerpt(current_.lexeme) % u'\'';
        error_ = {QStringLiteral("Line %1, column %2: %3").arg(current_.line).arg(current_.column).arg(what),
                  ErrorPosition::line(current_.line)};
        return false;
    }

    const ReadError &error() const { return error_; }

private:
    void advance()
    {
        current_ = std::move(next_);
        next_ = lexer_.next();
    }

    // Keywords compare without regard to case, so END and End also close an object.
    static bool isKeyword(const Token &t, QStringView word)
    {
        return t.type == Token::Type::Identifier && t.lexeme.size() == word.size()
            && t.lexeme.compare(word, Qt::CaseInsensitive) == 0;
    }

    static bool isSymbol(const Token &t, char16_t symbol) { return t.type == Token::Type::Symbol && t.symbol == symbol; }

    bool startsObject() const
    {
        return isKeyword(current_, u"object") || isKeyword(current_, u"inherited") || isKeyword(current_, u"inline");
    }

    // A name followed by '=' is a property even when it reads like a keyword.
    bool startsProperty() const { return current_.type == Token::Type::Identifier && isSymbol(next_, u'='); }

    bool enter(int depth)
    {
        return depth <= kMaxNesting || fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNesting));
    }

    bool expect(char16_t symbol)
    {
        if (!isSymbol(current_, symbol))
            return fail(u"'" % QChar(symbol) % u"' expected");
        advance();
        return true;
    }

    // Identifier tokens may contain dots; a name must also pass isIdentifier.
    bool atName() const { return current_.type == Token::Type::Identifier && isIdentifier(current_.lexeme); }

    bool expectName(QString &out)
    {
        if (!atName())
            return fail(QStringLiteral("name expected"));
        out = sharedName(current_.lexeme);
        advance();
        return true;
    }

    // Names repeat all over a design: one shared QString per distinct name.
    QString sharedName(QStringView name)
    {
        // The keys are views into the text being read, so they stay valid only while that text
        // does.
        auto known = names_.constFind(name);
        if (known == names_.cend())
            known = names_.insert(name, name.toString());
        return *known;
    }

    bool expectSmallInteger(qint32 &out)
    {
        // '-' and the number are separate tokens. The negative limit is one larger, so -2147483648
        // is allowed and 2147483648 is not.
        const bool negative = isSymbol(current_, u'-');
        if (negative)
            advance();
        const quint64 limit = negative ? quint64(1) << 31 : (quint64(1) << 31) - 1;
        if (current_.type != Token::Type::Integer || current_.magnitude > limit)
            return fail(QStringLiteral("32-bit integer expected"));
        // Subtracting from 0 in unsigned arithmetic and then narrowing gives the negative value,
        // so magnitude 5 becomes -5.
        out = qint32(negative ? 0 - current_.magnitude : current_.magnitude);
        advance();
        // The closing ']' is consumed here as well, both for child positions and for item indexes.
        return expect(u']');
    }

    bool readProperty(Property &property, int depth)
    {
        if (!expectName(property.name) || !expect(u'='))
            return false;
        return readValue(property.value, depth);
    }

    bool readValue(Value &out, int depth)
    {
        switch (current_.type) {
        case Token::Type::String: return readString(out);
        case Token::Type::Integer:
        case Token::Type::Real: return readNumber(out, false);
        case Token::Type::Binary:
            out = Value::binary(current_.bytes);
            advance();
            return true;
        case Token::Type::Identifier:
            // An identifier token that isIdentifier rejects is not a value.
            if (!isIdentifier(current_.lexeme))
                return fail(QStringLiteral("value expected"));
            out = Value::identifier(sharedName(current_.lexeme));
            advance();
            return true;
        case Token::Type::Symbol:
            switch (current_.symbol) {
            // A minus must be followed directly by a number token; it cannot come before names or
            // other values.
            case u'-':
                advance();
                if (current_.type != Token::Type::Integer && current_.type != Token::Type::Real)
                    return fail(QStringLiteral("number expected"));
                return readNumber(out, true);
            case u'[': return readSet(out);
            // Lists and collections nest one level deeper, while sets do not count.
            case u'(': return readList(out, depth + 1);
            case u'<': return readCollection(out, depth + 1);
            default: break;
            }
            break;
        case Token::Type::EndOfText:
        case Token::Type::Error: break;
        }
        return fail(QStringLiteral("value expected"));
    }

    bool readString(Value &out)
    {
        // 'ab' + #13#10 + 'cd' joins into one text, and unicode is set if any part had a code
        // above 127.
        QString text = std::move(current_.text);
        bool unicode = current_.unicode;
        advance();
        while (isSymbol(current_, u'+')) {
            advance();
            if (current_.type != Token::Type::String)
                return fail(QStringLiteral("string expected after '+'"));
            text += current_.text;
            unicode |= current_.unicode;
            advance();
        }
        out = Value::text(text, unicode);
        return true;
    }

    bool readNumber(Value &out, bool negative)
    {
        const Token &t = current_;
        if (t.type == Token::Type::Integer) {
            // Integers take the limit for their sign, so magnitude 2^63 is valid only after a
            // minus.
            const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
            if (t.magnitude > limit)
                return fail(QStringLiteral("integer out of range"));
            out = Value::integer(qint64(negative ? 0 - t.magnitude : t.magnitude));
        } else if (t.suffix == u'c') {
            // The currency lexeme excludes the c, so currencyMagnitude sees only the number;
            // '-1.5c' gives -15000.
            const std::optional<quint64> magnitude = currencyMagnitude(t.lexeme);
            const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
            if (!magnitude || *magnitude > limit)
                return fail(QStringLiteral("currency out of range"));
            out = Value::currency(qint64(negative ? 0 - *magnitude : *magnitude));
        } else {
            // from_chars parses the lexeme's digits, dot and exponent. A result outside the range
            // of double fails, and with an s suffix so does one that does not fit in a float.
            const QByteArray ascii = t.lexeme.toLatin1();
            double v = 0;
            const auto [end, ec] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), v);
            if (ec != std::errc() || (t.suffix == u's' && !std::isfinite(float(v))))
                return fail(QStringLiteral("number out of range"));
            v = negative ? -v : v;
            // A real without a suffix becomes extended.
            out = t.suffix == u's' ? Value::single(v) : t.suffix == u'd' ? Value::date(v) : Value::extended(v);
        }
        advance();
        return true;
    }

    bool readSet(Value &out)
    {
        advance();
        QStringList names;
        // Names are separated by commas: '[a, b]' and '[]' are valid, '[a,]' fails with name
        // expected, and '[a b]' fails with ',' expected.
        while (!isSymbol(current_, u']')) {
            if (!names.isEmpty() && !expect(u','))
                return false;
            if (!expectName(names.emplace_back()))
                return false;
        }
        advance();
        out = Value::set(names);
        return true;
    }

    bool readList(Value &out, int depth)
    {
        if (!enter(depth))
            return false;
        advance();
        QList<Value> values;
        while (!isSymbol(current_, u')')) {
            if (isKeyword(current_, u"Null")) // its tag would end the list in the binary form
                return fail(QStringLiteral("Null cannot be a list item"));
            if (!readValue(values.emplace_back(), depth))
                return false;
        }
        advance();
        out = Value::list(values);
        return true;
    }

    bool readCollection(Value &out, int depth)
    {
        if (!enter(depth))
            return false;
        advance();
        QList<CollectionItem> items;
        // Each item opens with item, takes an optional '[n]' index and its properties, and closes
        // with end; '>' ends the collection.
        while (!isSymbol(current_, u'>')) {
            if (!isKeyword(current_, u"item"))
                return fail(QStringLiteral("'item' expected"));
            advance();
            CollectionItem &item = items.emplace_back();
            if (isSymbol(current_, u'[')) {
                advance();
                qint32 index = 0;
                if (!expectSmallInteger(index))
                    return false;
                item.index = index;
            }
            // Item properties are gathered at the collection's depth, one deeper than the owning
            // object's properties.
            std::vector<Property> &gathered = properties_.start(depth);
            while (startsProperty())
                if (!readProperty(gathered.emplace_back(), depth))
                    return false;
            item.properties = PropertyGatherer::take(gathered);
            if (!isKeyword(current_, u"end"))
                return fail(QStringLiteral("property or 'end' expected"));
            advance();
        }
        advance();
        out = Value::collection(items);
        return true;
    }

    TextLexer lexer_;
    Token current_;
    Token next_;
    ReadError error_;
    PropertyGatherer properties_;
    QHash<QStringView, QString> names_; // views into the text being read
};

} // namespace

// Empty text gives an empty list. Objects are read until the text ends, each one at depth 1.
ReadResult<QList<ObjectNode>> readTextObjects(QStringView text)
{
    TextReader reader(text);
    QList<ObjectNode> objects;
    while (!reader.atEnd())
        if (!reader.readObject(objects.emplace_back(), 1))
            return ReadResult<QList<ObjectNode>>::failure(reader.error());
    return objects;
}

ReadResult<ObjectNode> readTextForm(QStringView text)
{
    TextReader reader(text);
    ObjectNode root;
    if (!reader.readObject(root, 1))
        return ReadResult<ObjectNode>::failure(reader.error());
    // Anything after the one object, even another object block, fails here.
    if (!reader.atEnd()) {
        reader.fail(QStringLiteral("end of text expected after the object"));
        return ReadResult<ObjectNode>::failure(reader.error());
    }
    return root;
}

} // namespace dd::stream
