// The source window as a user meets it: its frame, actions and shortcuts, the highlighted
// program, and Find, Find next, Find previous and Replace with the remembered settings.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include "../inspector/modal_answers.h"
#include "assist/default_highlighter.h"
#include "source/code_assistance.h"
#include "source/highlighter.h"
#include "source/search_dialogs.h"
#include "source/source_editor.h"
#include "source/source_window.h"

using namespace dd;
using namespace dd::gui;
using inspector_test::ModalAnswer;

namespace {

// Each of the nine lines exercises rules the colour rows check: directive, block, line and star
// remarks, both quote styles, key words in two cases, and operators; data rows index lines by
// their zero-based position here.
const QStringList kProgram{
    QStringLiteral("#INCLUDE 'PROTHEUS.CH'"),
    QStringLiteral("/* Cadastro */"),
    QStringLiteral("User Function Cadastro()"),
    QStringLiteral("Local oSay1, oSay2 // rotulos"),
    QStringLiteral("** oSay3 nao existe"),
    QStringLiteral("oSay1 := TSay():New(001,002,{||\"Nome\"},oDlg)"),
    QStringLiteral("oSay2 := TSay():New(010,002,{||'Codigo'},oDlg)"),
    QStringLiteral("If DbSeek(cKey) .And. dbseek(x) & n / 2"),
    QStringLiteral("Return")};

// Builds the window under test with the default highlighter rules, loaded with kProgram; members
// are constructed in declaration order, so assistance exists before the window is built on it.
struct Window {
    Window()
    {
        // The rules are set before the lines are added, so the program is styled by them.
        assistance.highlighter().setRules(assist::defaultHighlighterRules());
        window.appendLines(kProgram);
    }
    SourceEditor &editor() { return *window.editor(); }
    QString selected() { return editor().selectedText(); }
    // Runs an action that opens a search dialog and answers it with `fill`, then OK.
    template <typename Dialog>
    bool answer(const char *action, std::function<void(Dialog *)> fill)
    {
        // The answer is set up before the action is triggered, because the action opens the dialog
        // itself and the answer has to be waiting for it.
        auto modal = ModalAnswer::next<Dialog>([fill](Dialog *dialog) {
            fill(dialog);
            dialog->accept();
        });
        window.action(action)->trigger();
        // Is false when no dialog of that type was shown, so callers wrap find and answer in
        // QVERIFY.
        return modal->shown();
    }
    // The search text is filled first; `more` then sets other options, and an empty `more` is
    // skipped.
    bool find(const QString &text, std::function<void(TextSearchDialog *)> more = {})
    {
        return answer<TextSearchDialog>("actSearch", [text, more](TextSearchDialog *dialog) {
            dialog->searchText()->setEditText(text);
            if (more)
                more(dialog);
        });
    }
    // Gives the zero-based line that holds a document position.
    int lineOf(int position) { return int(editor().SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position)); }

    CodeAssistance assistance;
    // The window takes the assistance object declared just above.
    SourceWindow window{assistance};
};

} // namespace

// Each test builds its own Window, so search settings and history start empty in every test.
class TestSourceWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frameAndParts();
    void actionsHaveTheirShortcuts_data();
    void actionsHaveTheirShortcuts();
    void f12AsksForTheDesignAndCloseHides();
    void clearForgetsTextAndHistory();
    void defaultRulesColourTheProgram_data();
    void defaultRulesColourTheProgram();
    void findNextBeforeAnyFindBeepsAndChangesNothing();
    void findCoversWholeTextThenContinuesAfterCaret();
    void backwardFindStartsAtTheEnd();
    void emptyFindSearchesNothingButKeepsSettings();
    void noMatchBeepsAndCollapsesSelection_data();
    void noMatchBeepsAndCollapsesSelection();
    void replaceChangesEveryMatchInReadOnlyWindow();
    void regularExpressionLastsOneDialog();
    void historyKeepsTenEntries();
    void historyMovesCaseVariantToTop();
    void cancelChangesNothing();
};

