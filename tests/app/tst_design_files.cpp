// New, Open, Save and closing: the save question, the backups, the captions and the names
// of new designs.
#include <QCloseEvent>
#include <QDir>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../fileio/file_size_limit.h"
#include "app/design_files.h"
#include "shell_fixture.h"

using namespace dd::gui;
using dd::gui::test::Shell;

namespace {

// Reads the whole file; if the file is missing or cannot be opened the result is an empty array,
// which lets tests compare contents without checking existence separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own Shell or Shells; m_dir is the only state they share.
class DesignFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newDesignsAreNamedAroundLiveRoots();
    void saveThroughTheDialog();
    void saveTwiceKeepsTheFirstBackup();
    void unmodifiedSavedDesignWritesNothing();
    void questionAnswers_data();
    void questionAnswers();
    void closingAnUntouchedDesignAsks();
    void openReadsTheFile();
    void failedOpenKeepsTheDesign_data();
    void failedOpenKeepsTheDesign();
    void designOfTheOtherLanguageIsLeftUntitled();
    void unwritableFileIsReported();
    void failedSaveKeepsTheDesignAndTheFile();
    void extensionRule_data();
    void extensionRule();

private:
    // Shared by every slot and every data row, so tests either use their own file names or remove
    // old files before checking for them.
    QTemporaryDir m_dir;
};

void DesignFilesTest::newDesignsAreNamedAroundLiveRoots()
{
    Shell shell;
    // A fresh Shell's root is named oDlg1 and its caption starts out equal to its name.
    QCOMPARE(shell.root().name(), QStringLiteral("oDlg1"));
    QCOMPARE(shell.root().caption(), QStringLiteral("oDlg1"));
    // The save question for the current design is answered No, so New goes ahead without saving.
    shell.messages.answers = {Answer::No};
    QTest::mouseClick(shell.main.button("btnNewForm"), Qt::LeftButton);
    // The replaced root still exists while the new one is named.
    QCOMPARE(shell.root().name(), QStringLiteral("oDlg2"));
    // Once the replaced root has gone, oDlg1 is free again, so the next New reuses it instead of
    // counting up to oDlg3.
    Shell::finishEvent();
    shell.messages.answers = {Answer::No};
    QTest::mouseClick(shell.main.button("btnNewForm"), Qt::LeftButton);
    QCOMPARE(shell.root().name(), QStringLiteral("oDlg1"));
    QVERIFY(!shell.surface().isModified());
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer ADVPL"));
}

void DesignFilesTest::saveThroughTheDialog()
{
    Shell shell(dd::Language::Oohg);
    const QString typed = m_dir.filePath(QStringLiteral("window"));
    // The typed name has no extension; the dialog's default suffix "hfm" is appended when the file
    // is written.
    shell.dialogs.answers = {typed};
    QTest::mouseClick(shell.main.button("sbtSave"), Qt::LeftButton);

    QCOMPARE(shell.messages.shown, QStringList()); // Save does not ask
    const FileRequest request = shell.dialogs.requests.value(0);
    QCOMPARE(request.title, QStringLiteral("Save HWindow"));
    QCOMPARE(request.filter, QStringLiteral("Binary HFM-files (*.hfm)|*.hfm"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("hfm"));
    QCOMPARE(request.initialName, QStringLiteral("oDlg1"));
    // The default suffix turns "window" into "window.hfm", and that full path becomes the design's
    // file name and appears in the title.
    const QString written = typed + QStringLiteral(".hfm");
    QVERIFY(QFile::exists(written));
    QCOMPARE(shell.session.designFileName(), written);
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer OOHG - [ ") + written + QStringLiteral(" ]"));
    QVERIFY(!shell.surface().isModified());
}

void DesignFilesTest::saveTwiceKeepsTheFirstBackup()
{
    const QString path = m_dir.filePath(QStringLiteral("twice.afm"));
    const QString backup = m_dir.filePath(QStringLiteral("twice.~afm"));
    // Removes any earlier backup so the check below sees only the backup this save makes.
    QFile::remove(backup);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the version before");
    }
    Shell shell;
    shell.session.setDesignFileName(path);
    shell.place(QStringLiteral("TTSay"));
    shell.surface().setModified(true);
    // With a file name already set, saveForm(false) writes without asking and without opening a
    // dialog, which the last check confirms.
    QVERIFY(shell.main.files().saveForm(false));
    // The first save moves the file's previous contents into the ".~afm" backup.
    QCOMPARE(contents(backup), QByteArray("the version before"));
    const QByteArray first = contents(path);
    // The written file starts with byte 0xff, unlike the plain text written before it.
    QVERIFY(first.startsWith('\xff')); // a design file now

    shell.place(QStringLiteral("TTGet"));
    shell.surface().setModified(true);
    QVERIFY(shell.main.files().saveForm(false));
    // The second save leaves the backup alone, so it still holds the contents from before the
    // first save instead of the first save's output.
    QCOMPARE(contents(backup), QByteArray("the version before"));
    QVERIFY(contents(path) != first);
    QCOMPARE(shell.session.designFileName(), path);
    QVERIFY(shell.dialogs.requests.isEmpty());
}

