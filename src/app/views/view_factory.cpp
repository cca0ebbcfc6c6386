// Which view shows which control class.
#include <QHash>

#include <functional>

#include "app/views/component_view.h"
#include "app/views/framed_view.h"
#include "model/class_name.h"
#include "model/control.h"

namespace dd::gui {

namespace {

using ViewMaker = std::function<ComponentView *(Control *, QWidget *)>;

template <typename View>
ViewMaker make()
{
    return [](Control *control, QWidget *parent) -> ComponentView * { return new View(control, parent); };
}

const QHash<QString, ViewMaker> &viewMakers()
{
    static const QHash<QString, ViewMaker> makers = {};
    return makers;
}

} // namespace

ComponentView *createComponentView(Control *control, QWidget *parent)
{
    const ViewMaker maker = viewMakers().value(componentClassName(control->metaObject()));
    ComponentView *view = maker ? maker(control, parent) : new FramedView(control, parent);
    view->updateData(nullptr);
    view->setLive(false);
    return view;
}

} // namespace dd::gui
