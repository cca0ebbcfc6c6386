// The completion pop-ups on a real editor: shortcuts, trigger characters, filtering by what is
// typed, accepting with Enter, Tab or a word-end character, the parameter hint's emphasis, and
// the read-only rule. The handlers are the designer's own, on a data folder of the test's.
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "dictionary/data_folder.h"
#include "model/dialog.h"
#include "model/variables.h"
#include "source/completion/assist_handlers.h"
#include "source/completion/completion_popups.h"
#include "source/completion/display_text.h"
#include "source/completion/hint_popup.h"
#include "source/completion/list_popup.h"
#include "source/qscintilla.h"

using namespace dd;
using namespace dd::gui;

// Each slot runs against a fresh temporary data folder, root dialog, shown editor and popups,
// because QtTest calls init before every test function and cleanup after it, so no catalogue file,
// design function or report carries over between tests.
class TestCompletionPopups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void ctrlSpaceListsTypingFiltersEnterInserts();
    void designFunctionFirstAndWordEndCharacterAccepts();
    void tabAcceptsAConstant();
    void triggerCharacterOpensAfterTheDelay();
    void deletedCatalogueIsWrittenAgain();
    void damagedCatalogueIsReportedAndListsNothing();
    void oohgOffersNothing();
    void hintEmphasis_data();
    void hintEmphasis();
    void readOnlyEditorOpensOnlyTheHint();
    void fieldCompletion();
    void displayTextRuns_data();
    void displayTextRuns();

private:
    void setLine(const QString &text);
    void attach(Language language = Language::Advpl);

    // All four pointers are created in init and deleted in cleanup; attach also replaces m_popups.
    QTemporaryDir *m_dir = nullptr;
    QsciScintilla *m_editor = nullptr;
    CompletionPopups *m_popups = nullptr;
    TTMSDialog *m_root = nullptr;
    // Holds the messages the handlers report through the callback given in attach; most tests
    // expect it to stay empty.
    QStringList m_reports;
};

void TestCompletionPopups::init()
{
    // The data folder points at a new temporary directory before any handler runs, so catalogue
    // files written on first use land there, and tests can delete, damage or inspect them.
    m_dir = new QTemporaryDir;
    setDataFolder(m_dir->path());
    m_root = new TTMSDialog;
    m_editor = new QsciScintilla;
    m_editor->resize(600, 300);
    // The editor must be shown, exposed and focused before key clicks can reach it and before any
    // popup can report itself as visible.
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    m_editor->setFocus();
    m_reports.clear();
    // Attaches popups for the default language; tests that need another language call attach
    // again.
    attach();
}

void TestCompletionPopups::cleanup()
{
    // The popups are deleted before the editor they were attached to, and the data folder is reset
    // only after its directory is gone.
    delete m_popups;
    delete m_editor;
    delete m_root;
    delete m_dir;
    m_popups = nullptr;
    setDataFolder(QString());
}

void TestCompletionPopups::attach(Language language)
{
    // Deleting the previous popups first leaves one set attached to the editor.
    delete m_popups;
    m_popups = new CompletionPopups;
    // The root getter is a lambda that reads m_root at call time, so design functions a test adds
    // after attach are still seen; each reported message is appended to m_reports.
    m_popups->setHandlers(assistHandlers({language, [this] { return m_root; }, [this](const QString &m) { m_reports << m; }}));
    m_popups->attach(m_editor);
}

void TestCompletionPopups::setLine(const QString &text)
{
    m_editor->setText(text);
    m_editor->setCursorPosition(0, int(text.size()));
}