void TestSourceWindow::frameAndParts()
{
    Window w;
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Source Code"));
    QCOMPARE(w.window.size(), QSize(700, 500));
    QVERIFY(w.editor().isReadOnly());
    QCOMPARE(w.editor().marginType(0), QsciScintilla::NumberMargin);
    QVERIFY(w.editor().marginWidth(0) > 0);
    // A zero-filled buffer for the name SCI_STYLEGETFONT copies in; the zeros keep it terminated
    // for QByteArray.
    char gutterFont[64] = {};
    w.editor().SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_LINENUMBER, gutterFont);
    QCOMPARE(QByteArray(gutterFont), QByteArray("Arial"));
    // The status bar holds four label panels, each capped at a maximum width of 50.
    const QList<QLabel *> panels = w.window.statusBar()->findChildren<QLabel *>();
    QCOMPARE(panels.size(), 4);
    for (QLabel *panel : panels)
        QCOMPARE(panel->maximumWidth(), 50);
    // The window's text is the program lines joined with line feeds.
    QCOMPARE(w.window.text(), kProgram.join(u'\n'));
    QVERIFY(w.assistance.assistedEditors().contains(&w.editor()));
}

void TestSourceWindow::actionsHaveTheirShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("find") << "actSearch" << "&Find..." << QKeySequence(Qt::CTRL | Qt::Key_F);
    QTest::newRow("next") << "actSearchNext" << "Find &next" << QKeySequence(Qt::Key_F3);
    QTest::newRow("previous") << "actSearchPrev" << "Find &previous" << QKeySequence(Qt::SHIFT | Qt::Key_F3);
    QTest::newRow("replace") << "actSearchReplace" << "&Replace..." << QKeySequence(Qt::CTRL | Qt::Key_R);
}

void TestSourceWindow::actionsHaveTheirShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    Window w;
    // action() takes a C string, so the row's QString name is converted to Latin-1.
    QAction *action = w.window.action(name.toLatin1().constData());
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

void TestSourceWindow::f12AsksForTheDesignAndCloseHides()
{
    Window w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy design(&w.window, &SourceWindow::designRequested);
    // F12 and Shift+F12 each emit designRequested once.
    QTest::keyClick(&w.editor(), Qt::Key_F12);
    QTest::keyClick(&w.editor(), Qt::Key_F12, Qt::ShiftModifier);
    QCOMPARE(design.count(), 2);
    // F3 from the keyboard reaches the window's action through the editor.
    QSignalSpy beeps(&w.assistance, &CodeAssistance::nothingFound);
    // With no earlier find, F3 has nothing to search for and signals nothingFound.
    QTest::keyClick(&w.editor(), Qt::Key_F3);
    QCOMPARE(beeps.count(), 1);
    w.window.close();
    QVERIFY(!w.window.isVisible());
    QCOMPARE(w.window.text(), kProgram.join(u'\n')); // hidden, not destroyed
}

void TestSourceWindow::clearForgetsTextAndHistory()
{
    Window w;
    // A find before clear gives the window a selection and search state, so clear works on an
    // editor that has been used.
    QVERIFY(w.find(QStringLiteral("oSay")));
    w.window.clear();
    QCOMPARE(w.window.text(), QString());
    QVERIFY(!w.editor().isUndoAvailable());
    QVERIFY(!w.editor().isModified());
    QVERIFY(w.editor().isReadOnly());
}

void TestSourceWindow::defaultRulesColourTheProgram_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("fore"); // a Windows colour value, as the rule file has it
    QTest::addColumn<bool>("bold");
    QTest::newRow("directive") << 0 << "INCLUDE" << 7368816 << true;
    QTest::newRow("string after directive") << 0 << "PROTHEUS" << 255 << false;
    QTest::newRow("block remark") << 1 << "Cadastro" << 8421440 << false;
    QTest::newRow("line remark") << 3 << "rotulos" << 8421440 << false;
    QTest::newRow("star remark") << 4 << "oSay3" << 8388608 << false;
    QTest::newRow("quoted string") << 5 << "Nome" << 255 << false;
    QTest::newRow("apostrophe string") << 6 << "Codigo" << 255 << false;
    QTest::newRow("key word as written") << 7 << "DbSeek" << 16711680 << false;
    QTest::newRow("key word in lower case") << 7 << "dbseek" << 16711680 << false;
    QTest::newRow("ampersand") << 7 << "&" << 8388608 << true;
    QTest::newRow("slash") << 7 << "/" << 8388608 << true;
    QTest::newRow("other word") << 5 << "oSay1" << 0 << false;
}

