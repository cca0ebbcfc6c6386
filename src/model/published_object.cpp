/*
 * Routes every generic property write through one path: look up the property, let validateWrite
 * refuse it, call the Qt setter, then emit propertyChanged unless the setter already announced
 * that name.
 */
#include "model/published_object.h"

#include <QMetaProperty>

#include <cstring>
#include <utility>

namespace dd {

QString invalidPropertyValue() { return QStringLiteral("Invalid property value."); }

QString PublishedObject::writeProperty(const char *property, const QVariant &value)
{
    const int index = metaObject()->indexOfProperty(property);
    if (index < 0)
        return invalidPropertyValue();
    return writeProperty(metaObject()->property(index), value);
}

QString PublishedObject::writeProperty(const QMetaProperty &property, const QVariant &value)
{
    if (!property.isWritable())
        return invalidPropertyValue();
    const char *name = property.name();
    QString refusal = validateWrite(name, value);
    if (!refusal.isEmpty())
        return refusal;
    // A setter may write other properties through here; each write waits for its own name.
    const char *outer = std::exchange(m_unannounced, name);
    const bool written = property.write(this, value);
    const bool unannounced = m_unannounced != nullptr;
    m_unannounced = outer;
    if (!written)
        return invalidPropertyValue();
    // A MEMBER property, or a setter that never calls announce, leaves the name pending, so the
    // change is announced here; a setter that announced cleared it, so there is no second signal.
    if (unannounced)
        Q_EMIT propertyChanged(name);
    return {};
}

QString PublishedObject::validateWrite(const char *, const QVariant &) const { return {}; }

void PublishedObject::announce(const char *property)
{
    // Only a match by content with the pending name clears it; announcing another property, such
    // as one a setter changes on the side, still emits but leaves the pending write waiting.
    if (m_unannounced && std::strcmp(m_unannounced, property) == 0)
        m_unannounced = nullptr;
    Q_EMIT propertyChanged(property);
}

} // namespace dd
