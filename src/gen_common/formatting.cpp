/*
 * Implements the text helpers declared in formatting.h. Each takes values and returns new text,
 * with no state shared between calls. creationStatement assembles the argument texts that the
 * statement writers build with the other helpers.
 */
#include "gen_common/formatting.h"

#include "model/containers.h"
#include "model/font_component.h"

#include <algorithm>
#include <charconv>

namespace dd {

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

QString paddedName(const QString &text, int width) { return text.leftJustified(width, QLatin1Char(' '), true); }

QString zeroFilled(int number, int width)
{
    // Called several times for every control: digits in a local buffer, one allocation.
    char digits[16];
    // to_chars writes the digits with a leading '-' for negatives; 16 bytes hold any int.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    const qsizetype length = end - digits;
    // The result is at least as wide as the digits, so nothing is cut. 42 in width 5: length 2, a
    // string of five '0's, then the digits copied into the last two places, giving "00042". 12345
    // in width 3 stays "12345".
    QString out(std::max<qsizetype>(width, length), QLatin1Char('0'));
    QChar *p = out.data() + (out.size() - length);
    for (qsizetype i = 0; i < length; ++i)
        p[i] = QLatin1Char(digits[i]);
    return out;
}

QString logicalText(bool value) { return value ? QStringLiteral(".T.") : QStringLiteral(".F."); }

QString quotedText(const QString &text)
{
    QString doubled = text;
    // it's becomes 'it''s'.
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString doubleQuoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString itemArray(const QStringList &lines)
{
    // No lines give no text at all, not "{}".
    if (lines.isEmpty())
        return {};
    QString array = QStringLiteral("{");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            array += QLatin1Char(',');
        array += doubleQuoted(lines.at(i));
    }
    return array + QLatin1Char('}');
}

QString fontReference(const TToFont *font) { return font ? font->name() : QString(); }

QString parentReference(const Control &control)
{
    const Control *parent = control.parentControl();
    // A control without a parent gets an empty reference argument.
    if (!parent)
        return {};
    // Pages are no objects of the program: the folder creates them as its aDialogs array,
    // which holds the visible pages only.
    const auto *page = qobject_cast<const TTaDialogs *>(parent);
    if (page && page->folder()) {
        const TTFolder &folder = *page->folder();
        return folder.name() + QLatin1String(":aDialogs[") + QString::number(folder.visiblePageNumber(page))
            + QLatin1Char(']');
    }
    return parent->name();
}

QString creationStatement(const Component &component, const QString &opening, const QStringList &arguments,
                          const QString &closing)
{
    // One buffer of the final size: this is the text of every control of a program.
    const QString name = component.name();
    // Reserves for the name column, opening, closing, the arguments and one separator per
    // argument, which is one more than is needed.
    qsizetype size = kNameColumn + opening.size() + closing.size() + arguments.size();
    for (const QString &argument : arguments)
        size += argument.size();
    QString statement;
    statement.reserve(size);
    // Names are cut to 10 characters, then shorter ones are padded with spaces to column 10;
    // "oBtn" gives "oBtn" plus six spaces before the opening.
    statement += QStringView(name).left(kNameColumn);
    statement.resize(kNameColumn, QLatin1Char(' '));
    statement += opening;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            statement += QLatin1Char(',');
        statement += arguments[i];
    }
    statement += closing;
    return statement;
}

} // namespace dd
