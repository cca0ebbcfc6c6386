/*
 * Implements the name, class info and change notices shared by every component. While a component
 * is registered, a rename goes through the root, which can refuse a taken name and learns the old
 * and the new name. The destructor unregisters the component unless the root is tearing itself
 * down.
 */
#include "model/component.h"

#include <QMetaClassInfo>

#include <cstring>

#include "model/design_root.h"

namespace dd {

Component::Component(DesignRoot *root) : PublishedObject(root), m_root(root) {}

Component::~Component()
{
    if (m_registered && !m_root->isDestroying())
        m_root->unregister(this);
}

bool Component::setName(const QString &name)
{
    const QString old = objectName();
    if (old == name)
        return true;
    if (m_registered) {
        // An empty name is never looked up, so it never counts as taken.
        Component *other = name.isEmpty() ? nullptr : m_root->findComponent(name);
        if (other && other != this)
            return false;
        setObjectName(name);
        m_root->nameChanged(this, old, name);
    } else {
        setObjectName(name);
    }
    announce("Name");
    return true;
}

QString Component::preName() const
{
    // Read from the PreName class info; a class without that entry gives an empty string.
    const int index = metaObject()->indexOfClassInfo("PreName");
    return index < 0 ? QString() : QString::fromLatin1(metaObject()->classInfo(index).value());
}

bool Component::hasPreName() const { return metaObject()->indexOfClassInfo("PreName") >= 0; }

bool Component::publishes(const char *property) const
{
    return metaObject()->indexOfProperty(property) >= 0;
}

void Component::setIconPosition(int left, int top)
{
    if (m_iconLeft == left && m_iconTop == top)
        return;
    m_iconLeft = left;
    m_iconTop = top;
    // Not a published property, but the design surface moves the icon with it.
    announce("IconPosition");
}

QVariant Component::declaredDefault(const char *) const { return {}; }

bool Component::isStored(const char *) const { return true; }

QString Component::writeProperty(const char *property, const QVariant &value)
{
    if (std::strcmp(property, "Name") == 0)
        return setName(value.toString()) ? QString() : invalidPropertyValue();
    return PublishedObject::writeProperty(property, value);
}

void Component::forgetReference(Component *) {}

void Component::warn(const QString &message) const
{
    // With no root or no message sink, the message is dropped.
    if (m_root && m_root->messageSink())
        m_root->messageSink()->message(message);
}

} // namespace dd