void TestCompletionPopups::ctrlSpaceListsTypingFiltersEnterInserts()
{
    setLine(QStringLiteral("x := "));
    // With nothing typed before the caret, Ctrl+Space lists the whole catalogue, 476 entries.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(m_popups->functionPopup()->isVisible());
    QCOMPARE(m_popups->functionPopup()->shownDisplayTexts().size(), 476);
    QCOMPARE(m_editor->text(), QStringLiteral("x := ")); // the shortcut types nothing

    // Typing narrows the list by prefix without regard to case: "aad" leaves only AADD.
    QTest::keyClicks(m_editor, QStringLiteral("aad"));
    QCOMPARE(m_popups->functionPopup()->shownDisplayTexts(),
             QStringList{"\\style{+B}function\\style{-B}\\column{}AADD(aArray, xValor)"});
    // Return inserts only the name "AADD", not the parameters shown in the display text.
    QTest::keyClick(m_editor, Qt::Key_Return);
    QVERIFY(!m_popups->functionPopup()->isVisible());
    QCOMPARE(m_editor->text(), QStringLiteral("x := AADD"));

    // Escape closes without inserting; a prefix nothing matches closes too.
    setLine(QStringLiteral("Alltr"));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(m_popups->functionPopup()->isVisible());
    QTest::keyClick(m_editor, Qt::Key_Escape);
    QVERIFY(!m_popups->functionPopup()->isVisible());
    // After "Alltr", typing "qq" leaves no entry with that prefix, so the list closes while the
    // typed letters stay in the text.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClicks(m_editor, QStringLiteral("qq"));
    QVERIFY(!m_popups->functionPopup()->isVisible());
    QCOMPARE(m_editor->text(), QStringLiteral("Alltrqq"));
}

void TestCompletionPopups::designFunctionFirstAndWordEndCharacterAccepts()
{
    // A design function added to the root dialog reaches the popup through the getter given in
    // attach, with no need to attach again.
    auto *functions = new TTFunctions(m_root);
    m_root->setOFunctions(functions);
    functions->addFunction()->setCName(QStringLiteral("Soma(a,b)"));
    setLine(QStringLiteral("n := "));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    // Design functions come first in the list, ahead of the catalogue, in their own display form.
    QCOMPARE(m_popups->functionPopup()->shownDisplayTexts().first(),
             QStringLiteral("\\style{+B}Static\\column{}function \\style{-B}\\column{}Soma(a,b)"));
    QTest::keyClicks(m_editor, QStringLiteral("Som"));
    QCOMPARE(m_popups->functionPopup()->currentInsertText(), QStringLiteral("Soma"));
    // Down moves the selection to the next entry, which inserts "Soma1"; Up returns it to "Soma".
    QTest::keyClick(m_editor, Qt::Key_Down);
    QCOMPARE(m_popups->functionPopup()->currentInsertText(), QStringLiteral("Soma1"));
    QTest::keyClick(m_editor, Qt::Key_Up);
    // "(" is a word-end character: it accepts the selected entry and is typed after it, giving
    // "Soma(".
    QTest::keyClicks(m_editor, QStringLiteral("("));
    QCOMPARE(m_editor->text(), QStringLiteral("n := Soma("));

    // The hint for that name is the design function's.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_popups->hintPopup()->isVisible());
    // The hint splits the design function's parameter text at commas and emphasises the first
    // piece while no comma has been typed.
    QCOMPARE(m_popups->hintPopup()->pieces(), (QStringList{"a", "b"}));
    QCOMPARE(m_popups->hintPopup()->emphasisedPiece(), QStringLiteral("a"));
    // Typing "1," moves the emphasis to the second piece; the closing parenthesis typed next
    // closes the hint.
    QTest::keyClicks(m_editor, QStringLiteral("1,"));
    QCOMPARE(m_popups->hintPopup()->emphasisedPiece(), QStringLiteral("b"));
    QTest::keyClicks(m_editor, QStringLiteral("2)"));
    QVERIFY(!m_popups->hintPopup()->isVisible());
}

void TestCompletionPopups::tabAcceptsAConstant()
{
    // The word before the caret is "DBI_A", after the parenthesis, so only the constant DBI_ALIAS
    // matches.
    setLine(QStringLiteral("DBInfo(DBI_A"));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(m_popups->functionPopup()->shownDisplayTexts(),
             QStringList{"\\style{+B}function\\style{-B}\\column{}DBI_ALIAS"});
    // Tab accepts like Return, replacing the typed prefix with the full name.
    QTest::keyClick(m_editor, Qt::Key_Tab);
    QCOMPARE(m_editor->text(), QStringLiteral("DBInfo(DBI_ALIAS"));
}

