// The Script command: the same bytes as dlgc writes for the saved design, in both languages,
// and the source window that shows them.
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/progress_window.h"
#include "model/control.h"
#include "shell_fixture.h"
#include "source/source_window.h"

using namespace dd::gui;
using dd::gui::test::Shell;

// Registers dd::Language with the meta-type system, so that QTest::addColumn and QFETCH can carry
// it as a data column.
Q_DECLARE_METATYPE(dd::Language)

namespace {

// Reads the whole file. It returns an empty array when the file cannot be opened, so a missing
// program makes the byte comparison fail instead of stopping the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A few controls with texts outside ASCII, so the encoding is part of the comparison.
void fill(Shell &shell, const QStringList &classes)
{
    // The ADVPL row expects the script dialog's initial name to be "Cadastro", the part before the
    // parenthesis; the OOHG row expects an empty name from the same root.
    shell.root().setProperty("cFuncName", QStringLiteral("Cadastro(cPar)"));
    int top = 8;
    for (const QString &cls : classes) {
        auto *control = qobject_cast<dd::Control *>(shell.place(cls));
        // Each control goes 32 pixels below the one before it, so four classes get tops 8, 40, 72
        // and 104 and never overlap.
        control->setBounds(16, top, 120, 21);
        control->setCaption(QStringLiteral("Descri\u00e7\u00e3o"));
        top += 32;
    }
}

// Notes how the "Waiting..." window looked when it appeared and when it went away again.
class ProgressObserver : public QObject {
public:
    // The filter is installed on the application, so it sees the events of every object, including
    // a top-level window created after this point.
    explicit ProgressObserver(const QWidget &main) : m_main(main) { qApp->installEventFilter(this); }
    ~ProgressObserver() override { qApp->removeEventFilter(this); }

    bool shown = false;
    bool mainDisabledMeanwhile = false;
    QString message;   // the label when it went away
    QString gaugeText; // the percentage when it went away

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        // Only top-level widgets titled "Waiting..." are watched; every other event passes through
        // untouched.
        if (!window || !window->isWindow() || window->windowTitle() != QLatin1String("Waiting..."))
            return false;
        if (event->type() == QEvent::Show) {
            shown = true;
            // The main window's state is taken at the moment the window shows, which is when it
            // should be disabled.
            mainDisabledMeanwhile = !m_main.isEnabled();
        } else if (event->type() == QEvent::Hide) {
            message = window->findChild<QLabel *>()->text();
            // Only a bar that is visible within the window gives the text, so a hidden bar cannot
            // overwrite the percentage of the one in use.
            for (QProgressBar *bar : window->findChildren<QProgressBar *>())
                if (bar->isVisibleTo(window))
                    gaugeText = bar->text();
        }
        // The filter only watches; returning false lets every event reach its target.
        return false;
    }

private:
    const QWidget &m_main;
};

} // namespace

class ScriptCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs each _data slot before its test and then runs the test once for each row.
    void sameBytesAsDlgc_data();
    void sameBytesAsDlgc();
    void messagesOfTheDesignAreShown_data();
    void messagesOfTheDesignAreShown();
    void cancelWritesNothing();
    void unwritableFileIsReported();

private:
    // A single temporary folder serves every test function, so each file name starts with the data
    // tag or the test's own name to keep the runs apart.
    QTemporaryDir m_dir;
};

