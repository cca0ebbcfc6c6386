// The DefineWindow statement of the window: 60 arguments, the window's own position in
// pixels, its flags as logical literals and its code blocks verbatim.
#include "gen_common/formatting.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/statement_arguments.h"
#include "model/oohg/window.h"

namespace dd {

// The window fills 60 positions itself instead of calling setPlacement. Name and caption are
// quoted, left comes before top, and positions 22, 25, 26, 30, 31, 41, 43, 47 and 59 stay empty.
QString scriptOf(const THWindow &window)
{
    // Only the font's face and size are used, at positions 23 and 24. Bold, italic, colour and the
    // other font texts are not written.
    const FontTexts font = fontTexts(window);
    StatementArguments a(60);
    a.set(1, quotedText(window.name()));
    a.set(2, quotedText(window.caption()));
    a.set(3, coordinateText(window.left()));
    a.set(4, coordinateText(window.top()));
    a.set(5, coordinateText(window.width()));
    a.set(6, coordinateText(window.height()));
    a.set(7, logicalText(window.lnominimize()));
    a.set(8, logicalText(window.lnomaximize()));
    a.set(9, logicalText(window.lnosize()));
    a.set(10, logicalText(window.lnosysmenu()));
    a.set(11, logicalText(window.lnocaption()));
    // Code block properties go in unquoted, as they stand, like the controls' actions.
    a.set(12, window.bInitProcedure());
    a.set(13, window.bReleaseProcedure());
    a.set(14, window.bMouseDragProcedure());
    a.set(15, window.bSizeProcedure());
    a.set(16, window.bClickProcedure());
    a.set(17, window.bMouseMoveProcedure());
    a.set(18, colorTriple(window.color()));
    a.set(19, window.bPaintProcedure());
    a.set(20, logicalText(window.lnoshow()));
    a.set(21, logicalText(window.ltopmost()));
    a.set(23, font.face);
    a.set(24, font.size);
    a.set(27, window.bNotifyLeftClick());
    a.set(28, window.bGotFocusProcedure());
    a.set(29, window.bLostFocusProcedure());
    a.set(32, window.bScrollleft());
    a.set(33, window.bScrollright());
    a.set(34, window.bScrollup());
    a.set(35, window.bScrolldown());
    a.set(36, window.bHScrollBox());
    a.set(37, window.bVScrollBox());
    a.set(38, logicalText(window.lhelpbutton()));
    a.set(39, window.bMaximizeProcedure());
    a.set(40, window.bMinimizeProcedure());
    a.set(42, logicalText(window.lnoautorelease()));
    a.set(44, window.bInteractivecloseprocedure());
    a.set(45, logicalText(window.lfocused()));
    a.set(46, logicalText(window.lbreak()));
    a.set(48, logicalText(window.lrtl()));
    a.set(49, logicalText(window.lmain()));
    // Position 50 is always ".T.", whatever the window's properties are.
    a.set(50, QStringLiteral(".T."));
    a.set(51, logicalText(window.lsplitchild()));
    a.set(52, logicalText(window.lchild()));
    a.set(53, logicalText(window.lmodal()));
    a.set(54, logicalText(window.lmodalsize()));
    a.set(55, logicalText(window.lmdi()));
    a.set(56, logicalText(window.linternal()));
    a.set(57, logicalText(window.lmdichild()));
    a.set(58, logicalText(window.lmdiclient()));
    a.set(60, logicalText(window.lclientarea()));
    // The opening ends with a space after the parenthesis, as in the edit's DefineTextBox.
    return a.statement(window, QStringLiteral(" := DefineWindow( "));
}

} // namespace dd
