#pragma once
// Which kind of value a published property holds, as the design files and the inspector see it.
#include <QByteArrayView>
#include <QMetaProperty>
#include <QStringView>

namespace dd {

// TreeNodes: a tree control's nodes, stored as one binary value under "<name>.Data".
enum class PropertyKind {
    Boolean, Integer, Real, Text, Lines, Enumeration, Set, Color, Charset, Reference, Collection,
    SubObject, TreeNodes, Unsupported
};

PropertyKind kindOf(const QMetaProperty &property);
// For values of gadget types (fonts, scroll bars): their own meta-object.
const QMetaObject *subObjectMeta(const QMetaProperty &property);

// Text properties holding source code of the target language, which the generators copy
// verbatim, are known by their names: event blocks start with "b" ("bChange", "bAction"),
// grid callbacks with "u" ("uLinhaOk").
bool isCodeBlockName(QByteArrayView propertyName);
bool isCodeBlockName(QStringView propertyName);
bool isEventBlockName(QByteArrayView propertyName);
bool isEventBlockName(QStringView propertyName);

} // namespace dd
