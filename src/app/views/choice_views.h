#pragma once
// Views of the choice controls of both languages: combo boxes, list boxes and radio groups.
#include "app/views/component_view.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QListWidget;

namespace dd::gui {

// TTComboBox and THComboBox: its items, the one of ItemIndex chosen.
class ComboBoxView : public ComponentView {
    Q_OBJECT
public:
    ComboBoxView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QComboBox *m_combo;
};

// TTListBox and THListBox.
class ListBoxView : public ComponentView {
    Q_OBJECT
public:
    ListBoxView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QListWidget *m_list;
};

// TTRadMenu and THRadioGroup: a frame with the caption round one radio button per item.
class RadioGroupView : public ComponentView {
    Q_OBJECT
public:
    RadioGroupView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    void rebuildItems();
    QGroupBox *m_frame;
    QButtonGroup *m_buttons;
};

} // namespace dd::gui
