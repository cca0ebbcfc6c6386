// Which view draws a control: the class declares its kind of view, this picks the view for it.
#include "app/views/component_view.h"
#include "app/views/button_views.h"
#include "app/views/choice_views.h"
#include "app/views/container_views.h"
#include "app/views/data_views.h"
#include "app/views/framed_view.h"
#include "app/views/tabbed_view.h"
#include "app/views/text_views.h"
#include "model/class_facts.h"
#include "model/control.h"

namespace dd::gui {

namespace {

// Maps each declared view kind to the view class that draws it. Framed is handled only by falling
// out of the switch.
ComponentView *newView(ClassFacts::View kind, Control *control, QWidget *parent)
{
    using View = ClassFacts::View;
    switch (kind) {
    case View::Label: return new LabelView(control, parent);
    case View::Edit: return new EditView(control, parent);
    case View::Memo: return new MemoView(control, parent);
    case View::Button: return new ButtonView(control, parent);
    case View::PictureButton: return new PictureButtonView(control, parent);
    case View::CheckBox: return new CheckBoxView(control, parent);
    case View::ComboBox: return new ComboBoxView(control, parent);
    case View::ListBox: return new ListBoxView(control, parent);
    case View::RadioGroup: return new RadioGroupView(control, parent);
    case View::Panel: return new PanelView(control, parent);
    case View::Group: return new GroupView(control, parent);
    case View::Tabbed: return new TabbedView(control, parent);
    case View::Page: return new PageView(control, parent);
    case View::ScrollBox: return new ScrollBoxView(control, parent);
    case View::Image: return new ImageView(control, parent);
    case View::Enchoice: return new EnchoiceView(control, parent);
    case View::EnchoiceBar: return new EnchoiceBarView(control, parent);
    case View::Grid: return new GridView(control, parent);
    case View::Tree: return new TreeView(control, parent);
    case View::Framed: break;
    }
    // Reached for Framed and for any kind value the switch does not list.
    return new FramedView(control, parent);
}

} // namespace

ComponentView *createComponentView(Control *control, QWidget *parent)
{
    // The new view is filled from its control through updateData with a null property before it is
    // returned. setLive(false) comes after that update, and the caller gets a view already placed
    // under `parent`.
    ComponentView *view = newView(classFacts(control).view, control, parent);
    view->updateData(nullptr);
    view->setLive(false);
    return view;
}

} // namespace dd::gui
