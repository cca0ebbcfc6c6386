// The editing commands of the design surface: clipboard, delete, grid, stacking, the Alignment,
// Size and tab-order dialogs, the alignment palette and new folder pages.
#include <QClipboard>
#include <QGuiApplication>

#include "app/session.h"
#include "app/surface/alignment_dialog.h"
#include "app/surface/alignment_palette.h"
#include "app/surface/control_rules.h"
#include "app/surface/deletion_command.h"
#include "app/surface/design_surface_p.h"
#include "app/surface/grid_math.h"
#include "app/surface/paste_placement.h"
#include "app/surface/size_dialog.h"
#include "app/surface/tab_order_dialog.h"
#include "designfile/design_reader.h"
#include "designfile/design_writer.h"
#include "designfile/stream_text.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/containers.h"
#include "model/control.h"
#include "model/design_root.h"
#include "model/enchoice_bar.h"

namespace dd::gui {

namespace {

// Walks parentControl up until it returns null and reports whether any ancestor is itself
// selected. copySelection uses this to write only the outermost selected controls.
bool hasSelectedAncestor(const Control *control, const QList<Component *> &selection)
{
    for (const Control *p = control->parentControl(); p; p = p->parentControl())
        if (selection.contains(const_cast<Control *>(p)))
            return true;
    return false;
}

} // namespace

// Keeps the selection's order and drops the non-visual components.
QList<Control *> DesignSurface::Private::selectedControls() const
{
    QList<Control *> out;
    for (Component *c : selected())
        if (auto *control = qobject_cast<Control *>(c))
            out.append(control);
    return out;
}

void DesignSurface::cut()
{
    if (d->selected().isEmpty())
        return;
    // Unlike the Copy command, cut takes folder pages too: what it deletes can be pasted.
    d->copySelection();
    d->deleteSelected(QStringLiteral("Cut"));
}

void DesignSurface::copy()
{
    const QList<Component *> current = d->selected();
    // Copy does nothing when the first selected component is a TTaDialogs.
    if (current.isEmpty() || qobject_cast<const TTaDialogs *>(current.first()))
        return;
    d->copySelection();
}

void DesignSurface::Private::copySelection()
{
    const QList<Component *> current = selected();
    // Controls first (one inside a selected parent travels with it), then the non-visual ones.
    QList<stream::ObjectNode> blocks;
    // This list runs parallel to blocks. It holds the parent's name for a nested control, and an
    // empty string for top-level controls and for non-visual components.
    QStringList parents;
    for (Component *c : current)
        if (auto *control = qobject_cast<Control *>(c); control && !hasSelectedAncestor(control, current)) {
            blocks.append(designfile::writeComponent(*control));
            parents.append(control->parentControl() ? control->parentControl()->name() : QString());
        }
    for (Component *c : current)
        if (!qobject_cast<Control *>(c)) {
            blocks.append(designfile::writeComponent(*c));
            parents.append(QString());
        }
    // The text and parent names are kept so that paste can recognise text this surface copied and
    // recover where each block came from.
    copiedText = stream::writeTextObjects(blocks);
    copiedParents = parents;
    QGuiApplication::clipboard()->setText(copiedText);
}

void DesignSurface::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    const ReadResult<QList<stream::ObjectNode>> objects = stream::readTextObjects(text);
    // The text is parsed even when blank, but both tests must pass for anything to be pasted.
    if (text.trimmed().isEmpty() || !objects.ok())
        return; // not a design's text: nothing to paste
    // The first selected Control; non-visual components before it are skipped.
    Control *firstSelected = nullptr;
    for (Component *c : d->selected())
        if ((firstSelected = qobject_cast<Control *>(c)))
            break;
    // Falls back to the root when no control is selected or no container is found.
    Control *container = firstSelected ? nearestContainer(firstSelected) : nullptr;
    if (!container)
        container = d->root.get();
    // Pages belong on a folder: the selected one, or the one holding the selection.
    Control *folder = nearestFolder(firstSelected);
    // Set by parentOf when a page block meets no folder, so the message is shown once after
    // reading.
    bool pageWithoutFolder = false;
    const auto parentOf = [&](const stream::ObjectNode &block) -> Control * {
        // Non-page blocks all go onto one container; page blocks go to the folder, which may be
        // null.
        if (!isPageClass(block.className))
            return container;
        pageWithoutFolder = pageWithoutFolder || !folder;
        return folder;
    };

