// Creation statements of the combo box, the list box and the radio menu.
#include "gen_advpl/coordinates.h"
#include "gen_advpl/formatting.h"
#include "gen_advpl/statement.h"
#include "model/choice_controls.h"

namespace dd {
namespace {

const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

// The radio menu's frame takes the menu's name behind a "G", within the same ten columns.
constexpr int kFrameNameWidth = 9;
// The menu sits inside its frame, below the caption.
constexpr int kMenuTopOffset = 4;
constexpr int kMenuLeftOffset = 6;
constexpr int kMenuWidthOffset = -20;

QString radioFrameStatement(const TTRadMenu &menu)
{
    const QStringList arguments = {
        controlTop(menu),
        controlLeft(menu),
        controlBottom(menu),
        controlRight(menu),
        doubleQuoted(menu.caption()),
        parentReference(menu),
        enumName(menu.nClrText()),
        enumName(menu.nClrBack()),
        kTrue,
        kFalse,
    };
    return QLatin1Char('G') + paddedName(menu.name(), kFrameNameWidth) + QLatin1String(" := TGroup():New( ")
        + arguments.join(QLatin1Char(',')) + QLatin1String(" )");
}

// Every item gets an equal share of the height, in plain decimal.
QString radioItemHeight(const TTRadMenu &menu)
{
    const int count = int(menu.items().size());
    return QString::number(halved(menu.height()) / (count > 0 ? count : 1));
}

} // namespace

QString TTComboBox::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        bSetGet(),
        itemArray(items()),
        controlWidth(*this),
        controlHeight(*this),
        parentReference(*this),
        QString(),
        bChange(),
        bValid(),
        enumName(nClrText()),
        enumName(nClrBack()),
        kTrue,
        fontReference(oFont()),
        doubleQuoted(cMsg()),
        QString(),
        bWhen(),
        QString(),
        QString(),
        QString(),
        QString(),
        cVariable(),
    };
    const QString statement = creationStatement(*this, QStringLiteral(" := TComboBox():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(*this, statement + disablingLine(*this));
}

QString TTListBox::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        bSetGet(),
        itemArray(items()),
        controlWidth(*this),
        controlHeight(*this),
        bChange(),
        parentReference(*this),
        bValid(),
        enumName(nClrText()),
        enumName(nClrBack()),
        kTrue,
        QString(),
        bLDBLClick(),
        fontReference(oFont()),
        doubleQuoted(cMsg()),
        QString(),
        bWhen(),
        QString(),
        QString(),
        QString(),
        QString(),
        bRClicked(),
    };
    return wrappedInExecutionLists(*this, creationStatement(*this, QStringLiteral(" := TListBox():New( "),
                                                            arguments, QStringLiteral(" )")));
}

QString TTRadMenu::script() const
{
    const QStringList arguments = {
        controlTop(*this, kMenuTopOffset),
        controlLeft(*this, kMenuLeftOffset),
        itemArray(items()),
        bSetGet(),
        parentReference(*this),
        QString(),
        bChange(),
        enumName(nClrText()),
        enumName(nClrBack()),
        doubleQuoted(cMsg()),
        QString(),
        bWhen(),
        controlWidth(*this, kMenuWidthOffset),
        radioItemHeight(*this),
        bValid(),
        kFalse,
        kFalse,
        kTrue,
    };
    const QString menu = creationStatement(*this, QStringLiteral(" := TRadMenu():New( "), arguments,
                                           QStringLiteral(" )"));
    return wrappedInExecutionLists(*this, radioFrameStatement(*this) + QLatin1Char('\r') + menu);
}

} // namespace dd
