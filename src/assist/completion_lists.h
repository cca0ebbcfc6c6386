#pragma once
// A list pop-up's two index-aligned lists: what is shown (with the pop-up's formatting codes)
// and what is inserted. The field pop-up's lists come from the dictionary reader, so they are
// the same type.
#include "dictionary/table_fields.h"

namespace dd::assist {

using CompletionLists = dictionary::CompletionLists;

} // namespace dd::assist
