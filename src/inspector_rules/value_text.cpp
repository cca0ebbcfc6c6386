/*
 * Sorts a published property into the ValueKind that decides both how the grid prints it and how
 * typed text is parsed back. It also renders a value as the grid's text. valueKind checks flags
 * and enums first, then plain meta type ids, then the model's own value types, and last QObject
 * pointer types by the class they point to. Anything left over is Unsupported. gridText switches
 * on the same kinds, so a new kind needs a case in both functions and in the typed-value parser.
 */
#include "inspector_rules/value_text.h"

#include <QStringList>

#include "model/collection.h"
#include "model/component.h"
#include "model/data_controls.h"
#include "model/popup_menu.h"
#include "model/values.h"

namespace dd::inspector {

ValueKind valueKind(const QMetaProperty &property)
{
    // Flags are tested before enums because a flag property also reports itself as an enum type.
    // TBorderStyle is singled out by its enumerator name so that it can be typed as a logical
    // value.
    if (property.isFlagType())
        return ValueKind::Set;
    if (property.isEnumType())
        return qstrcmp(property.enumerator().name(), "TBorderStyle") == 0 ? ValueKind::BorderStyle
                                                                          : ValueKind::Enumeration;
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::Bool:
        return ValueKind::Logical;
    case QMetaType::Int:
        return ValueKind::Integer;
    case QMetaType::QString:
        return ValueKind::Text;
    case QMetaType::QStringList:
        return ValueKind::Lines;
    default:
        break;
    }
    if (type == QMetaType::fromType<Color>())
        return ValueKind::Color;
    if (type == QMetaType::fromType<FontCharset>())
        return ValueKind::Charset;
    if (type == QMetaType::fromType<Font>())
        return ValueKind::Font;
    if (type == QMetaType::fromType<ScrollBar>())
        return ValueKind::ScrollBar;
    if (type == QMetaType::fromType<QList<TreeNode>>())
        return ValueKind::TreeNodes;
    if (type == QMetaType::fromType<QList<GridColumn>>())
        return ValueKind::GridColumns;
    // The collection and menu item checks come before Component, so a class that also derives from
    // Component gets the more specific kind.
    if (type.flags().testFlag(QMetaType::PointerToQObject) && type.metaObject()) {
        const QMetaObject *meta = type.metaObject();
        if (meta->inherits(&ItemCollection::staticMetaObject))
            return ValueKind::Collection;
        if (meta->inherits(&TMenuItem::staticMetaObject))
            return ValueKind::MenuItems;
        if (meta->inherits(&Component::staticMetaObject))
            return ValueKind::Reference;
    }
    return ValueKind::Unsupported;
}

QString gridText(ValueKind kind, const QMetaProperty &property, const QVariant &value)
{
    switch (kind) {
    case ValueKind::Logical:
    case ValueKind::SetElement:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ValueKind::Integer:
        return QString::number(value.toInt());
    case ValueKind::Text:
        return value.toString();
    case ValueKind::Lines:
        return QStringLiteral("(TStringList)");
    case ValueKind::Enumeration:
    case ValueKind::BorderStyle:
        // A value that matches no key prints as empty text.
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    case ValueKind::Set:
        // Qt joins the keys with '|', and they are shown comma-separated in brackets, as in
        // "[fsBold,fsItalic]". That is the form setValue reads back.
        return QLatin1Char('[') + QString::fromLatin1(property.enumerator().valueToKeys(value.toInt())).replace(QLatin1Char('|'), QLatin1Char(','))
            + QLatin1Char(']');
    case ValueKind::Color: {
        const qint32 color = value.value<Color>().value;
        // Without a colour name the value prints as '$' and eight upper-case hex digits of its
        // unsigned form. For example, 255 gives "$000000FF", which colorValue reads back.
        return colorIdentifier(color).value_or(QLatin1Char('$') + QStringLiteral("%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper());
    }
    case ValueKind::Charset: {
        const qint32 charset = value.value<FontCharset>().value;
        return charsetIdentifier(charset).value_or(QString::number(charset));
    }
    case ValueKind::Reference: {
        const auto *target = qobject_cast<const Component *>(value.value<QObject *>());
        // A null or non-component target prints as empty text, and typing that back clears the
        // reference.
        return target ? target->name() : QString();
    }
    case ValueKind::Collection:
        return QStringLiteral("(TCollection)");
    case ValueKind::Font:
        return QStringLiteral("(TFont)");
    case ValueKind::ScrollBar:
        return QStringLiteral("(TControlScrollBar)");
    case ValueKind::MenuItems:
        return QStringLiteral("(TMenuItem)");
    case ValueKind::TreeNodes:
        return QStringLiteral("(TTreeNodes)");
    case ValueKind::GridColumns:
        return QStringLiteral("(TDBGridColumns)");
    case ValueKind::Unsupported:
        break;
    }
    return {};
}

} // namespace dd::inspector
