/*
 * Answers per-language questions from the facts of the session's language, so the answers stay
 * fixed for the whole run.
 */
#include "app/session.h"

#include "model/class_registry.h"

namespace dd::gui {

QString Session::languageTitle() const { return facts().windowTitle; }

QString Session::designExtension() const { return facts().designExtension; }

const ClassRegistry &Session::classes() const { return facts().classes(); }

} // namespace dd::gui
