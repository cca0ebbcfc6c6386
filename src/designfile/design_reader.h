#pragma once
// Applies the object tree of a component stream to a design.
#include <QList>

#include <functional>

#include "designfile/skipped_content.h"
#include "designfile/stream_value.h"

namespace dd {
class ClassRegistry;
class Component;
class Control;
class DesignRoot;
}

namespace dd::designfile {

// Replaces the content of `root` by the tree: every component the root owns, except its form
// designer, is destroyed first. Unknown classes, unknown properties and values that do not fit
// are skipped and reported in the result; references are resolved by name after the whole tree.
SkippedContent readDesign(DesignRoot &root, const stream::ObjectNode &tree, const ClassRegistry &classes);

// Adds the components of `objects` (clipboard blocks) to `root`, each placed on the parent
// `parentOf` chooses for its block, renamed where their names are taken. Returns one entry per
// object: the component created from it, or null where it was skipped (an unknown class, a
// creation the root refused, a block `parentOf` gave no parent).
using ParentChoice = std::function<Control *(const stream::ObjectNode &block)>;
QList<Component *> readComponents(DesignRoot &root, const QList<stream::ObjectNode> &objects,
                                  const ParentChoice &parentOf, const ClassRegistry &classes);
// The same with one parent for every block.
QList<Component *> readComponents(DesignRoot &root, const QList<stream::ObjectNode> &objects,
                                  Control *parent, const ClassRegistry &classes);

} // namespace dd::designfile
