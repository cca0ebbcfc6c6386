/*
 * Container views draw a frame over their whole area through fillWith() and update only its
 * caption or border style when those properties change. The views of controls placed on them are
 * separate widgets on top. Background auto-fill lets the back colour set in the base class palette
 * show.
 */
#include "app/views/container_views.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/control.h"
#include "model/enums.h"

namespace dd::gui {

PanelView::PanelView(Control *control, QWidget *parent) : ComponentView(control, parent), m_caption(new QLabel)
{
    setAutoFillBackground(true);
    // The caption label sits in a raised frame with a 2-pixel margin; the frame is registered as
    // the inner widget, and applyInputMode() reaches the label through findChildren.
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    m_caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_caption);
    fillWith(frame);
}

void PanelView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption"}))
        m_caption->setText(control()->caption());
}

GroupView::GroupView(Control *control, QWidget *parent) : ComponentView(control, parent), m_box(new QGroupBox)
{
    setAutoFillBackground(true);
    fillWith(m_box);
}

void GroupView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption"}))
        m_box->setTitle(control()->caption());
}

ScrollBoxView::ScrollBoxView(Control *control, QWidget *parent) : ComponentView(control, parent), m_frame(new QFrame)
{
    setAutoFillBackground(true);
    fillWith(m_frame);
}

void ScrollBoxView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"BorderStyle"})) {
        const QVariant style = control()->property("BorderStyle");
        // A missing BorderStyle property counts as bordered; only a valid value equal to bsNone
        // removes the frame.
        const bool none = style.isValid() && style.toInt() == int(TBorderStyle::bsNone);
        m_frame->setFrameStyle(none ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
    }
}

} // namespace dd::gui