    const DesignSnapshot before = d->snapshot();
    // One entry per block, null where the block was skipped, so each keeps its own origin.
    const QList<Component *> read = designfile::readComponents(*d->root, *objects.value, parentOf, d->session.classes());
    // Origins are used only when the clipboard holds exactly the text last copied here; otherwise
    // no control is offset. Example: copy a button from Panel1 and paste with Panel1 as container,
    // and the button moves 10 right and 10 down.
    const QStringList origins = text == d->copiedText ? d->copiedParents : QStringList();
    QList<Component *> pasted;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (!read[i])
            continue;
        pasted.append(read[i]);
        // A control landing where it was copied from moves off its original; a page has no place of its own.
        auto *control = qobject_cast<Control *>(read[i]);
        // `i` indexes the blocks, which line up with origins because read keeps one entry per
        // block, including the null ones.
        if (control && !isPage(control) && i < origins.size() && !origins[i].isEmpty() && origins[i] == container->name())
            control->setBounds(control->left() + 10, control->top() + 10, control->width(), control->height());
    }
    // Only controls placed directly on the container are handed to placePastedControls; pages on a
    // folder are left as read.
    QList<Control *> onContainer;
    for (Component *c : pasted)
        if (auto *control = qobject_cast<Control *>(c); control && control->parentControl() == container)
            onContainer.append(control);
    placePastedControls(onContainer, *container, d->window->clientArea(container)->size());
    if (pageWithoutFolder)
        if (MessageSink *sink = d->root->messageSink())
            sink->error(QStringLiteral("Select a folder to paste its pages into."));
    // When nothing was pasted, the message above may still show, but no step is pushed and the
    // snapshot is dropped.
    if (pasted.isEmpty())
        return;
    d->setSelection(pasted);
    d->pushSnapshot(QStringLiteral("Paste"), before);
}

void DesignSurface::deleteSelection() { d->deleteSelected(QStringLiteral("Delete")); }

void DesignSurface::Private::deleteSelected(const QString &stepText)
{
    if (selected().isEmpty())
        return;
    // Deleting a container deletes what is on it; the guarded selection forgets those.
    auto step = std::make_unique<DeletionCommand>(*this, stepText, selected(), session.classes());
    // The deletion happens here rather than on push. selectionChanged runs even when nothing was
    // removed.
    step->remove();
    selectionChanged();
    // An empty step is freed by the unique_ptr, and the design is not marked modified.
    if (step->isEmpty())
        return;
    // release hands ownership of the step to the undo stack.
    undo.push(step.release());
    setModified(true);
}

void DesignSurface::alignSelectionToGrid()
{
    QList<Placement> placements;
    // Only the position is snapped; each control keeps its size.
    const int step = d->settings().gridStep;
    // The batch lasts to the end of the function, so the step is pushed before endChanges runs.
    ChangeBatch batch(*d);
    for (Control *c : d->selectedControls()) {
        const QRect before = Private::placementRect(c);
        const QRect after(alignToGrid(before.x(), step), alignToGrid(before.y(), step), before.width(), before.height());
        Private::applyRect(c, after);
        placements.append({c->name(), before, after});
    }
    d->pushGeometry(QStringLiteral("Align to grid"), placements, GeometryCommand::MouseOrDialog);
}

