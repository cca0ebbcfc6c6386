/*
 * Builds the inspector window and wires its parts: the grid reads rows from an InspectedRows, the
 * hint box follows the grid's current row, and the combo's entries follow the root's components
 * being added and removed. The rows' edit target is looked up from the current design surface on
 * every edit. Selection comes in through inspect(); a pick in the combo goes back to the surface
 * as a selection. Until setSurfaceLookup is called, combo picks and F12 do nothing and edits go
 * straight to the model without undo.
 */
#include "inspector/inspector_window.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/session.h"
#include "app/surface/design_surface.h"
#include "app/surface/design_window.h"
#include "inspector/component_combo.h"
#include "inspector/inspected_rows.h"
#include "inspector/property_grid.h"
#include "inspector/row_editors.h"
#include "model/design_root.h"

namespace dd::gui {

namespace {

// The combo is placed by hand inside a strip of this height, in placeCombo.
constexpr int kComboStripHeight = 24;
constexpr int kHintHeight = 124;

} // namespace

InspectorWindow::InspectorWindow(const Session &session, MessageBoxes &messages, ValueDialogs &values,
                                 FileDialogs &files, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editors(std::make_unique<RowEditors>(session.language(), messages, values, files, this)),
      m_rows(new InspectedRows(session.language(), *m_editors, messages,
                               [this] {
                                   // Looked up on every edit, so edits go to whichever design is
                                   // current then; no surface gives an empty target, which writes
                                   // without undo.
                                   DesignSurface *surface = m_surface ? m_surface() : nullptr;
                                   return surface ? EditTarget{&surface->editor(), surface->undoStack()} : EditTarget{};
                               },
                               this)),
      m_comboStrip(new QWidget(this)),
      m_combo(new ComponentCombo(m_comboStrip)),
      m_tabs(new QTabBar(this)),
      m_grid(new PropertyGrid(messages, this)),
      m_hint(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmInspector"));
    setWindowTitle(QStringLiteral("Object Inspector"));
    resize(226, 605);

    m_comboStrip->setFixedHeight(kComboStripHeight);
    m_tabs->addTab(QStringLiteral("Properties"));
    m_tabs->addTab(QStringLiteral("Events"));
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);

    m_hint->setObjectName(QStringLiteral("Memo1"));
    m_hint->setReadOnly(true);
    m_hint->setFixedHeight(kHintHeight);
    m_hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = m_hint->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    m_hint->setPalette(white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_comboStrip);
    layout->addWidget(m_tabs);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_hint);

    // The value column takes what the names leave; no sideways scrolling in a narrow window.
    m_grid->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The source is set before the connections and the first hint, so the grid already has rows
    // when those are read.
    m_grid->setSource(m_rows);
    connect(m_grid, &PropertyGrid::hintChanged, m_hint, &QPlainTextEdit::setPlainText);
    // Every reread also refreshes the combo's entry, so a rename shows there as soon as the rows
    // are read again.
    connect(m_rows, &PropertyRowSource::rowsChanged, m_combo, &ComponentCombo::updateInspectedEntry);
    connect(m_combo, &QComboBox::activated, this, &InspectorWindow::pickComponent);
    connect(m_tabs, &QTabBar::currentChanged, this, &InspectorWindow::tabChanged);
    // Whichever part of the window has the focus.
    auto *front = new QShortcut(QKeySequence(Qt::Key_F12), this);
    front->setContext(Qt::WindowShortcut);
    connect(front, &QShortcut::activated, this, &InspectorWindow::bringDesignToFront);
    // An empty path gives the hint table's default text, shown until the grid reports a current
    // row.
    m_hint->setPlainText(m_rows->hint({}));
    placeCombo();
}

InspectorWindow::~InspectorWindow()
{
    // The grid reads the rows while it goes.
    m_grid->setSource(nullptr);
}

void InspectorWindow::setRoot(DesignRoot *root)
{
    // The previous root's connections are dropped, so its signals no longer mark the combo stale.
    for (const QMetaObject::Connection &c : std::as_const(m_rootConnections))
        disconnect(c);
    m_rootConnections.clear();
    m_root = root;
    if (root) {
        m_rootConnections.append(
            connect(root, &DesignRoot::componentAdded, m_combo, &ComponentCombo::entriesChanged));
        m_rootConnections.append(
            connect(root, &DesignRoot::componentRemoved, m_combo, &ComponentCombo::entriesChanged));
    }
    m_combo->setRoot(root);
    // The root itself is inspected, so the grid starts on the design's own properties; null clears
    // the rows.
    m_rows->inspect(root ? QList<Component *>{root} : QList<Component *>());
}

void InspectorWindow::inspect(const QList<Component *> &objects, const QString &comboText)
{
    m_rows->inspect(objects);
    // The combo tracks only a single inspected object; for none or several it shows comboText.
    m_combo->showInspected(objects.size() == 1 ? objects.constFirst() : nullptr, comboText);
}

Component *InspectorWindow::inspectedComponent() const
{
    const QList<Component *> shown = m_rows->components();
    // Counted on live components only: of two inspected, if one is destroyed the other is
    // returned.
    return shown.size() == 1 ? shown.constFirst() : nullptr;
}

void InspectorWindow::refresh() { m_rows->reread(); }

void InspectorWindow::showEventRow(const QString &property)
{
    // Index 1 is the Events tab as added in the constructor; changing it emits currentChanged,
    // which switches the rows to Events before the name is looked up.
    m_tabs->setCurrentIndex(1);
    m_grid->setCurrentRow(m_rows->pathOfName(property));
    showWindow();
}

void InspectorWindow::showWindow()
{
    show();
    raise();
    activateWindow();
}

void InspectorWindow::tabChanged(int index)
{
    // Any index other than 1 means Properties.
    m_rows->setTab(index == 1 ? inspector::Tab::Events : inspector::Tab::Properties);
}

// The entry names the component; one that is no longer in the design clears the selection.
void InspectorWindow::pickComponent(int index)
{
    DesignSurface *surface = m_surface ? m_surface() : nullptr;
    if (!surface || !m_root || index < 0)
        return;
    // The entry is matched by name, the text before its colon; the first component with that name
    // is picked.
    const QString name = entryName(m_combo->itemText(index));
    Component *picked = nullptr;
    for (Component *c : m_root->components())
        if (c->name() == name) {
            picked = c;
            break;
        }
    // The selection is cleared even when no component matches, which leaves nothing selected.
    surface->clearSelection();
    // Selecting a folder's page also shows that page.
    if (picked)
        surface->select(picked);
}

void InspectorWindow::bringDesignToFront()
{
    DesignSurface *surface = m_surface ? m_surface() : nullptr;
    if (!surface)
        return;
    // The design's top-level window is raised, not the surface widget itself.
    QWidget *design = surface->window();
    design->show();
    design->raise();
    design->activateWindow();
}

// The combo spans the strip's width less a fixed margin, never below zero; since it is placed by
// hand, this is redone on every resize and show.
void InspectorWindow::placeCombo() { m_combo->setGeometry(0, 0, qMax(0, width() - 7), kComboStripHeight); }

void InspectorWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCombo();
}

void InspectorWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeCombo();
}

} // namespace dd::gui
