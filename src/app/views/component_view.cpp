/*
 * A base view is bound to one control and connected to its propertyChanged signal, so every change
 * reaches updateData(); subclasses extend it after calling the base. Inner widgets registered
 * through addInner() switch between design mode, where they let the mouse through and take no
 * focus, and live mode, where their saved focus policy returns. Visibility combines whether the
 * container shows the view with the control's Visible flag, which counts only in live mode.
 */
#include "app/views/component_view.h"

#include <QEvent>
#include <QVBoxLayout>

#include <cstring>

#include "app/views/palette_colors.h"
#include "app/views/view_font.h"
#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

ComponentView::ComponentView(Control *control, QWidget *parent) : QWidget(parent), m_control(control)
{
    // The view itself never takes focus, in either mode.
    setFocusPolicy(Qt::NoFocus);
    connect(control, &Component::propertyChanged, this, &ComponentView::updateData);
}

bool ComponentView::touches(const char *property, std::initializer_list<const char *> names)
{
    if (!property)
        return true;
    for (const char *name : names)
        if (std::strcmp(property, name) == 0)
            return true;
    return false;
}

void ComponentView::updateData(const char *property)
{
    // Parent is listed because event() calls updateData("Parent") after the view is moved to
    // another widget, so the position and inherited font are read again.
    if (touches(property, {"Left", "Top", "Width", "Height", "Parent"}))
        setGeometry(viewGeometry());
    if (touches(property, {"Font", "ParentFont", "oFont", "nClrText", "nClrBack", "Color", "Parent"}))
        applyFontAndColors();
    if (touches(property, {"Visible"}))
        applyVisibility();
    // Enabled goes only to the inner widgets; a QPointer that became null because its widget was
    // deleted is skipped.
    if (touches(property, {"Enabled"}))
        for (const QPointer<QWidget> &inner : std::as_const(m_inner))
            if (inner)
                inner->setEnabled(m_control->enabled());
}

QRect ComponentView::viewGeometry() const
{
    return {m_control->left(), m_control->top(), m_control->width(), m_control->height()};
}

void ComponentView::applyFontAndColors()
{
    const DesignRoot *root = m_control->root();
    // When the control has no root design, 96 pixels per inch is used.
    setFont(toQFont(m_control->effectiveFont(), root ? root->pixelsPerInch() : 96));

    const ControlColors colors = controlColors(*m_control);
    QPalette pal = palette();
    // An invalid colour leaves that palette role unchanged, so the inherited palette shows
    // through.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        if (colors.text.isValid())
            pal.setColor(role, colors.text);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        if (colors.back.isValid())
            pal.setColor(role, colors.back);
    setPalette(pal);

    // Controls that show their parent's font follow it.
    for (ComponentView *child : findChildren<ComponentView *>())
        if (child->control()->parentFont())
            child->applyFontAndColors();
}

void ComponentView::setLive(bool live)
{
    const bool leavingPreview = m_live && !live;
    m_live = live;
    // Input mode is applied first, then visibility, which reads the new m_live.
    applyInputMode();
    applyVisibility();
    // What was typed or chosen in the running dialog goes: the design's values show again.
    if (leavingPreview)
        updateData(nullptr);
}

void ComponentView::setShownInParent(bool shown)
{
    m_shownInParent = shown;
    applyVisibility();
}

void ComponentView::applyVisibility()
{
    // Design mode shows hidden controls too: the user must be able to reach them.
    setVisible(m_shownInParent && (!m_live || m_control->visible()));
}

// The base view shows all its children, so it has nothing to reveal.
void ComponentView::reveal(Control *) {}

bool ComponentView::event(QEvent *event)
{
    // Base handling runs first, so on ParentChange the new parent is already set when updateData
    // re-reads the geometry.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange)
        updateData("Parent");
    return handled;
}

void ComponentView::addInner(QWidget *inner)
{
    // The current mode is applied at once, so a widget added after a mode switch follows that
    // mode.
    m_inner.append(inner);
    applyInputMode();
}

void ComponentView::fillWith(QWidget *inner)
{
    auto *layout = new QVBoxLayout(this);
    // With no margins or spacing, the inner widget covers exactly the view's rectangle.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(inner);
    addInner(inner);
}

void ComponentView::applyInputMode()
{
    // The widget's own focus policy is kept aside while design mode takes it away.
    static const char *const kLiveFocus = "ddLiveFocusPolicy";
    for (const QPointer<QWidget> &inner : std::as_const(m_inner)) {
        if (!inner)
            continue;
        // In design mode, mouse events pass through the inner widget to the view underneath.
        inner->setAttribute(Qt::WA_TransparentForMouseEvents, !m_live);
        QList<QWidget *> widgets = inner->findChildren<QWidget *>();
        widgets.prepend(inner);
        for (QWidget *w : std::as_const(widgets)) {
            // The original policy is stored once, on the first pass, in a dynamic property; later
            // passes keep it, so repeated switches to design mode do not overwrite it with
            // NoFocus.
            if (!w->property(kLiveFocus).isValid())
                w->setProperty(kLiveFocus, int(w->focusPolicy()));
            w->setFocusPolicy(m_live ? Qt::FocusPolicy(w->property(kLiveFocus).toInt()) : Qt::NoFocus);
            // In design mode, focus already held is cleared as well as being denied for the
            // future.
            if (!m_live && w->hasFocus())
                w->clearFocus();
        }
    }
}

void revealView(ComponentView *view)
{
    // Walks every ancestor widget, not just the direct parent, so each enclosing container reveals
    // its part; a null view does nothing.
    for (QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *outer = qobject_cast<ComponentView *>(w))
            outer->reveal(view->control());
}

} // namespace dd::gui
