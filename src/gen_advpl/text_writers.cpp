/*
 * Registers the ADVPL text writers with the model. For each component class and kind of generated
 * text, install pairs the class's meta-object with an adapter that casts the component to that
 * class and calls the matching overload of scriptOf, varScriptOf or staticScriptOf.
 * installAdvplTextWriters runs the registration once per process, however often it is called.
 */
#include "gen_advpl/text_writers.h"

#include "gen_advpl/component_texts.h"
#include "model/choice_controls.h"
#include "model/containers.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/font_component.h"
#include "model/generated_texts.h"
#include "model/popup_menu.h"
#include "model/text_controls.h"

namespace dd {
namespace {

// The model calls writers with the component; each of ours takes its own class.
template <typename T, QString (*Write)(const T &)>
QString writerFor(const Component &component)
{
    // The cast assumes the model calls a writer only for components of the class whose meta-object
    // it was installed under.
    return Write(static_cast<const T &>(component));
}

template <typename T, QString (*Write)(const T &)>
void install(GeneratedText kind)
{
    // Each pair of class and writer makes its own instantiation, so &writerFor<T, Write> is a
    // distinct plain function pointer per registration.
    installTextWriter(T::staticMetaObject, kind, &writerFor<T, Write>);
}

void installAll()
{
    install<TTMSDialog, scriptOf>(GeneratedText::Script);
    install<TToFont, scriptOf>(GeneratedText::Script);

    install<TTSay, scriptOf>(GeneratedText::Script);
    install<TTGet, scriptOf>(GeneratedText::Script);
    install<TTMultiGet, scriptOf>(GeneratedText::Script);

    install<TTButton, scriptOf>(GeneratedText::Script);
    install<TTSButton, scriptOf>(GeneratedText::Script);
    install<TTCheckBox, scriptOf>(GeneratedText::Script);
    install<TTComboBox, scriptOf>(GeneratedText::Script);
    install<TTListBox, scriptOf>(GeneratedText::Script);
    install<TTRadMenu, scriptOf>(GeneratedText::Script);

    install<TTPanel, scriptOf>(GeneratedText::Script);
    install<TTGroup, scriptOf>(GeneratedText::Script);
    install<TTFolder, scriptOf>(GeneratedText::Script);
    install<TTScrollBox, scriptOf>(GeneratedText::Script);
    install<TTBitmap, scriptOf>(GeneratedText::Script);

    // Only the popup menu, enchoice, MsSelect and grid register declaration text. Of those, all
    // but the enchoice also register static function text.
    install<TTPopupMenu, scriptOf>(GeneratedText::Script);
    install<TTPopupMenu, varScriptOf>(GeneratedText::VarScript);
    install<TTPopupMenu, staticScriptOf>(GeneratedText::StaticScript);

    install<TTEnchoice, scriptOf>(GeneratedText::Script);
    install<TTEnchoice, varScriptOf>(GeneratedText::VarScript);

    install<TTMsSelect, scriptOf>(GeneratedText::Script);
    install<TTMsSelect, varScriptOf>(GeneratedText::VarScript);
    install<TTMsSelect, staticScriptOf>(GeneratedText::StaticScript);

    install<TTMsNewGetDados, scriptOf>(GeneratedText::Script);
    install<TTMsNewGetDados, varScriptOf>(GeneratedText::VarScript);
    install<TTMsNewGetDados, staticScriptOf>(GeneratedText::StaticScript);

    install<TTDbTree, scriptOf>(GeneratedText::Script);
}

} // namespace

void installAdvplTextWriters()
{
    // A function-local static is initialised once, and C++11 makes that initialisation
    // thread-safe. The comma expression runs installAll and then yields true.
    static const bool installed = (installAll(), true);
    Q_UNUSED(installed);
}

} // namespace dd
