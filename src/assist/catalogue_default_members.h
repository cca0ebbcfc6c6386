#pragma once
// The members of the default function catalogue: the functions and constants of ADVPL and its
// ERP, in file order, as plain text (the writer adds the XML escapes).
#include <span>

namespace dd::assist {

enum class MemberKind { Function, Const };
// The member's picture in the pop-up: written, never read.
enum class MemberImage { Method, Event, Constant };

struct DefaultMember {
    MemberKind kind;
    const char16_t *value; // the call syntax of a function, the name of a constant
    const char16_t *help;
    MemberImage image;
};

std::span<const DefaultMember> defaultCatalogueMembers();

} // namespace dd::assist
