// The editable grid's texts: the MsNewGetDados statement after the calls that fill its header
// and rows, its declarations, and the two functions that read the header from the dictionary.
#include "gen_advpl/banners.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/formatting.h"
#include "gen_advpl/statement.h"
#include "model/data_controls.h"

namespace dd {
namespace {

QStringList headerFunction(const QString &n, const QString &a)
{
    QStringList lines = functionBanner(QLatin1String("MH") + n
                                       + QLatin1String("() - Monta aHeader da MsNewGetDados para o Alias: ") + a);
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
        QString(),
    };
    return lines;
}

} // namespace

QString TTMsNewGetDados::script() const
{
    if (isBlank(alias()))
        warn(QLatin1String("Alias of <") + name() + QLatin1String("> is empty."));
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        controlBottom(*this),
        controlRight(*this),
        QStringLiteral("nOpc"),
        quotedText(uLinhaOk()),
        quotedText(uTudoOk()),
        quotedText(cIniCpos()),
        itemArray(aAlter()),
        QString::number(nFreeze()),
        QString::number(nMax()),
        quotedText(uCampoOk()),
        quotedText(uSuperApagar()),
        quotedText(uApagaOk()),
        parentReference(*this),
        QLatin1String("aH") + name(),
        QLatin1String("aC") + name(),
    };
    // The header and the rows must exist before the grid is created from them.
    const QString fill = QLatin1String("MH") + name() + QLatin1String("()\rMC") + name() + QLatin1String("()\r");
    return fill + wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := MsNewGetDados():New("),
                                                                   arguments, QStringLiteral(" )")));
}

QString TTMsNewGetDados::varScript() const
{
    QStringList lines = {QStringLiteral("Local nOpc := GD_INSERT+GD_DELETE+GD_UPDATE")};
    if (laRotina())
        lines.append(QStringLiteral("Private aRotina := { { \"RDMAKE\" ,\"AxAltera\", 0 , 3 } }"));
    lines += {
        QLatin1String("Private aC") + name() + QLatin1String(" := {}"),
        QLatin1String("Private aH") + name() + QLatin1String(" := {}"),
        QLatin1String("Private n") + name() + QLatin1String("  := 0"),
    };
    return lines.join(QLatin1Char('\r'));
}

QString TTMsNewGetDados::staticScript() const
{
    return (headerFunction(name(), alias()) + rowsFunction(name(), alias())).join(QLatin1Char('\r'));
}

} // namespace dd
