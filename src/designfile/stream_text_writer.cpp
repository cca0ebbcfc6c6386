/*
 * Turns ObjectNode trees back into the text form of a component stream. writeTextObjects feeds
 * each root to one TextWriter, which appends everything to a single QString and hands it over
 * through take(). writeObject recurses through child objects, while writeProperties and writeValue
 * recurse through lists and collection items. Every nested line is indented two spaces per level,
 * and every line ends in CRLF. Texts are cut into quoted pieces of at most 64 UTF-16 units, and
 * reals and currencies always show 18 decimals.
 */
#include "designfile/extended_float.h"
#include "designfile/stream_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace dd::stream {
namespace {

// Texts longer than this many UTF-16 units are split into pieces of this size and start on a line
// below their property name.
constexpr qsizetype kTextPieceLength = 64;
constexpr qsizetype kBinaryBytesPerLine = 32;

// Fixed notation with 18 decimals when all 16 digits fit in it, else an exponent.
QString formatReal(double value, QChar suffix)
{
    // The loop below treats exponent as the power of ten of digits[0], with 16 digits in all.
    const Decimal16 d = toDecimal16(value);
    char buffer[64];
    char *p = buffer;
    if (d.negative)
        *p++ = '-';
    // Only in this range do all 16 digits land in the integer part or the 18 decimals. With
    // exponent -3 the last digit has power -18, and with 17 the integer part is 18 digits.
    if (d.exponent >= -3 && d.exponent <= 17) {
        // Numbers below 1 still get a single leading 0.
        const int integerDigits = std::max(d.exponent + 1, 1);
        char *const point = p + integerDigits;
        // Zero-fills the integer part and 19 characters after it, one for the point and 18 for the
        // decimals, so unset positions read as 0. Example: exponent 2 with digits 1,2,3,4,5 and
        // then zeros gives 123.450000000000000000.
        std::fill(p, point + 19, '0');
        *point = '.';
        for (int i = 0; i < 16; ++i) {
            // Digits with power 0 or more go left of the point, counting back from it; negative
            // powers go right of it, so power -1 lands at point + 1.
            const int position = d.exponent - i; // power of ten of digit i
            *(position >= 0 ? point - 1 - position : point - position) = d.digits[size_t(i)];
        }
        p = point + 19;
    } else {
        *p++ = d.digits[0];
        *p++ = '.';
        // Digits 1 to 15 follow the point, and the three zeros written next make 18 decimals, as
        // in the fixed branch.
        p = std::copy(d.digits.begin() + 1, d.digits.end(), p);
        // The exponent is signed and padded to four digits, so exponent 20 gives E+0020; the
        // 12-byte limit covers these nine characters and the NUL.
        p += std::snprintf(p, 12, "000E%c%04d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    }
    QString out = QString::fromLatin1(buffer, p - buffer);
    // A null suffix marks an extended value; single and date values get s or d.
    if (!suffix.isNull())
        out += suffix;
    return out;
}

QString formatCurrency(qint64 amountTimes10000)
{
    // Negating in unsigned arithmetic keeps the smallest qint64 from overflowing.
    const quint64 magnitude = amountTimes10000 < 0 ? 0 - quint64(amountTimes10000) : quint64(amountTimes10000);
    // The four stored decimals plus 14 zeros give the 18 decimals that reals have, so -12345
    // becomes -1.2345 followed by 14 zeros and c.
    return (amountTimes10000 < 0 ? QStringLiteral("-") : QString()) % QString::number(magnitude / 10000) % u'.'
        % QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0')) % u"00000000000000c";
}

// Every call appends to out_, and take() moves the text out, so one writer produces one output.
class TextWriter {
public:
    QString take() { return std::move(out_); }

    void writeObject(const ObjectNode &node, int level)
    {
        indent(level);
        // Inline is checked before Inherited, so a node with both flags is written as inline.
        if (node.flags & ObjectNode::Inline)
            out_ += u"inline ";
        else if (node.flags & ObjectNode::Inherited)
            out_ += u"inherited ";
        else
            out_ += u"object ";
        if (!node.name.isEmpty())
            out_ += node.name % u": ";
        out_ += node.className;
        if (node.childPosition)
            out_ += u" [" % QString::number(*node.childPosition) % u']';
        newline();
        // Properties come before child objects, both one level deeper, and the end line returns to
        // the object's level.
        writeProperties(node.properties, level + 1);
        for (const ObjectNode &child : node.children)
            writeObject(child, level + 1);
        indent(level);
        out_ += u"end";
        newline();
    }

private:
    void newline() { out_ += u"\r\n"; }

    void indent(int level)
    {
        // Levels deeper than 64 need more than these 128 spaces, so the loop appends them in
        // chunks: level 70 adds 128 spaces and then 12.
        static const QString spaces(2 * 64, u' ');
        for (int n = 2 * level; n > 0; n -= int(spaces.size()))
            out_ += QStringView(spaces).left(n);
    }

    void writeProperties(const QList<Property> &properties, int level)
    {
        for (const Property &p : properties) {
            indent(level);
            out_ += p.name;
            // Only text longer than one piece moves below the name; shorter text stays on the name
            // line.
            if (p.value.kind == Value::Kind::Text && p.value.asText().size() > kTextPieceLength) {
                // A long text starts below its name, all pieces aligned.
                out_ += u" =";
                newline();
                indent(level + 1);
                // Passing level + 1 keeps every following piece aligned under the first.
                writeText(p.value.asText(), p.value.unicode, level + 1);
            } else {
                out_ += u" = ";
                writeValue(p.value, level);
            }
            newline();
        }
    }

    // Continues the current line; lines inside the value are one level deeper than `level`.
    void writeValue(const Value &v, int level)
    {
        using Kind = Value::Kind;
        // Scalars end on the current line. List, Collection and Binary put each item on its own
        // line one level deeper and close right after the last item, so an empty one reads (), <>
        // or {}.
        switch (v.kind) {
        case Kind::Null: out_ += u"Null"; return;
        case Kind::False: out_ += u"False"; return;
        case Kind::True: out_ += u"True"; return;
        case Kind::Nil: out_ += u"nil"; return;
        case Kind::Integer: writeInteger(v.asInteger()); return;
        case Kind::Extended: out_ += formatReal(v.asReal(), QChar()); return;
        case Kind::Single: out_ += formatReal(v.asReal(), u's'); return;
        case Kind::Date: out_ += formatReal(v.asReal(), u'd'); return;
        case Kind::Currency: out_ += formatCurrency(v.asInteger()); return;
        case Kind::Identifier: out_ += v.asText(); return;
        case Kind::Text: writeText(v.asText(), v.unicode, level); return;
        case Kind::Set: out_ += u'[' % v.asNames().join(u", ") % u']'; return;
        case Kind::Binary: writeBinary(v.asBytes(), level); return;
        case Kind::List:
            out_ += u'(';
            for (const Value &item : v.asList()) {
                newline();
                indent(level + 1);
                writeValue(item, level + 1);
            }
            out_ += u')';
            return;
        case Kind::Collection:
            out_ += u'<';
            for (const CollectionItem &item : v.asItems()) {
                newline();
                indent(level + 1);
                out_ += u"item";
                if (item.index)
                    out_ += u" [" % QString::number(*item.index) % u']';
                newline();
                // Item properties sit two levels below the value, one below their item line.
                writeProperties(item.properties, level + 2);
                indent(level + 1);
                out_ += u"end";
            }
            out_ += u'>';
            return;
        }
    }

    // Most values of a design are integers: their digits go straight into the text.
    void writeInteger(qint64 value)
    {
        // 24 characters hold any qint64 in decimal, which takes at most 20 with the sign.
        char digits[24];
        const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_ += QLatin1StringView(digits, end);
    }

    void writeBinary(const QByteArray &bytes, int level)
    {
        out_ += u'{';
        for (qsizetype at = 0; at < bytes.size(); at += kBinaryBytesPerLine) {
            newline();
            indent(level + 1);
            // The last line may be shorter, because mid returns whatever bytes remain.
            out_ += QString::fromLatin1(bytes.mid(at, kBinaryBytesPerLine).toHex().toUpper());
        }
        out_ += u'}';
    }

    // Pieces of at most 64 characters joined by " +", each further piece on its own line at `level`.
    void writeText(const QString &text, bool unicode, int level)
    {
        qsizetype start = 0;
        // The do-while makes an empty text still write one piece, ''.
        do {
            qsizetype end = std::min(start + kTextPieceLength, text.size());
            // When the cut would fall between a high and a low surrogate, the piece ends one unit
            // early and the pair starts the next piece.
            if (end < text.size() && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
                --end; // never split a surrogate pair
            if (start > 0) {
                out_ += u" +";
                newline();
                indent(level);
            }
            writeQuoted(QStringView(text).mid(start, end - start), unicode);
            start = end;
        } while (start < text.size());
    }

    void writeQuoted(QStringView piece, bool unicode)
    {
        if (piece.isEmpty()) {
            out_ += u"''";
            return;
        }
        // Plain characters go inside quotes and coded ones outside as #n, so the output switches
        // in and out as runs change: a, tab, b becomes 'a'#9'b'.
        bool quoted = false;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece[i];
            const bool pair = c.isHighSurrogate() && i + 1 < piece.size() && piece[i + 1].isLowSurrogate();
            // A surrogate pair becomes one code point, written as a single #code.
            const char32_t code = pair ? QChar::surrogateToUcs4(c, piece[i + 1]) : c.unicode();
            // Control characters are always coded, and characters above 127 only for unicode
            // texts.
            const bool asCode = code < 32 || (unicode && code > 127);
            if (asCode == quoted) { // entering or leaving the quotes
                out_ += u'\'';
                quoted = !quoted;
            }
            if (asCode)
                out_ += u'#' % QString::number(code);
            else if (c == u'\'')
                out_ += u"''";
            else
                out_ += piece.mid(i, pair ? 2 : 1);
            // Skips the low surrogate already consumed with its pair.
            i += pair;
        }
        // Closes the quote left open by a trailing plain run.
        if (quoted)
            out_ += u'\'';
    }

    QString out_;
};

} // namespace

QString writeTextForm(const ObjectNode &root)
{
    return writeTextObjects({root});
}

QString writeTextObjects(const QList<ObjectNode> &objects)
{
    TextWriter writer;
    for (const ObjectNode &object : objects)
        writer.writeObject(object, 0);
    return writer.take();
}

} // namespace dd::stream
