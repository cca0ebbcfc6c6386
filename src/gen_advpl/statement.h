#pragma once
// The lines around every ADVPL creation statement: the execution lists and the disabling line.
#include <QString>
#include <QStringList>

namespace dd {

class Control;

// The lines of an execution list, each followed by CR LF.
QString executionLines(const QStringList &lines);

// The ExecBefore lines (each followed by CR LF), the statement with its follow-up lines, a CR,
// then the ExecAfter lines (each followed by CR LF).
QString wrappedInExecutionLists(const Control &control, const QString &statement);

// A CR and name + ":Disable()" when the control is disabled; empty otherwise.
QString disablingLine(const Control &control);

} // namespace dd
