/*
 * Answers questions about control classes by reading their class facts; null arguments give false
 * or null. The nearest* helpers walk up through parent controls until one passes the test, and
 * stop at null.
 */
#include "app/surface/control_rules.h"

#include "model/class_facts.h"
#include "model/class_registry.h"
#include "model/control.h"

namespace dd::gui {

bool canHoldControls(const Control *control)
{
    return control && classFacts(control).holdsControls;
}

Control *nearestContainer(Control *control)
{
    while (control && !canHoldControls(control))
        control = control->parentControl();
    return control;
}

SizeLimits sizeLimits(const Control &control)
{
    const ClassFacts facts = classFacts(&control);
    SizeLimits limits;
    // A fixed size pins both bounds. A fixed height pins only the heights, leaving widths free
    // between 0 and QWIDGETSIZE_MAX.
    if (facts.fixedSize) {
        limits.minimum = limits.maximum = *facts.fixedSize;
    } else if (facts.fixedHeight) {
        limits.minimum.setHeight(*facts.fixedHeight);
        limits.maximum.setHeight(*facts.fixedHeight);
    }
    return limits;
}

QSize defaultSize(const Control &control) { return classFacts(&control).defaultSize; }

bool captionFollowsName(const Control &control) { return !classFacts(&control).keepsCaption; }

bool isFolder(const Component *component)
{
    return component && classFacts(component).folderPart == ClassFacts::FolderPart::Folder;
}

bool isPageClass(QStringView className)
{
    // A class name unknown in either language gives false.
    const ComponentClass *cls = findClassOfEitherLanguage(className);
    return cls && classFacts(*cls->meta).folderPart == ClassFacts::FolderPart::Page;
}

bool isPage(const Component *component)
{
    return component && classFacts(component).folderPart == ClassFacts::FolderPart::Page;
}

Control *nearestFolder(Control *control)
{
    while (control && !isFolder(control))
        control = control->parentControl();
    return control;
}

} // namespace dd::gui
