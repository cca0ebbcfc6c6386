/*
 * Keeps, per Qt meta-object, three writer slots, one for each kind of generated text. A writer is
 * found by walking a component's class chain from its own class to its bases. Script, VarScript
 * and StaticScript all go through this lookup.
 */
#include "model/generated_texts.h"

#include <QHash>
#include <QMetaObject>

#include <array>

#include "model/component.h"

namespace dd {
namespace {

using ClassWriters = std::array<TextWriter, 3>;

QHash<const QMetaObject *, ClassWriters> &installedWriters()
{
    // A function-local static is built on first use, so installers can run before any other code
    // touches the table.
    static QHash<const QMetaObject *, ClassWriters> writers;
    return writers;
}

std::size_t slotOf(GeneratedText kind) { return static_cast<std::size_t>(kind); }

} // namespace

void installTextWriter(const QMetaObject &cls, GeneratedText kind, TextWriter writer)
{
    // Installing again replaces the writer, and operator[] creates an entry whose other slots are
    // null.
    installedWriters()[&cls][slotOf(kind)] = writer;
}

QString generatedText(const Component &component, GeneratedText kind)
{
    const QHash<const QMetaObject *, ClassWriters> &writers = installedWriters();
    // The nearest class with a writer for this kind wins. A subclass that has only a Script writer
    // still gets its base's VarScript writer.
    for (const QMetaObject *cls = component.metaObject(); cls; cls = cls->superClass()) {
        const auto it = writers.constFind(cls);
        if (it != writers.cend() && (*it)[slotOf(kind)])
            return (*it)[slotOf(kind)](component);
    }
    return {};
}

QString Component::script() const { return generatedText(*this, GeneratedText::Script); }

QString Component::varScript() const { return generatedText(*this, GeneratedText::VarScript); }

QString Component::staticScript() const { return generatedText(*this, GeneratedText::StaticScript); }

} // namespace dd
