#pragma once
// What the design surface and the main window need of the object inspector. The inspector
// window implements it; tests stand in with a recording one.
#include <QList>
#include <QString>

namespace dd {
class Component;
class DesignRoot;
}

namespace dd::gui {

class InspectorLink {
public:
    virtual ~InspectorLink() = default;

    // Attaches the inspector to a design (object list, root and inspected instance all become
    // the root), or detaches it with null before the design goes away.
    virtual void setRoot(DesignRoot *root) = 0;
    // The objects to inspect together. With more than one, `comboText` ("3 Items selected")
    // is the entry shown in the component combo; otherwise it is empty.
    virtual void inspect(const QList<Component *> &objects, const QString &comboText) = 0;
    // The one component the inspector shows (null while several are inspected).
    virtual Component *inspectedComponent() const = 0;
    // Re-reads the inspected objects' values.
    virtual void refresh() = 0;
    // Shows the Events tab and selects the row of `property` there (the double-click rule).
    virtual void showEventRow(const QString &property) = 0;
    virtual void showWindow() = 0;
    // The height of the inspector's window, which the windows placed beside it take; 0 when
    // there is no window.
    virtual int windowHeight() const { return 0; }
};

} // namespace dd::gui