void ScriptCommandTest::sameBytesAsDlgc_data()
{
    QTest::addColumn<dd::Language>("language");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("initialName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("progressMessage");
    QTest::newRow("ADVPL") << dd::Language::Advpl << QStringList{"TTSay", "TTGet", "TTButton", "TTCheckBox"}
                           << "Cadastro" << "ADVPL files (*.prw;*.prg;*.prx)|*.prw;*.prg;*.prx"
                           << "Generate ADVPL Script";
    QTest::newRow("OOHG") << dd::Language::Oohg << QStringList{"THLabel", "THEdit", "THButton", "THCheckBox"}
                          << "" << "MINIGUI files (*.prw;*.prg;*.prx)|*.prw;*.prg;*.prx"
                          << "Generate MINIGUI Script";
}

void ScriptCommandTest::sameBytesAsDlgc()
{
    QFETCH(dd::Language, language);
    QFETCH(QStringList, classes);
    QFETCH(QString, initialName);
    QFETCH(QString, filter);
    QFETCH(QString, progressMessage);
    Shell shell(language);
    fill(shell, classes);
    // For the "ADVPL" row this gives "ADVPL-design" for the design and "ADVPL.prw" for the
    // program.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString design = m_dir.filePath(tag + QStringLiteral("-design"));
    const QString program = m_dir.filePath(tag + QStringLiteral(".prw"));
    // The fake dialogs hand out these answers in order: the first to the Save command and the
    // second to the Script command's file dialog.
    shell.dialogs.answers = {design, program};
    QTest::mouseClick(shell.main.button("sbtSave"), Qt::LeftButton);
    // The observer is created only after the save, so only the window opened by the Script command
    // is recorded.
    ProgressObserver progress(shell.main);
    QTest::mouseClick(shell.main.button("SpeedButton3"), Qt::LeftButton);

    // The second request is the Script command's dialog. value() returns an empty request when
    // there is none, so the comparisons fail instead of reading out of range.
    const FileRequest request = shell.dialogs.requests.value(1);
    QCOMPARE(request.filter, filter);
    QCOMPARE(request.initialName, initialName);
    // The progress window showed over a disabled main window, counted every step, and closed.
    QVERIFY(progress.shown);
    QVERIFY(progress.mainDisabledMeanwhile);
    QCOMPARE(progress.message, progressMessage);
    QCOMPARE(progress.gaugeText, QStringLiteral("100%"));
    // Once the command is done, the progress window is gone and the main window is enabled again.
    QVERIFY(!shell.main.progress().window());
    QVERIFY(shell.main.isEnabled());

    QProcess dlgc;
    // DD_DLGC is a build-time path to the dlgc executable. It is given the design file that was
    // just saved, and its standard output is the expected program.
    dlgc.start(QStringLiteral(DD_DLGC), {QStringLiteral("generate"), shell.session.designFileName()});
    QVERIFY(dlgc.waitForFinished());
    QCOMPARE(dlgc.exitCode(), 0);
    const QByteArray expected = dlgc.readAllStandardOutput();
    // The reference output uses CRLF line ends and Latin-1 bytes for the non-ASCII caption, so
    // both line ends and encoding are part of the comparison.
    QVERIFY(expected.contains("\r\n"));
    QVERIFY(expected.contains("Descri\xe7\xe3o"));
    QCOMPARE(contents(program), expected);

    SourceWindow *source = shell.main.sourceWindow();
    QVERIFY(source->isVisible());
    QCOMPARE(source->windowTitle(), tag + QStringLiteral(".prw"));
    // The source window shows LF line ends and no final character. For example, "a\r\nb\r\n"
    // becomes "a\nb\n" and then, after chopped(1), "a\nb".
    QCOMPARE(source->text().toUtf8(), QString::fromLatin1(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).chopped(1).toUtf8());
}

void ScriptCommandTest::messagesOfTheDesignAreShown_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("a new design") << false;
    QTest::newRow("an opened design") << true;
}

// A browse without an alias says so while its text is written, and the program is still saved.
void ScriptCommandTest::messagesOfTheDesignAreShown()
{
    QFETCH(bool, reopened);
    Shell shell;
    shell.place(QStringLiteral("TTMsSelect"));
    // Spaces become dashes, so "a new design" writes "a-new-design.prw".
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString program = m_dir.filePath(tag + QStringLiteral(".prw"));
    if (reopened) {
        const QString design = m_dir.filePath(tag + QStringLiteral(".afm"));
        // The same path answers both the Save dialog and the Open dialog, so the reopened design
        // comes from the file just written.
        shell.dialogs.answers = {design, design};
        QTest::mouseClick(shell.main.button("sbtSave"), Qt::LeftButton);
        QTest::mouseClick(shell.main.button("sbtOpen"), Qt::LeftButton);
        QCOMPARE(shell.session.designFileName(), design);
    }
    // Messages from the save and the open are dropped, so only those of the Script command are
    // compared.
    shell.messages.shown.clear();
    // The program path is appended after any answers left over, so it goes to the Script command's
    // dialog.
    shell.dialogs.answers << program;
    QTest::mouseClick(shell.main.button("SpeedButton3"), Qt::LeftButton);
    // The entry has nothing before the "|", followed by the text about the browse's missing alias.
    QCOMPARE(shell.messages.shown, QStringList{QStringLiteral("|Alias of <oBrw1> is empty.")});
    // The warning does not stop the write.
    QVERIFY(QFile::exists(program));
}

void ScriptCommandTest::cancelWritesNothing()
{
    Shell shell;
    // Text from an earlier run is put in the source window to show that the command clears it even
    // when the dialog is cancelled.
    shell.main.sourceWindow()->appendLines({QStringLiteral("an older program")});
    QTest::mouseClick(shell.main.button("SpeedButton3"), Qt::LeftButton);
    // With no answer queued, the single file dialog is cancelled. Without a function name on the
    // root, it proposes "NewSource".
    QCOMPARE(shell.dialogs.requests.size(), 1);
    QCOMPARE(shell.dialogs.requests[0].initialName, QStringLiteral("NewSource"));
    QVERIFY(shell.main.sourceWindow()->text().isEmpty());
    QVERIFY(shell.messages.shown.isEmpty());
}

void ScriptCommandTest::unwritableFileIsReported()
{
    Shell shell;
    // The folder does not exist in the temporary directory, so the file cannot be created.
    shell.dialogs.answers = {m_dir.filePath(QStringLiteral("missing/folder/x.prw"))};
    QTest::mouseClick(shell.main.button("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(shell.messages.shown.size(), 1);
    // Exactly one message is shown, and it starts with an "Error" title.
    QVERIFY(shell.messages.shown[0].startsWith(QStringLiteral("Error|")));
    QVERIFY(shell.main.sourceWindow()->text().isEmpty());
    // The failure is only reported; the main window stays open.
    QVERIFY(shell.main.isVisible());
}

QTEST_MAIN(ScriptCommandTest)
#include "tst_script_command.moc"
