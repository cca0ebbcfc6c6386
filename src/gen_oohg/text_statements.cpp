// Creation statements of the label, the edit and the rich edit.
#include "gen_common/formatting.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/statement_arguments.h"
#include "model/oohg/text_controls.h"

namespace dd {

// The label uses 31 positions. Positions 28, 30 and 31 are never set and stay empty, and the
// component index is not used.
QString scriptOf(const THLabel &label, qsizetype)
{
    const FontTexts font = fontTexts(label);
    StatementArguments a(31);
    a.setPlacement(label);
    a.set(5, quotedText(label.caption()));
    a.set(6, coordinateText(label.width()));
    a.set(7, coordinateText(label.height()));
    a.set(8, font.face);
    a.set(9, font.size);
    a.set(10, font.bold);
    a.set(11, logicalText(label.lBorder()));
    a.set(12, logicalText(label.lClientEdge()));
    a.set(13, logicalText(label.lHScroll()));
    a.set(14, logicalText(label.lVScroll()));
    a.set(15, logicalText(label.transparent()));
    a.set(16, colorTriple(label.color()));
    a.set(17, font.color);
    // The action is written as it stands, unquoted.
    a.set(18, label.bAction());
    // The library takes the label's tool tip as an expression.
    a.set(19, label.cToolTip());
    a.set(20, QString::number(label.nHelpId()));
    // notText writes ".F." at position 21 for a visible label.
    a.set(21, notText(label.visible()));
    a.set(22, font.italic);
    a.set(23, font.underline);
    a.set(24, font.strikeout);
    a.set(25, logicalText(label.autoSize()));
    // Alignment takes two logicals: right alignment sets position 26 to ".T.", centre sets
    // position 27, and left leaves both ".F.".
    a.set(26, logicalText(label.ctAlign() == THLabel::TLAlign::RIGHTALIGN));
    a.set(27, logicalText(label.ctAlign() == THLabel::TLAlign::CENTERALIGN));
    // Position 29 carries the negation of wordWrap.
    a.set(29, notText(label.wordWrap()));
    return a.statement(label, QStringLiteral(" := TLabel():Define("));
}

// The rich edit uses 27 positions. Its font face and size are not written, and positions 7, 8, 9,
// 24 and 26 stay empty.
QString scriptOf(const THEditRich &edit, qsizetype)
{
    const FontTexts font = fontTexts(edit);
    StatementArguments a(27);
    a.setPlacement(edit);
    a.set(5, coordinateText(edit.width()));
    a.set(6, coordinateText(edit.height()));
    // The tool tip is quoted here, unlike the label's, which is passed as an expression.
    a.set(10, quotedText(edit.cToolTip()));
    a.set(11, QString::number(edit.maxLength()));
    a.set(12, edit.bGotFocus());
    a.set(13, edit.bChange());
    a.set(14, edit.bLostFocus());
    a.set(15, logicalText(edit.readOnly()));
    // Positions 16 and 17 are fixed texts that do not depend on the control's properties.
    a.set(16, QStringLiteral(".F."));
    a.set(17, QStringLiteral(" "));
    a.set(18, notText(edit.visible()));
    a.set(19, notText(edit.tabStop()));
    a.set(20, font.bold);
    a.set(21, font.italic);
    a.set(22, font.underline);
    a.set(23, font.strikeout);
    a.set(25, colorTriple(edit.color()));
    a.set(27, notText(edit.enabled()));
    return a.statement(edit, QStringLiteral(" := TEditRich():Define("));
}

// The edit is written through DefineTextBox with 41 positions. Positions 7, 12 to 19, 26, 31 to 34
// and 36 to 41 are never set.
QString scriptOf(const THEdit &edit, qsizetype)
{
    const FontTexts font = fontTexts(edit);
    StatementArguments a(41);
    a.setPlacement(edit);
    a.set(5, coordinateText(edit.width()));
    a.set(6, coordinateText(edit.height()));
    a.set(8, font.face);
    a.set(9, font.size);
    a.set(10, quotedText(edit.cToolTip()));
    a.set(11, QString::number(edit.maxLength()));
    a.set(20, QString::number(edit.nHelpId()));
    a.set(21, logicalText(edit.readOnly()));
    a.set(22, font.bold);
    a.set(23, font.italic);
    a.set(24, font.underline);
    a.set(25, font.strikeout);
    a.set(27, colorTriple(edit.color()));
    a.set(28, font.color);
    a.set(29, notText(edit.visible()));
    a.set(30, notText(edit.tabStop()));
    a.set(35, notText(edit.enabled()));
    return a.statement(edit, QStringLiteral(" := DefineTextBox( "));
}

} // namespace dd
