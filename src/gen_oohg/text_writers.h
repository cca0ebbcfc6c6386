#pragma once
// Installs the OOHG classes' statements into the model, so that reading `Script` of an OOHG
// component gives its text. The program installs them itself; anything else that reads those
// texts installs them once before.
#include <QString>

struct QMetaObject;

namespace dd {

class Component;

void installOohgTextWriters();

// The statement of a component whose position in its root's list is already known, as it is
// to the program body, which so avoids looking it up per control.
using StatementWriter = QString (*)(const Component &component, qsizetype componentIndex);

// The statement writer of an OOHG control class; null for classes without a statement.
StatementWriter statementWriterOf(const QMetaObject &cls);

} // namespace dd
