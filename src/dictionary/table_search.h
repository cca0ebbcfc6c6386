#pragma once
// Finds one alias's table element in a dictionary file laid out as this designer's import
// writes it (one element a line, tables in ascending alias order) by bisecting the bytes,
// so a lookup reads a few pages of a large file instead of all of it.
#include <QByteArrayView>

#include <optional>

#include "dictionary/dictionary_outline.h"

namespace dd::dictionary {

// The table element of `alias` in data[0, size), or nothing when the alias is not there or
// the bytes depart from the writer's layout anywhere the search looks: the caller then reads
// the file as a whole, which finds what a hand-edited file holds and reports what is damaged.
std::optional<ByteRange> findTableByLayout(const char *data, qsizetype size, QByteArrayView alias);

} // namespace dd::dictionary
