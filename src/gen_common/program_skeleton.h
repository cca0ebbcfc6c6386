#pragma once
// The frame the programs of both languages share: their includes, the header box, and the
// user function whose body the language writes.
#include <QString>
#include <QStringList>

namespace dd {

// The name of the generated user function: the design's cFuncName, or "NewSource" when blank.
QString userFunctionName(const QString &cFuncName);

// The includes, an empty line, the header box, an empty line, "User Function " + name, an
// empty line, then the body.
QStringList programSkeleton(const QStringList &includes, const QString &functionName, const QStringList &body);

} // namespace dd
