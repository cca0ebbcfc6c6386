// The popup menu's texts: its item array, the lines that fill it and the function that builds
// the menu from it at run time.
#include "gen_advpl/banners.h"
#include "gen_advpl/formatting.h"
#include "model/popup_menu.h"

namespace dd {

QString TTPopupMenu::varScript() const { return QLatin1String("Local a") + name() + QLatin1String(" := {}\r"); }

// Only the first level: the function adds plain items.
QString TTPopupMenu::script() const
{
    QString text;
    for (const TMenuItem *item : items()->subItems())
        text += QLatin1String("Aadd(a") + name() + QLatin1String(",{") + doubleQuoted(item->caption())
            + QLatin1Char(',') + item->hint() + QLatin1String("})\r");
    return text;
}

QString TTPopupMenu::staticScript() const
{
    QStringList lines = functionBanner(QLatin1Char('F') + name() + QLatin1String(" - Funcao para montar o Menu"));
    lines += {
        QLatin1String("Static Function F") + name() + QLatin1String("(aMenu)"),
        QStringLiteral("Local oMenu"),
        QStringLiteral("Local ni"),
        QStringLiteral("oMenu := TMenu():New(0,0,0,0,.T.)"),
        QStringLiteral("For ni := 1 To Len(aMenu)"),
        QStringLiteral("   oMenu:Add(TMenuItem():New(,aMenu[ni][1],aMenu[ni][1],,,aMenu[ni][2],,,,,,,,,.T.))"),
        QStringLiteral("Next"),
        QStringLiteral("Return oMenu"),
    };
    return lines.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

} // namespace dd
