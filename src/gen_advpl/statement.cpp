/*
 * Builds the text around a creation statement: execution lists become lines each ended by CR LF,
 * while the statement's own end and the disabling line use a bare CR.
 */
#include "gen_advpl/statement.h"

#include "gen_common/formatting.h"
#include "model/control.h"

namespace dd {

QString executionLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

QString wrappedInExecutionLists(const Control &control, const QString &statement)
{
    return executionLines(control.execBefore()) + statement + QLatin1Char('\r') + executionLines(control.execAfter());
}

QString disablingLine(const Control &control)
{
    if (control.enabled())
        return {};
    return QLatin1Char('\r') + control.name() + QLatin1String(":Disable()");
}

} // namespace dd
