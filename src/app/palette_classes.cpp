/*
 * Turns a class name into what its palette button shows: a hint made by dropping the first two
 * characters, and a picture chosen from the class's own, then its toolkit base's, then a generic
 * one.
 */
#include "app/palette_classes.h"

#include "model/class_facts.h"
#include "model/class_registry.h"

namespace dd::gui {

QString paletteHint(const QString &className) { return className.mid(2); }

QString toolkitBaseName(const QString &className)
{
    const ComponentClass *cls = findClassOfEitherLanguage(className);
    return cls ? classFacts(*cls->meta).toolkitBase : QString();
}

QString palettePictureName(const QString &className, const std::function<bool(const QString &)> &exists)
{
    // The match is upper-cased, so later picture lookups find the same entry.
    if (exists(className))
        return className.toUpper();
    const QString base = toolkitBaseName(className);
    if (!base.isEmpty() && exists(base))
        return base;
    return QStringLiteral("TCOMPONENT");
}

} // namespace dd::gui
