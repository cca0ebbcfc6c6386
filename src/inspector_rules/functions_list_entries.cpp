/*
 * Collects the functions-list entries of a design and turns a chosen entry into property text.
 * Components of the two table and question classes come first as "name()" entries. The functions
 * of the root's oFunctions list follow, each with its User flag.
 */
#include "inspector_rules/functions_list_entries.h"

#include "model/data_controls.h"
#include "model/design_root.h"
#include "model/variables.h"

namespace dd {

FunctionsListEntries functionsListEntries(const DesignRoot &root)
{
    FunctionsListEntries result;
    for (const Component *component : root.components()) {
        if (qobject_cast<const TTCriaTrab *>(component) || qobject_cast<const TTPergunte *>(component))
            result.entries << FunctionsListEntry{component->name() + QStringLiteral("()"), false};
    }
    // Both root classes publish the function list under this name.
    const auto *functions = root.property("oFunctions").value<TTFunctions *>();
    if (!functions) {
        // Without a function list, the component entries alone decide whether the list is offered.
        result.offered = !result.entries.isEmpty();
        return result;
    }
    for (qsizetype i = 0; i < functions->functions()->size(); ++i) {
        const auto *function = functions->functions()->itemAt<TFunction>(i);
        result.entries << FunctionsListEntry{function->cName(), function->tFunction() == TFuncType::User};
    }
    // With a function list, only its own functions count.
    result.offered = !functions->functions()->isEmpty();
    return result;
}

FunctionsListResult functionsListResult(const FunctionsListEntry &entry, const QString &property, bool codeBlock)
{
    const QString userPrefix = entry.userFunction ? QStringLiteral("U_") : QString();
    if (codeBlock)
        return {QStringLiteral("{||") + userPrefix + entry.text + QLatin1Char('}'), {}};
    // The check is case-sensitive, so only a lowercase "u" marks a callback property.
    if (property.startsWith(QLatin1Char('u'))) {
        if (!entry.userFunction)
            return {{}, QStringLiteral("not User Function!")};
        return {userPrefix + entry.text, {}};
    }
    return {entry.text, {}};
}

} // namespace dd
