/*
 * Turns edits into undo steps. setProperty writes one property to several components through a
 * PropertyCommand. recordChange compares whole-design snapshots taken before and after an
 * arbitrary change. A step is pushed, and designChanged called, only when something changed.
 */
#include "app/surface/design_editor.h"

#include <QUndoStack>

#include <memory>

#include "app/surface/design_snapshot.h"
#include "app/surface/surface_commands.h"
#include "model/component.h"

namespace dd::gui {

QString DesignEditor::setProperty(const QList<Component *> &components, const QByteArray &property,
                                  const QVariant &value)
{
    auto step = std::make_unique<PropertyCommand>(m_target, property);
    ChangeBatch batch(m_target);
    for (Component *component : components) {
        if (!component)
            continue;
        // The first refusal is returned at once, and the step, still owned by the unique_ptr, is
        // discarded without being pushed.
        const QString refusal = step->write(*component, value);
        if (!refusal.isEmpty())
            return refusal;
    }
    if (step->isEmpty())
        return {};
    m_undo.push(step.release());
    m_target.designChanged();
    return {};
}

bool DesignEditor::recordChange(const QString &text, const std::function<void()> &change)
{
    DesignSnapshot before = captureDesign(m_target.designRoot(), m_target.selectedNames());
    change();
    DesignSnapshot after = captureDesign(m_target.designRoot(), m_target.selectedNames());
    // Selection and trees are not compared, so a change touching only those records nothing and
    // returns false.
    if (after.text == before.text && after.componentOrder == before.componentOrder)
        return false;
    m_undo.push(new SnapshotCommand(m_target, text, std::move(before), std::move(after)));
    m_target.designChanged();
    return true;
}

} // namespace dd::gui
