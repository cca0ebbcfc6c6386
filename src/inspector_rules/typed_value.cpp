/*
 * Turns text typed into an inspector row back into a property value and writes it. Each entry
 * point returns the message to show when the text is refused, or an empty string when the write
 * went through. setTypedValue routes by the row's path: the Name row goes to rename, a two-step
 * path goes to setMember, and every other row goes to convert. setMember edits one member of a
 * held font or other gadget and writes the whole value back. convert picks its parsing rule from
 * the row's ValueKind, and every write goes through the caller's PropertyWriter, whose own refusal
 * is passed on unchanged.
 */
#include "inspector_rules/typed_value.h"

#include <QMetaProperty>

#include <cmath>
#include <optional>

#include "inspector_rules/item_rows.h"
#include "inspector_rules/value_text.h"
#include "model/design_root.h"
#include "model/values.h"

namespace dd::inspector {
namespace {

// The refusal used whenever the text cannot become a value of the property's type and no more
// specific message applies.
QString invalidValue() { return QStringLiteral("Invalid property value."); }

// The result of reading a typed text: the value to write, or why there is none.
struct Converted {
    // The value to write; a default QVariant when the text was refused.
    QVariant value;
    // Empty means accepted. Callers test this and not the value, because an accepted conversion
    // can still be a null variant, as a cleared reference is.
    QString refusal;
};

Converted refused(const QString &message) { return {QVariant(), message}; }

// Spaces around the number are ignored. Any text that QString::toInt rejects gives no value,
// including a number too large for an int.
std::optional<int> parseInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The message names both the typed text and the row, so the user sees which field refused what.
QString notANumber(const QString &text, const QString &rowName)
{
    return QStringLiteral("'%1' is not a valid integer value for %2.").arg(text, rowName);
}

// An enumeration or set value of the property's own type.
QVariant ordinalValue(QMetaType type, int value)
{
    // Builds a default value of the property's own enum or flag type and overwrites its storage
    // with the int. The variant then keeps that meta type instead of becoming a plain int, so the
    // property write sees the type it declares.
    QVariant out(type, nullptr);
    *static_cast<int *>(out.data()) = value;
    return out;
}

// Keys are compared case-insensitively, so "fsbold" finds fsBold. The first key that matches wins.
std::optional<int> enumeratorValue(const QMetaEnum &e, QStringView name)
{
    for (int i = 0; i < e.keyCount(); ++i)
        if (name.compare(QLatin1StringView(e.key(i)), Qt::CaseInsensitive) == 0)
            return e.value(i);
    return std::nullopt;
}

// "[fsBold,fsItalic]" or "fsBold,fsItalic"; "[]" for none.
std::optional<int> setValue(const QMetaEnum &e, QString text)
{
    // Brackets are stripped only as a pair, so "[fsBold" keeps its bracket and then matches no
    // key. Empty items are skipped, so "[]" and "" both give the empty set 0.
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    int bits = 0;
    for (const QString &name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto v = enumeratorValue(e, name.trimmed());
        // One unknown name refuses the whole set; it is never just dropped.
        if (!v)
            return std::nullopt;
        bits |= *v;
    }
    return bits;
}

std::optional<qint32> colorValue(const QString &typed)
{
    const QString text = typed.trimmed();
    // A colour name wins over a number. Otherwise "$" marks hexadecimal, read unsigned and then
    // cast: "$FF" gives 255 and "$80000000" a negative value. Any other text is read as signed
    // decimal, and "$" alone gives nothing.
    if (auto named = colorFromIdentifier(text))
        return named;
    bool ok = false;
    const qint32 value = text.startsWith(QLatin1Char('$')) ? qint32(text.mid(1).toUInt(&ok, 16)) : text.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

// `component` is the object owning the property when it is a component of the design, else
// null: only the design's components can name other components.
Converted referenceValue(const Component *component, const QMetaProperty &p, const QString &typed)
{
    const QString name = typed.trimmed();
    // Blank text clears the reference with a null pointer of the property's own pointer type.
    if (name.isEmpty())
        return {QVariant(p.metaType(), nullptr), {}};
    // Without a component or design root there is nothing to search, so any name is refused. The
    // target found must also be of the property's class or a descendant of it.
    Component *target = component && component->root() ? component->root()->findComponent(name) : nullptr;
    const QMetaObject *wanted = p.metaType().metaObject();
    if (!target || !wanted || !target->metaObject()->inherits(wanted))
        return refused(invalidValue());
    QVariant value = QVariant::fromValue(static_cast<QObject *>(target));
    // The QObject pointer is converted to the property's pointer type so the written variant
    // matches the declared type.
    value.convert(p.metaType());
    return {value, {}};
}

QStringList typedLines(QString text)
{
    // Checked first because splitting an empty string would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    // CRLF and lone CR both become LF before splitting, so "a\r\nb\rc" gives three lines. A
    // trailing break leaves a trailing empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// The value of `text` for a property of `kind`, written "as typed".
Converted convert(const Component *component, ValueKind kind, const QMetaProperty &p, const QString &text,
                  const QString &rowName)
{
    switch (kind) {
    case ValueKind::Logical:
    case ValueKind::SetElement:
        // Only ".T." in any case is true. The text is not trimmed, so " .T." and "True" give false
        // rather than a refusal.
        return {QVariant(text.toUpper() == QLatin1StringView(".T.")), {}};
    case ValueKind::BorderStyle:
        // Unlike the logical case this match is case-sensitive, so ".t." gives bsNone.
        return {ordinalValue(p.metaType(), text == QLatin1StringView(".T.") ? int(TBorderStyle::bsSingle)
                                                                              : int(TBorderStyle::bsNone)),
                {}};
    case ValueKind::Integer: {
        const auto number = parseInteger(text);
        if (!number)
            return refused(notANumber(text, rowName));
        return {QVariant(*number), {}};
    }
    case ValueKind::Text:
        return {QVariant(text), {}};
    case ValueKind::Lines:
        return {QVariant(typedLines(text)), {}};
    case ValueKind::Enumeration:
        if (const auto v = enumeratorValue(p.enumerator(), text.trimmed()))
            return {ordinalValue(p.metaType(), *v), {}};
        return refused(invalidValue());
    case ValueKind::Set:
        if (const auto v = setValue(p.enumerator(), text))
            return {ordinalValue(p.metaType(), *v), {}};
        return refused(invalidValue());
    case ValueKind::Color:
        if (const auto v = colorValue(text))
            return {QVariant::fromValue(Color{*v}), {}};
        return refused(invalidValue());
    case ValueKind::Charset: {
        const auto named = charsetFromIdentifier(text.trimmed());
        // A charset name is tried first, then a plain integer.
        const auto v = named ? named : parseInteger(text);
        if (v)
            return {QVariant::fromValue(FontCharset{*v}), {}};
        return refused(invalidValue());
    }
    case ValueKind::Reference:
        return referenceValue(component, p, text);
    // Held values such as fonts, scroll bars, collections and node lists cannot be typed, so they
    // fall through to the refusal.
    default:
        break;
    }
    return refused(invalidValue());
}

bool isComponentName(const QString &name)
{
    // Only ASCII letters, digits and underscores are accepted, and the name may not start with a
    // digit. "_a1" passes; "1a" and any accented letter fail.
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

QString rename(Component &component, const QString &text, const PropertyWriter &write)
{
    // The generated program declares a variable of this name.
    if (!isComponentName(text))
        return QStringLiteral("'%1' is not a valid component name.").arg(text);
    // The root's name is taken too: it is a variable of the generated program as well.
    const DesignRoot *root = component.root();
    // The root may take its own name again. The comparison ignores case, so "DLG" clashes with a
    // root named "Dlg".
    if (root && root != &component && text.compare(root->name(), Qt::CaseInsensitive) == 0)
        return invalidValue();
    // Name is written first. cVariable follows only when Name was accepted, and its own refusal is
    // returned as is.
    if (QString refusal = write(component, "Name", text); !refusal.isEmpty())
        return refusal;
    if (component.publishes("cVariable"))
        return write(component, "cVariable", text);
    return {};
}

// A member of a held font or scroll bar: the held value is changed and written back whole.
QString setMember(Component &component, const QMetaProperty &holder, const InspectorRow &row, const QString &text,
                  const PropertyWriter &write)
{
    QVariant held = holder.read(&component);
    const QMetaObject *gadget = holder.metaType().metaObject();
    // The caller sends only paths of two or more steps, so at(1) is the member name.
    const QByteArray &member = row.path.at(1);
    if (held.metaType() == QMetaType::fromType<Font>() && member == "Size") {
        const auto points = parseInteger(text);
        if (!points)
            return notANumber(text, row.name);
        // Size is typed in points but kept as a negative pixel height. For example, 8 points at 96
        // pixels per inch is 8*96/72 = 10.67, which is rounded to 11 and stored as -11. 96 is used
        // when there is no root.
        const int ppi = component.root() ? component.root()->pixelsPerInch() : 96;
        static_cast<Font *>(held.data())->height = -int(std::lround(*points * double(ppi) / 72.0));
        return write(component, row.path.constFirst(), held);
    }
    const int index = gadget ? gadget->indexOfProperty(member.constData()) : -1;
    if (index < 0)
        return invalidValue();
    const QMetaProperty p = gadget->property(index);
    // A set element row toggles one bit. The row's own property name is the enumerator key; ".T."
    // in any case sets that bit, anything else clears it, and the other bits keep their read
    // values.
    if (row.kind == ValueKind::SetElement) {
        const auto element = enumeratorValue(p.enumerator(), QString::fromLatin1(row.property()));
        if (!element)
            return invalidValue();
        const int bits = p.readOnGadget(held.constData()).toInt();
        const bool on = text.toUpper() == QLatin1StringView(".T.");
        p.writeOnGadget(held.data(), ordinalValue(p.metaType(), on ? bits | *element : bits & ~*element));
        return write(component, row.path.constFirst(), held);
    }
    // The member's kind comes from its own meta property, not from the row. The changed gadget is
    // then written back whole under the top-level name.
    const Converted converted = convert(&component, valueKind(p), p, text, row.name);
    if (!converted.refusal.isEmpty())
        return converted.refusal;
    if (!p.writeOnGadget(held.data(), converted.value))
        return invalidValue();
    return write(component, row.path.constFirst(), held);
}

} // namespace

QString setTypedValue(Component &component, const InspectorRow &row, const QString &text, const PropertyWriter &write)
{
    // Read-only rows are refused before any parsing, so nothing is written.
    if (row.readOnly)
        return QStringLiteral("%1 is edited in its editor, not typed.").arg(row.name);
    const QByteArray &top = row.path.constFirst();
    if (top == "Name")
        return rename(component, text, write);
    const int index = component.metaObject()->indexOfProperty(top.constData());
    if (index < 0)
        return invalidValue();
    const QMetaProperty p = component.metaObject()->property(index);
    if (row.path.size() > 1)
        return setMember(component, p, row, text, write);
    // A refusal is returned before the ItemIndex shift, so refused text never reaches the writer.
    // Typing "1" stores 0, and "0" stores -1.
    Converted converted = convert(&component, row.kind, p, text, row.name);
    if (!converted.refusal.isEmpty())
        return converted.refusal;
    // The grid counts list positions from 1.
    if (top == "ItemIndex")
        converted.value = converted.value.toInt() - 1;
    return write(component, top, converted.value);
}

QString setTypedItemValue(PublishedObject &item, const InspectorRow &row, const QString &text)
{
    if (row.readOnly)
        return QStringLiteral("%1 is edited in its editor, not typed.").arg(row.name);
    const QByteArray &name = row.property();
    const int index = item.metaObject()->indexOfProperty(name.constData());
    if (index < 0)
        return invalidValue();
    // No component is passed, so an item's reference can only be cleared with blank text; any name
    // is refused.
    const Converted converted = convert(nullptr, row.kind, item.metaObject()->property(index), text, row.name);
    if (!converted.refusal.isEmpty())
        return converted.refusal;
    // The item's own writeProperty supplies the result: a message, or empty when written.
    return item.writeProperty(name.constData(), converted.value);
}

} // namespace dd::inspector
