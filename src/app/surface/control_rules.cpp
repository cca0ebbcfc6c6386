#include "app/surface/control_rules.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include "model/class_name.h"
#include "model/control.h"
#include "model/design_root.h"

namespace dd::gui {

namespace {

bool isA(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass())
        if (componentClassName(meta) == QLatin1String(className))
            return true;
    return false;
}

} // namespace

bool canHoldControls(const Control *control)
{
    if (!control)
        return false;
    if (qobject_cast<const DesignRoot *>(control))
        return true;
    static const QSet<QString> containers = {
        QStringLiteral("TTPanel"),    QStringLiteral("TTGroup"),    QStringLiteral("TTaDialogs"),
        QStringLiteral("TTScrollBox"), QStringLiteral("TTEnchoice"), QStringLiteral("TTEnchoiceBar"),
        QStringLiteral("THFrame"),    QStringLiteral("THPage"),
    };
    return containers.contains(componentClassName(control));
}

Control *nearestContainer(Control *control)
{
    while (control && !canHoldControls(control))
        control = control->parentControl();
    return control;
}

SizeLimits sizeLimits(const Control &control)
{
    SizeLimits limits;
    if (isA(&control, "TTSButton")) {
        limits.minimum = limits.maximum = QSize(52, 22);
    } else if (isA(&control, "TTEnchoiceBar")) {
        limits.minimum.setHeight(24);
        limits.maximum.setHeight(24);
    }
    return limits;
}

QSize defaultSize(const Control &control)
{
    static const QHash<QString, QSize> sizes = {
        {QStringLiteral("TTSay"), {65, 17}},       {QStringLiteral("THLabel"), {65, 17}},
        {QStringLiteral("TTGet"), {121, 21}},      {QStringLiteral("THEdit"), {121, 21}},
        {QStringLiteral("TTButton"), {75, 25}},    {QStringLiteral("THButton"), {75, 25}},
        {QStringLiteral("TTCheckBox"), {97, 17}},  {QStringLiteral("THCheckBox"), {97, 17}},
        {QStringLiteral("TTComboBox"), {145, 21}}, {QStringLiteral("THComboBox"), {145, 21}},
    };
    return sizes.value(componentClassName(&control), QSize(185, 105));
}

bool captionFollowsName(const Control &control)
{
    static const QSet<QString> keepCaption = {
        QStringLiteral("TTFolder"), QStringLiteral("THTab"), QStringLiteral("TTMsSelect"),
        QStringLiteral("TTMsNewGetDados"), QStringLiteral("THBrowse"),
    };
    return !keepCaption.contains(componentClassName(&control));
}

bool isFolder(const Component *component)
{
    const QString name = component ? componentClassName(component) : QString();
    return name == QLatin1String("TTFolder") || name == QLatin1String("THTab");
}

bool isPageClass(QStringView className)
{
    return className.compare(QLatin1String("TTaDialogs"), Qt::CaseInsensitive) == 0
        || className.compare(QLatin1String("THPage"), Qt::CaseInsensitive) == 0;
}

bool isPage(const Component *component) { return component && isPageClass(componentClassName(component)); }

Control *nearestFolder(Control *control)
{
    while (control && !isFolder(control))
        control = control->parentControl();
    return control;
}

} // namespace dd::gui
