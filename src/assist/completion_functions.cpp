/*
 * Builds the function pop-up's lists: first the design's function list, read from the root's
 * "oFunctions" property, then the catalogue members that loadCatalogue appends.
 */
#include "assist/completion_functions.h"

#include "model/design_root.h"
#include "model/enums.h"
#include "model/language.h"
#include "model/variables.h"

namespace dd::assist {
namespace {

void addDesignFunctions(const DesignRoot *root, CompletionLists &lists)
{
    if (!root)
        return;
    // A root without that property, or with a null list, adds nothing.
    const auto *functions = root->property("oFunctions").value<TTFunctions *>();
    if (!functions)
        return;
    for (qsizetype i = 0; i < functions->functions()->size(); ++i) {
        const TFunction *function = functions->functions()->itemAt<TFunction>(i);
        const QString name = function->cName();
        // «Soma(a,b)» inserts «Soma»; a name without '(' is inserted whole, while the shown text
        // keeps the full name after its kind.
        const qsizetype paren = name.indexOf(u'(');
        lists.insertList.append(paren < 0 ? name : name.left(paren));
        lists.itemList.append(designFunctionDisplayText(enumName(function->tFunction()), name));
    }
}

} // namespace

QString designFunctionDisplayText(const QString &kind, const QString &name)
{
    return QLatin1String("\\style{+B}") + kind + QLatin1String("\\column{}function \\style{-B}\\column{}") + name;
}

CatalogueLoad fillFunctionCompletion(const LanguageFacts &facts, const DesignRoot *root, const QString &cataloguePath,
                                     CompletionLists &lists)
{
    // Clearing first makes every early return leave the lists empty.
    lists = {};
    if (!facts.catalogueCompletion)
        return {};
    addDesignFunctions(root, lists);
    // Entry names are not wanted here, so only the lists are filled.
    const CatalogueLoad load = loadCatalogue(cataloguePath, &lists, nullptr);
    // The pop-up shows nothing rather than the design's functions alone, so that a damaged
    // catalogue is not taken for a short one.
    if (load.failure)
        lists = {};
    return load;
}

} // namespace dd::assist
