// Creation statements of the combo box, the list box and the radio group.
#include "gen_common/formatting.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/statement_arguments.h"
#include "model/oohg/choice_controls.h"

namespace dd {

// Positions 7-9, 11, 15, 16, 19, 24-27 and 31 are left unset. The font's face, size and color are
// not written, and neither is the component index.
QString scriptOf(const THComboBox &combo, qsizetype)
{
    const FontTexts font = fontTexts(combo);
    StatementArguments a(32);
    a.setPlacement(combo);
    a.set(5, coordinateText(combo.width()));
    a.set(6, itemsText(combo.items()));
    a.set(10, quotedText(combo.cToolTip()));
    a.set(12, coordinateText(combo.height()));
    a.set(13, combo.bGotFocus());
    a.set(14, combo.bLostFocus());
    a.set(17, notText(combo.visible()));
    a.set(18, notText(combo.tabStop()));
    a.set(20, font.bold);
    a.set(21, font.italic);
    a.set(22, font.underline);
    a.set(23, font.strikeout);
    a.set(28, QStringLiteral(".F."));
    // Fixed texts: a space and two double quotes, then a single space at position 30.
    a.set(29, QStringLiteral(" \"\""));
    a.set(30, QStringLiteral(" "));
    return a.statement(combo, QStringLiteral(" := TCombo():Define("));
}

// Every position from 5 to 26 is set, including the font's face, size and color.
QString scriptOf(const THListBox &list, qsizetype)
{
    const FontTexts font = fontTexts(list);
    StatementArguments a(27);
    a.setPlacement(list);
    a.set(5, coordinateText(list.width()));
    a.set(6, coordinateText(list.height()));
    a.set(7, itemsText(list.items()));
    // The library counts items from 1; no selection (-1) gives 0.
    a.set(8, QString::number(list.itemIndex() + 1));
    a.set(9, font.face);
    a.set(10, font.size);
    a.set(11, quotedText(list.cToolTip()));
    a.set(12, list.bChange());
    a.set(13, list.bDblclick());
    a.set(14, list.bGotFocus());
    a.set(15, list.bLostFocus());
    a.set(16, QStringLiteral(".F."));
    // The help id is written after a space: 5 gives " 5".
    a.set(17, QLatin1Char(' ') + QString::number(list.nHelpId()));
    a.set(18, notText(list.visible()));
    a.set(19, notText(list.tabStop()));
    a.set(20, logicalText(list.lSort()));
    a.set(21, font.bold);
    a.set(22, font.italic);
    a.set(23, font.underline);
    a.set(24, font.strikeout);
    a.set(25, colorTriple(list.color()));
    a.set(26, font.color);
    return a.statement(list, QStringLiteral(" := TList():Define("));
}

// Only the width is given, not the height. Positions 6, 12, 13, 22 and 23 are left unset.
QString scriptOf(const THRadioGroup &group, qsizetype)
{
    const FontTexts font = fontTexts(group);
    StatementArguments a(24);
    a.setPlacement(group);
    a.set(5, itemsText(group.items()));
    a.set(7, font.face);
    a.set(8, font.size);
    a.set(9, quotedText(group.cToolTip()));
    a.set(10, group.bChange());
    a.set(11, coordinateText(group.width()));
    a.set(14, notText(group.visible()));
    a.set(15, notText(group.tabStop()));
    a.set(16, font.bold);
    a.set(17, font.italic);
    a.set(18, font.underline);
    a.set(19, font.strikeout);
    a.set(20, colorTriple(group.color()));
    a.set(21, font.color);
    return a.statement(group, QStringLiteral(" := TRadioGroup():Define("));
}

} // namespace dd
