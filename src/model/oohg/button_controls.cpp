/*
 * Constructs the OOHG button and check box, both with m_parentFont off, and gives the button's
 * rule for storing Color.
 */
#include "model/oohg/button_controls.h"

#include <cstring>

namespace dd {

THButton::THButton(DesignRoot *root) : OohgControl(root) { m_parentFont = false; }

bool THButton::isStored(const char *property) const
{
    // Color is stored only when it differs from clBtnFace; every other property follows the base
    // class rule.
    if (std::strcmp(property, "Color") == 0)
        return !(m_color == Color{Color::clBtnFace});
    return OohgControl::isStored(property);
}

THCheckBox::THCheckBox(DesignRoot *root) : OohgControl(root) { m_parentFont = false; }

} // namespace dd
