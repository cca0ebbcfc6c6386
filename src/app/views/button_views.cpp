/*
 * Each view lays one Qt widget over its whole area through fillWith(). After the base class has
 * handled geometry, font, colours and visibility, the view copies the control's caption, check
 * state or picture into that widget. It does this when the matching property changes, or when all
 * of them do.
 */
#include "app/views/button_views.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/pictures/picture_library.h"
#include "model/choice_controls.h"

namespace dd::gui {

ButtonView::ButtonView(Control *control, QWidget *parent) : ComponentView(control, parent), m_button(new QPushButton)
{
    fillWith(m_button);
}

void ButtonView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption"}))
        m_button->setText(control()->caption());
}

PictureButtonView::PictureButtonView(Control *control, QWidget *parent)
    : ComponentView(control, parent), m_button(new QPushButton)
{
    m_button->setIconSize(QSize(18, 18));
    fillWith(m_button);
}

void PictureButtonView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"nType"})) {
        // An empty picture name clears the icon; the name also becomes the button's object name.
        const QString name = standardPictureName(control()->property("nType").toInt());
        m_button->setIcon(name.isEmpty() ? QIcon() : QIcon(picture(name)));
        m_button->setObjectName(name);
    }
}

CheckBoxView::CheckBoxView(Control *control, QWidget *parent) : ComponentView(control, parent), m_box(new QCheckBox)
{
    // Auto-fill paints the Window colour that the base class set from the control's back colour
    // behind the check box.
    setAutoFillBackground(true);
    fillWith(m_box);
}

void CheckBoxView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption"}))
        m_box->setText(control()->caption());
    if (touches(property, {"Checked"}))
        m_box->setChecked(control()->checked());
}

} // namespace dd::gui
