/*
 * Combo boxes and list boxes refill their widget from the control's items when Items or ItemIndex
 * changes, then select ItemIndex. The radio group rebuilds one radio button per item inside a
 * group box titled with the caption. A QButtonGroup owned by the view holds those buttons, making
 * them exclusive and letting them be found again for deletion.
 */
#include "app/views/choice_views.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/control.h"

namespace dd::gui {

ComboBoxView::ComboBoxView(Control *control, QWidget *parent) : ComponentView(control, parent), m_combo(new QComboBox)
{
    fillWith(m_combo);
}

void ComboBoxView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Items", "ItemIndex"})) {
        // Both property names lead here, so the whole list is rebuilt even when only ItemIndex
        // changed.
        m_combo->clear();
        m_combo->addItems(control()->items());
        m_combo->setCurrentIndex(control()->itemIndex());
    }
}

ListBoxView::ListBoxView(Control *control, QWidget *parent) : ComponentView(control, parent), m_list(new QListWidget)
{
    fillWith(m_list);
}

void ListBoxView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Items", "ItemIndex"})) {
        m_list->clear();
        m_list->addItems(control()->items());
        m_list->setCurrentRow(control()->itemIndex());
    }
}

RadioGroupView::RadioGroupView(Control *control, QWidget *parent)
    : ComponentView(control, parent), m_frame(new QGroupBox), m_buttons(new QButtonGroup(this))
{
    setAutoFillBackground(true);
    // This vertical layout is the one that rebuildItems() appends the radio buttons to.
    new QVBoxLayout(m_frame);
    fillWith(m_frame);
}

void RadioGroupView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption"}))
        m_frame->setTitle(control()->caption());
    if (touches(property, {"Items", "ItemIndex"}))
        rebuildItems();
}

void RadioGroupView::rebuildItems()
{
    // Old buttons are deleted before the new set is created.
    for (QAbstractButton *button : m_buttons->buttons())
        delete button;
    const QStringList items = control()->items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), m_frame);
        m_buttons->addButton(button, int(i));
        m_frame->layout()->addWidget(button);
        // Only the button whose position equals ItemIndex starts checked.
        button->setChecked(i == control()->itemIndex());
    }
    // The new buttons did not exist at the last mode switch, so the current design or live mode is
    // applied to them now.
    applyInputMode();
}

} // namespace dd::gui
