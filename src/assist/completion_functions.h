#pragma once
// What the function-completion pop-up lists: the design's own functions, then the catalogue.
#include <QString>

#include "assist/catalogue.h"
#include "assist/completion_lists.h"

namespace dd {
class DesignRoot;
struct LanguageFacts;
}

namespace dd::assist {

// "\style{+B}Static\column{}function \style{-B}\column{}Soma(a,b)" for a static function.
QString designFunctionDisplayText(const QString &kind, const QString &name);

// Replaces `lists` with the functions of the function list the root names (`root` may be null)
// followed by the members of the catalogue at `cataloguePath`, which is written first when
// missing. A language without catalogue completion leaves the lists empty and touches no file.
// A catalogue that cannot be read leaves them empty too and says why; one without elements
// adds nothing to the design's functions.
CatalogueLoad fillFunctionCompletion(const LanguageFacts &facts, const DesignRoot *root, const QString &cataloguePath,
                                     CompletionLists &lists);

} // namespace dd::assist
