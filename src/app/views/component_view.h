#pragma once
// The on-screen stand-in of one design control. A view mirrors its control one way: it reads
// the model in updateData() whenever a property changed and never writes to it, except that
// in live (preview) mode the widgets inside may be used like the running dialog's.
#include <QWidget>

namespace dd {
class Component;
class Control;
}

namespace dd::gui {

class ComponentView : public QWidget {
    Q_OBJECT
public:
    ComponentView(Control *control, QWidget *parent);

    Control *control() const { return m_control; }

    // Re-reads `property` of the control (every property when null). The base class follows
    // the geometry, the font and the colours; classes add what they show.
    virtual void updateData(const char *property);

    // Live: behaves like the running control and is hidden when the control is not Visible.
    // Not live (design mode): drawn as it will look, takes no mouse or keyboard input.
    virtual void setLive(bool live);
    bool isLive() const { return m_live; }

    // Where the views of the controls placed on this one go (a page's area, a panel itself).
    virtual QWidget *childArea() { return this; }

private:
    Control *m_control;
    bool m_live = false;
};

// A view for any control of either language; an unknown class gets a plain framed box.
ComponentView *createComponentView(Control *control, QWidget *parent);

} // namespace dd::gui
