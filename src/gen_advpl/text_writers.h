#pragma once
// Installs the ADVPL classes' text writers into the model, so that reading `Script`,
// `VarScript` or `StaticScript` of an ADVPL component gives its text. The program installs
// them itself; anything else that reads those texts installs them once before.

namespace dd {

void installAdvplTextWriters();

} // namespace dd
