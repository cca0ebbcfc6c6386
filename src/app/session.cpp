#include "app/session.h"

#include "model/class_registry.h"

namespace dd::gui {

QString Session::languageTitle() const
{
    return isAdvpl() ? QStringLiteral(" Designer ADVPL") : QStringLiteral(" Designer OOHG");
}

QString Session::designExtension() const { return isAdvpl() ? QStringLiteral("afm") : QStringLiteral("hfm"); }

const ClassRegistry &Session::classes() const { return isAdvpl() ? advplClasses() : oohgClasses(); }

} // namespace dd::gui
