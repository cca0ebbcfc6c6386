#pragma once
// The function catalogue: the language's functions and constants with their call syntax and
// help, read anew on every use so that a user's edits take effect at once.
#include <QString>
#include <QStringList>

#include <optional>

#include "assist/completion_lists.h"
#include "model/language.h"
#include "model/read_result.h"

namespace dd::assist {

// The largest catalogue read; the default one is about 60 KB.
inline constexpr qint64 kCatalogueFileLimit = 64 * 1024 * 1024;

// The bold label of every catalogue entry, constants included.
inline constexpr char kCatalogueEntryPrefix[] = "\\style{+B}function\\style{-B}\\column{}";

// The catalogue file of `language` in the data folder.
QString catalogueFilePath(Language language);

// For a function, its syntax up to the first "(" (empty without one); for a constant, its name.
QString catalogueEntryName(bool isConst, const QString &value);

struct CatalogueLoad {
    // The file could not be written, read or parsed: the cause, with the byte offset of a
    // parse failure. Nothing was appended.
    std::optional<ReadError> failure;
    // The document holds no element at all ("nil" to the user); nothing was appended.
    bool empty = false;
};

// "The function catalogue FILE cannot be read: CAUSE (at byte N)."
QString catalogueFailureMessage(const QString &path, const ReadError &failure);

// Writes the default file first when `path` is missing, then appends one item per member (and
// per member nested in a member) to `proposal`, and its entry name to `names`, either may be
// null.
CatalogueLoad loadCatalogue(const QString &path, CompletionLists *proposal, QStringList *names);

struct CatalogueEntryText {
    QString syntax; // the function or const attribute
    QString help;
};

// The first top-level member whose entry name equals `name` exactly; both texts empty when
// none does or the file is missing or unreadable. Never writes the default file.
CatalogueEntryText findCatalogueEntry(const QString &path, const QString &name);

} // namespace dd::assist
