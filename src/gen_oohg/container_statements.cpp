// Creation statements of the frame and the tab.
#include "gen_common/formatting.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/statement_arguments.h"
#include "model/oohg/containers.h"

namespace dd {

QString scriptOf(const THFrame &frame, qsizetype)
{
    const FontTexts font = fontTexts(frame);
    StatementArguments a(18);
    // The library's frame takes its row before its column.
    a.setPlacement(frame, CoordinateOrder::TopFirst);
    a.set(5, coordinateText(frame.width()));
    a.set(6, coordinateText(frame.height()));
    a.set(7, quotedText(frame.caption()));
    a.set(8, font.face);
    a.set(9, font.size);
    a.set(10, logicalText(frame.lOpaque()));
    a.set(11, font.bold);
    a.set(12, font.italic);
    a.set(13, font.underline);
    a.set(14, font.strikeout);
    a.set(15, colorTriple(frame.color()));
    a.set(16, font.color);
    a.set(17, logicalText(frame.lTransparent()));
    return a.statement(frame, QStringLiteral(" := TFrame():Define("));
}

QString scriptOf(const THTab &tab, qsizetype)
{
    const FontTexts font = fontTexts(tab);
    StatementArguments a(26);
    a.setPlacement(tab);
    a.set(5, coordinateText(tab.width()));
    a.set(6, coordinateText(tab.height()));
    a.set(7, QStringLiteral("{}"));
    a.set(8, QStringLiteral(" {}"));
    a.set(9, QStringLiteral(" "));
    a.set(12, quotedText(tab.cToolTip()));
    a.set(13, tab.bChange());
    a.set(18, notText(tab.tabStop()));
    a.set(20, font.bold);
    a.set(21, font.italic);
    a.set(22, font.underline);
    a.set(23, font.strikeout);
    a.set(24, QStringLiteral("{}"));
    a.set(25, QStringLiteral(" "));
    // The pages are not written; the tab is closed right after it is defined.
    return a.statement(tab, QStringLiteral(" := TTab():Define(")) + QLatin1String("\r_EndTab()");
}

} // namespace dd
