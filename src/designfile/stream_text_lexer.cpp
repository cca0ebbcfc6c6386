/*
 * Splits the text form into tokens one at a time. next skips blanks, then picks a routine by the
 * first character: identifiers, decimal and hex numbers, quoted strings with #codes, braced binary
 * data and one-character symbols. line_ and lineStart_ follow each newline, so every token carries
 * its line and column. Integers carry their unsigned magnitude, strings their decoded text and
 * binary data its bytes. The first error returns an Error token and moves pos_ to the end, so
 * later calls find nothing left to read.
 */
#include "designfile/stream_text_lexer.h"

#include "fileio/input_excerpt.h"

namespace dd::stream {
namespace {

// Only ASCII letters and the underscore start an identifier; any other letter is an unexpected
// character.
bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// With the dot allowed, dotted names such as Font.Name lex as one identifier.
bool isIdentifierChar(QChar c) { return isLetter(c) || isDigit(c) || c == u'.'; }

// Returns -1 for a character that is not a hex digit, which callers use as their stop test.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Decimal integers may reach 2^63 so that a preceding minus can form the most negative value; the
// reader applies the limit that fits the sign.
constexpr quint64 kMaxMagnitude = quint64(1) << 63; // the magnitude of the most negative qint64
constexpr char32_t kMaxCodePoint = 0x10FFFF;

} // namespace

// line_ is always the current line, so the column is counted from lineStart_ to the offset at.
Token TextLexer::error(const QString &message, qsizetype at)
{
    Token token;
    token.type = Token::Type::Error;
    token.line = line_;
    token.column = columnOf(at);
    token.text = message;
    pos_ = text_.size(); // nothing after an error is read
    return token;
}

// CR is skipped like any blank, so CR LF and LF each end a line once, on the LF.
void TextLexer::skipBlanks()
{
    while (pos_ < text_.size()) {
        const QChar c = text_[pos_];
        if (c == u'\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        } else if (c != u' ' && c != u'\t' && c != u'\r') {
            return;
        }
        ++pos_;
    }
}

Token TextLexer::next()
{
    skipBlanks();
    Token token;
    token.line = line_;
    token.column = columnOf(pos_);
    // At the end of the text the token goes back with its type as constructed.
    if (pos_ == text_.size())
        return token;
    const QChar c = text_[pos_];
    if (isLetter(c))
        return lexIdentifier(std::move(token));
    if (isDigit(c))
        return lexNumber(std::move(token));
    if (c == u'$')
        return lexHexInteger(std::move(token));
    if (c == u'\'' || c == u'#')
        return lexString(std::move(token));
    if (c == u'{')
        return lexBinary(std::move(token));
    // Each symbol is its own one-character token, so '-' and '+' are never part of a number token.
    if (QStringView(u"=:[]()<>,+-").contains(c)) {
        token.type = Token::Type::Symbol;
        token.symbol = c.unicode();
        token.lexeme = text_.mid(pos_++, 1);
        return token;
    }
    return error(QStringLiteral("unexpected character '%1'").arg(fileio::inputExcerpt(QStringView(&c, 1))), pos_);
}

Token TextLexer::lexIdentifier(Token token)
{
    const qsizetype start = pos_;
    while (pos_ < text_.size() && isIdentifierChar(text_[pos_]))
        ++pos_;
    token.type = Token::Type::Identifier;
    token.lexeme = text_.mid(start, pos_ - start);
    return token;
}

// The lexeme covers the digits, fraction and exponent but not the suffix.
Token TextLexer::lexNumber(Token token)
{
    const qsizetype start = pos_;
    const auto digitsAt = [this](qsizetype at) { return at < text_.size() && isDigit(text_[at]); };
    while (digitsAt(pos_))
        ++pos_;
    bool real = false;
    // A dot counts only when a digit follows it. '1.' stops before the dot and then fails as a bad
    // number, because a dot is an identifier character.
    if (pos_ < text_.size() && text_[pos_] == u'.' && digitsAt(pos_ + 1)) {
        real = true;
        for (++pos_; digitsAt(pos_);)
            ++pos_;
    }
    // An E without digits after it (past an optional sign) is left unread, so '2E' then fails as a
    // bad number.
    if (pos_ < text_.size() && (text_[pos_] == u'E' || text_[pos_] == u'e')) {
        const qsizetype sign = pos_ + 1 < text_.size() && (text_[pos_ + 1] == u'+' || text_[pos_ + 1] == u'-');
        if (digitsAt(pos_ + 1 + sign)) {
            real = true;
            for (pos_ += 1 + sign; digitsAt(pos_);)
                ++pos_;
        }
    }
    token.lexeme = text_.mid(start, pos_ - start);
    // An s, c or d right after the number is taken as a lowercased suffix unless an identifier
    // character follows it, and it makes the token real even in '12c'.
    if (pos_ < text_.size() && QStringView(u"scdSCD").contains(text_[pos_])
        && !(pos_ + 1 < text_.size() && isIdentifierChar(text_[pos_ + 1]))) {
        token.suffix = text_[pos_++].toLower().unicode();
        real = true;
    }
    // A number running straight into a letter, digit or dot fails, and the excerpt includes the
    // offending character.
    if (pos_ < text_.size() && isIdentifierChar(text_[pos_]))
        return error(QStringLiteral("bad number '%1'").arg(fileio::inputExcerpt(QStringView(text_).mid(start, pos_ + 1 - start))), start);
    token.type = real ? Token::Type::Real : Token::Type::Integer;
    if (!real) {
        // With digit 8 the bound is (2^63-8)/10 = 922337203685477580, so that magnitude followed
        // by 8 reaches exactly 2^63 and is kept, while a 9 fails.
        for (QChar d : token.lexeme) {
            const unsigned digit = d.unicode() - '0';
            if (token.magnitude > (kMaxMagnitude - digit) / 10) // checked before it could wrap
                return error(QStringLiteral("integer out of range: %1").arg(fileio::inputExcerpt(token.lexeme)), start);
            token.magnitude = token.magnitude * 10 + digit;
        }
    }
    return token;
}

Token TextLexer::lexHexInteger(Token token)
{
    const qsizetype start = pos_++;
    while (pos_ < text_.size() && hexDigit(text_[pos_]) >= 0) {
        // Any of the top four bits set means one more digit would shift past 64 bits, so at most
        // 16 hex digits are read. $FFFFFFFFFFFFFFFF lexes as 2^64-1, which the reader then rejects
        // as too large.
        if (token.magnitude >> 60)
            return error(QStringLiteral("integer out of range: %1").arg(fileio::inputExcerpt(QStringView(text_).mid(start, pos_ + 1 - start))), start);
        token.magnitude = (token.magnitude << 4) | quint64(hexDigit(text_[pos_++]));
    }
    // A '$' alone, or hex digits running into an identifier character, is a bad number.
    if (pos_ == start + 1 || (pos_ < text_.size() && isIdentifierChar(text_[pos_])))
        return error(QStringLiteral("bad number '%1'").arg(fileio::inputExcerpt(QStringView(text_).mid(start, pos_ + 1 - start))), start);
    token.type = Token::Type::Integer;
    token.lexeme = text_.mid(start, pos_ - start);
    return token;
}

// A string is a run of 'quoted' parts and #codes with nothing between them.
Token TextLexer::lexString(Token token)
{
    const qsizetype start = pos_;
    // The loop stops at the first character that is neither '#' nor a quote, so a blank between
    // parts ends the string. For example, 'it''s'#33 decodes to it's!.
    while (pos_ < text_.size()) {
        if (text_[pos_] == u'#') {
            Token failure;
            if (!lexCharacterCode(token, failure))
                return failure;
            continue;
        }
        if (text_[pos_] != u'\'')
            break;
        const qsizetype open = pos_++;
        for (;;) {
            qsizetype end = pos_;
            // A quoted part must close on its own line; reaching CR, LF or the end of the text
            // makes it unterminated.
            while (end < text_.size() && text_[end] != u'\'' && text_[end] != u'\n' && text_[end] != u'\r')
                ++end;
            if (end == text_.size() || text_[end] != u'\'')
                return error(QStringLiteral("unterminated string"), open);
            token.text += text_.mid(pos_, end - pos_);
            pos_ = end + 1;
            if (pos_ < text_.size() && text_[pos_] == u'\'') { // a doubled quote stands for one
                token.text += u'\'';
                ++pos_;
                continue;
            }
            break;
        }
    }
    token.type = Token::Type::String;
    token.lexeme = text_.mid(start, pos_ - start);
    return token;
}

// The digits are decimal, or hex after '$', so #65 and #$41 both add A.
bool TextLexer::lexCharacterCode(Token &token, Token &failure)
{
    const qsizetype start = pos_++;
    const bool hex = pos_ < text_.size() && text_[pos_] == u'$';
    pos_ += hex;
    const qsizetype digitsStart = pos_;
    char32_t code = 0;
    while (pos_ < text_.size() && (hex ? hexDigit(text_[pos_]) >= 0 : isDigit(text_[pos_]))) {
        code = code * (hex ? 16 : 10) + char32_t(hex ? hexDigit(text_[pos_]) : text_[pos_].unicode() - '0');
        ++pos_;
        // Stops as soon as the code passes 0x10FFFF, so a long run of digits cannot overflow code.
        if (code > kMaxCodePoint)
            break;
    }
    if (pos_ == digitsStart || code > kMaxCodePoint) {
        failure = error(QStringLiteral("bad character code '%1'").arg(fileio::inputExcerpt(QStringView(text_).mid(start, pos_ - start))), start);
        return false;
    }
    // Codes above 0xFFFF go in as a surrogate pair.
    if (QChar::requiresSurrogates(code)) {
        token.text += QChar(QChar::highSurrogate(code));
        token.text += QChar(QChar::lowSurrogate(code));
    } else {
        token.text += QChar(char16_t(code));
    }
    // Only #codes above 127 mark the token as unicode; quoted characters never do.
    token.unicode |= code > 127;
    return true;
}

Token TextLexer::lexBinary(Token token)
{
    const qsizetype open = pos_++;
    QByteArray hexDigits;
    for (;;) {
        // skipBlanks runs before each digit, so blanks and line breaks may sit between the hex
        // digits.
        skipBlanks();
        if (pos_ == text_.size())
            return error(QStringLiteral("unterminated binary data"), pos_);
        const QChar c = text_[pos_];
        if (c == u'}')
            break;
        if (hexDigit(c) < 0)
            return error(QStringLiteral("bad character '%1' in binary data").arg(fileio::inputExcerpt(QStringView(&c, 1))), pos_);
        hexDigits += char(c.unicode());
        ++pos_;
    }
    // Bytes come in pairs of digits, so an odd count fails at the closing brace.
    if (hexDigits.size() % 2)
        return error(QStringLiteral("odd number of hex digits in binary data"), pos_);
    ++pos_;
    token.type = Token::Type::Binary;
    token.bytes = QByteArray::fromHex(hexDigits);
    token.lexeme = text_.mid(open, pos_ - open);
    return token;
}

} // namespace dd::stream