void DesignFilesTest::unmodifiedSavedDesignWritesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.afm"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("untouched");
    }
    Shell shell;
    shell.session.setDesignFileName(path);
    // A named, unmodified design: Save must neither write the file nor make a backup.
    shell.surface().setModified(false);
    QTest::mouseClick(shell.main.button("sbtSave"), Qt::LeftButton);
    QCOMPARE(contents(path), QByteArray("untouched"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("kept.~afm"))));
    QVERIFY(shell.messages.shown.isEmpty());
    // New on such a design does not ask either.
    QVERIFY(shell.main.files().saveForm(true));
    QVERIFY(shell.messages.shown.isEmpty());
}

void DesignFilesTest::questionAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("dialogAnswer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");
    // Columns: the answer to the question, the path the Save dialog returns (empty means the
    // dialog is cancelled), whether the caller goes on, and whether a file is written.
    QTest::newRow("No") << int(Answer::No) << QString() << true << false;
    QTest::newRow("Cancel") << int(Answer::Cancel) << QString() << false << false;
    QTest::newRow("Yes, dialog cancelled") << int(Answer::Yes) << QString() << false << false;
    QTest::newRow("Yes, saved") << int(Answer::Yes) << "asked" << true << true;
}

void DesignFilesTest::questionAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, dialogAnswer);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);
    Shell shell;
    // On rows without a dialog answer this path ends in just ".afm"; it is removed first so the
    // existence check cannot pick up a file left by another run.
    const QString path = m_dir.filePath(dialogAnswer + QStringLiteral(".afm"));
    QFile::remove(path);
    shell.messages.answers = {Answer(answer)};
    if (!dialogAnswer.isEmpty())
        shell.dialogs.answers = {m_dir.filePath(dialogAnswer)};
    QCOMPARE(shell.main.files().saveForm(true), goesOn);
    // Messages are recorded as "title|text"; each row must show exactly this one question.
    QCOMPARE(shell.messages.shown, QStringList{QStringLiteral("Confirm|Save current MSDialog ?")});
    QCOMPARE(QFile::exists(path), written);
}

// A new, never-saved design still counts as needing the save question when the window closes.
void DesignFilesTest::closingAnUntouchedDesignAsks()
{
    Shell shell;
    QSignalSpy closed(&shell.main, &MainWindow::closed);
    shell.messages.answers = {Answer::Cancel};
    // Cancel keeps the window open and does not emit closed; No closes it, and closed is emitted
    // exactly once.
    shell.main.close();
    QCOMPARE(shell.messages.shown, QStringList{QStringLiteral("Confirm|Save current MSDialog ?")});
    QVERIFY(shell.main.isVisible());
    QCOMPARE(closed.count(), 0);

    shell.messages.answers = {Answer::No};
    shell.main.close();
    QVERIFY(!shell.main.isVisible());
    QCOMPARE(closed.count(), 1);
}

