#pragma once
// What the functions list offers for a code-block or callback property, and the text a
// chosen entry puts into that property.
#include <QList>
#include <QString>

namespace dd {

class DesignRoot;

struct FunctionsListEntry {
    QString text;              // "oTrab1()" for a table's static function, else the function's name
    bool userFunction = false; // one of the design's functions, of the User kind
};

struct FunctionsListEntries {
    QList<FunctionsListEntry> entries;
    // Whether the list is offered at all: with a function list set, only when it holds a
    // function (component entries alone do not count).
    bool offered = false;
};

// The temporary tables and question groups of the design, in component order, then the
// functions of the root's function list.
FunctionsListEntries functionsListEntries(const DesignRoot &root);

struct FunctionsListResult {
    QString text;    // what to write; empty: nothing
    QString refusal; // shown to the user instead of writing
};

// The text `entry` gives `property`: a code block "{||...}" with `codeBlock`, a bare user
// function ("U_" + name) for callbacks whose name starts with "u", else the entry as it is.
FunctionsListResult functionsListResult(const FunctionsListEntry &entry, const QString &property, bool codeBlock);

} // namespace dd
