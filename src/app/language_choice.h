#pragma once
// The script language of a run: the first command-line argument, or the "Login" dialog.
#include <QStringList>

#include <functional>
#include <optional>

#include "app/session.h"

namespace dd::gui {

// The language the first argument names ("-LANGUAGE=ADVPL" or "-LANGUAGE=OOHG", any case);
// none for anything else. Later arguments are not looked at.
std::optional<Language> languageFromArguments(const QStringList &arguments);

// The language of the arguments, else the one `ask` returns (null: the user declined and the
// run ends).
std::optional<Language> chooseLanguage(const QStringList &arguments,
                                             const std::function<std::optional<int>()> &ask);

// Asks in the "Login" dialog: the chosen index, or none after Cancel or Esc.
std::optional<int> askLanguage();

struct StartOptions {
    QStringList languageArguments; // the first argument as given: the only one naming the language
    QString screenshotFile;        // when set: render the windows there and end
    QString designFile;            // a design to open at start-up
};

// Reads the command line (without the program name): "--screenshot FILE" and a design file
// (.afm, .hfm) anywhere; the language only from the first argument.
StartOptions parseStartOptions(const QStringList &arguments);

} // namespace dd::gui