void TestSourceWindow::defaultRulesColourTheProgram()
{
    QFETCH(int, line);
    QFETCH(QString, piece);
    QFETCH(int, fore);
    QFETCH(bool, bold);
    Window w;
    SourceEditor &editor = w.editor();
    // Styles the whole text now, from 0 to the end, so the style read below does not depend on
    // what has been painted.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    const int position = editor.positionFromLineIndex(line, int(kProgram[line].indexOf(piece)));
    const int style = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
    QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style)), fore);
    // The component takes the font's weight as a negative number.
    QCOMPARE(qAbs(int(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, style))) >= QFont::Bold, bold);
    // Every style checked has the same background value.
    QCOMPARE(int(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style)), 16777215);
}

void TestSourceWindow::findNextBeforeAnyFindBeepsAndChangesNothing()
{
    Window w;
    // An empty selection at 30 that the two beeps must leave where it is.
    w.editor().setSelectionPositions(30, 30);
    QSignalSpy beeps(&w.assistance, &CodeAssistance::nothingFound);
    w.window.action("actSearchNext")->trigger();
    w.window.action("actSearchPrev")->trigger();
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(w.editor().caretPosition(), 30);
    QCOMPARE(w.editor().anchorPosition(), 30);
    QCOMPARE(w.window.text(), kProgram.join(u'\n'));
}

void TestSourceWindow::findCoversWholeTextThenContinuesAfterCaret()
{
    Window w;
    w.editor().setSelectionPositions(w.editor().length(), w.editor().length()); // after every match
    QVERIFY(w.find(QStringLiteral("osay1")));
    QCOMPARE(w.selected(), QStringLiteral("oSay1"));
    QCOMPARE(w.lineOf(w.editor().caretPosition()), 3);
    QVERIFY(w.assistance.searchFromCaret());
    w.window.action("actSearchNext")->trigger();
    QCOMPARE(w.lineOf(w.editor().caretPosition()), 5);
    w.window.action("actSearchPrev")->trigger();
    QCOMPARE(w.lineOf(w.editor().caretPosition()), 3);
    QCOMPARE(w.selected(), QStringLiteral("oSay1"));
}

void TestSourceWindow::backwardFindStartsAtTheEnd()
{
    Window w;
    QVERIFY(w.find(QStringLiteral("TSay"), [](TextSearchDialog *d) { d->backward()->setChecked(true); }));
    QCOMPARE(w.lineOf(w.editor().caretPosition()), 6);
    QVERIFY(w.assistance.searchSettings().backwards);
}

void TestSourceWindow::emptyFindSearchesNothingButKeepsSettings()
{
    Window w;
    // Selection 5 to 9 must survive a find with no text.
    w.editor().setSelectionPositions(5, 9);
    QSignalSpy beeps(&w.assistance, &CodeAssistance::nothingFound);
    // An empty search text makes no search and no beep, but the dialog's options are still stored,
    // and from-caret stays off.
    QVERIFY(w.find(QString(), [](TextSearchDialog *d) {
        d->caseSensitive()->setChecked(true);
        d->wholeWords()->setChecked(true);
    }));
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(w.editor().anchorPosition(), 5);
    QCOMPARE(w.editor().caretPosition(), 9);
    QVERIFY(w.assistance.searchSettings().matchCase);
    QVERIFY(w.assistance.searchSettings().wholeWords);
    QVERIFY(!w.assistance.searchFromCaret());
    bool presetAgain = false;
    // The next dialog opens with both remembered options checked.
    QVERIFY(w.find(QString(), [&presetAgain](TextSearchDialog *d) {
        presetAgain = d->caseSensitive()->isChecked() && d->wholeWords()->isChecked();
    }));
    QVERIFY(presetAgain);
}

void TestSourceWindow::noMatchBeepsAndCollapsesSelection_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("collapsed");
    // Selection 4 to 12 collapses to its end going forwards and to its start going backwards.
    QTest::newRow("forwards onto the end") << false << 12;
    QTest::newRow("backwards onto the start") << true << 4;
}

void TestSourceWindow::noMatchBeepsAndCollapsesSelection()
{
    QFETCH(bool, backwards);
    QFETCH(int, collapsed);
    Window w;
    QSignalSpy beeps(&w.assistance, &CodeAssistance::nothingFound);
    w.editor().setSelectionPositions(4, 12);
    // From the caret, a text that is nowhere in the program gives one beep.
    QVERIFY(w.find(QStringLiteral("nowhere in the text"), [backwards](TextSearchDialog *d) {
        d->backward()->setChecked(backwards);
        d->fromCaret()->setChecked(true);
    }));
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(w.editor().anchorPosition(), collapsed);
    QCOMPARE(w.editor().caretPosition(), collapsed);
}

