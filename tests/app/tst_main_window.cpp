// The main window: its layout, the command buttons, the popup menu following the selection,
// and the commands that need no file.
#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/design_popup_menu.h"
#include "app/surface/design_window.h"
#include "model/class_name.h"
#include "shell_fixture.h"
#include "source/source_window.h"

using namespace dd::gui;
using dd::gui::test::Shell;

// Each slot builds its own Shell, so no state such as the selection, the history or scripted
// answers carries over between tests or data rows.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout();
    void commandButtons_data();
    void commandButtons();
    void commandPicturesDiffer();
    void languageHints();
    void selectionEnablesCommands();
    void popupFollowsFirstSelected_data();
    void popupFollowsFirstSelected();
    void nothingSelectedKeepsPopup();
    void previewAndDesignerAreAPair();
    void paletteChoiceReachesTheSurface();
    void syntaxCheckMessage();
    void f12ShowsTheDesign();
    void fileKeys_data();
    void fileKeys();
    void statusBarShowsModifiedAndBounds();
    void undoAndRedoButtons();
};

// The window is expected to be 800 wide with a fixed height (minimum equals maximum) and to sit at
// the origin. It uses Tahoma at 11 px, the button panel is 280 wide, and the palette is 55 high
// and takes no keyboard focus.
void MainWindowTest::layout()
{
    Shell shell;
    MainWindow &main = shell.main;
    QCOMPARE(main.width(), 800);
    QCOMPARE(main.minimumHeight(), main.maximumHeight());
    QCOMPARE(main.windowTitle(), QStringLiteral(" Designer ADVPL"));
    QCOMPARE(main.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(main.font().pixelSize(), 11);
    QCOMPARE(main.findChild<QWidget *>(QStringLiteral("pnlButtons"))->width(), 280);
    QCOMPARE(main.palette()->height(), 55);
    QCOMPARE(main.palette()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(main.pos(), QPoint(0, 0));
    // Resizing to 1000 by 300 keeps the new width, but the height returns to the fixed one.
    main.resize(1000, 300);
    QCOMPARE(main.width(), 1000);
    QCOMPARE(main.height(), main.minimumHeight());
}

// The buttons form a grid of 28-pixel cells in two rows, at top 0 and top 28, with left = 28 ×
// column. For example, sbtAlign in column 5 sits at 140. Undo and Redo share a tenth column at
// 252.
void MainWindowTest::commandButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    const auto row = [](const char *name, int left, int top, const char *hint, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QPoint(left, top) << QString::fromLatin1(hint) << enabled;
    };
    row("sbtOpen", 0, 0, "Load from file (Ctrl+O)", true);
    // Cut, Copy, Align to grid, Align, Delete and Size start disabled because nothing is selected.
    // Undo and Redo start disabled because there is no history yet.
    row("sbtCut", 28, 0, "Cut (Ctrl+X)", false);
    row("sbtCopy", 56, 0, "Copy (Ctrl+C)", false);
    row("sbtSelectAll", 84, 0, "Select All (Ctrl+A)", true);
    row("sbtAlignToGrid", 112, 0, "Align to grid", false);
    row("sbtAlign", 140, 0, "Align", false);
    row("sbtTabOrder", 168, 0, "Tab order", true);
    row("SpeedButton3", 196, 0, "Script", true);
    row("SpeedButton2", 224, 0, "Preview", true);
    row("btnNewForm", 0, 28, "New Dialog ADVPL (Ctrl+N)", true);
    row("sbtSave", 28, 28, "Save Dialog to File (Ctrl+S)", true);
    row("sbtPaste", 56, 28, "Paste (Ctrl+V)", true);
    row("sbtDelete", 84, 28, "Delete (Del)", false);
    row("sbtAlignPalette", 112, 28, "Show alignment palette", true);
    row("sbtSize", 140, 28, "Size", false);
    row("sbtSetup", 168, 28, "Properties", true);
    row("sbtAbout", 196, 28, "About", true);
    row("SpeedButton1", 224, 28, "Designer", true);
    row("sbtUndo", 252, 0, "Undo (Ctrl+Z)", false);
    row("sbtRedo", 252, 28, "Redo (Ctrl+Y)", false);
}

void MainWindowTest::commandButtons()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    Shell shell;
    // button() takes a C string. The QByteArray from toLatin1 lives until the end of this full
    // expression, which is long enough for the lookup.
    QToolButton *button = shell.main.button(name.toLatin1().constData());
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(position, QSize(28, 28)));
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY(button->autoRaise());
    // A picture of its own size, not a scaled one, and no text beside it.
    QVERIFY(!button->icon().isNull());
    // Exactly one available size of 20×20, matched by iconSize, means the picture is drawn at its
    // own size inside the 28×28 button.
    QCOMPARE(button->icon().availableSizes(), QList<QSize>{QSize(20, 20)});
    QCOMPARE(button->iconSize(), QSize(20, 20));
    QVERIFY(button->text().isEmpty());
    // The accessible name is the hint cut before " (Ctrl": "Save Dialog to File (Ctrl+S)" gives
    // "Save Dialog to File". Hints without that text, such as "Delete (Del)", are kept whole.
    QCOMPARE(button->accessibleName(), hint.section(QStringLiteral(" (Ctrl"), 0, 0));
}

