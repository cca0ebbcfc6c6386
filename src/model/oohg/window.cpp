/*
 * Starts the window with hints shown and clears its oVars and oFunctions links when those go.
 */
#include "model/oohg/window.h"

namespace dd {

THWindow::THWindow() { m_showHint = true; }

void THWindow::forgetReference(Component *gone)
{
    DesignRoot::forgetReference(gone);
    if (gone == m_oVars)
        setOVars(nullptr);
    if (gone == m_oFunctions)
        setOFunctions(nullptr);
}

} // namespace dd
