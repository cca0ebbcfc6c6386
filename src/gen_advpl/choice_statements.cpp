// Creation statements of the combo box, the list box and the radio menu.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/choice_controls.h"

namespace dd {
namespace {

const QString kTrue = QStringLiteral(".T.");
const QString kFalse = QStringLiteral(".F.");

// The radio menu's frame takes the menu's name behind a "G", within the same ten columns.
constexpr int kFrameNameWidth = 9;
// The menu sits inside its frame, below the caption.
constexpr int kMenuTopOffset = 4;
// Offsets are added after halving. A left of 40 gives 20+6, written as 026.
constexpr int kMenuLeftOffset = 6;
// A width of 200 gives 100-20, written as 080, so the menu stays inside its frame.
constexpr int kMenuWidthOffset = -20;

// The frame is a TGroup covering the menu's whole rectangle and carrying the menu's caption. Its
// variable is "G" followed by the menu's name padded to nine characters.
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
    // The division is integer, and a menu with no items divides by 1. Height 100 with 3 items
    // gives 50/3 = 16.
    const int count = int(menu.items().size());
    return QString::number(halved(menu.height()) / (count > 0 ? count : 1));
}

} // namespace

// The final argument is cVariable, inserted without quotes.
QString scriptOf(const TTComboBox &combo)
{
    const QStringList arguments = {
        controlTop(combo),
        controlLeft(combo),
        combo.bSetGet(),
        itemArray(combo.items()),
        controlWidth(combo),
        controlHeight(combo),
        parentReference(combo),
        QString(),
        combo.bChange(),
        combo.bValid(),
        enumName(combo.nClrText()),
        enumName(combo.nClrBack()),
        kTrue,
        fontReference(combo.oFont()),
        doubleQuoted(combo.cMsg()),
        QString(),
        combo.bWhen(),
        QString(),
        QString(),
        QString(),
        QString(),
        combo.cVariable(),
    };
    const QString statement = creationStatement(combo, QStringLiteral(" := TComboBox():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(combo, statement + disablingLine(combo));
}

QString scriptOf(const TTListBox &list)
{
    const QStringList arguments = {
        controlTop(list),
        controlLeft(list),
        list.bSetGet(),
        itemArray(list.items()),
        controlWidth(list),
        controlHeight(list),
        list.bChange(),
        parentReference(list),
        list.bValid(),
        enumName(list.nClrText()),
        enumName(list.nClrBack()),
        kTrue,
        QString(),
        list.bLDBLClick(),
        fontReference(list.oFont()),
        doubleQuoted(list.cMsg()),
        QString(),
        list.bWhen(),
        QString(),
        QString(),
        QString(),
        QString(),
        list.bRClicked(),
    };
    return wrappedInExecutionLists(list, creationStatement(list, QStringLiteral(" := TListBox():New( "),
                                                           arguments, QStringLiteral(" )")));
}

// Top and left are pushed inside the frame by the offsets. The frame statement comes first, and
// both statements are wrapped as one text, separated by a carriage return.
QString scriptOf(const TTRadMenu &radio)
{
    const QStringList arguments = {
        controlTop(radio, kMenuTopOffset),
        controlLeft(radio, kMenuLeftOffset),
        itemArray(radio.items()),
        radio.bSetGet(),
        parentReference(radio),
        QString(),
        radio.bChange(),
        enumName(radio.nClrText()),
        enumName(radio.nClrBack()),
        doubleQuoted(radio.cMsg()),
        QString(),
        radio.bWhen(),
        controlWidth(radio, kMenuWidthOffset),
        radioItemHeight(radio),
        radio.bValid(),
        kFalse,
        kFalse,
        kTrue,
    };
    const QString menu = creationStatement(radio, QStringLiteral(" := TRadMenu():New( "), arguments,
                                           QStringLiteral(" )"));
    return wrappedInExecutionLists(radio, radioFrameStatement(radio) + QLatin1Char('\r') + menu);
}

} // namespace dd