// The raw pixel bytes of each icon drawn at 20×20 go into a set. Since equal pictures collapse
// into one entry, a set as large as the 20 buttons shows that no two buttons share a picture.
void MainWindowTest::commandPicturesDiffer()
{
    Shell shell;
    QSet<QByteArray> pictures;
    const QList<QToolButton *> buttons =
        shell.main.findChild<QWidget *>(QStringLiteral("pnlButtons"))->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 20);
    for (const QToolButton *button : buttons) {
        const QImage image = button->icon().pixmap(20, 20).toImage();
        pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    QCOMPARE(pictures.size(), buttons.size());
}

void MainWindowTest::languageHints()
{
    // The OOHG shell must say Window where the ADVPL one says Dialog, and must name OOHG in the
    // title.
    Shell shell(dd::Language::Oohg);
    QCOMPARE(shell.main.button("btnNewForm")->toolTip(), QStringLiteral("New Window OOHG (Ctrl+N)"));
    QCOMPARE(shell.main.button("sbtSave")->toolTip(), QStringLiteral("Save Window to File (Ctrl+S)"));
    QCOMPARE(shell.main.windowTitle(), QStringLiteral(" Designer OOHG"));
}

void MainWindowTest::selectionEnablesCommands()
{
    Shell shell;
    // The test later expects this label to be found under the name oSay1.
    dd::Component *say = shell.place(QStringLiteral("TTSay"));
    // These buttons are the ones whose enabled state follows the selection, and the four menu
    // entries checked below follow it too.
    const QList<const char *> following = {"sbtAlignToGrid", "sbtAlign", "sbtSize", "sbtDelete", "sbtCopy", "sbtCut"};
    DesignPopupMenu *menu = shell.main.popupMenu();

    shell.surface().select(say);
    for (const char *name : following)
        QVERIFY2(shell.main.button(name)->isEnabled(), name);
    for (const char *name : {"mniAlignToGrid", "mniDelete", "mniCopy", "mniCut"})
        QVERIFY2(menu->entry(name)->isEnabled(), name);

    shell.surface().clearSelection();
    for (const char *name : following)
        QVERIFY2(!shell.main.button(name)->isEnabled(), name);
    for (const char *name : {"mniAlignToGrid", "mniDelete", "mniCopy", "mniCut"})
        QVERIFY2(!menu->entry(name)->isEnabled(), name);
    // Paste and the other entries never follow the selection.
    QVERIFY(shell.main.button("sbtPaste")->isEnabled());
    QVERIFY(menu->entry("mniPaste")->isEnabled());
    QVERIFY(menu->entry("mniBringToFront")->isEnabled());

    // The Delete key path runs the same command, which does nothing while disabled.
    shell.main.deleteCommand();
    QVERIFY(shell.root().findComponent(u"oSay1"));
    shell.surface().select(say);
    // Once the label is selected, clicking the enabled Delete button runs the same command and
    // removes it.
    QTest::mouseClick(shell.main.button("sbtDelete"), Qt::LeftButton);
    QVERIFY(!shell.root().findComponent(u"oSay1"));
}

