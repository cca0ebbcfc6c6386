/*
 * The main window: command buttons, the component palette's tabs and status labels beside them. It
 * also owns the design host, file handling, script running, the source window, the progress window
 * and the about box. The constructor builds the widgets first and the host last. Each time the
 * host emits designReplaced, followSurface wires the new surface's signals to the buttons, labels
 * and menu. Commands act on surface(), the host's current surface, without a null check, so a
 * design must exist before any of them runs. New Design and closing both go through saveForm(true)
 * first.
 */
#include "app/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

#include "app/about_box.h"
#include "app/command_buttons.h"
#include "app/design_files.h"
#include "app/design_host.h"
#include "app/design_popup_menu.h"
#include "app/message_box_sink.h"
#include "app/palette_page.h"
#include "app/progress_window.h"
#include "app/script_command.h"
#include "app/session.h"
#include "app/surface/design_surface.h"
#include "app/user_prompts.h"
#include "app/window_placement.h"
#include "inspector/inspector_link.h"
#include "model/control.h"
#include "model/design_root.h"
#include "source/code_assistance.h"
#include "source/source_window.h"

namespace dd::gui {

namespace {

constexpr int kPaletteHeight = 55;
constexpr int kTopPanelHeight = 57;
// Two rows of ten buttons: the nine commands of each row, then Undo over Redo.
constexpr int kButtonPanelWidth = 280;
constexpr int kStatusBarHeight = 20;

} // namespace

MainWindow::MainWindow(Session &session, InspectorLink &inspector, FileDialogs &dialogs, MessageBoxes &messages)
    : QWidget(nullptr), m_session(session), m_inspector(inspector), m_messages(messages),
      m_designMessages(std::make_unique<MessageBoxSink>(messages)),
      m_assistance(std::make_unique<CodeAssistance>()), m_source(std::make_unique<SourceWindow>(*m_assistance)),
      m_progress(std::make_unique<ProgressWindow>(messages)), m_about(std::make_unique<AboutBox>(this))
{
    setObjectName(QStringLiteral("frmToolForm"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setWindowTitle(session.languageTitle());
    // The caption is the frame's; the client holds the palette and a margin below it.
    setFixedHeight(kPaletteHeight + 10);
    resize(800, height());

    auto *top = new QWidget(this);
    top->setFixedHeight(kTopPanelHeight);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    auto *buttons = new QWidget(top);
    buttons->setObjectName(QStringLiteral("pnlButtons"));
    buttons->setFixedWidth(kButtonPanelWidth);
    buildButtons(buttons);
    topLayout->addWidget(buttons);
    m_pages = new QTabWidget(top);
    m_pages->setObjectName(QStringLiteral("pgcMain"));
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->setFixedHeight(kPaletteHeight);
    m_pages->setDocumentMode(true);
    topLayout->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top);
    layout->addStretch();
    // Beside the palette's tabs, so that the window keeps its height and the windows placed
    // below it stay where designs put them.
    m_status = new QStatusBar(m_pages);
    m_status->setObjectName(QStringLiteral("stbMain"));
    m_status->setFixedHeight(kStatusBarHeight);
    m_status->setSizeGripEnabled(false);
    m_modifiedLabel = new QLabel(m_status);
    m_modifiedLabel->setObjectName(QStringLiteral("lblModified"));
    m_boundsLabel = new QLabel(m_status);
    m_boundsLabel->setObjectName(QStringLiteral("lblBounds"));
    m_boundsLabel->setToolTip(QStringLiteral("Left, top, width x height of the selection"));
    m_status->addWidget(m_modifiedLabel);
    m_status->addWidget(m_boundsLabel);
    m_pages->setCornerWidget(m_status, Qt::TopRightCorner);

    // The popup must exist before connectPopupMenu looks its entries up by name, and before the
    // host hands it to each new surface.
    m_popup = new DesignPopupMenu(this);
    connectPopupMenu();
    buildPalette();

    // Created after the popup and the source window because every surface it builds is given both.
    m_host = new DesignHost(session, inspector, m_popup, m_source.get(), m_designMessages.get(), this);
    m_host->setMainWindow(this);
    // Connected before any design exists, so the first surface is wired like the later ones.
    connect(m_host, &DesignHost::designReplaced, this, &MainWindow::followSurface);
    connect(m_source.get(), &SourceWindow::designRequested, m_host, &DesignHost::showDesignWindow);
    m_files = std::make_unique<DesignFiles>(session, *m_host, inspector, dialogs, messages, this);
    m_script = std::make_unique<ScriptCommand>(session, dialogs, messages, *m_progress, *m_source);
    // Only the main window at this point; followSurface adds the same shortcuts to each design
    // window.
    addFileShortcuts(this);
}

// Deleting the host in the body runs before the unique_ptr members (source window, message sink)
// are destroyed. It also runs before QObject deletes the remaining children such as the popup.
// Deleting a child removes it from its parent, so it is not deleted twice.
MainWindow::~MainWindow()
{
    // The design goes before the windows and menu it refers to.
    delete m_host;
}

QToolButton *MainWindow::button(const char *name) const
{
    // findChild searches recursively, so buttons inside pnlButtons are found; an unknown name
    // gives null.
    return findChild<QToolButton *>(QLatin1String(name));
}

DesignSurface *MainWindow::surface() const { return m_host->surface(); }

QString MainWindow::modifiedText() const { return m_modifiedLabel->text(); }

QString MainWindow::boundsText() const { return m_boundsLabel->text(); }

void MainWindow::buildButtons(QWidget *panel)
{
    for (const CommandButtonEntry &entry : commandButtons(m_session))
        createCommandButton(entry, panel);
    // Preview and Designer: exactly one of them is down.
    auto *mode = new QButtonGroup(panel);
    // A QButtonGroup is exclusive by default, so checking one mode button releases the other.
    for (const char *name : {"SpeedButton2", "SpeedButton1"}) {
        QToolButton *b = panel->findChild<QToolButton *>(QLatin1String(name));
        b->setCheckable(true);
        mode->addButton(b);
    }
    // Designer starts down, matching the design mode that newDesign switches on.
    panel->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->setChecked(true);

    // The panel is the connection context, so these connections end when the panel is destroyed.
    const auto on = [panel](const char *name, auto &&slot) {
        connect(panel->findChild<QToolButton *>(QLatin1String(name)), &QToolButton::clicked, panel, slot);
    };
    on("sbtOpen", [this] { m_files->open(); });
    on("sbtCut", [this] { cutCommand(); });
    on("sbtCopy", [this] { copyCommand(); });
    on("sbtSelectAll", [this] { surface()->selectAll(); });
    on("sbtAlignToGrid", [this] { surface()->alignSelectionToGrid(); });
    on("sbtAlign", [this] { surface()->showAlignmentDialog(); });
    on("sbtTabOrder", [this] { surface()->showTabOrderDialog(); });
    on("SpeedButton3", [this] { scriptCommand(); });
    on("SpeedButton2", [this] { surface()->setDesignMode(false); });
    on("btnNewForm", [this] { newDesignCommand(); });
    // Without the question: saves directly.
    on("sbtSave", [this] { m_files->saveForm(false); });
    on("sbtPaste", [this] { surface()->paste(); });
    on("sbtDelete", [this] { deleteCommand(); });
    on("sbtAlignPalette", [this] { surface()->showAlignmentPalette(); });
    on("sbtSize", [this] { surface()->showSizeDialog(); });
    on("sbtSetup", [this] { optionsCommand(); });
    on("sbtAbout", [this] { aboutCommand(); });
    on("SpeedButton1", [this] { surface()->setDesignMode(true); });
    // These act on the current surface's stack; followSurface keeps the buttons' enabled state in
    // step with it.
    on("sbtUndo", [this] { surface()->undoStack()->undo(); });
    on("sbtRedo", [this] { surface()->undoStack()->redo(); });
}

// New, Open and Save answer their keys from `window` as from their buttons.
void MainWindow::addFileShortcuts(QWidget *window)
{
    // QShortcut's default context is the window, so each key is live while the window it was added
    // to is active. Shortcuts added to a design window go with that window.
    const auto add = [this, window](QKeySequence keys, auto &&command) {
        auto *shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newDesignCommand(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { m_files->open(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { m_files->saveForm(false); });
}

void MainWindow::buildPalette()
{
    dd::gui::buildPalette(m_pages, m_session.language(), m_session.classes(),
                          [this](PaletteButton *b) { paletteButtonClicked(b); });
}

void MainWindow::connectPopupMenu()
{
    const auto on = [this](const char *name, auto &&slot) {
        connect(m_popup->entry(name), &QAction::triggered, this, slot);
    };
    on("NewPage2", [this] {
        surface()->newPage();
        m_inspector.refresh();
    });
    on("DeletePage1", [this] { deleteCommand(); });
    on("SintaxeVerify1", [this] { syntaxCheckCommand(); });
    // The menu entries re-check the toolbar buttons, so both follow the same selection rule.
    on("mniAlignToGrid", [this] {
        if (button("sbtAlignToGrid")->isEnabled())
            surface()->alignSelectionToGrid();
    });
    on("mniBringToFront", [this] { surface()->bringSelectionToFront(); });
    on("mniSendToBack", [this] { surface()->sendSelectionToBack(); });
    on("mniCut", [this] { cutCommand(); });
    on("mniCopy", [this] { copyCommand(); });
    on("mniPaste", [this] { surface()->paste(); });
    on("mniDelete", [this] { deleteCommand(); });
    on("mniSelectAll", [this] { surface()->selectAll(); });
}

// Old surfaces need no disconnecting: their connections end when the host deletes them.
void MainWindow::followSurface(DesignSurface *surface)
{
    connect(surface, &DesignSurface::selectionChanged, this, &MainWindow::selectionChanged);
    connect(surface, &DesignSurface::placingFinished, this, [this] { resetPaletteToArrows(m_pages); });
    connect(surface, &DesignSurface::inspectorRequested, this, [this] { m_inspector.showWindow(); });
    connect(surface, &DesignSurface::sourceRequested, this, [this] {
        m_source->show();
        m_source->raise();
    });
    connect(surface, &DesignSurface::modifiedChanged, this, [this](bool modified) { showModified(modified); });
    connect(surface, &DesignSurface::selectionGeometryChanged, this, &MainWindow::showSelectionBounds);
    QUndoStack *undo = surface->undoStack();
    connect(undo, &QUndoStack::canUndoChanged, button("sbtUndo"), &QWidget::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, button("sbtRedo"), &QWidget::setEnabled);
    // The can-undo and can-redo signals fire only on change, so the buttons take the new stack's
    // current state here.
    button("sbtUndo")->setEnabled(undo->canUndo());
    button("sbtRedo")->setEnabled(undo->canRedo());
    addFileShortcuts(designWindowWidget(*surface));
    resetPaletteToArrows(m_pages);
    // Brings buttons, menu and labels up to date with the new surface before its first signal.
    selectionChanged();
    showModified(surface->isModified());
}

void MainWindow::showModified(bool modified)
{
    m_modifiedLabel->setText(modified ? QStringLiteral("Modified") : QString());
}

// Left, top, width and height of the selected controls together, as they are moved or sized.
void MainWindow::showSelectionBounds()
{
    const QRect bounds = surface()->selectionBounds();
    // Short, to fit beside the palette's tabs; the label's hint says which number is which.
    m_boundsLabel->setText(bounds.isNull() ? QString()
                                           : QStringLiteral("%1, %2, %3 x %4")
                                                 .arg(bounds.x())
                                                 .arg(bounds.y())
                                                 .arg(bounds.width())
                                                 .arg(bounds.height()));
}

void MainWindow::selectionChanged()
{
    const QList<Component *> selected = surface()->selection();
    const bool any = !selected.isEmpty();
    for (const char *name : {"sbtAlignToGrid", "sbtAlign", "sbtSize", "sbtDelete", "sbtCopy", "sbtCut"})
        button(name)->setEnabled(any);
    m_popup->setSelectionActionsEnabled(any);
    // Only the first selected component decides which page and syntax entries the menu shows.
    m_popup->followSelection(any ? selected.constFirst() : nullptr);
}

// The class waits on the surface until a control is placed; placingFinished then resets the
// palette to its arrows.
void MainWindow::paletteButtonClicked(PaletteButton *button) { surface()->setPendingClass(button->componentClass()); }

void MainWindow::newDesignCommand()
{
    // False means the user cancelled or the file could not be written, so the current design
    // stays.
    if (!m_files->saveForm(true))
        return;
    m_host->newDesign();
    surface()->setModified(false);
}

void MainWindow::scriptCommand() { m_script->run(*m_host->root()); }

void MainWindow::cutCommand()
{
    // Menu and shortcut routes check the button too, so cut, copy and delete never run on an empty
    // selection.
    if (button("sbtCut")->isEnabled())
        surface()->cut();
}

void MainWindow::copyCommand()
{
    if (button("sbtCopy")->isEnabled())
        surface()->copy();
}

void MainWindow::deleteCommand()
{
    if (button("sbtDelete")->isEnabled())
        surface()->deleteSelection();
}

void MainWindow::syntaxCheckCommand()
{
    m_messages.information(QString(), QStringLiteral("Op\u00e3o ainda n\u00e3o implementada."));
}

void MainWindow::aboutCommand()
{
    // Refreshed before each showing, so the box shows the current state.
    m_about->refresh();
    m_about->exec();
}

void MainWindow::setOptionsDialog(QDialog *dialog) { m_options = dialog; }

void MainWindow::optionsCommand()
{
    // Without a dialog set through setOptionsDialog, the Setup button does nothing.
    if (m_options)
        m_options->exec();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing places the frame at 0,0, so later showings keep the position the user
    // gave it.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    placeFrame(this, QPoint(0, 0));
    setWindowTitle(m_session.languageTitle());
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // F12 brings the design window forward from the main window.
    if (event->key() == Qt::Key_F12) {
        m_host->showDesignWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close is refused when the save was cancelled or failed; closed is emitted only for an
    // accepted close.
    if (!m_files->saveForm(true)) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

} // namespace dd::gui
