// The code-assistance module at start-up and for the script editor: the language's rule file,
// written when missing and reported when damaged, and the one highlighter both editors follow.
#include <QTemporaryDir>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "assist/default_highlighter.h"
#include "assist/highlighter_writer.h"
#include "dictionary/data_folder.h"
#include "inspector/string_list_editor.h"
#include "source/code_assistance.h"
#include "source/highlighter.h"
#include "source/source_editor.h"
#include "support/file_bytes.h"

using namespace dd;
using namespace dd::gui;

namespace {

using dd::test_support::fileBytes;
using dd::test_support::writeBytes;

// The Windows colour value the editor shows the character at `position` in.
int foreAt(SourceEditor &editor, int position)
{
    // Styles the whole text, 0 to -1, so the style read next is current rather than left from
    // earlier.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    const int style = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
    return int(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style));
}

// Points the data folder at a temporary folder for the object's lifetime; file() joins a name onto
// that folder.
struct DataFolder {
    DataFolder() { setDataFolder(folder.path()); }
    ~DataFolder() { setDataFolder(QString()); }
    QString file(const char *name) const { return folder.filePath(QLatin1String(name)); }
    QTemporaryDir folder;
};

} // namespace

class TestCodeAssistance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingRuleFileIsWrittenForTheLanguageOnly_data();
    void missingRuleFileIsWrittenForTheLanguageOnly();
    void existingRuleFileIsUsedAsItIs();
    void damagedRuleFileIsReportedWithItsLine();
    void scriptEditorSharesTheHighlighter();
};

void TestCodeAssistance::missingRuleFileIsWrittenForTheLanguageOnly_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("absent");
    // Each language writes only its own rule file, and the other language's file must stay absent.
    QTest::newRow("ADVPL") << Language::Advpl << "ADVPL.hgl" << "OOHG.hgl";
    QTest::newRow("OOHG") << Language::Oohg << "OOHG.hgl" << "ADVPL.hgl";
}

void TestCodeAssistance::missingRuleFileIsWrittenForTheLanguageOnly()
{
    QFETCH(Language, language);
    QFETCH(QString, written);
    QFETCH(QString, absent);
    DataFolder data;
    test::ScriptedMessageBoxes messages;
    CodeAssistance assistance;
    assistance.loadHighlighterRules(language, messages);
    // A missing file is not an error: nothing is shown, and the default rules are written and
    // used.
    QCOMPARE(messages.shown, QStringList());
    QCOMPARE(fileBytes(data.folder.filePath(written)), assist::defaultHighlighterBytes());
    QVERIFY(!QFile::exists(data.folder.filePath(absent)));
    QCOMPARE(assistance.highlighter().rules(), assist::defaultHighlighterRules());
}

void TestCodeAssistance::existingRuleFileIsUsedAsItIs()
{
    DataFolder data;
    assist::HighlighterRules edited = assist::defaultHighlighterRules();
    // One changed colour makes the rules differ from the default, so using them shows that the
    // file was read.
    edited.root.keywordLists.first().attributes.fore = 0x00FF00;
    const QByteArray bytes = assist::highlighterFileBytes(edited);
    writeBytes(data.file("ADVPL.hgl"), bytes);
    test::ScriptedMessageBoxes messages;
    CodeAssistance assistance;
    assistance.loadHighlighterRules(Language::Advpl, messages);
    QCOMPARE(assistance.highlighter().rules(), edited);
    // The file is read as it is and not rewritten.
    QCOMPARE(fileBytes(data.file("ADVPL.hgl")), bytes);
}

void TestCodeAssistance::damagedRuleFileIsReportedWithItsLine()
{
    DataFolder data;
    QByteArray bytes = assist::defaultHighlighterBytes();
    bytes.replace("<CloseOnEol>True</CloseOnEol>", "<CloseOnEol>Maybe</CloseOnEol>");
    const qsizetype line = bytes.left(bytes.indexOf("Maybe")).count('\n') + 1;
    writeBytes(data.file("OOHG.hgl"), bytes);
    test::ScriptedMessageBoxes messages;
    CodeAssistance assistance;
    // Starting from the defaults shows that the failed load cleared them rather than keeping them.
    assistance.highlighter().setRules(assist::defaultHighlighterRules());
    assistance.loadHighlighterRules(Language::Oohg, messages);
    QCOMPARE(messages.shown.size(), 1);
    // The message gives the path with native separators.
    QVERIFY2(messages.shown.first().contains(QDir::toNativeSeparators(data.file("OOHG.hgl"))), qPrintable(messages.shown.first()));
    QVERIFY2(messages.shown.first().contains(QStringLiteral("line %1").arg(line)), qPrintable(messages.shown.first()));
    QCOMPARE(assistance.highlighter().rules(), assist::HighlighterRules()); // cleared before the load
    QCOMPARE(fileBytes(data.file("OOHG.hgl")), bytes);                   // not replaced by the default
}

void TestCodeAssistance::scriptEditorSharesTheHighlighter()
{
    CodeAssistance assistance;
    assistance.highlighter().setRules(assist::defaultHighlighterRules());
    // The factory is in place only while the dialog is built; the empty one installed next affects
    // only editors created later.
    installScriptEditorFactory([&assistance](QWidget *parent) { return assistance.createScriptEditor(parent); });
    StringListEditor dialog(StringListMode::Script, {QStringLiteral("DbSeek(cKey) // achou")});
    installScriptEditorFactory({});
    SourceEditor *editor = dialog.scriptEditor();
    QVERIFY(editor);
    QVERIFY(!editor->isReadOnly());
    QVERIFY(assistance.assistedEditors().contains(editor));
    // Position 0 is in the keyword DbSeek and position 16 in the "// achou" comment, so each part
    // is checked with its own style colour.
    QCOMPARE(foreAt(*editor, 0), 16711680);
    QCOMPARE(foreAt(*editor, 16), 8421440);
    // Changed rules show at once in the editor that follows them.
    assist::HighlighterRules edited = assist::defaultHighlighterRules();
    edited.root.keywordLists.first().attributes.fore = 0x00FF00;
    // Setting rules on the shared highlighter recolours the editor that already exists, without
    // building a new one.
    assistance.highlighter().setRules(edited);
    QCOMPARE(foreAt(*editor, 0), 0x00FF00);
}

QTEST_MAIN(TestCodeAssistance)
#include "tst_code_assistance.moc"
