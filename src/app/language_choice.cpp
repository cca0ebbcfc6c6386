/*
 * Picks the script language from the first command-line argument or, failing that, from the Login
 * dialog, and splits the command line into start options. chooseLanguage takes the asking step as
 * a function, and askLanguage is the one that opens the dialog.
 */
#include "app/language_choice.h"

#include "app/login_dialog.h"

namespace dd::gui {

std::optional<Language> languageFromArguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QString first = arguments.constFirst().toUpper();
    if (first == QLatin1String("-LANGUAGE=ADVPL"))
        return Language::Advpl;
    if (first == QLatin1String("-LANGUAGE=OOHG"))
        return Language::Oohg;
    return std::nullopt;
}

std::optional<Language> chooseLanguage(const QStringList &arguments,
                                             const std::function<std::optional<int>()> &ask)
{
    if (const auto language = languageFromArguments(arguments))
        return language;
    const std::optional<int> chosen = ask();
    if (!chosen)
        return std::nullopt;
    // Index 1 is OOHG; any other index, including 0, is ADVPL.
    return *chosen == 1 ? Language::Oohg : Language::Advpl;
}

std::optional<int> askLanguage()
{
    LoginDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedIndex();
}

StartOptions parseStartOptions(const QStringList &arguments)
{
    StartOptions options;
    // Taking out the other options first would move a later "-LANGUAGE=..." to the front.
    options.languageArguments = arguments.mid(0, 1);
    // The ++i consumes the file after "--screenshot", so that file is never taken as a design
    // file. A trailing "--screenshot" with no file is ignored. With several .afm or .hfm names,
    // the last one wins.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--screenshot") && i + 1 < arguments.size())
            options.screenshotFile = arguments[++i];
        else if (argument.endsWith(QLatin1String(".afm"), Qt::CaseInsensitive) ||
                 argument.endsWith(QLatin1String(".hfm"), Qt::CaseInsensitive))
            options.designFile = argument;
    }
    return options;
}

} // namespace dd::gui