// Each row gives the language, the class of the first selected component, and the expected menu
// state. Folder and tab classes show the page entries, but Delete Page is enabled only for a page.
// Functions show the syntax entry.
void MainWindowTest::popupFollowsFirstSelected_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("newPage");
    QTest::addColumn<bool>("deletePageEnabled");
    QTest::addColumn<bool>("syntax");
    QTest::newRow("folder") << "ADVPL" << "TTFolder" << true << false << false;
    QTest::newRow("folder page") << "ADVPL" << "TTaDialogs" << true << true << false;
    QTest::newRow("tab") << "OOHG" << "THTab" << true << false << false;
    QTest::newRow("tab page") << "OOHG" << "THPage" << true << true << false;
    QTest::newRow("functions") << "ADVPL" << "TTFunctions" << false << false << true;
    QTest::newRow("label") << "ADVPL" << "TTSay" << false << false << false;
    // Exact classes only: a scroll box is no folder, whatever it holds.
    QTest::newRow("scroll box") << "ADVPL" << "TTScrollBox" << false << false << false;
}

void MainWindowTest::popupFollowsFirstSelected()
{
    QFETCH(QString, language);
    QFETCH(QString, className);
    QFETCH(bool, newPage);
    QFETCH(bool, deletePageEnabled);
    QFETCH(bool, syntax);
    Shell shell(language == QLatin1String("OOHG") ? dd::Language::Oohg : dd::Language::Advpl);
    dd::Component *first = shell.place(className);
    // The second selected component is always a folder or tab. A label or scroll box first
    // therefore shows no page entries, which proves that only the first selected component decides
    // the menu.
    dd::Component *second = shell.place(language == QLatin1String("OOHG") ? QStringLiteral("THTab")
                                                                          : QStringLiteral("TTFolder"));
    shell.surface().select(first);
    shell.surface().addToSelection(second);
    DesignPopupMenu *menu = shell.main.popupMenu();
    QCOMPARE(menu->entry("NewPage2")->isVisible(), newPage);
    QCOMPARE(menu->entry("DeletePage1")->isVisible(), newPage);
    QCOMPARE(menu->entry("DeletePage1")->isEnabled(), deletePageEnabled);
    QCOMPARE(menu->entry("SintaxeVerify1")->isVisible(), syntax);
    // The separator N1 must be visible exactly when either the page entries or the syntax entry
    // are.
    QCOMPARE(menu->entry("N1")->isVisible(), newPage || syntax);
}