void TestCompletionPopups::triggerCharacterOpensAfterTheDelay()
{
    setLine(QStringLiteral("oObj"));
    // The ":" trigger does not open the list at once; QTRY polls for up to 3000 ms until the delay
    // has passed.
    QTest::keyClicks(m_editor, QStringLiteral(":"));
    QVERIFY(!m_popups->functionPopup()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(m_popups->functionPopup()->isVisible(), 3000);

    // "(" opens the hint after its own delay, once function completion has run.
    QTest::keyClick(m_editor, Qt::Key_Escape);
    // AADD is in the catalogue, so after "(" the hint opens with its first piece emphasised.
    setLine(QStringLiteral("AADD"));
    QTest::keyClicks(m_editor, QStringLiteral("("));
    QTRY_VERIFY_WITH_TIMEOUT(m_popups->hintPopup()->isVisible(), 3000);
    QCOMPARE(m_popups->hintPopup()->emphasisedPiece(), QStringLiteral("aArray"));
}

void TestCompletionPopups::deletedCatalogueIsWrittenAgain()
{
    // The catalogue file the handlers write into the test's data folder.
    const QString path = m_dir->filePath(QStringLiteral("ADVPL.fac"));
    setLine(QString());
    // The first Ctrl+Space writes the catalogue.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(QFile::exists(path));
    QTest::keyClick(m_editor, Qt::Key_Escape);
    // After the file is removed, the next Ctrl+Space writes it again and lists the same 476
    // entries without reporting anything.
    QVERIFY(QFile::remove(path));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_popups->functionPopup()->shownDisplayTexts().size(), 476);
    QVERIFY(m_reports.isEmpty());
}

void TestCompletionPopups::damagedCatalogueIsReportedAndListsNothing()
{
    const QString path = m_dir->filePath(QStringLiteral("ADVPL.fac"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An entity that is never declared makes the catalogue fail to parse.
    file.write("<memberlist><member function=\"A(x)\" help=\"&bad;\"/></memberlist>");
    file.close();
    setLine(QStringLiteral("A"));
    // The handler reports the failure once, with the native path and the byte position, and shows
    // no list.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!m_popups->functionPopup()->isVisible());
    QCOMPARE(m_reports.size(), 1);
    QVERIFY2(m_reports.first().contains(QDir::toNativeSeparators(path)) && m_reports.first().contains("at byte 42"),
             qPrintable(m_reports.first()));
    // The editor goes on: typing still works.
    QTest::keyClicks(m_editor, QStringLiteral("b"));
    QCOMPARE(m_editor->text(), QStringLiteral("Ab"));
}

void TestCompletionPopups::oohgOffersNothing()
{
    // With this language neither the list nor the hint opens, and no catalogue file is written, so
    // the data folder stays empty.
    attach(Language::Oohg);
    setLine(QStringLiteral("AADD"));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!m_popups->functionPopup()->isVisible());
    QTest::keyClicks(m_editor, QStringLiteral("(x"));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!m_popups->hintPopup()->isVisible());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestCompletionPopups::hintEmphasis_data()
{
    // Each row gives a line typed before the hint is asked for, the pieces the hint shows and the
    // piece that must be emphasised.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("emphasised");
    // Pieces keep the blank that followed each comma in the parameter text, so the second piece is
    // " xValor", not "xValor".
    QTest::newRow("second parameter") << "AADD(x, " << QStringList{"aArray", " xValor"} << " xValor";
    QTest::newRow("no parameters") << "__DBPack(" << QStringList{"*No parameters expected*"} << "*No parameters expected*";
    QTest::newRow("blank after the parenthesis") << "At(" << QStringList{"cPesquisa", " cDestino)"} << "cPesquisa";
    // Two commas stand outside the parenthesised group, one more than AADD's two pieces allow, so
    // the expected emphasis is empty.
    QTest::newRow("group skipped") << "AADD(a,(b+c), " << QStringList{"aArray", " xValor"} << "";
}

void TestCompletionPopups::hintEmphasis()
{
    QFETCH(QString, line);
    QFETCH(QStringList, pieces);
    QFETCH(QString, emphasised);
    // The hint looks names up in what function completion listed last.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_Escape);
    setLine(line);
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_popups->hintPopup()->isVisible());
    QCOMPARE(m_popups->hintPopup()->pieces(), pieces);
    QCOMPARE(m_popups->hintPopup()->emphasisedPiece(), emphasised);
    // The hint takes the tooltip palette's background colour.
    QCOMPARE(m_popups->hintPopup()->palette().color(m_popups->hintPopup()->backgroundRole()),
             QToolTip::palette().color(QPalette::ToolTipBase));
}

