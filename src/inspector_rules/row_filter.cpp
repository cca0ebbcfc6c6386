/*
 * Decides whether a row is listed by checking an ordered rule table. ruleFor tests the name
 * against the owner's exact class or kind, the tab and the language, and returns the first verdict
 * that applies. isRowShown accepts Shown or Hidden as final and falls back to the caller's
 * `offered` only when the verdict is Undecided. Several names, such as Height and Caption, appear
 * in more than one rule, so moving a rule changes the results.
 */
#include "inspector_rules/row_filter.h"

#include <initializer_list>

#include "inspector_rules/hidden_names.h"
#include "model/property_kinds.h"

namespace dd::inspector {
namespace {

bool isOneOf(QByteArrayView name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names)
        if (name == candidate)
            return true;
    return false;
}

bool ownerIsOneOf(const RowOwner &owner, std::initializer_list<const char *> classes)
{
    for (const char *cls : classes)
        if (owner.isExactly(cls))
            return true;
    return false;
}

enum class Verdict { Shown, Hidden, Undecided };

Verdict shownIf(bool condition) { return condition ? Verdict::Shown : Verdict::Hidden; }

// The rule table, first match wins.
Verdict ruleFor(QByteArrayView name, const RowOwner &owner, Tab tab, Language language)
{
    const bool properties = tab == Tab::Properties;
    if (isOneOf(name, {"Cursor", "Center"}))
        return Verdict::Hidden;
    // Must precede the general Caption rule below, which would otherwise show Caption on these
    // classes.
    if (name == "Caption" && properties && ownerIsOneOf(owner, {"TTEnchoiceBar", "TTEnchoice"}))
        return Verdict::Hidden;
    // Comes before the general geometry rule, so Height on a TTEnchoiceBar on the Properties tab
    // is hidden rather than shown.
    if (isOneOf(name, {"Height", "Width", "Left", "Top", "Name", "ShowHint"}) && properties
        && owner.isExactly("TTEnchoiceBar"))
        return Verdict::Hidden;
    if (isOneOf(name, {"IncrementalDisplay", "Proportional"}))
        return Verdict::Hidden;
    // Only a font's Style is listed, so a component's own Style property never appears.
    if (name == "Style")
        return shownIf(properties && owner.kind == RowOwner::Kind::Font);
    if (name == "Picture")
        return shownIf(properties && owner.isExactly("TTGet"));
    // A TToFont lists Font on Properties only. Under Oohg, any owner except THWindow lists it on
    // either tab, held fonts and scroll bars included.
    if (name == "Font") {
        const bool fontObject = owner.isExactly("TToFont") && properties;
        const bool oohgControl = language == Language::Oohg && !owner.isExactly("THWindow");
        return shownIf(fontObject || oohgControl);
    }
    // These four names are never left to `offered`: they are shown on Properties except on a
    // TToFont and hidden on Events.
    if (isOneOf(name, {"Height", "Left", "Top", "Width"}))
        return shownIf(properties && !owner.isExactly("TToFont"));
    if (name == "Caption")
        return shownIf(properties && !owner.isExactly("TTSButton"));
    if (name == "Columns")
        return shownIf(properties && owner.isExactly("TTMsSelect"));
    if (isOneOf(name, {"HorzScrollBar", "VertScrollBar", "BorderStyle"}))
        return shownIf(properties && owner.isExactly("TTScrollBox"));
    if (name == "PopupMenu")
        return shownIf(properties && owner.isExactly("TTButton"));
    if (name == "Visible")
        return shownIf(properties && owner.kind == RowOwner::Kind::ScrollBar);
    if (name == "Enabled")
        return shownIf(properties && ownerIsOneOf(owner, {"TTGet", "TTMultiGet", "TTComboBox", "TTButton", "TTSButton"}));
    // Shown on Properties for components and font members, which lets fontRows add its derived
    // Size row.
    if (name == "Size")
        return shownIf(properties && owner.kind != RowOwner::Kind::ScrollBar);
    // Code blocks are listed only on the Events tab. This rule runs before isHiddenName, so the
    // hidden-name list cannot remove them.
    if (isCodeBlockName(name))
        return shownIf(!properties);
    if (name == "Color" && language == Language::Advpl)
        return Verdict::Hidden;
    if (isHiddenName(name))
        return Verdict::Hidden;
    return Verdict::Undecided;
}

} // namespace

// `offered` matters only for names that no rule decides.
bool isRowShown(QByteArrayView name, const RowOwner &owner, Tab tab, Language language, bool offered)
{
    switch (ruleFor(name, owner, tab, language)) {
    case Verdict::Shown:
        return true;
    case Verdict::Hidden:
        return false;
    case Verdict::Undecided:
        break;
    }
    return offered;
}

} // namespace dd::inspector
