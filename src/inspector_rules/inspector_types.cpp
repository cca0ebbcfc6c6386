/*
 * Implements RowOwner's class tests, which are false for held fonts and scroll bars and for a null
 * class, and gives the grid's button types their lowercase names.
 */
#include "inspector_rules/inspector_types.h"

#include "model/class_name.h"

namespace dd::inspector {

bool RowOwner::isExactly(const char *className) const
{
    // Compares the namespace-free class name, so a subclass of `className` does not match.
    return kind == Kind::Component && componentClass
        && componentClassName(componentClass) == QLatin1StringView(className);
}

bool RowOwner::inherits(const QMetaObject &base) const
{
    return kind == Kind::Component && componentClass && componentClass->inherits(&base);
}

QString buttonTypeName(ButtonType type)
{
    switch (type) {
    case ButtonType::None:
        return QStringLiteral("none");
    case ButtonType::DropDown:
        return QStringLiteral("drop-down");
    case ButtonType::UpDown:
        return QStringLiteral("up-down");
    case ButtonType::Dialog:
        return QStringLiteral("dialog");
    }
    // Reached only for a value outside the enumerators, which yields an empty name.
    return {};
}

} // namespace dd::inspector
