#include "designfile/property_lookup.h"

namespace dd::designfile {
namespace {

PropertySlot slotOf(const QMetaProperty &property)
{
    PropertySlot slot{property, kindOf(property), {}};
    if (slot.kind == PropertyKind::Enumeration || slot.kind == PropertyKind::Set) {
        const QMetaEnum e = property.enumerator();
        for (int i = 0; i < e.keyCount(); ++i)
            slot.enumerators.add(QString::fromLatin1(e.key(i)), e.value(i));
        slot.enumerators.finish(CaseBlindIndex<int>::Keep::First);
    }
    return slot;
}

} // namespace

std::optional<int> enumeratorValue(const PropertySlot &slot, QStringView name)
{
    if (const int *value = slot.enumerators.find(name))
        return *value;
    if (isAscii(name))
        return std::nullopt;
    // Case folding may turn other characters into ASCII letters.
    const QMetaEnum e = slot.property.enumerator();
    for (int i = 0; i < e.keyCount(); ++i)
        if (name.compare(QLatin1StringView(e.key(i)), Qt::CaseInsensitive) == 0)
            return e.value(i);
    return std::nullopt;
}

PropertyLookup::ClassTable &PropertyLookup::tableOf(const QMetaObject *meta)
{
    auto it = m_classes.find(meta);
    if (it == m_classes.end()) {
        ClassTable table;
        // From 1: objectName, the one property of QObject, is no published property.
        for (int i = 1; i < meta->propertyCount(); ++i)
            table.slots.add(QString::fromLatin1(meta->property(i).name()), slotOf(meta->property(i)));
        table.slots.finish(CaseBlindIndex<PropertySlot>::Keep::Last); // the most derived declaration
        table.next.assign(std::size_t(table.slots.size()), -1);
        it = m_classes.emplace(meta, std::move(table));
    }
    return *it;
}

const PropertySlot *PropertyLookup::find(const QMetaObject *meta, QStringView name)
{
    if (meta != m_lastClass) {
        m_lastTable = &tableOf(meta);
        m_lastClass = meta;
        m_lastFound = -1;
    }
    ClassTable &table = *m_lastTable;
    const qsizetype guess = m_lastFound < 0 ? -1 : table.next[std::size_t(m_lastFound)];
    qsizetype found = guess >= 0 && table.slots.matches(guess, name) ? guess : table.slots.indexOf(name);
    // Lowering may turn other characters into ASCII letters.
    if (found < 0 && !isAscii(name))
        found = table.slots.indexOf(name.toString().toLower());
    if (found >= 0 && m_lastFound >= 0)
        table.next[std::size_t(m_lastFound)] = found;
    m_lastFound = found;
    return found < 0 ? nullptr : &table.slots.at(found);
}

const PropertySlot *PropertyLookup::findMember(const QMetaObject *gadget, QStringView name)
{
    auto it = m_gadgets.find(gadget);
    if (it == m_gadgets.end()) {
        std::vector<PropertySlot> members;
        for (int i = 0; i < gadget->propertyCount(); ++i)
            members.push_back(slotOf(gadget->property(i)));
        it = m_gadgets.emplace(gadget, std::move(members));
    }
    // The meta-object reads a name up to its first NUL, and its most derived declaration wins.
    const qsizetype end = name.indexOf(QChar(0));
    const QStringView member = end < 0 ? name : name.left(end);
    for (auto slot = it->rbegin(); slot != it->rend(); ++slot)
        if (member == QLatin1StringView(slot->property.name()))
            return &*slot;
    return nullptr;
}

} // namespace dd::designfile
