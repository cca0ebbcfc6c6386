#pragma once
// The one edit path of a design's properties: the surface's own edits (the double-click
// action), the inspector and the editors all set values through it.
#include "inspector/design_editing.h"

class QUndoStack;

namespace dd::gui {

class CommandTarget;

class DesignEditor : public DesignEditing {
public:
    DesignEditor(CommandTarget &target, QUndoStack &undo) : m_target(target), m_undo(undo) {}

    QString setProperty(const QList<Component *> &components, const QByteArray &property,
                        const QVariant &value) override;
    bool recordChange(const QString &text, const std::function<void()> &change) override;

private:
    CommandTarget &m_target;
    QUndoStack &m_undo;
};

} // namespace dd::gui
