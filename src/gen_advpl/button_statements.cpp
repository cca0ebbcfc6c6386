// Creation statements of the push button, the standard picture button and the check box.
#include "gen_advpl/coordinates.h"
#include "gen_advpl/formatting.h"
#include "gen_advpl/statement.h"
#include "model/choice_controls.h"

namespace dd {
namespace {

const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

// The menu's function builds it from its item array when the button is created.
QString popupMenuLines(const TTButton &button)
{
    const TTPopupMenu *menu = button.popupMenu();
    if (!menu)
        return {};
    return QLatin1Char('\r') + button.name() + QLatin1String(":SetPopupMenu(F") + menu->name() + QLatin1String("(a")
        + menu->name() + QLatin1String("))\r");
}

} // namespace

QString TTButton::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        doubleQuoted(caption()),
        parentReference(*this),
        bAction(),
        controlWidth(*this),
        controlHeight(*this),
        QString(),
        fontReference(oFont()),
        QString(),
        kTrue,
        QString(),
        doubleQuoted(cMsg()),
        QString(),
        bWhen(),
        bValid(),
        kFalse,
    };
    const QString statement = creationStatement(*this, QStringLiteral(" := TButton():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(*this, statement + disablingLine(*this) + popupMenuLines(*this));
}

QString TTSButton::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        QString::number(nType()),
        bAction(),
        parentReference(*this),
        QString(),
        doubleQuoted(cMsg()),
        bWhen(),
    };
    const QString statement = creationStatement(*this, QStringLiteral(" := SButton():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(*this, statement + disablingLine(*this));
}

QString TTCheckBox::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        doubleQuoted(caption()),
        bSetGet(),
        parentReference(*this),
        controlWidth(*this),
        controlHeight(*this),
        QString(),
        bLClicked(),
        fontReference(oFont()),
        bValid(),
        enumName(nClrText()),
        enumName(nClrBack()),
        QString(),
        kTrue,
        doubleQuoted(cMsg()),
        QString(),
        bWhen(),
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TCheckBox():New( "),
                                                            arguments, QStringLiteral(" )")));
}

} // namespace dd
