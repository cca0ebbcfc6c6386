// Which view shows which control class.
#include <QHash>

#include <functional>

#include "app/views/component_view.h"
#include "app/views/button_views.h"
#include "app/views/choice_views.h"
#include "app/views/container_views.h"
#include "app/views/data_views.h"
#include "app/views/framed_view.h"
#include "app/views/tabbed_view.h"
#include "app/views/text_views.h"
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
    static const QHash<QString, ViewMaker> makers = {
        {QStringLiteral("TTSay"), make<LabelView>()},
        {QStringLiteral("TTGet"), make<EditView>()},
        {QStringLiteral("TTMultiGet"), make<MemoView>()},
        {QStringLiteral("TTButton"), make<ButtonView>()},
        {QStringLiteral("TTSButton"), make<PictureButtonView>()},
        {QStringLiteral("TTCheckBox"), make<CheckBoxView>()},
        {QStringLiteral("TTComboBox"), make<ComboBoxView>()},
        {QStringLiteral("TTListBox"), make<ListBoxView>()},
        {QStringLiteral("TTRadMenu"), make<RadioGroupView>()},
        {QStringLiteral("TTPanel"), make<PanelView>()},
        {QStringLiteral("TTGroup"), make<GroupView>()},
        {QStringLiteral("TTFolder"), make<TabbedView>()},
        {QStringLiteral("TTaDialogs"), make<PageView>()},
        {QStringLiteral("TTScrollBox"), make<ScrollBoxView>()},
        {QStringLiteral("TTBitmap"), make<ImageView>()},
        {QStringLiteral("TTEnchoice"), make<EnchoiceView>()},
        {QStringLiteral("TTEnchoiceBar"), make<EnchoiceBarView>()},
        {QStringLiteral("TTMsSelect"), make<GridView>()},
        {QStringLiteral("TTMsNewGetDados"), make<GridView>()},
        {QStringLiteral("TTDbTree"), make<TreeView>()},
        {QStringLiteral("THLabel"), make<LabelView>()},
        {QStringLiteral("THEdit"), make<EditView>()},
        {QStringLiteral("THEditRich"), make<MemoView>()},
        {QStringLiteral("THButton"), make<ButtonView>()},
        {QStringLiteral("THComboBox"), make<ComboBoxView>()},
        {QStringLiteral("THListBox"), make<ListBoxView>()},
        {QStringLiteral("THFrame"), make<GroupView>()},
        {QStringLiteral("THRadioGroup"), make<RadioGroupView>()},
        {QStringLiteral("THCheckBox"), make<CheckBoxView>()},
        {QStringLiteral("THTab"), make<TabbedView>()},
        {QStringLiteral("THPage"), make<PageView>()},
        {QStringLiteral("THBrowse"), make<GridView>()},
        {QStringLiteral("THImage"), make<ImageView>()},
        {QStringLiteral("THTree"), make<TreeView>()},
    };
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
