// Creation statements of the button and the check box.
#include "gen_common/formatting.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/statement_arguments.h"
#include "model/oohg/button_controls.h"

namespace dd {

// Every argument from position 5 on is set here by index; setPlacement supplies what comes before
// it.
QString scriptOf(const THButton &button, qsizetype componentIndex)
{
    const FontTexts font = fontTexts(button);
    StatementArguments a(30);
    a.setPlacement(button);
    a.set(5, quotedText(button.caption()));
    a.set(6, button.bAction());
    a.set(7, coordinateText(button.width()));
    a.set(8, coordinateText(button.height()));
    a.set(9, font.face);
    a.set(10, font.size);
    a.set(11, quotedText(button.cToolTip()));
    a.set(12, button.bGotFocus());
    a.set(13, button.bLostFocus());
    a.set(14, logicalText(button.lFlat()));
    a.set(15, notText(button.lTabStop()));
    // Only the button writes its component index into its statement.
    a.set(16, QString::number(componentIndex));
    a.set(17, notText(button.visible()));
    a.set(18, font.bold);
    a.set(19, font.italic);
    a.set(20, font.underline);
    a.set(21, font.strikeout);
    // Two fixed false arguments, whatever the button's properties.
    a.set(22, QStringLiteral(".F."));
    a.set(23, QStringLiteral(".F."));
    a.set(24, notText(button.enabled()));
    return a.statement(button, QStringLiteral(" := TButton():Define("));
}

// The component index is not used here. Positions 7, 8, 15 and 22 are left unset, and the font's
// face, size and color are not passed the way the button passes them.
QString scriptOf(const THCheckBox &box, qsizetype)
{
    const FontTexts font = fontTexts(box);
    StatementArguments a(27);
    a.setPlacement(box);
    a.set(5, quotedText(box.caption()));
    a.set(6, logicalText(box.checked()));
    a.set(9, quotedText(box.cToolTip()));
    a.set(10, box.bChange());
    a.set(11, coordinateText(box.width()));
    a.set(12, coordinateText(box.height()));
    a.set(13, box.bLostFocus());
    a.set(14, box.bGotFocus());
    a.set(16, notText(box.visible()));
    a.set(17, notText(box.tabStop()));
    a.set(18, font.bold);
    a.set(19, font.italic);
    a.set(20, font.underline);
    a.set(21, font.strikeout);
    a.set(23, colorTriple(box.color()));
    a.set(24, font.color);
    a.set(25, logicalText(box.lTransparent()));
    // The check box's own sizing state, which the class does not publish.
    a.set(26, logicalText(box.autoSize()));
    return a.statement(box, QStringLiteral(" := TCheckBox():Define("));
}

} // namespace dd
