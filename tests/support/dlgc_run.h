#pragma once
// Runs the built dlgc as a user would and keeps what it answered.
#include <QProcess>
#include <QStringList>

namespace dd::test_support {

struct DlgcRun {
    int exitCode = -1; // -1 when it crashed or did not finish
    QByteArray out;
    QByteArray err;
};

// `standardOutput`, when given, is the file standard output goes to.
inline DlgcRun dlgc(const QStringList &args, const QString &standardOutput = QString())
{
    QProcess p;
    if (!standardOutput.isEmpty())
        p.setStandardOutputFile(standardOutput);
    p.start(QStringLiteral(DD_DLGC), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace dd::test_support
