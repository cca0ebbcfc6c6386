#pragma once
// What the property grid shows and where its edits go: rows of displayed names and values,
// produced and written by whoever knows the inspected objects.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace dd::gui {

// The in-place editor of a row's value.
enum class RowButton {
    None,     // a text editor
    DropDown, // a list of values to pick from (typing stays possible)
    UpDown,   // a number with arrows
    Dialog,   // text and a "..." button that opens the row's editor
};

// A row by its position among its siblings at every level, from the top level down.
using RowPath = QList<int>;

struct PropertyRow {
    QString name;  // the displayed name
    QString value; // the displayed value
    RowButton button = RowButton::None;
    bool readOnly = false;
    bool isDefault = true; // rows that differ from their default are shown in bold
    QList<PropertyRow> children;
};

class PropertyRowSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The rows to show, with their sub-rows.
    virtual QList<PropertyRow> rows() const = 0;
    // The entries of a drop-down row, asked for when its editor opens.
    virtual QStringList valueList(const RowPath &row) const = 0;
    // Writes `text` as typed into the row; the error message when refused, else empty.
    virtual QString apply(const RowPath &row, const QString &text) = 0;
    // Opens the editor behind the row's "..." button.
    virtual void openEditor(const RowPath &row) = 0;
    // The hint of a row; an empty path asks for the text shown while no row is current.
    virtual QString hint(const RowPath &row) const = 0;

Q_SIGNALS:
    // The rows or their values changed (an edit, undo, another window): the grid re-reads
    // them and keeps its current row and its expanded rows.
    void rowsChanged();
};

} // namespace dd::gui
