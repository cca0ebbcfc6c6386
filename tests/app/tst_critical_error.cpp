// The last-resort error report: the design is kept in a recovery file first, the message
// names it, and the run ends.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "app/critical_error.h"
#include "dictionary/data_folder.h"
#include "model/dialog.h"
#include "scripted_prompts.h"
#include "shell_fixture.h"

using namespace dd::gui;

class CriticalErrorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The data folder points at a temporary directory for the whole run, so recovery files are
    // written there.
    void initTestCase() { dd::setDataFolder(m_dir.path()); }
    // Reset after the last test, so the folder does not outlive the temporary directory.
    void cleanupTestCase() { dd::setDataFolder(QString()); }
    void designIsKeptAndNamed();
    void withoutADesignTheReportSaysSo();
    void exceptionsOfEventHandlersReachTheHandler();
    void theRunEndsWithoutAskingAnythingMore();

private:
    QTemporaryDir m_dir;
};

void CriticalErrorTest::designIsKeptAndNamed()
{
    dd::TTMSDialog root;
    root.setName(QStringLiteral("oDlg1"));
    test::ScriptedMessageBoxes messages;
    // The handler takes the message boxes, a function giving the design to keep, a function giving
    // the base name, and the file extension.
    CriticalErrorHandler handler(messages, [&root] { return &root; }, [] { return QStringLiteral("cadastro"); },
                                 QStringLiteral("afm"));
    handler.report(QStringLiteral("Access violation"));

    // The recovery file is named base + ".recovered." + extension, in the data folder: "cadastro"
    // with "afm" gives cadastro.recovered.afm.
    const QString recovery = QDir(m_dir.path()).filePath(QStringLiteral("cadastro.recovered.afm"));
    QCOMPARE(handler.recoveryPath(QStringLiteral("cadastro")), recovery);
    QVERIFY(QFile::exists(recovery));
    QCOMPARE(messages.shown.size(), 1);
    const QString shown = messages.shown[0];
    // Each shown entry is the title, a bar, then the text. The text starts with "Critical Error.
    // ", the reason and a carriage return.
    QVERIFY(shown.startsWith(QStringLiteral("Error|Critical Error. Access violation\r")));
    QVERIFY(shown.contains(QStringLiteral("report")));
    QVERIFY(shown.contains(recovery));
}

void CriticalErrorTest::withoutADesignTheReportSaysSo()
{
    test::ScriptedMessageBoxes messages;
    // With no design to keep, no recovery file can be written, and the report must say so instead
    // of naming one.
    CriticalErrorHandler handler(messages, [] { return nullptr; }, [] { return QStringLiteral("x"); },
                                 QStringLiteral("hfm"));
    handler.report(QStringLiteral("boom"));
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].contains(QStringLiteral("could not be saved")));
    // A second error while the first is reported shows nothing more.
    handler.report(QStringLiteral("again"));
    // Still one entry, since the second report is dropped while the first one counts as in
    // progress.
    QCOMPARE(messages.shown.size(), 1);
}

namespace {

// Throws out of every event it receives, standing for an event handler that fails.
class Thrower : public QObject {
protected:
    bool event(QEvent *) override { throw std::runtime_error("handler failed"); }
};

} // namespace

void CriticalErrorTest::exceptionsOfEventHandlersReachTheHandler()
{
    auto *app = qobject_cast<DesignerApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    test::ScriptedMessageBoxes messages;
    CriticalErrorHandler handler(messages, [] { return nullptr; }, [] { return QString(); }, QStringLiteral("afm"));
    // Installed on the application so that the exception, leaving through notify(), reaches this
    // handler.
    app->setErrorHandler(&handler);
    Thrower thrower;
    QEvent event(QEvent::User);
    // sendEvent delivers at once through the application's notify(), so the report is already
    // shown when it returns.
    QCoreApplication::sendEvent(&thrower, &event);
    // Removed before the checks, so a failed check cannot leave the handler installed for the next
    // test.
    app->setErrorHandler(nullptr);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].startsWith(QStringLiteral("Error|Critical Error. handler failed")));
}

void CriticalErrorTest::theRunEndsWithoutAskingAnythingMore()
{
    auto *app = qobject_cast<DesignerApplication *>(QCoreApplication::instance());
    test::Shell shell;
    CriticalErrorHandler handler(shell.messages, [&shell] { return &shell.root(); },
                                 [] { return QStringLiteral("oDlg1"); }, QStringLiteral("afm"));
    app->setErrorHandler(&handler);
    Thrower thrower;
    // Posted rather than sent, so the throw happens inside the exec() loop, which the handler must
    // end.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer stillRunning; // the run did not end
    stillRunning.setSingleShot(true);
    // If the handler does not end the run, this exits with -1 after five seconds, so the status
    // check fails rather than hanging.
    connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    stillRunning.start(5000);
    const int status = QCoreApplication::exec();
    app->setErrorHandler(nullptr);

    // Status 1 is the exit code the handler ends the run with.
    QCOMPARE(status, 1);
    // The report alone: the main window is not asked to close, so "Save current MSDialog ?" is not.
    QCOMPARE(shell.messages.shown.size(), 1);
    QVERIFY(shell.messages.shown[0].startsWith(QStringLiteral("Error|Critical Error. handler failed")));
}

// The application class of the designer, so its notify() is the one under test.
int main(int argc, char **argv)
{
    // Two tests cast the application instance to DesignerApplication, which needs this object in
    // place of the plain one QTEST_MAIN would make.
    DesignerApplication app(argc, argv);
    CriticalErrorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_critical_error.moc"
