#pragma once
// Views of the containers that show all their children: panels, groups, frames, scroll boxes.
// The controls placed on them are views on top of the drawn frame.
#include "app/views/component_view.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace dd::gui {

// TTPanel: a raised panel with its caption in the middle.
class PanelView : public ComponentView {
    Q_OBJECT
public:
    PanelView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QLabel *m_caption;
};

// TTGroup and THFrame: a group box with its caption.
class GroupView : public ComponentView {
    Q_OBJECT
public:
    GroupView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QGroupBox *m_box;
};

// TTScrollBox: a sunken box, single-bordered unless BorderStyle is bsNone.
class ScrollBoxView : public ComponentView {
    Q_OBJECT
public:
    ScrollBoxView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

protected:
    QFrame *m_frame;
};

} // namespace dd::gui
