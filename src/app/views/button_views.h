#pragma once
// Views of the buttons and check boxes of both languages.
#include "app/views/component_view.h"

class QCheckBox;
class QPushButton;

namespace dd::gui {

// TTButton and THButton.
class ButtonView : public ComponentView {
    Q_OBJECT
public:
    ButtonView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QPushButton *m_button;
};

// TTSButton: the standard picture of its nType (none outside 1 to 23).
class PictureButtonView : public ComponentView {
    Q_OBJECT
public:
    PictureButtonView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QPushButton *m_button;
};

// TTCheckBox and THCheckBox.
class CheckBoxView : public ComponentView {
    Q_OBJECT
public:
    CheckBoxView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QCheckBox *m_box;
};

} // namespace dd::gui