void TestCompletionPopups::readOnlyEditorOpensOnlyTheHint()
{
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(m_editor, Qt::Key_Escape);
    // The alias in front of AADD does not keep the hint from finding the name and counting the
    // comma after "x".
    setLine(QStringLiteral("SA1->AADD(x, "));
    m_editor->setReadOnly(true);
    // Read only, neither Ctrl+Space nor Shift+Space opens a list, since both lists insert text;
    // the hint only shows, so it still opens.
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!m_popups->functionPopup()->isVisible());
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(!m_popups->fieldPopup()->isVisible());
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_popups->hintPopup()->isVisible());
    QCOMPARE(m_popups->hintPopup()->emphasisedPiece(), QStringLiteral(" xValor"));
}

void TestCompletionPopups::fieldCompletion()
{
    // The test dictionary is copied to the path the handlers read inside the data folder;
    // dictionaryFilePath follows the folder set in init.
    QVERIFY(QFile::copy(QStringLiteral(DD_TEST_DATA "/assist/fields.dic"), dictionaryFilePath()));
    // The alias is written in lower case and still matches SA1, whose three fields are listed.
    setLine(QStringLiteral("cNome := sa1->"));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(m_popups->fieldPopup()->isVisible());
    QCOMPARE(m_popups->fieldPopup()->shownDisplayTexts().size(), 3);
    // "a1_n" narrows the fields to one, and Return inserts its name in the dictionary's case,
    // A1_NOME.
    QTest::keyClicks(m_editor, QStringLiteral("a1_n"));
    QCOMPARE(m_popups->fieldPopup()->shownDisplayTexts().size(), 1);
    QTest::keyClick(m_editor, Qt::Key_Return);
    QCOMPARE(m_editor->text(), QStringLiteral("cNome := sa1->A1_NOME"));
    // Field entries have three columns, as the field row of displayTextRuns shows: label, field
    // name, and type.
    QCOMPARE(m_popups->fieldPopup()->columnWidths().size(), 3);

    // Typing the arrow opens the list after the delay; an unknown alias opens nothing.
    setLine(QStringLiteral("SA2-"));
    QTest::keyClicks(m_editor, QStringLiteral(">"));
    QTRY_VERIFY_WITH_TIMEOUT(m_popups->fieldPopup()->isVisible(), 3000);
    QCOMPARE(m_popups->fieldPopup()->currentInsertText(), QStringLiteral("A2_COD"));
    QTest::keyClick(m_editor, Qt::Key_Escape);
    // An alias the dictionary does not have opens nothing and reports nothing.
    setLine(QStringLiteral("SZ9->"));
    QTest::keyClick(m_editor, Qt::Key_Space, Qt::ShiftModifier);
    QVERIFY(!m_popups->fieldPopup()->isVisible());
    QVERIFY(m_reports.isEmpty());
}

void TestCompletionPopups::displayTextRuns_data()
{
    // "\style{+B}" starts bold, "\style{-B}" ends it and "\column{}" starts the next column; a new
    // run begins wherever one of them changes the state.
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<QString>("runs"); // text|bold|column, joined by ";"
    QTest::newRow("catalogue") << "\\style{+B}function\\style{-B}\\column{}AADD(a)" << "function|1|0;AADD(a)|0|1";
    // Bold set in column 0 lasts across the column code, so "function " is a bold run in column 1.
    QTest::newRow("design function") << "\\style{+B}Static\\column{}function \\style{-B}\\column{}Soma(a,b)"
                                     << "Static|1|0;function |1|1;Soma(a,b)|0|2";
    QTest::newRow("field") << "\\style{+B}field\\style{-B}\\column{}A1_COD\\column{}\\style{+B}type\\style{-B}    C"
                           << "field|1|0;A1_COD|0|1;type|1|2;    C|0|2";
    // A backslash that starts no known code stays in the text as written.
    QTest::newRow("no codes") << "plain \\ text" << "plain \\ text|0|0";
}

void TestCompletionPopups::displayTextRuns()
{
    QFETCH(QString, displayText);
    QFETCH(QString, runs);
    QStringList actual;
    // Each run is written as text|bold|column, and the runs are joined with ";" to match the data
    // row.
    for (const TextRun &run : parseDisplayText(displayText))
        actual << QStringLiteral("%1|%2|%3").arg(run.text).arg(int(run.bold)).arg(run.column);
    QCOMPARE(actual.join(u';'), runs);
}

// QTEST_MAIN gives the test a full application object, which the editor and popups need.
QTEST_MAIN(TestCompletionPopups)
#include "tst_completion_popups.moc"
