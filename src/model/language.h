#pragma once
// The script languages a design is made for, and everything that differs between them outside
// the classes themselves: the root class, the class registry, the design file's extension,
// the captions and filters of the windows and dialogs, and the control palette.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace dd {

class ClassRegistry;
class DesignRoot;

enum class Language { Advpl = 0, Oohg = 1 };

struct PalettePageClasses {
    QString caption;
    QStringList classNames; // in button order
};

struct LanguageFacts {
    Language language;
    QString rootClass;          // "TTMSDialog", "THWindow"
    QString designExtension;    // "afm", "hfm"
    QString windowTitle;        // the main window's caption
    QString newDesignHint;      // the New button's hint
    QString saveDesignHint;     // the Save button's hint
    QString openDialogTitle;
    QString saveDialogTitle;
    QString saveQuestion;       // asked before a modified design is replaced
    QString scriptDialogTitle;
    QString scriptFilter;
    QString folderClass;        // the control holding pages, and its page class
    QString pageClass;
    QString pageNameStem;       // new pages are named after it: "oaDialogs1", "oPage1"
    QString highlighterFileName; // the highlighter's rule file in the data folder
    QList<PalettePageClasses> palettePages;
    const ClassRegistry &(*classes)();
    std::unique_ptr<DesignRoot> (*newRoot)();
    QString catalogueFileName;  // the function catalogue in the data folder: "ADVPL.fac", "OOHG.fac"
    bool catalogueCompletion;   // function completion and parameter hints read the catalogue
};

const LanguageFacts &languageFacts(Language language);

// "advpl" or "oohg", in any case.
std::optional<Language> languageNamed(const QString &name);

// The language whose root class a design file names; ADVPL for any other class.
Language languageOfRootClass(const QString &className);

} // namespace dd
