#pragma once
// The view of a control the designer has no look for: a framed box with the control's name.
#include "app/views/component_view.h"

namespace dd::gui {

class FramedView : public ComponentView {
    Q_OBJECT
public:
    using ComponentView::ComponentView;
    void updateData(const char *property) override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace dd::gui
