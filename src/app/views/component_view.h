#pragma once
// The on-screen stand-in of one design control. A view mirrors its control one way: it reads
// the model in updateData() whenever a property changed and never writes to it, except that
// in live (preview) mode the widgets inside may be used like the running dialog's.
#include <QList>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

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

    // Makes the part of this view that holds `descendant` visible (a folder shows the page the
    // control is on); nothing for views that show all their children.
    virtual void reveal(Control *descendant);

    // Whether the view's container shows it at all (a folder shows only its current page).
    void setShownInParent(bool shown);

protected:
    // True when `property` is null (everything changed) or one of `names`.
    static bool touches(const char *property, std::initializer_list<const char *> names);

    // Registers a widget drawn inside the view: in design mode it lets the mouse through to the
    // view and takes no focus. Areas holding child views must not be registered.
    void addInner(QWidget *inner);
    // Lays `inner` over the whole view and registers it.
    void fillWith(QWidget *inner);
    // Where the view sits in its parent widget; a page fills its folder instead.
    virtual QRect viewGeometry() const;
    void applyVisibility();
    // A view the surface moves into another container's area re-reads where it lies.
    bool event(QEvent *event) override;
    // Applies the current mode to the inner widgets again (after some were rebuilt).
    void applyInputMode();

private:
    void applyFontAndColors();

    Control *m_control;
    bool m_live = false;
    bool m_shownInParent = true;
    QList<QPointer<QWidget>> m_inner;
};

// Asks every view around `view` to make it visible (selecting a control on a hidden page).
void revealView(ComponentView *view);

// A view for any control of either language; an unknown class gets a plain framed box. The
// view has read its control and is in design mode.
ComponentView *createComponentView(Control *control, QWidget *parent);

} // namespace dd::gui
