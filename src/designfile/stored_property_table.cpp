#include "designfile/stored_property_table.h"

#include <map>
#include <tuple>

#include "model/component.h"

namespace dd::designfile {
namespace {

std::vector<StoredProperty> buildTable(const QMetaObject *meta, const char *holder, const Component *owner)
{
    std::vector<StoredProperty> table;
    const int first = holder ? 0 : 1; // an object's objectName is its record's name, not a property
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const PropertyKind kind = kindOf(p);
        const bool heldCollection = kind == PropertyKind::Collection;
        if (!p.isReadable() || (!p.isWritable() && !heldCollection) || !p.isStored())
            continue;
        const QString own = QString::fromLatin1(p.name());
        StoredProperty entry{p, kind, holder ? QString::fromLatin1(holder) + QLatin1Char('.') + own : own};
        if (owner) {
            const QVariant declared = owner->declaredDefault(p.name());
            entry.hasDeclaredDefault = declared.isValid();
            entry.declaredDefault = declared.toLongLong();
        }
        table.push_back(std::move(entry));
    }
    return table;
}

} // namespace

const std::vector<StoredProperty> &storedProperties(const QMetaObject *meta, const char *holder,
                                                    const Component *owner)
{
    // Class descriptions and their texts stay where they are for the whole run, so their
    // addresses are the keys; a class's table holds its defaults only when read with an owner.
    thread_local std::map<std::tuple<const QMetaObject *, const char *, bool>, std::vector<StoredProperty>> tables;
    const auto key = std::make_tuple(meta, holder, owner != nullptr);
    auto it = tables.find(key);
    if (it == tables.end())
        it = tables.emplace(key, buildTable(meta, holder, owner)).first;
    return it->second;
}

} // namespace dd::designfile
