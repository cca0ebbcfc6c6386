// Creation statements of the push button, the standard picture button and the check box.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/choice_controls.h"

namespace dd {
namespace {

const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

// The menu's function builds it from its item array when the button is created.
QString popupMenuLines(const TTButton &button)
{
    // A menu named oMenu on a button oBtn gives "oBtn:SetPopupMenu(FoMenu(aoMenu))". A button
    // without a menu adds nothing.
    const TTPopupMenu *menu = button.popupMenu();
    if (!menu)
        return {};
    return QLatin1Char('\r') + button.name() + QLatin1String(":SetPopupMenu(F") + menu->name() + QLatin1String("(a")
        + menu->name() + QLatin1String("))\r");
}

} // namespace

// Arguments follow the positions of TButton():New, and empty texts leave the unused positions
// blank. Code blocks such as bAction are inserted as written, while the caption and message are
// quoted.
QString scriptOf(const TTButton &button)
{
    const QStringList arguments = {
        controlTop(button),
        controlLeft(button),
        doubleQuoted(button.caption()),
        parentReference(button),
        button.bAction(),
        controlWidth(button),
        controlHeight(button),
        QString(),
        fontReference(button.oFont()),
        QString(),
        kTrue,
        QString(),
        doubleQuoted(button.cMsg()),
        QString(),
        button.bWhen(),
        button.bValid(),
        kFalse,
    };
    const QString statement = creationStatement(button, QStringLiteral(" := TButton():New( "), arguments,
                                                QStringLiteral(" )"));
    // The disabling line and the popup menu line come after the statement, within the text given
    // to wrappedInExecutionLists, because both act on the created object.
    return wrappedInExecutionLists(button, statement + disablingLine(button) + popupMenuLines(button));
}

// SButton gets no caption, width or height here, and nType is written as a plain number.
QString scriptOf(const TTSButton &button)
{
    const QStringList arguments = {
        controlTop(button),
        controlLeft(button),
        QString::number(button.nType()),
        button.bAction(),
        parentReference(button),
        QString(),
        doubleQuoted(button.cMsg()),
        button.bWhen(),
    };
    const QString statement = creationStatement(button, QStringLiteral(" := SButton():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(button, statement + disablingLine(button));
}

// Unlike the buttons, the check box gets no disabling line.
QString scriptOf(const TTCheckBox &box)
{
    const QStringList arguments = {
        controlTop(box),
        controlLeft(box),
        doubleQuoted(box.caption()),
        box.bSetGet(),
        parentReference(box),
        controlWidth(box),
        controlHeight(box),
        QString(),
        box.bLClicked(),
        fontReference(box.oFont()),
        box.bValid(),
        enumName(box.nClrText()),
        enumName(box.nClrBack()),
        QString(),
        kTrue,
        doubleQuoted(box.cMsg()),
        QString(),
        box.bWhen(),
    };
    return wrappedInExecutionLists(box, creationStatement(box, QStringLiteral(" := TCheckBox():New( "),
                                                          arguments, QStringLiteral(" )")));
}

} // namespace dd
