/*
 * Builds the ADVPL class table once, finds classes by name ignoring case, and creates components
 * on a root. findClassOfEitherLanguage asks the ADVPL table before the OOHG one, so a name known
 * to both gives the ADVPL class. createComponent checks the class's refusal against the components
 * the root already holds, and only then constructs the component, hands it to the root and, for a
 * control, gives it a parent control.
 */
#include "model/class_registry.h"

#include "model/choice_controls.h"
#include "model/containers.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/enchoice_bar.h"
#include "model/popup_menu.h"
#include "model/text_controls.h"

namespace dd {

const ComponentClass *ClassRegistry::find(QStringView name) const
{
    // Every component of a file is looked up; names equal but for case are equally long, so the
    // length spares most comparisons.
    for (const ComponentClass &c : m_classes)
        if (name.size() == c.name.size() && name.compare(c.name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const ClassRegistry &advplClasses()
{
    // Built by the lambda on the first call and kept for the rest of the run; the order of the add
    // calls is the order classes() returns.
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        r.add<TTSay>();
        r.add<TTGet>();
        r.add<TTMultiGet>();
        r.add<TTButton>();
        r.add<TTSButton>();
        r.add<TTCheckBox>();
        r.add<TTComboBox>();
        r.add<TTListBox>();
        r.add<TTRadMenu>();
        r.add<TTPopupMenu>();
        r.add<TTPanel>();
        r.add<TTGroup>();
        r.add<TTFolder>();
        r.add<TTaDialogs>();
        r.add<TTScrollBox>();
        r.add<TTBitmap>();
        r.add<TTEnchoice>(QStringLiteral("You can use only one TTEnchoice."));
        r.add<TTEnchoiceBar>(QStringLiteral("You can use only one TTEnchoiceBar."));
        r.add<TTMsSelect>();
        r.add<TTMsNewGetDados>();
        r.add<TTDbTree>();
        r.add<TTCriaTrab>();
        r.add<TTPergunte>();
        r.add<TToFont>();
        r.add<TTVars>();
        r.add<TTFunctions>();
        return r;
    }();
    return registry;
}

const ComponentClass *findClassOfEitherLanguage(QStringView name)
{
    const ComponentClass *advpl = advplClasses().find(name);
    return advpl ? advpl : oohgClasses().find(name);
}

Component *createComponent(DesignRoot *root, const ComponentClass &cls, Control *parent, QString *error)
{
    // Only a class with a refusal message is limited to one per root. Its name is compared, with
    // case, to each existing component's class name stripped of its namespace ("dd::TTEnchoice"
    // gives "TTEnchoice"), the same form add() stores.
    if (!cls.refusal.isEmpty()) {
        for (const Component *c : root->components()) {
            if (cls.name == QString::fromLatin1(c->metaObject()->className()).section(QLatin1String("::"), -1)) {
                if (error)
                    *error = cls.refusal;
                return nullptr;
            }
        }
    }
    Component *component = cls.construct(root);
    root->adopt(component);
    if (auto *control = qobject_cast<Control *>(component))
        control->setParentControl(parent ? parent : root);
    return component;
}

} // namespace dd
