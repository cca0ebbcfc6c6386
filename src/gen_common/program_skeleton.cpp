/*
 * Assembles the program frame in a fixed order around the body the language writes.
 */
#include "gen_common/program_skeleton.h"

#include "gen_common/banners.h"
#include "gen_common/formatting.h"

namespace dd {

QString userFunctionName(const QString &cFuncName)
{
    // Blank includes names made only of spaces: "   " gives NewSource.
    return isBlank(cFuncName) ? QStringLiteral("NewSource") : cFuncName;
}

QStringList programSkeleton(const QStringList &includes, const QString &functionName, const QStringList &body)
{
    QStringList lines = includes;
    lines.append(QString());
    lines += headerBox();
    lines += {QString(), QLatin1String("User Function ") + functionName, QString()};
    lines += body;
    return lines;
}

} // namespace dd
