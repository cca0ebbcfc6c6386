#pragma once
// What the inspector and the property editors need to change a design. Every edit of a
// published property goes through here: one undo step, the design marked modified. The
// inspector shows the new values by following the model's change signal.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace dd {
class Component;
}

namespace dd::gui {

class DesignEditing {
public:
    virtual ~DesignEditing() = default;

    // Sets `property` ("Name" renames) of every component of `components` to `value` as one
    // undo step. Returns the model's refusal message, and then none of them changed; empty
    // when every component took the value.
    virtual QString setProperty(const QList<Component *> &components, const QByteArray &property,
                                const QVariant &value) = 0;
};

} // namespace dd::gui
