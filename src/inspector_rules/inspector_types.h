#pragma once
// The vocabulary of the object inspector's rules, shared by its window and by dlgc.
#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include "model/language.h"

namespace dd::inspector {

enum class Tab { Properties, Events };
using dd::Language;
// In the order the grid's editors know them.
enum class ButtonType { None, DropDown, UpDown, Dialog };

// How the inspector treats a property's value.
enum class ValueKind {
    Logical,     // bool
    BorderStyle, // the two-valued TBorderStyle, shown as a logical
    Integer,
    Text,
    Lines,       // a string list
    Enumeration,
    Set,
    SetElement,  // one member of a set, shown as a logical
    Color,
    Charset,
    Reference,   // another component of the design
    Collection,
    Font,
    ScrollBar,
    MenuItems,
    TreeNodes,
    GridColumns,
    Unsupported
};

// The object whose property a row shows: the inspected component, or a value it holds. The
// rules test its exact class, and for a few classes its descendants too.
struct RowOwner {
    enum class Kind { Component, Font, ScrollBar };
    Kind kind = Kind::Component;
    const QMetaObject *componentClass = nullptr; // for Kind::Component

    // The component's class is exactly `className` (no namespace).
    bool isExactly(const char *className) const;
    // The component's class is `base` or one of its descendants.
    bool inherits(const QMetaObject &base) const;
};

// One line of the property grid, as the rules present it.
struct InspectorRow {
    QList<QByteArray> path; // published names from the inspected component down to this row
    QString name;           // displayed name
    QString value;          // displayed value
    ValueKind kind = ValueKind::Unsupported;
    ButtonType button = ButtonType::None;
    bool readOnly = false;
    bool externalEditor = false;
    bool isDefault = true; // the value a new component of the class has
    QStringList valueList; // the drop-down's entries
    QString hint;
    RowOwner owner;
    QList<InspectorRow> children;

    QByteArray property() const { return path.constLast(); }
};

QString buttonTypeName(ButtonType type);

} // namespace dd::inspector
