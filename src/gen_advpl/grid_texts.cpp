// The editable grid's texts: the MsNewGetDados statement after the calls that fill its header
// and rows, its declarations, and the two functions that read the header from the dictionary.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/banners.h"
#include "gen_common/formatting.h"
#include "model/data_controls.h"

namespace dd {
namespace {

// Here n is the grid's name and a its alias. MH<n> walks SX3 for the alias, and for each field in
// use and within the user's level it increments n<n> and appends a ten-element entry to aH<n>.
QStringList headerFunction(const QString &n, const QString &a)
{
    QStringList lines = functionBanner(QLatin1String("MH") + n
                                       + QLatin1String("() - Monta aHeader da MsNewGetDados para o Alias: ") + a);
    // An empty-string element followed by the ";" line continuation fills a header position that
    // the dictionary does not supply here.
    const QString emptyText = QStringLiteral("           \"\",;");
    lines += {
        QLatin1String("Static Function MH") + n + QLatin1String("()"),
        QString(),
        QStringLiteral("DbSelectArea(\"SX3\")"),
        QStringLiteral("DbSetOrder(1)"),
        QLatin1String("DbSeek(") + doubleQuoted(a) + QLatin1Char(')'),
        QLatin1String("While !Eof() .and. SX3->X3_ARQUIVO == ") + doubleQuoted(a),
        QStringLiteral("   If X3Uso(SX3->X3_USADO) .and. cNivel >= SX3->X3_NIVEL"),
        QLatin1String("      n") + n + QLatin1String("++"),
        QLatin1String("      Aadd(aH") + n + QLatin1String(",{Trim(X3Titulo()),;"),
        QStringLiteral("           SX3->X3_CAMPO,;"),
        QStringLiteral("           SX3->X3_PICTURE,;"),
        QStringLiteral("           SX3->X3_TAMANHO,;"),
        QStringLiteral("           SX3->X3_DECIMAL,;"),
        emptyText,
        emptyText,
        QStringLiteral("           SX3->X3_TIPO,;"),
        emptyText,
        QStringLiteral("           \"\" } )"),
        QStringLiteral("   EndIf"),
        QStringLiteral("   DbSkip()"),
        QStringLiteral("End"),
        QString(),
        QStringLiteral("Return"),
        QString(),
        QString(),
    };
    return lines;
}

// MC<n> adds one row to aC<n> with n<n>+1 cells. Each of the first n<n> cells takes CriaVar of the
// field name held in column 2 of the header, and the last cell is .F. With three fields the row is
// Array(4), cells 1 to 3 hold defaults and cell 4 holds .F. It reads n<n> and aH<n>, so MH<n> must
// run first.
QStringList rowsFunction(const QString &n, const QString &a)
{
    QStringList lines = functionBanner(QLatin1String("MC") + n
                                       + QLatin1String("() - Monta aCols da MsNewGetDados para o Alias: ") + a);
    lines += {
        QLatin1String("Static Function MC") + n + QLatin1String("()"),
        QString(),
        QStringLiteral("Local aAux := {}"),
        QString(),
        QLatin1String("Aadd(aC") + n + QLatin1String(",Array(n") + n + QLatin1String("+1))"),
        QLatin1String("For nI := 1 To n") + n,
        QLatin1String("   aC") + n + QLatin1String("[1][nI] := CriaVar(aH") + n + QLatin1String("[nI][2])"),
        QStringLiteral("Next"),
        QLatin1String("aC") + n + QLatin1String("[1][n") + n + QLatin1String("+1] := .F."),
        QString(),
        QStringLiteral("Return"),
        // The final empty line takes two breaks: a break at the very end adds no line.
        QString(),
        QString(),
    };
    return lines;
}

} // namespace

QString scriptOf(const TTMsNewGetDados &grid)
{
    // A blank alias only warns. The statement and both calls are still produced.
    if (isBlank(grid.alias()))
        grid.warn(QLatin1String("Alias of <") + grid.name() + QLatin1String("> is empty."));
    // The coordinates pass through the coordinates helpers, so they are halved with any group
    // offset. nOpc, aH<name> and aC<name> are the variables varScriptOf declares.
    const QStringList arguments = {
        controlTop(grid),
        controlLeft(grid),
        controlBottom(grid),
        controlRight(grid),
        QStringLiteral("nOpc"),
        quotedText(grid.uLinhaOk()),
        quotedText(grid.uTudoOk()),
        quotedText(grid.cIniCpos()),
        itemArray(grid.aAlter()),
        QString::number(grid.nFreeze()),
        QString::number(grid.nMax()),
        quotedText(grid.uCampoOk()),
        quotedText(grid.uSuperApagar()),
        quotedText(grid.uApagaOk()),
        parentReference(grid),
        QLatin1String("aH") + grid.name(),
        QLatin1String("aC") + grid.name(),
    };
    // The header and the rows must exist before the grid is created from them.
    const QString fill =
        QLatin1String("MH") + grid.name() + QLatin1String("()\rMC") + grid.name() + QLatin1String("()\r");
    // The fill calls come before the ExecBefore lines, so MH and MC run ahead of any user lines as
    // well as the statement.
    return fill + wrappedInExecutionLists(grid, creationStatement(grid, QStringLiteral(" := MsNewGetDados():New("),
                                                                  arguments, QStringLiteral(" )")));
}

QString varScriptOf(const TTMsNewGetDados &grid)
{
    // The grid may insert, delete and update. n<name> starts at 0 for MH<name> to count fields.
    QStringList lines = {QStringLiteral("Local nOpc := GD_INSERT+GD_DELETE+GD_UPDATE")};
    if (grid.laRotina())
        lines.append(QStringLiteral("Private aRotina := { { \"RDMAKE\" ,\"AxAltera\", 0 , 3 } }"));
    lines += {
        QLatin1String("Private aC") + grid.name() + QLatin1String(" := {}"),
        QLatin1String("Private aH") + grid.name() + QLatin1String(" := {}"),
        QLatin1String("Private n") + grid.name() + QLatin1String("  := 0"),
    };
    return lines.join(QLatin1Char('\r'));
}

QString staticScriptOf(const TTMsNewGetDados &grid)
{
    // Header function first, then rows function. Each list ends in two empty strings, so the CR
    // join leaves a blank line after each function.
    const QStringList functions = headerFunction(grid.name(), grid.alias()) + rowsFunction(grid.name(), grid.alias());
    return functions.join(QLatin1Char('\r'));
}

} // namespace dd
