#pragma once
// The published properties of the classes a design file names, found by name the way the
// reader matches them. Each class's table is built once, since the file names a property,
// and often an enumerator, for every value it holds.
#include <QHash>
#include <QMetaProperty>
#include <QString>

#include <optional>
#include <vector>

#include "model/property_kinds.h"
#include "model/case_blind_index.h"

namespace dd::designfile {

struct PropertySlot {
    QMetaProperty property;
    PropertyKind kind;
    CaseBlindIndex<int> enumerators; // of enumerations and sets
};

// The value of the enumerator `name` of an enumeration or set property, in any letter case.
std::optional<int> enumeratorValue(const PropertySlot &slot, QStringView name);

class PropertyLookup {
public:
    // The property `name` of an object's class, in any letter case; null when there is none.
    const PropertySlot *find(const QMetaObject *meta, QStringView name);
    // The member `name` of a value type (a font, a scroll bar), in exact case; null when none.
    const PropertySlot *findMember(const QMetaObject *gadget, QStringView name);

private:
    struct ClassTable {
        CaseBlindIndex<PropertySlot> slots;
        // Files list the properties of a class in one order: for each property, the position of
        // the one found after it last time, tried first (-1 for none yet).
        std::vector<qsizetype> next;
    };
    ClassTable &tableOf(const QMetaObject *meta);

    QHash<const QMetaObject *, ClassTable> m_classes;
    QHash<const QMetaObject *, std::vector<PropertySlot>> m_gadgets;
    // Properties come in runs of one object.
    const QMetaObject *m_lastClass = nullptr;
    ClassTable *m_lastTable = nullptr;
    qsizetype m_lastFound = -1;
};

} // namespace dd::designfile
