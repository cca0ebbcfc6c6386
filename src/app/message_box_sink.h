#pragma once
// The messages a design gives (an alias left empty, a refused second enchoice), each shown in
// a box; the work goes on after it is closed.
#include "app/user_prompts.h"
#include "model/design_root.h"

namespace dd::gui {

class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(MessageBoxes &messages) : m_messages(messages) {}
    void message(const QString &text) override { m_messages.information(QString(), text); }
    void error(const QString &text) override { m_messages.error(QStringLiteral("Error"), text); }

private:
    MessageBoxes &m_messages;
};

} // namespace dd::gui