void TestSourceWindow::replaceChangesEveryMatchInReadOnlyWindow()
{
    Window w;
    // The caret is at the end, yet every match is replaced, not only those after it.
    w.editor().setSelectionPositions(w.editor().length(), w.editor().length());
    QVERIFY(w.answer<TextReplaceDialog>("actSearchReplace", [](TextReplaceDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Replace text"));
        d->searchText()->setEditText(QStringLiteral("oSay"));
        d->replaceText()->setEditText(QStringLiteral("oLabel"));
        d->caseSensitive()->setChecked(true);
    }));
    QVERIFY(!w.window.text().contains(QStringLiteral("oSay")));
    QCOMPARE(w.window.text().count(QStringLiteral("oLabel")), 5);
    QVERIFY(w.window.text().contains(QStringLiteral("TSay():New"))); // case kept apart
    // Replacing leaves the editor read only, and the replace text becomes the replace history.
    QVERIFY(w.editor().isReadOnly());
    QCOMPARE(w.assistance.searchSettings().replaceHistory, QStringLiteral("oLabel"));
}

void TestSourceWindow::regularExpressionLastsOneDialog()
{
    Window w;
    const QString pattern = QStringLiteral("oSay[12] :=");
    QVERIFY(w.find(pattern, [](TextSearchDialog *d) { d->regularExpression()->setChecked(true); }));
    QCOMPARE(w.selected(), QStringLiteral("oSay1 :="));
    w.window.action("actSearchNext")->trigger();
    QCOMPARE(w.selected(), QStringLiteral("oSay2 :="));
    bool clearedAgain = false;
    // The next dialog opens with the option cleared, so the same string is searched as plain text,
    // is found nowhere, and leaves no selection.
    QVERIFY(w.find(pattern, [&clearedAgain](TextSearchDialog *d) { clearedAgain = !d->regularExpression()->isChecked(); }));
    QVERIFY(clearedAgain);
    QVERIFY(!w.assistance.searchSettings().regularExpression);
    QCOMPARE(w.selected(), QString()); // the pattern is no plain text of the program
}

void TestSourceWindow::historyKeepsTenEntries()
{
    Window w;
    // Eleven finds; the history, kept newest first and split on CRLF, holds only ten, so entry1 is
    // dropped and entry2 is last.
    for (int i = 1; i <= 11; ++i)
        QVERIFY(w.find(QStringLiteral("entry%1").arg(i)));
    const QStringList history = w.assistance.searchSettings().searchHistory.split(QStringLiteral("\r\n"));
    QCOMPARE(history.size(), 10);
    QCOMPARE(history.first(), QStringLiteral("entry11"));
    QCOMPARE(history.last(), QStringLiteral("entry2"));
    int offered = 0;
    // The count is read while the dialog is open, before "entry1" is added again, so the box
    // offers the ten stored entries.
    QVERIFY(w.find(QStringLiteral("entry1"), [&offered](TextSearchDialog *d) { offered = d->searchText()->count(); }));
    QCOMPARE(offered, 10);
}

void TestSourceWindow::historyMovesCaseVariantToTop()
{
    Window w;
    for (const char *text : {"Alias", "dbSeek", "TSay"})
        QVERIFY(w.find(QLatin1String(text)));
    // "DBSEEK" matches the earlier "dbSeek" when case is ignored; it replaces that entry and moves
    // to the top.
    QVERIFY(w.find(QStringLiteral("DBSEEK")));
    QCOMPARE(w.assistance.searchSettings().searchHistory, QStringLiteral("DBSEEK\r\nTSay\r\nAlias"));
}

void TestSourceWindow::cancelChangesNothing()
{
    Window w;
    QVERIFY(w.find(QStringLiteral("TSay")));
    const int caret = w.editor().caretPosition();
    // The dialog is filled and then rejected, so its text and option must not reach the stored
    // settings.
    auto modal = ModalAnswer::next<TextSearchDialog>([](TextSearchDialog *d) {
        d->searchText()->setEditText(QStringLiteral("Return"));
        d->caseSensitive()->setChecked(true);
        d->reject();
    });
    w.window.action("actSearch")->trigger();
    QVERIFY(modal->shown());
    // The settings and caret stay those of the earlier "TSay" find.
    QCOMPARE(w.assistance.searchSettings().searchText, QStringLiteral("TSay"));
    QVERIFY(!w.assistance.searchSettings().matchCase);
    QCOMPARE(w.editor().caretPosition(), caret);
}

QTEST_MAIN(TestSourceWindow)
#include "tst_source_window.moc"