void DesignFilesTest::openReadsTheFile()
{
    const QString path = m_dir.filePath(QStringLiteral("opened.afm"));
    {
        Shell writer;
        writer.place(QStringLiteral("TTSay"));
        writer.session.setDesignFileName(path);
        writer.surface().setModified(true);
        QVERIFY(writer.main.files().saveForm(false));
    }
    Shell shell;
    // The reader's own empty design is not saved, then the dialog returns the written path.
    shell.messages.answers = {Answer::No};
    shell.dialogs.answers = {path};
    QTest::mouseClick(shell.main.button("sbtOpen"), Qt::LeftButton);
    QCOMPARE(shell.dialogs.requests.value(0).title, QStringLiteral("Open MsDialog"));
    QCOMPARE(shell.dialogs.requests.value(0).filter, QStringLiteral("Binary AFM-files (*.afm)|*.afm"));
    QVERIFY(shell.root().findComponent(u"oSay1"));
    QCOMPARE(shell.session.designFileName(), path);
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer ADVPL - [ ") + path + QStringLiteral(" ]"));
    QVERIFY(!shell.surface().isModified());
}

void DesignFilesTest::failedOpenKeepsTheDesign_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("position"); // binary input names a byte, a text form a line
    // The length is given explicitly so the bytes after the zero byte stay in the array.
    QTest::newRow("damaged, design modified") << QByteArray("\xff\x0a\x00garbage", 10) << true << "Invalid stream format"
                                              << "(at byte 10)";
    QTest::newRow("damaged, design saved") << QByteArray("\xff\x0a\x00garbage", 10) << false << "Invalid stream format"
                                           << "(at byte 10)";
    // An empty file's message ends in "empty." with no position, because there is nothing to point
    // into.
    QTest::newRow("empty") << QByteArray() << true << "The file is empty." << "empty.";
    QTest::newRow("not a design") << QByteArray("hello\r\n") << false << "Invalid stream format" << "(at byte 0)";
    QTest::newRow("damaged text form") << QByteArray("object oDlg1: TTMSDialog\r\n  Left = \r\n") << false
                                       << "Line 3, column " << "(at line 3)";
}