// Clearing the selection leaves the menu as the last selection set it. After selecting functions
// and then nothing, the syntax entry stays visible.
void MainWindowTest::nothingSelectedKeepsPopup()
{
    Shell shell;
    DesignPopupMenu *menu = shell.main.popupMenu();
    QCOMPARE(menu->entry("mniCut")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    QCOMPARE(menu->entry("mniDelete")->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(menu->entry("mniSelectAll")->text(), QStringLiteral("Select &All"));
    QVERIFY(!menu->entry("SintaxeVerify1")->isVisible());
    shell.surface().select(shell.place(QStringLiteral("TTFunctions")));
    shell.surface().clearSelection();
    QVERIFY(menu->entry("SintaxeVerify1")->isVisible());
}

// Preview and Designer act as a checked pair: clicking one must uncheck the other. The window
// starts with Designer down, in design mode.
void MainWindowTest::previewAndDesignerAreAPair()
{
    Shell shell;
    QToolButton *preview = shell.main.button("SpeedButton2");
    QToolButton *designer = shell.main.button("SpeedButton1");
    QVERIFY(designer->isChecked() && !preview->isChecked());
    QTest::mouseClick(preview, Qt::LeftButton);
    QVERIFY(preview->isChecked() && !designer->isChecked());
    QVERIFY(!shell.surface().designMode());

    // New shows a design in design mode; the pair still shows Preview.
    shell.messages.answers = {Answer::No};
    QTest::mouseClick(shell.main.button("btnNewForm"), Qt::LeftButton);
    QVERIFY(shell.surface().designMode());
    QVERIFY(preview->isChecked());

    // With the design marked modified, going back to design mode through Designer is expected to
    // clear the modified flag.
    shell.surface().setModified(true);
    QTest::mouseClick(designer, Qt::LeftButton);
    QVERIFY(designer->isChecked() && !preview->isChecked());
    QVERIFY(shell.surface().designMode());
    QVERIFY(!shell.surface().isModified());
}

void MainWindowTest::paletteChoiceReachesTheSurface()
{
    Shell shell;
    // Palette buttons start at x 0 for the arrow and x 32 for the next one, so point (33, 1) hits
    // the label button and (1, 1) hits the arrow.
    QWidget *standard = shell.main.palette()->widget(0);
    auto *labelButton = qobject_cast<QToolButton *>(standard->childAt(33, 1));
    QVERIFY(labelButton);
    QTest::mouseClick(labelButton, Qt::LeftButton);
    QVERIFY(labelButton->isChecked());
    // The surface reports the end of placing: every page shows its arrow again.
    Q_EMIT shell.surface().placingFinished();
    QVERIFY(!labelButton->isChecked());
    QVERIFY(qobject_cast<QToolButton *>(standard->childAt(1, 1))->isChecked());
}

void MainWindowTest::syntaxCheckMessage()
{
    Shell shell;
    shell.surface().select(shell.place(QStringLiteral("TTFunctions")));
    shell.main.popupMenu()->entry("SintaxeVerify1")->trigger();
    // The syntax check must show exactly one message and do nothing else.
    QCOMPARE(shell.messages.shown, QStringList{QStringLiteral("|Op\u00e3o ainda n\u00e3o implementada.")});
}

void MainWindowTest::f12ShowsTheDesign()
{
    Shell shell;
    QWidget *design = designWindowWidget(shell.surface());
    design->hide();
    // Shift+F12 in the main window and plain F12 in the source window must both bring the hidden
    // design window back.
    QTest::keyClick(&shell.main, Qt::Key_F12, Qt::ShiftModifier);
    QVERIFY(design->isVisible());
    design->hide();
    QTest::keyClick(shell.main.sourceWindow(), Qt::Key_F12);
    QVERIFY(design->isVisible());
}

// In the key column, a positive value is a letter pressed with Ctrl and a negative one is a
// function key pressed alone. For example, -Key_F7 means F7 with no modifier.
void MainWindowTest::fileKeys_data()
{
    QTest::addColumn<bool>("inDesignWindow");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialogTitle"); // the file dialog the key opened; empty: none
    QTest::addColumn<bool>("newDesign");
    QTest::addColumn<bool>("asksToSave"); // New and Open ask about the current design first
    // Every key is tried once from each window, giving ten rows whose names say which window got
    // the key.
    for (bool design : {false, true}) {
        const QByteArray where = design ? "design window: " : "main window: ";
        const auto row = [&where](const char *keys) -> QTestData & {
            return QTest::newRow(QByteArray(where + keys).constData());
        };
        row("Ctrl+N") << design << int(Qt::Key_N) << QString() << true << true;
        row("Ctrl+O") << design << int(Qt::Key_O) << QStringLiteral("Open MsDialog") << false << true;
        row("Ctrl+S") << design << int(Qt::Key_S) << QStringLiteral("Save MsDialog") << false << false;
        row("F7") << design << -int(Qt::Key_F7) << QString() << false << false;
        row("F9") << design << -int(Qt::Key_F9) << QString() << false << false;
    }
}

// Ctrl+N, Ctrl+O and Ctrl+S run New, Open and Save from either window; F7 and F9 nothing.
void MainWindowTest::fileKeys()
{
    QFETCH(bool, inDesignWindow);
    QFETCH(int, key);
    QFETCH(QString, dialogTitle);
    QFETCH(bool, newDesign);
    QFETCH(bool, asksToSave);
    Shell shell;
    // Open also asks about saving, and this single No answers that question as well.
    shell.messages.answers = {Answer::No}; // New: do not save the untouched design
    QWidget *window = inDesignWindow ? designWindowWidget(shell.surface()) : &shell.main;
    // Shortcuts reach only the active window, so the test waits until the chosen window is active
    // before pressing the key.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // New replaces the design root, so a different root address afterwards means a new design was
    // made.
    const dd::DesignRoot *before = &shell.root();
    const Qt::KeyboardModifiers modifiers = key > 0 ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(window, Qt::Key(std::abs(key)), modifiers);
    // The shell records each file dialog request. Ctrl+N, F7 and F9 must open none; Open and Save
    // must open one with their own title.
    QCOMPARE(shell.dialogs.requests.size(), dialogTitle.isEmpty() ? 0 : 1);
    if (!dialogTitle.isEmpty())
        QCOMPARE(shell.dialogs.requests.first().title, dialogTitle);
    QCOMPARE(&shell.root() != before, newDesign);
    // New and Open must each show exactly one message, the save question. Save and the function
    // keys must show none.
    QCOMPARE(shell.messages.shown.size(), asksToSave ? 1 : 0);
}

// The bounds text is expected as "left, top, width x height", and the modified text is empty while
// the design is unchanged.
void MainWindowTest::statusBarShowsModifiedAndBounds()
{
    Shell shell;
    QCOMPARE(shell.main.modifiedText(), QString());
    auto *button = qobject_cast<dd::Control *>(shell.place(QStringLiteral("TTButton")));
    shell.surface().setModified(true);
    QCOMPARE(shell.main.modifiedText(), QStringLiteral("Modified"));
    shell.surface().select(button);
    button->setBounds(16, 24, 64, 24);
    QWidget *design = designWindowWidget(shell.surface());
    // Ctrl+Right moves the selection one pixel (left 16 becomes 17), and Shift+Down below grows it
    // one pixel (height 24 becomes 25).
    QTest::keyClick(design, Qt::Key_Right, Qt::ControlModifier);
    // Events are processed before reading so the status bar has caught up with the change.
    QCoreApplication::processEvents();
    QCOMPARE(shell.main.boundsText(), QStringLiteral("17, 24, 64 x 24"));
    QTest::keyClick(design, Qt::Key_Down, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(shell.main.boundsText(), QStringLiteral("17, 24, 64 x 25"));
    // While dragged, the selection is a moving picture until the drop; the status says where
    // it would land (grid of 8) before the design hears of it.
    const QPoint centre = shell.surface().window()->rectInWindow(button).center();
    QTest::mousePress(design, Qt::LeftButton, {}, centre);
    // Dragging by (20, 9) from left 17, top 24 gives 37, 33, which snaps to the grid of 8 as 40,
    // 32.
    QTest::mouseMove(design, centre + QPoint(20, 9));
    QCOMPARE(shell.main.boundsText(), QStringLiteral("40, 32, 64 x 25"));
    // Until the button is released the control keeps its old left of 17; only the status bar shows
    // 40.
    QCOMPARE(button->left(), 17);
    QTest::mouseRelease(design, Qt::LeftButton, {}, centre + QPoint(20, 9));
    QCOMPARE(button->left(), 40);
    QCOMPARE(shell.main.boundsText(), QStringLiteral("40, 32, 64 x 25"));
    // Back in design mode the changes count as saved.
    QTest::mouseClick(shell.main.button("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(shell.main.modifiedText(), QString());
}

// Each Ctrl+Right move becomes one undo step. Undo and redo enable each other in turn, and New
// clears both.
void MainWindowTest::undoAndRedoButtons()
{
    Shell shell;
    QToolButton *undo = shell.main.button("sbtUndo");
    QToolButton *redo = shell.main.button("sbtRedo");
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    auto *button = qobject_cast<dd::Control *>(shell.place(QStringLiteral("TTButton")));
    button->setBounds(16, 24, 64, 24);
    shell.surface().select(button);
    QTest::keyClick(designWindowWidget(shell.surface()), Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    // Undo must put left back to 16 and enable Redo; Redo then restores 17 and disables itself.
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(button->left(), 16);
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(button->left(), 17);
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    // A new design starts without history.
    shell.messages.answers = {Answer::No};
    shell.main.newDesignCommand();
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
