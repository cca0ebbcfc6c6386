/*
 * Builds the Private declaration of a control's own variable, for ProgramBuilder::visit. The
 * control's class decides the initial value. Says and gets take one from their type; memos, combos
 * and radio menus are declared without a value; check boxes get their checked state. Other
 * classes, non-controls and controls with a blank variable name get an empty text.
 */
#include "gen_advpl/control_declaration.h"

#include "gen_common/formatting.h"
#include "model/choice_controls.h"
#include "model/text_controls.h"

namespace dd {
namespace {

// Variable names are padded to this width through paddedName so the assignments line up.
constexpr int kVariableColumn = 10;

enum class DeclarationKind { None, Typed, Bare, Checked };

DeclarationKind declarationKind(const Control &control)
{
    if (qobject_cast<const TTSay *>(&control) || qobject_cast<const TTGet *>(&control))
        return DeclarationKind::Typed;
    if (qobject_cast<const TTMultiGet *>(&control) || qobject_cast<const TTComboBox *>(&control)
        || qobject_cast<const TTRadMenu *>(&control))
        return DeclarationKind::Bare;
    if (qobject_cast<const TTCheckBox *>(&control))
        return DeclarationKind::Checked;
    return DeclarationKind::None;
}

// The initial value of a typed variable; a null text for types without one.
QString typedInitialValue(const Control &control)
{
    // A character type gets Space of its length, so nLength 10 gives " := Space(10)". Logical,
    // array and code-block types return a null text, which drops the whole declaration.
    switch (control.tType()) {
    case TTypeGet::tgCaracter:
        return QLatin1String(" := Space(") + QString::number(control.nLength()) + QLatin1Char(')');
    case TTypeGet::tgNumeric:
        return QStringLiteral(" := 0");
    case TTypeGet::tgDate:
        return QStringLiteral(" := CtoD(\" \")");
    case TTypeGet::tgLogical:
    case TTypeGet::tgArray:
    case TTypeGet::tgCodeBlock:
        break;
    }
    return {};
}

} // namespace

QString controlDeclaration(const Component &component)
{
    const auto *control = qobject_cast<const Control *>(&component);
    if (!control || isBlank(control->cVariable()))
        return {};
    const QString head = QLatin1String("Private ") + paddedName(control->cVariable(), kVariableColumn);
    switch (declarationKind(*control)) {
    case DeclarationKind::Typed: {
        const QString value = typedInitialValue(*control);
        // isNull marks a type without an initial value.
        return value.isNull() ? QString() : head + value;
    }
    case DeclarationKind::Bare:
        return head;
    case DeclarationKind::Checked:
        return head + QLatin1String(" := ") + logicalText(control->checked());
    case DeclarationKind::None:
        break;
    }
    return {};
}

} // namespace dd