void DesignFilesTest::failedOpenKeepsTheDesign()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, modified);
    QFETCH(QString, cause);
    QFETCH(QString, position);
    const QString path = m_dir.filePath(QStringLiteral("broken.afm"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    Shell shell;
    const QString earlier = m_dir.filePath(QStringLiteral("earlier.afm"));
    shell.place(QStringLiteral("TTSay"));
    shell.session.setDesignFileName(earlier);
    // The title is set by hand so the test can check that a failed Open leaves it untouched.
    shell.main.setWindowTitle(QStringLiteral(" Designer ADVPL - [ ") + earlier + QStringLiteral(" ]"));
    shell.surface().setModified(modified);
    // Keeps the old root's address so the test can check that the same root object survives, not
    // just an equal copy.
    dd::DesignRoot *before = &shell.root();
    shell.messages.answers = {Answer::No};
    shell.dialogs.answers = {path};
    QTest::mouseClick(shell.main.button("sbtOpen"), Qt::LeftButton);

    // A modified design gets the save question and then the error; an unmodified one gets only the
    // error.
    QCOMPARE(shell.messages.shown.size(), modified ? 2 : 1); // an unmodified saved design is not asked about
    // The error names the file, the cause and, at the end, the byte or line where reading stopped.
    QVERIFY2(shell.messages.shown.last().startsWith(QStringLiteral("Error|") + path + QStringLiteral(": ") + cause),
             qPrintable(shell.messages.shown.last()));
    QVERIFY2(shell.messages.shown.last().endsWith(position), qPrintable(shell.messages.shown.last()));
    QCOMPARE(&shell.root(), before);
    QVERIFY(shell.root().findComponent(u"oSay1"));
    QCOMPARE(shell.surface().isModified(), modified);
    QCOMPARE(shell.session.designFileName(), earlier);
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer ADVPL - [ ") + earlier + QStringLiteral(" ]"));
}

// An ADVPL design opened in an OOHG run loses its ADVPL controls: the user is told, and the
// design has no file name, so Save cannot put the smaller design over the original.
void DesignFilesTest::designOfTheOtherLanguageIsLeftUntitled()
{
    const QString advpl = m_dir.filePath(QStringLiteral("other.afm"));
    QFile::remove(advpl);
    // The test data is copied so the check at the end shows that the copy was never overwritten.
    QVERIFY(QFile::copy(QStringLiteral(DD_TEST_DATA "/dialog-basic.afm"), advpl));
    const QByteArray original = contents(advpl);
    Shell shell(dd::Language::Oohg);
    shell.messages.answers = {Answer::No};
    shell.dialogs.answers = {advpl};
    QTest::mouseClick(shell.main.button("sbtOpen"), Qt::LeftButton);
    // The left-out controls are counted by class, so one TTSay and one TTGet give the total 2.
    QCOMPARE(shell.messages.shown.size(), 2); // the save question, then what was left out
    QCOMPARE(shell.messages.shown.last(),
             QStringLiteral("|2 components of classes this language does not have were left out: TTSay (1), TTGet (1)."));
    QVERIFY(shell.session.designFileName().isEmpty());
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer OOHG"));

    shell.dialogs.requests.clear();
    // The design has no file name, so Save opens the dialog; the fake dialog's only answer was
    // used by Open, so this one is cancelled and saveForm returns false.
    QVERIFY(!shell.main.files().saveForm(false)); // the Save dialog is cancelled
    QCOMPARE(shell.dialogs.requests.size(), 1);
    QCOMPARE(contents(advpl), original);
}

void DesignFilesTest::unwritableFileIsReported()
{
    Shell shell;
    // The folder does not exist, so writing fails and the error is reported instead of a file name
    // being kept.
    shell.dialogs.answers = {m_dir.filePath(QStringLiteral("no/such/folder/x"))};
    QVERIFY(!shell.main.files().saveForm(false));
    QCOMPARE(shell.messages.shown.size(), 1);
    QVERIFY(shell.messages.shown[0].startsWith(QStringLiteral("Error|")));
    QVERIFY(shell.session.designFileName().isEmpty());
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer ADVPL"));
}

// Only the last extension of the file name is replaced; a dot inside a folder name is not an
// extension, so the suffix is appended.
void DesignFilesTest::extensionRule_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("replaced") << "/d/a.afm" << "/d/a.~afm";
    QTest::newRow("appended") << "/d/test" << "/d/test.~afm";
    QTest::newRow("last extension only") << "/d/a.b.txt" << "/d/a.b.~afm";
    QTest::newRow("dot in the folder") << "/d.x/test" << "/d.x/test.~afm";
}

void DesignFilesTest::extensionRule()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(withExtension(path, QStringLiteral(".~afm")), result);
}

// A disk that fills up during Save: the user is told why, the design stays modified and the
// file on disk stays as it was, under its own name.
void DesignFilesTest::failedSaveKeepsTheDesignAndTheFile()
{
    const QString path = m_dir.filePath(QStringLiteral("full.afm"));
    const QString backup = m_dir.filePath(QStringLiteral("full.~afm"));
    QFile::remove(backup);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("the version before");
    }
    Shell shell;
    shell.session.setDesignFileName(path);
    shell.place(QStringLiteral("TTSay"));
    shell.surface().setModified(true);
    bool saved = true;
    {
        // The block limits the file size only around the saveForm call; outside it the later
        // contents and existence checks run normally.
        FileSizeLimit full(100);
        saved = shell.main.files().saveForm(false);
    }
    QVERIFY(!saved);
    // The error names the file and the system's reason for the write failing.
    QCOMPARE(shell.messages.shown, QStringList{QStringLiteral("Error|Cannot write \"%1\": File too large").arg(path)});
    QVERIFY(shell.surface().isModified());
    QVERIFY(shell.root().findComponent(u"oSay1"));
    QCOMPARE(contents(path), QByteArray("the version before"));
    // No backup is left behind, so the old file keeps its contents under its own name.
    QVERIFY(!QFile::exists(backup));
    QCOMPARE(shell.session.designFileName(), path);
}

QTEST_MAIN(DesignFilesTest)
#include "tst_design_files.moc"
