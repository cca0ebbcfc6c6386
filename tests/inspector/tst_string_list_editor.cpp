// The string list editor: its two modes, the line count, Clear, and the lines handed back.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "inspector/string_list_editor.h"
#include "source/source_editor.h"
#include "model/dialog.h"
#include "model/variables.h"

using namespace dd;
using namespace dd::gui;

namespace {

// Returns the first push button whose text equals the caption exactly, mnemonic ampersand
// included, or null if none matches.
QPushButton *buttonCaptioned(QWidget *dialog, const QString &caption)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

class TestStringListEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineCountFollowsText_data();
    void lineCountFollowsText();
    void modeDecidesCaptionAndSize_data();
    void modeDecidesCaptionAndSize();
    void loadsAndHandsBackLines();
    void clearEmptiesEditor();
    void scriptModeUsesGivenEditor();
    void functionSourceIsScript();
};

void TestStringListEditor::lineCountFollowsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << "0 lines" << QStringList();
    QTest::newRow("one line") << "Alert('x')" << "1 line" << QStringList{"Alert('x')"};
    QTest::newRow("two lines") << "a\nb" << "2 lines" << QStringList{"a", "b"};
    QTest::newRow("final line break adds none") << "a\n" << "1 line" << QStringList{"a"};
    QTest::newRow("blank lines count") << "\n\nx" << "3 lines" << QStringList{"", "", "x"};
}

void TestStringListEditor::lineCountFollowsText()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    // Both modes are checked against the same text: through the plain editor in list mode and
    // through the script editor in script mode.
    for (const StringListMode mode : {StringListMode::List, StringListMode::Script}) {
        // Two starting lines give "2 lines" before any typing.
        StringListEditor editor(mode, {QStringLiteral("first"), QStringLiteral("second")});
        QCOMPARE(editor.lineCount()->text(), QStringLiteral("2 lines"));
        if (mode == StringListMode::List)
            editor.listEditor()->setPlainText(text);
        else
            editor.scriptEditor()->setText(text);
        // E.g. "a\n" counts one line, because a final break adds none, while "\n\nx" counts three,
        // blank lines included. A single line uses the singular "line".
        QCOMPARE(editor.lineCount()->text(), label);
        QCOMPARE(editor.lines(), lines);
    }
}

void TestStringListEditor::modeDecidesCaptionAndSize_data()
{
    QTest::addColumn<StringListMode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("label");
    QTest::newRow("list") << StringListMode::List << "String List Editor" << QSize(422, 260) << "1 line";
    QTest::newRow("script") << StringListMode::Script << "Script Editor" << QSize(710, 400) << "1 line";
}

void TestStringListEditor::modeDecidesCaptionAndSize()
{
    QFETCH(StringListMode, mode);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, label);
    StringListEditor editor(mode, {QStringLiteral("Return .T.")});
    QCOMPARE(editor.windowTitle(), caption);
    // The size is fixed per mode, larger in script mode.
    QCOMPARE(editor.size(), size);
    QCOMPARE(editor.lineCount()->text(), label);
    QWidget *shown = mode == StringListMode::List ? static_cast<QWidget *>(editor.listEditor()) : editor.scriptEditor();
    QVERIFY(shown);
    // Both modes show their text in Courier New.
    QCOMPARE(shown->font().family(), QStringLiteral("Courier New"));
    QVERIFY(buttonCaptioned(&editor, QStringLiteral("&Clear")));
    // OK must exist and be the default button.
    QVERIFY(buttonCaptioned(&editor, QStringLiteral("OK")) && buttonCaptioned(&editor, QStringLiteral("OK"))->isDefault());
    QVERIFY(buttonCaptioned(&editor, QStringLiteral("Cancel")));
}

void TestStringListEditor::loadsAndHandsBackLines()
{
    // An empty line, leading blanks and a non-ASCII character must all survive the round trip
    // unchanged.
    const QStringList lines{QStringLiteral("nTotal := 0"), QString(), QStringLiteral("  Alert(\"é\")")};
    StringListEditor editor(StringListMode::List, lines);
    // Lines are shown joined by single line feeds.
    QCOMPARE(editor.listEditor()->toPlainText(), lines.join(QLatin1Char('\n')));
    QCOMPARE(editor.lines(), lines);
}

void TestStringListEditor::clearEmptiesEditor()
{
    StringListEditor editor(StringListMode::List, {QStringLiteral("a"), QStringLiteral("b")});
    // Clear empties the text, and the count and the lines follow it.
    buttonCaptioned(&editor, QStringLiteral("&Clear"))->click();
    QCOMPARE(editor.listEditor()->toPlainText(), QString());
    QCOMPARE(editor.lineCount()->text(), QStringLiteral("0 lines"));
    QVERIFY(editor.lines().isEmpty());
}

void TestStringListEditor::scriptModeUsesGivenEditor()
{
    SourceEditor *made = nullptr;
    // The installed factory records the editor it makes, so the test can compare it with the one
    // the dialog shows.
    installScriptEditorFactory([&made](QWidget *parent) {
        made = new SourceEditor(parent);
        return made;
    });
    const QStringList script{QStringLiteral("Static Function Monta()"), QStringLiteral("Return Nil")};
    StringListEditor editor(StringListMode::Script, script);
    QVERIFY(made);
    QCOMPARE(editor.scriptEditor(), made);
    QVERIFY(!editor.listEditor());
    QCOMPARE(made->textLines(), script);
    // A trailing CR LF must neither add a line nor leave a carriage return in the line handed
    // back.
    made->setText(QStringLiteral("Return .T.\r\n"));
    QCOMPARE(editor.lines(), QStringList{QStringLiteral("Return .T.")});
    // Reset so that a list-mode editor calling the factory would be caught.
    made = nullptr;
    StringListEditor list(StringListMode::List, {});
    QVERIFY(!made); // list mode keeps its plain editor
    // With the factory removed, script mode still gets a script editor, made without the factory.
    installScriptEditorFactory({});
    StringListEditor bare(StringListMode::Script, script);
    QVERIFY(!made && bare.scriptEditor());
}

void TestStringListEditor::functionSourceIsScript()
{
    // Only a function's cScript counts as a script list here; its cName and the dialog's
    // ExecBefore do not.
    TTMSDialog root;
    TTFunctions functions(&root);
    TFunction *function = functions.addFunction();
    QVERIFY(isScriptList(*function, "cScript"));
    QVERIFY(!isScriptList(*function, "cName"));
    QVERIFY(!isScriptList(root, "ExecBefore"));
}

QTEST_MAIN(TestStringListEditor)
#include "tst_string_list_editor.moc"
