/*
 * Registers each OOHG class's creation-statement writer in two forms. The index-taking form is
 * kept in a hash keyed by meta object for statementWriterOf. The property form is installed into
 * the model under GeneratedText::Script and looks the control's index up in its root. The table is
 * a function-local static, so the first call to installOohgTextWriters or statementWriterOf builds
 * it and installs the model writers once. The window gets only the model writer, so
 * statementWriterOf finds nothing for it.
 */
#include "gen_oohg/text_writers.h"

#include <QHash>

#include "gen_oohg/control_statements.h"
#include "model/design_root.h"
#include "model/generated_texts.h"
#include "model/oohg/button_controls.h"
#include "model/oohg/choice_controls.h"
#include "model/oohg/containers.h"
#include "model/oohg/text_controls.h"
#include "model/oohg/view_controls.h"
#include "model/oohg/window.h"

namespace dd {
namespace {

template <typename T, QString (*Write)(const T &, qsizetype)>
QString statementAt(const Component &component, qsizetype componentIndex)
{
    // The hash holds this entry only under T's own meta object, and statementOf looks it up by the
    // component's metaObject, so the cast matches the class.
    return Write(static_cast<const T &>(component), componentIndex);
}

// Read as a property, the statement looks its control up in the root's list.
template <typename T, QString (*Write)(const T &, qsizetype)>
QString statementOfControl(const Component &component)
{
    // indexOf searches the root's list on every read, which the program body avoids by passing the
    // index it already has.
    return Write(static_cast<const T &>(component), component.root()->indexOf(&component));
}

QString statementOfWindow(const Component &window) { return scriptOf(static_cast<const THWindow &>(window)); }

class StatementTable {
public:
    StatementTable()
    {
        add<THLabel, scriptOf>();
        add<THEdit, scriptOf>();
        add<THEditRich, scriptOf>();
        add<THButton, scriptOf>();
        add<THCheckBox, scriptOf>();
        add<THComboBox, scriptOf>();
        add<THListBox, scriptOf>();
        add<THRadioGroup, scriptOf>();
        add<THFrame, scriptOf>();
        add<THTab, scriptOf>();
        add<THImage, scriptOf>();
        add<THTree, scriptOf>();
        installTextWriter(THWindow::staticMetaObject, GeneratedText::Script, &statementOfWindow);
    }

    // Only an exact class match is found. Any other meta object gives QHash's default, a null
    // writer.
    StatementWriter find(const QMetaObject &cls) const { return m_writers.value(&cls); }

private:
    template <typename T, QString (*Write)(const T &, qsizetype)>
    void add()
    {
        m_writers.insert(&T::staticMetaObject, &statementAt<T, Write>);
        installTextWriter(T::staticMetaObject, GeneratedText::Script, &statementOfControl<T, Write>);
    }

    QHash<const QMetaObject *, StatementWriter> m_writers;
};

const StatementTable &statements()
{
    // The static is built once, on first use, and C++ makes that initialisation thread-safe.
    static const StatementTable table;
    return table;
}

} // namespace

void installOohgTextWriters() { statements(); }

StatementWriter statementWriterOf(const QMetaObject &cls) { return statements().find(cls); }

} // namespace dd
