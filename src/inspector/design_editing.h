#pragma once
// What the inspector and the property editors need to change a design. Every edit of a
// published property goes through here: one undo step, the design marked modified. The
// inspector shows the new values by following the model's change signal.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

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

    // Runs `change`, which edits the design's objects in place (an editor working on a
    // collection or a menu), and records all it changed as one undo step named `text`.
    // Returns whether the design changed; without an undo history it can only assume so.
    virtual bool recordChange(const QString &text, const std::function<void()> &change)
    {
        Q_UNUSED(text);
        change();
        return true;
    }
};

} // namespace dd::gui
