// The main window's commands on the design: the surface's popup menu, New Page, Delete Page,
// copying pages, Select All, the selection kept over a save, and New.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/design_files.h"
#include "app/design_popup_menu.h"
#include "model/class_name.h"
#include "model/control.h"
#include "shell_fixture.h"
#include "source/source_editor.h"
#include "source/source_window.h"

using namespace dd;
using namespace dd::gui;
using dd::gui::test::Shell;

// Every slot except popupMenuEntries builds its own Shell, so the only state the slots share is
// m_dir.
class DesignCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void popupMenuEntries_data();
    void popupMenuEntries();
    void newPage_data();
    void newPage();
    void deletePage_data();
    void deletePage();
    void copyOfAPage_data();
    void copyOfAPage();
    void selectAllTakesEveryControl();
    void saveKeepsTheInspectedSelection_data();
    void saveKeepsTheInspectedSelection();
    void newClearsTheSourceAndTheFileName();

private:
    // A temporary folder shared by every slot; the save tests pick distinct file names in it (the
    // data tag, or "cleared") so rows and slots do not overwrite each other's designs.
    QTemporaryDir m_dir;
};

// The rows follow the menu's order: the lambda hands out the next index for each row, so NewPage2
// is checked at entry 0 and mniSelectAll at entry 12, the last of the 13 entries.
void DesignCommandsTest::popupMenuEntries_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("shown");
    int position = 0;
    // position is captured by reference, so each call bumps the same counter; the row's name
    // serves both as the data tag and as the object name expected for that entry.
    const auto row = [&position](const char *name, const char *caption, QKeySequence shortcut, bool shown) {
        QTest::newRow(name) << position++ << QString::fromLatin1(name) << QString::fromLatin1(caption) << shortcut
                            << shown;
    };
    // In menu order; the first four show only for folders, pages and function lists.
    row("NewPage2", "New Page", {}, false);
    row("DeletePage1", "Delete Page", {}, false);
    row("SintaxeVerify1", "Sintaxe Verify...", {}, false);
    row("N1", "-", {}, false);
    row("mniAlignToGrid", "Align to &Grid", {}, true);
    row("mniBringToFront", "Bring to &Front", {}, true);
    row("mniSendToBack", "Send to &Back", {}, true);
    row("mniSep1", "-", {}, true);
    row("mniCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), true);
    row("mniCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), true);
    row("mniPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), true);
    row("mniDelete", "&Delete", QKeySequence(Qt::Key_Delete), true);
    row("mniSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A), true);
}

void DesignCommandsTest::popupMenuEntries()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, shown);
    DesignPopupMenu menu;
    QCOMPARE(menu.objectName(), QStringLiteral("pmnMain"));
    const QList<QAction *> entries = menu.actions();
    // Checking the count before indexing turns a shorter menu into a plain failure instead of an
    // out-of-range access on entries[position].
    QCOMPARE(entries.size(), 13);
    QCOMPARE(entries[position]->objectName(), name);
    const QAction *entry = entries[position];
    // Separators are marked "-" in the table; only isSeparator() is checked for them, their text
    // is not compared.
    if (caption == QLatin1String("-"))
        QVERIFY(entry->isSeparator());
    else
        QCOMPARE(entry->text(), caption);
    QCOMPARE(entry->shortcut(), shortcut);
    QCOMPARE(entry->isVisible(), shown);
    // The check applies only to shown entries; for hidden ones the implication holds whatever
    // isEnabled() returns.
    QVERIFY(!shown || entry->isEnabled()); // hidden actions count as disabled
}

void DesignCommandsTest::newPage_data()
{
    QTest::addColumn<dd::Language>("language");
    QTest::addColumn<QString>("folderClass");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("ADVPL") << dd::Language::Advpl << "TTFolder" << "TTaDialogs" << "oaDialogs";
    QTest::newRow("OOHG") << dd::Language::Oohg << "THTab" << "THPage" << "oPage";
}

// Runs once for each language, with that language's folder and page classes and page name prefix.
void DesignCommandsTest::newPage()
{
    QFETCH(dd::Language, language);
    QFETCH(QString, folderClass);
    QFETCH(QString, pageClass);
    QFETCH(QString, prefix);
    Shell shell(language);
    auto *folder = qobject_cast<Control *>(shell.place(folderClass));
    QAction *newPage = shell.main.popupMenu()->entry("NewPage2");
    // New Page is visible only while a folder, page or function list is selected, so the folder is
    // selected before the entry's visibility is checked.
    shell.surface().select(folder);
    QVERIFY(newPage->isVisible());
    newPage->trigger();

    // A new page is named with the language's prefix plus a counter, so the first page is prefix +
    // "1", for example "oPage1" for OOHG.
    auto *first = qobject_cast<Control *>(shell.root().findComponent(QString(prefix + QLatin1Char('1'))));
    QVERIFY(first);
    QCOMPARE(componentClassName(first), pageClass);
    QCOMPARE(first->parentControl(), folder);
    QCOMPARE(first->caption(), first->name()); // the tab shows the page's name
    // The new page becomes the only selected component and is shown in the inspector, which is
    // what lets a second trigger add another page below.
    QCOMPARE(shell.surface().selection(), QList<Component *>{first});
    QCOMPARE(shell.inspector.inspectedComponent(), first);
    QVERIFY(shell.surface().isModified());

    // With the page selected the next page goes on the same folder.
    newPage->trigger();
    auto *second = qobject_cast<Control *>(shell.root().findComponent(QString(prefix + QLatin1Char('2'))));
    QVERIFY(second);
    QCOMPARE(second->parentControl(), folder);
    // The folder's children must appear in the order the pages were created: first, then second.
    QCOMPARE(folder->childControls(), (QList<Control *>{first, second}));
}

void DesignCommandsTest::deletePage_data()
{
    QTest::addColumn<dd::Language>("language");
    QTest::addColumn<QString>("folderClass");
    QTest::addColumn<QString>("labelClass");
    QTest::newRow("ADVPL") << dd::Language::Advpl << "TTFolder" << "TTSay";
    QTest::newRow("OOHG") << dd::Language::Oohg << "THTab" << "THLabel";
}

void DesignCommandsTest::deletePage()
{
    QFETCH(dd::Language, language);
    QFETCH(QString, folderClass);
    QFETCH(QString, labelClass);
    Shell shell(language);
    auto *folder = qobject_cast<Control *>(shell.place(folderClass));
    QAction *newPage = shell.main.popupMenu()->entry("NewPage2");
    QAction *deletePage = shell.main.popupMenu()->entry("DeletePage1");
    shell.surface().select(folder);
    newPage->trigger();
    // QPointer turns to null once its component is deleted, so the test can check what was deleted
    // without keeping dangling pointers; value(0) yields null on an empty selection, which the
    // QVERIFY below would then catch.
    QPointer<Component> doomed = shell.surface().selection().value(0);
    newPage->trigger();
    QPointer<Component> kept = shell.surface().selection().value(0);
    // The label is placed on the page that is about to be deleted, so the test can check that
    // deleting a page also deletes its contents.
    QPointer<Component> label = shell.place(labelClass, qobject_cast<Control *>(doomed.data()));
    QVERIFY(doomed && kept && label);

    // With the folder selected the entry shows but does nothing.
    shell.surface().select(folder);
    QVERIFY(deletePage->isVisible());
    deletePage->trigger();
    // The folder is still selected, so triggering Delete Page must leave every page in place.
    QVERIFY(doomed);

    shell.surface().select(doomed);
    QVERIFY(deletePage->isVisible() && deletePage->isEnabled());
    deletePage->trigger();
    QVERIFY(!doomed);
    QVERIFY(!label); // what was on the page goes with it
    QVERIFY(kept);
    QCOMPARE(folder->childControls(), QList<Control *>{qobject_cast<Control *>(kept.data())});
    // After the delete nothing is selected and the inspector falls back to the design's root.
    QVERIFY(shell.surface().selection().isEmpty());
    QCOMPARE(shell.inspector.inspectedComponent(), &shell.root());
}

void DesignCommandsTest::copyOfAPage_data()
{
    QTest::addColumn<dd::Language>("language");
    QTest::addColumn<QString>("folderClass");
    QTest::addColumn<QString>("copied"); // empty: nothing copied
    QTest::newRow("ADVPL page stays put") << dd::Language::Advpl << "TTFolder" << "";
    QTest::newRow("OOHG page is copied") << dd::Language::Oohg << "THTab" << "object oPage1: THPage";
}

// The clipboard is given a known text first, so "nothing copied" can be told apart from copying an
// empty string.
void DesignCommandsTest::copyOfAPage()
{
    QFETCH(dd::Language, language);
    QFETCH(QString, folderClass);
    QFETCH(QString, copied);
    Shell shell(language);
    shell.surface().select(shell.place(folderClass));
    shell.main.popupMenu()->entry("NewPage2")->trigger();
    // Copy is enabled in both languages; only the clipboard's contents show whether the page was
    // actually copied.
    QVERIFY(shell.main.button("sbtCopy")->isEnabled());
    const QString untouched = QStringLiteral("the clipboard before");
    QGuiApplication::clipboard()->setText(untouched);
    QTest::mouseClick(shell.main.button("sbtCopy"), Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    if (copied.isEmpty())
        QCOMPARE(text, untouched);
    else
        QVERIFY2(text.startsWith(copied), qPrintable(text));
}

// Every visual control is selected, including one inside a panel, while the two components placed
// at the end stay out of the expected set.
void DesignCommandsTest::selectAllTakesEveryControl()
{
    Shell shell;
    Component *label = shell.place(QStringLiteral("TTSay"));
    auto *panel = qobject_cast<Control *>(shell.place(QStringLiteral("TTPanel")));
    Component *get = shell.place(QStringLiteral("TTGet"), panel);
    shell.place(QStringLiteral("TToFont"));
    shell.place(QStringLiteral("TTVars"));
    QTest::mouseClick(shell.main.button("sbtSelectAll"), Qt::LeftButton);

    const QList<Component *> selected = shell.surface().selection();
    // Comparing as sets ignores the selection's order; the size check that follows catches
    // duplicates, which the set would merge away.
    QCOMPARE(QSet<Component *>(selected.cbegin(), selected.cend()), (QSet<Component *>{label, panel, get}));
    QCOMPARE(selected.size(), 3);
    // The inspector's combo reports a multiple selection by its count instead of naming one
    // component.
    QCOMPARE(shell.inspector.comboText, QStringLiteral("3 Items selected"));
    QVERIFY(shell.main.button("sbtDelete")->isEnabled());

    // The popup menu's entry runs the same command.
    shell.surface().clearSelection();
    shell.main.popupMenu()->entry("mniSelectAll")->trigger();
    // The lists are compared directly, so the popup entry must give the same order as the tool
    // button as well as the same members.
    QCOMPARE(shell.surface().selection(), selected);
}

void DesignCommandsTest::saveKeepsTheInspectedSelection_data()
{
    QTest::addColumn<QString>("className"); // empty: nothing selected
    QTest::newRow("a control") << "TTSay";
    QTest::newRow("a non-visual component") << "TToFont";
    QTest::newRow("nothing") << "";
}

void DesignCommandsTest::saveKeepsTheInspectedSelection()
{
    QFETCH(QString, className);
    Shell shell;
    shell.place(QStringLiteral("TTButton"));
    // An empty class name means nothing is selected: select(nullptr) is passed, and the inspector
    // shows the root.
    Component *chosen = className.isEmpty() ? nullptr : shell.place(className);
    shell.surface().select(chosen);
    Component *inspected = chosen ? chosen : &shell.root();
    QCOMPARE(shell.inspector.inspectedComponent(), inspected);

    // The fake Save dialog answers with a path named after the data tag, so each row writes its
    // own file in m_dir.
    shell.dialogs.answers = {m_dir.filePath(QTest::currentDataTag())};
    QTest::mouseClick(shell.main.button("sbtSave"), Qt::LeftButton);
    QVERIFY(!shell.session.designFileName().isEmpty());
    // Saving must neither drop nor change the selection, and the inspector must still show the
    // same component.
    QCOMPARE(shell.surface().selection(), chosen ? QList<Component *>{chosen} : QList<Component *>{});
    QCOMPARE(shell.inspector.inspectedComponent(), inspected);
}

void DesignCommandsTest::newClearsTheSourceAndTheFileName()
{
    Shell shell;
    SourceWindow *source = shell.main.sourceWindow();
    // The text lands in the source window through appendLines while the editor is still read-only.
    source->appendLines({QStringLiteral("User Function NewSource()")});
    // A replacement in the read-only window leaves an undo step behind; the editor offers
    // undo only while it is writable.
    source->editor()->setReadOnly(false);
    // Editing while the editor is writable leaves an undo step, so after New the check can show
    // that undo history was cleared and not merely hidden.
    source->editor()->insertAt(QStringLiteral("// typed\r\n"), 0, 0);
    QVERIFY(source->editor()->isUndoAvailable());
    // Read-only is restored before Save so the window is back in its usual state.
    source->editor()->setReadOnly(true);
    shell.dialogs.answers = {m_dir.filePath(QStringLiteral("cleared"))};
    QTest::mouseClick(shell.main.button("sbtSave"), Qt::LeftButton);
    // A title ending in " ]" shows that a file name is now displayed, so the design counts as
    // saved.
    QVERIFY(shell.main.windowTitle().endsWith(QStringLiteral(" ]")));

    // Saved and untouched: New asks nothing.
    QTest::mouseClick(shell.main.button("btnNewForm"), Qt::LeftButton);
    // The design is saved and untouched, so New must not show the save question.
    QCOMPARE(shell.messages.shown, QStringList());
    QCOMPARE(source->text(), QString());
    // The editor offers undo only while writable, so it is made writable again before undo is
    // checked.
    source->editor()->setReadOnly(false);
    QVERIFY(!source->editor()->isUndoAvailable());
    QCOMPARE(shell.session.designFileName(), QString());
    // Without a file name the title holds only the designer and the language.
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer ADVPL"));
    QCOMPARE(shell.inspector.inspectedComponent(), &shell.root());
}

QTEST_MAIN(DesignCommandsTest)
#include "tst_design_commands.moc"