void DesignSurface::bringSelectionToFront()
{
    const QList<Control *> controls = d->selectedControls();
    if (controls.isEmpty())
        return;
    const DesignSnapshot before = d->snapshot();
    // Reverse order makes the first selected control end up outermost. Example: for [A, B], B goes
    // to the front and then A, so A ends in front of B. Sending to back the same way leaves A at
    // the very back.
    for (auto it = controls.crbegin(); it != controls.crend(); ++it)
        (*it)->bringToFront();
    d->pushSnapshot(QStringLiteral("Bring to front"), before);
    // Handles are shown again after the stacking change; lockCount above zero means placing mode.
    d->window->showHandles(d->selected(), d->lockCount > 0);
}

void DesignSurface::sendSelectionToBack()
{
    const QList<Control *> controls = d->selectedControls();
    if (controls.isEmpty())
        return;
    const DesignSnapshot before = d->snapshot();
    for (auto it = controls.crbegin(); it != controls.crend(); ++it)
        (*it)->sendToBack();
    d->pushSnapshot(QStringLiteral("Send to back"), before);
    d->window->showHandles(d->selected(), d->lockCount > 0);
}

void DesignSurface::Private::alignSelection(AlignH horizontal, AlignV vertical)
{
    const QList<Control *> controls = selectedControls();
    QList<QRect> rects, areas;
    for (Control *c : controls) {
        // Rectangles are taken in window coordinates so that controls on different parents are
        // compared in one space.
        rects.append(window->rectInWindow(c));
        QWidget *area = window->clientArea(c->parentControl());
        // The window's own client area is at the origin; any other area is mapped into window
        // coordinates.
        areas.append(QRect(area == window.get() ? QPoint(0, 0) : area->mapTo(window.get(), QPoint(0, 0)), area->size()));
    }
    const QList<QRect> aligned = alignRects(rects, areas, horizontal, vertical);
    QList<Placement> placements;
    ChangeBatch batch(*this);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect before = placementRect(controls[i]);
        // Only the shift found in window coordinates is applied to the placement rectangle.
        // Example: window rect at (40,30) aligned to (60,30) moves placement (10,5) to (30,5).
        const QRect after = before.translated(aligned[i].topLeft() - rects[i].topLeft());
        applyRect(controls[i], after);
        placements.append({controls[i]->name(), before, after});
    }
    pushGeometry(QStringLiteral("Align"), placements, GeometryCommand::MouseOrDialog);
}

void DesignSurface::Private::sizeSelection(SizeChoice width, SizeChoice height)
{
    const QList<Control *> controls = selectedControls();
    QList<QSize> sizes;
    for (Control *c : controls)
        sizes.append(QSize(c->width(), c->height()));
    const QList<QSize> sized = sizeRects(sizes, width, height);
    QList<Placement> placements;
    ChangeBatch batch(*this);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect before = placementRect(controls[i]);
        // The top-left corner stays put, and the chosen size is bounded by the control's size
        // limits.
        const QRect after(before.topLeft(), sizeLimits(*controls[i]).bound(sized[i]));
        applyRect(controls[i], after);
        placements.append({controls[i]->name(), before, after});
    }
    pushGeometry(QStringLiteral("Size"), placements, GeometryCommand::MouseOrDialog);
}

void DesignSurface::showAlignmentDialog()
{
    if (d->selectedControls().isEmpty())
        return;
    AlignmentDialog dialog(d->window.get());
    // The selection changes only when the dialog is closed with OK.
    if (dialog.exec() == QDialog::Accepted)
        d->alignSelection(dialog.horizontal(), dialog.vertical());
}

void DesignSurface::showSizeDialog()
{
    if (d->selectedControls().isEmpty())
        return;
    SizeDialog dialog(d->window.get());
    if (dialog.exec() == QDialog::Accepted)
        d->sizeSelection(dialog.width(), dialog.height());
}

