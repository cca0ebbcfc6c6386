#pragma once
// The handlers that give the completion pop-ups the catalogue's, the design's and the
// dictionary's entries, with the rules of the run's language.
#include <QString>

#include <functional>

#include "model/language.h"
#include "source/completion/completion_popups.h"

namespace dd {
class DesignRoot;
}

namespace dd::gui {

struct AssistContext {
    Language language = Language::Advpl;
    std::function<const DesignRoot *()> root;         // the current design; may give null
    std::function<void(const QString &message)> report; // a file that cannot be read
};

CompletionHandlers assistHandlers(AssistContext context);

// What the handlers report with when the context names no reporter: a message box.
void reportInMessageBox(const QString &message);

} // namespace dd::gui
