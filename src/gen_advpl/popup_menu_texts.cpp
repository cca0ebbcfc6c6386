// The popup menu's texts: its item array, the lines that fill it and the function that builds
// the menu from it at run time.
#include "gen_advpl/component_texts.h"
#include "gen_common/banners.h"
#include "gen_common/formatting.h"
#include "model/popup_menu.h"

namespace dd {

QString varScriptOf(const TTPopupMenu &popup)
{
    return QLatin1String("Local a") + popup.name() + QLatin1String(" := {}\r");
}

// Only the first level: the function adds plain items.
QString scriptOf(const TTPopupMenu &popup)
{
    QString text;
    for (const TMenuItem *item : popup.items()->subItems())
        text += QLatin1String("Aadd(a") + popup.name() + QLatin1String(",{") + doubleQuoted(item->caption())
            + QLatin1Char(',') + item->hint() + QLatin1String("})\r");
    return text;
}

QString staticScriptOf(const TTPopupMenu &popup)
{
    QStringList lines = functionBanner(QLatin1Char('F') + popup.name() + QLatin1String(" - Funcao para montar o Menu"));
    lines += {
        QLatin1String("Static Function F") + popup.name() + QLatin1String("(aMenu)"),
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