// Returns the root when nothing is selected, when the first selected item is not a control, or
// when it is a TTEnchoiceBar.
Control *DesignSurface::Private::tabOrderContainer() const
{
    const QList<Component *> current = selected();
    auto *first = current.isEmpty() ? nullptr : qobject_cast<Control *>(current.first());
    if (!first || qobject_cast<const TTEnchoiceBar *>(first))
        return root.get();
    // A windowed control is its own candidate container; any other control uses its parent.
    Control *container = first->isWindowed() ? first : first->parentControl();
    // A control with nothing on it stands for the container it is on.
    while (container && container->stackingOrder().isEmpty())
        container = container->parentControl();
    // If climbing reaches a null parent, the root is used.
    return container ? container : root.get();
}

void DesignSurface::Private::applyTabOrder(const QList<Control *> &ordered)
{
    const DesignSnapshot before = snapshot();
    // Tab orders are numbered 0 to n-1 in the dialog's order, and the same index is passed to the
    // root's moveComponent.
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        ordered[i]->setTabOrder(int(i));
        root->moveComponent(ordered[i], i);
    }
    pushSnapshot(QStringLiteral("Tab order"), before);
}

void DesignSurface::showTabOrderDialog()
{
    Control *container = d->tabOrderContainer();
    QList<Control *> controls;
    // Only windowed controls appear. The stable sort keeps stacking order among controls with
    // equal tab orders.
    for (Control *c : container->stackingOrder())
        if (c->isWindowed())
            controls.append(c);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control *a, const Control *b) { return a->tabOrder() < b->tabOrder(); });
    QStringList lines;
    for (const Control *c : std::as_const(controls))
        lines.append(c->name() + QStringLiteral(": ") + componentClassName(c));
    TabOrderDialog dialog(lines, d->window.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<Control *> ordered;
    // The dialog's indexes refer to `lines`, which was built from `controls` in the same order.
    for (int index : dialog.order())
        ordered.append(controls[index]);
    d->applyTabOrder(ordered);
}

void DesignSurface::showAlignmentPalette()
{
    // The palette is created once, on first use, and parented to the window, so the connection is
    // made only once.
    if (!d->palette) {
        d->palette = new AlignmentPalette(d->window.get());
        connect(d->palette, &AlignmentPalette::alignRequested, this,
                [this](AlignH h, AlignV v) { d->alignSelection(h, v); });
    }
    d->palette->show();
    // raise brings an already shown palette to the top.
    d->palette->raise();
}

void DesignSurface::newPage()
{
    const QList<Component *> current = d->selected();
    if (current.isEmpty())
        return;
    Component *first = current.first();
    const LanguageFacts &language = d->session.facts();
    const QString &folderClass = language.folderClass;
    const QString &pageClass = language.pageClass;
    Control *folder = nullptr;
    // The folder is the first selected component if its class is the folder class, or the parent
    // of a selected page. Otherwise it stays null and nothing is added. The static_casts rely on
    // these class-name checks.
    if (componentClassName(first) == folderClass)
        folder = static_cast<Control *>(first);
    else if (componentClassName(first) == pageClass)
        folder = static_cast<Control *>(first)->parentControl();
    // Without a registered page class no page can be made.
    const ComponentClass *cls = d->session.classes().find(pageClass);
    if (!folder || !cls)
        return;

    const DesignSnapshot before = d->snapshot();
    auto *page = qobject_cast<Control *>(createComponent(d->root.get(), *cls, folder, nullptr));
    if (!page)
        return;
    // If naming fails, the new page is destroyed and no step is pushed.
    if (!d->nameNewComponent(page, language.pageNameStem)) {
        d->root->destroyComponent(page);
        return;
    }
    // The folder's font is passed on only when both publish oFont and the folder has one.
    if (folder->publishes("oFont") && folder->oFont() && page->publishes("oFont"))
        page->setOFont(folder->oFont());
    d->setSelection({page});
    d->pushSnapshot(QStringLiteral("New page"), before);
}

} // namespace dd::gui
