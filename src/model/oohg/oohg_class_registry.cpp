// The classes an OOHG run knows by name.
#include "model/class_registry.h"
#include "model/oohg/button_controls.h"
#include "model/oohg/choice_controls.h"
#include "model/oohg/containers.h"
#include "model/oohg/text_controls.h"
#include "model/oohg/view_controls.h"
#include "model/variables.h"

namespace dd {

// Builds the OOHG registry once and hands back the same object on each call.
const ClassRegistry &oohgClasses()
{
    // A function-local static, so the lambda runs only on the first call, and C++ runs it once
    // even when calls race.
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        r.add<THLabel>();
        r.add<THEdit>();
        r.add<THEditRich>();
        r.add<THButton>();
        r.add<THComboBox>();
        r.add<THListBox>();
        r.add<THFrame>();
        r.add<THRadioGroup>();
        r.add<THCheckBox>();
        r.add<THTab>();
        r.add<THPage>();
        r.add<THBrowse>();
        r.add<THImage>();
        r.add<THTree>();
        // TTVars and TTFunctions come from variables.h and are added beside the controls.
        r.add<TTVars>();
        r.add<TTFunctions>();
        return r;
    }();
    return registry;
}

} // namespace dd
