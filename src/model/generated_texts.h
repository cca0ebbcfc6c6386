#pragma once
// `Script`, `VarScript` and `StaticScript` are published by the model but written by the
// generator of the design's language. The generator installs its writers here, so that the
// model needs nothing of it.
#include <QString>

struct QMetaObject;

namespace dd {

class Component;

enum class GeneratedText { Script, VarScript, StaticScript };

using TextWriter = QString (*)(const Component &component);

// Installs the writer of one kind of text for the components of `cls`; subclasses without a
// writer of their own use it too.
void installTextWriter(const QMetaObject &cls, GeneratedText kind, TextWriter writer);

// The text the installed writer gives for the component; empty when none is installed.
QString generatedText(const Component &component, GeneratedText kind);

} // namespace dd
