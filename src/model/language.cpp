/*
 * Builds the fixed facts for the two languages, ADVPL and OOHG. They are looked up by language, by
 * a name given as text, or by the root class a design file names. Each facts record is built once,
 * on the first call of languageFacts, and kept for the rest of the program. Both palettes end with
 * the same shared page of the variable and function classes.
 */
#include "model/language.h"

#include "model/class_registry.h"
#include "model/dialog.h"
#include "model/oohg/window.h"

namespace dd {

namespace {

// The names are split on single spaces, so the lists must keep exactly one space between names;
// two spaces would give an empty class name.
QStringList classList(const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); }

PalettePageClasses sharedPalettePage() { return {QStringLiteral("Orvel"), classList("TTVars TTFunctions")}; }

LanguageFacts advplFacts()
{
    // The values follow the order of the LanguageFacts fields, so adding a field means extending
    // both initialisers.
    return {Language::Advpl,
            QStringLiteral("TTMSDialog"),
            QStringLiteral("afm"),
            QStringLiteral(" Designer ADVPL"),
            QStringLiteral("New Dialog ADVPL"),
            QStringLiteral("Save Dialog to File"),
            QStringLiteral("Open MsDialog"),
            QStringLiteral("Save MsDialog"),
            QStringLiteral("Save current MSDialog ?"),
            QStringLiteral("Save ADVPL Script"),
            QStringLiteral("ADVPL files (*.prw;*.prg;*.prx)|*.prw;*.prg;*.prx"),
            QStringLiteral("TTFolder"),
            QStringLiteral("TTaDialogs"),
            QStringLiteral("aDialogs"),
            QStringLiteral("ADVPL.hgl"),
            {{QStringLiteral("Standard"), classList("TTSay TTGet TTMultiGet TTSButton TTButton TTComboBox TTListBox "
                                                    "TTPanel TTGroup TTRadMenu TTCheckBox TToFont TTPopupMenu")},
             {QStringLiteral("Additional"), classList("TTMsSelect TTMsNewGetDados TTScrollBox TTBitmap")},
             {QStringLiteral("Win32"), classList("TTFolder TTEnchoiceBar TTDbTree")},
             {QStringLiteral("ADVPL"), classList("TTCriaTrab TTPergunte TTEnchoice")},
             sharedPalettePage()},
            &advplClasses,
            [] { return std::unique_ptr<DesignRoot>(std::make_unique<TTMSDialog>()); },
            QStringLiteral("ADVPL.fac"),
            true};
}

LanguageFacts oohgFacts()
{
    return {Language::Oohg,
            QStringLiteral("THWindow"),
            QStringLiteral("hfm"),
            QStringLiteral(" Designer OOHG"),
            QStringLiteral("New Window OOHG"),
            QStringLiteral("Save Window to File"),
            QStringLiteral("Open HWindow"),
            QStringLiteral("Save HWindow"),
            QStringLiteral("Save current HWindow ?"),
            QStringLiteral("Save MINIGUI Script"),
            QStringLiteral("MINIGUI files (*.prw;*.prg;*.prx)|*.prw;*.prg;*.prx"),
            QStringLiteral("THTab"),
            QStringLiteral("THPage"),
            QStringLiteral("Page"),
            QStringLiteral("OOHG.hgl"),
            {{QStringLiteral("Standard"), classList("THLabel THEdit THEditRich THButton THComboBox THListBox THFrame "
                                                    "THRadioGroup THCheckBox")},
             {QStringLiteral("Additional"), classList("THTab THBrowse THImage THTree")},
             sharedPalettePage()},
            &oohgClasses,
            [] { return std::unique_ptr<DesignRoot>(std::make_unique<THWindow>()); },
            QStringLiteral("OOHG.fac"),
            false};
}

} // namespace

const LanguageFacts &languageFacts(Language language)
{
    // Both records are built on the first call, even when only one language is used, and C++ makes
    // that first initialisation thread-safe.
    static const LanguageFacts advpl = advplFacts();
    static const LanguageFacts oohg = oohgFacts();
    // Any value other than Oohg gives the ADVPL facts.
    return language == Language::Oohg ? oohg : advpl;
}

std::optional<Language> languageNamed(const QString &name)
{
    // The comparison ignores case, so "ADVPL" and "Advpl" both match; any other text, empty
    // included, gives nullopt.
    if (name.compare(QLatin1String("advpl"), Qt::CaseInsensitive) == 0)
        return Language::Advpl;
    if (name.compare(QLatin1String("oohg"), Qt::CaseInsensitive) == 0)
        return Language::Oohg;
    return std::nullopt;
}

Language languageOfRootClass(const QString &className)
{
    // "thwindow" gives Oohg, while "TTMSDialog" or any unknown class name gives Advpl.
    const bool oohg = className.compare(languageFacts(Language::Oohg).rootClass, Qt::CaseInsensitive) == 0;
    return oohg ? Language::Oohg : Language::Advpl;
}

} // namespace dd
