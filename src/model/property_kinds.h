#pragma once
// Which kind of value a published property holds, as the design files and the inspector see it.
#include <QMetaProperty>

namespace dd {

// TreeNodes: a tree control's nodes, stored as one binary value under "<name>.Data".
enum class PropertyKind {
    Boolean, Integer, Real, Text, Lines, Enumeration, Set, Color, Charset, Reference, Collection,
    SubObject, TreeNodes, Unsupported
};

PropertyKind kindOf(const QMetaProperty &property);
// For values of gadget types (fonts, scroll bars): their own meta-object.
const QMetaObject *subObjectMeta(const QMetaProperty &property);

} // namespace dd
