/*
 * Turns a dialog model into the lines of an ADVPL program. advplProgramLines first installs the
 * text writers, then walks the non-visual components, then the root, then the visual child tree.
 * Each component goes to one ProgramBuilder, which sorts the texts the component publishes through
 * its Script, StaticScript and VarScript properties into separate blocks. assemble then joins
 * those blocks in a fixed order, with banners, the Activate call and Return, followed by the
 * static functions. advplScriptLines wraps the result in the include list and the user-function
 * skeleton.
 */
#include "gen_advpl/advpl_program.h"

#include <QHash>
#include <QMetaProperty>

#include "gen_advpl/control_declaration.h"
#include "gen_advpl/line_sort.h"
#include "gen_advpl/setprvt_lines.h"
#include "gen_advpl/static_functions.h"
#include "gen_advpl/text_writers.h"
#include "gen_common/banners.h"
#include "gen_common/formatting.h"
#include "gen_common/fragment_lines.h"
#include "gen_common/list_declarations.h"
#include "gen_common/program_skeleton.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/progress_reporter.h"

namespace dd {
namespace {

// Serves as the session's title and also as the label of every reset and step.
const QString kProgressMessage = QStringLiteral("Generate ADVPL Script");

// The texts a class publishes for the program; each is invalid when the class has none.
struct ScriptProperties {
    QMetaProperty script;
    QMetaProperty staticScript;
    QMetaProperty varScript;
};

// Returns an invalid property when the class does not publish `name`, so callers can test isValid
// instead of an index.
QMetaProperty publishedProperty(const QMetaObject *meta, const char *name)
{
    const int index = meta->indexOfProperty(name);
    return index < 0 ? QMetaProperty() : meta->property(index);
}

QString textOf(const Component &component, const QMetaProperty &property)
{
    return property.read(&component).toString();
}

// The ordered blocks of one run; each visit appends to them, assembly joins them once.
class ProgramBuilder {
public:
    // The reservation counts the root as well: a dialog with 10 components reserves 11 names and
    // 14 definition lines.
    explicit ProgramBuilder(const TTMSDialog &root) : m_root(root)
    {
        // Most components give one name and one statement line.
        const qsizetype expected = root.components().size() + 1;
        m_objectNames.reserve(expected);
        m_definition.reserve(expected + 3);
        m_definition += sectionBanner(QStringLiteral("Definicao do Dialog e todos os seus componentes."));
    }

    void visit(const Component &component);
    void addRoot();
    QStringList assemble();

private:
    void addListsOf(const Component &component);
    // Looked up once per class, not by name for every component.
    const ScriptProperties &scriptPropertiesOf(const QMetaObject *meta);

    const TTMSDialog &m_root;
    QStringList m_locals;
    QStringList m_privatesAndPublics;
    QStringList m_variableDeclarations;
    QStringList m_objectNames;
    QStringList m_definition;
    QStringList m_staticFunctions;
    QHash<const QMetaObject *, ScriptProperties> m_scriptProperties;
};

// The first call for a class looks up all three properties and stores them. Later calls for the
// same class return the stored entry.
const ScriptProperties &ProgramBuilder::scriptPropertiesOf(const QMetaObject *meta)
{
    auto it = m_scriptProperties.find(meta);
    if (it == m_scriptProperties.end())
        it = m_scriptProperties.insert(meta, {publishedProperty(meta, "Script"), publishedProperty(meta, "StaticScript"),
                                              publishedProperty(meta, "VarScript")});
    return *it;
}

// A component that publishes Script adds its statement to the definition block, and its name to
// the list later given to setPrvtLines. Its own declaration and its VarScript lines join the
// declarations, which are sorted at assembly. Components without Script contribute only through
// addListsOf. Windowed controls are then descended into depth-first, so each child's statement
// follows its parent's.
void ProgramBuilder::visit(const Component &component)
{
    const ScriptProperties &scripts = scriptPropertiesOf(component.metaObject());
    if (scripts.script.isValid()) {
        appendFragment(m_definition, textOf(component, scripts.script));
        // The enchoice is not assigned to a variable of its own.
        if (!qobject_cast<const TTEnchoice *>(&component))
            m_objectNames.append(doubleQuoted(component.name()));
        const QString declaration = controlDeclaration(component);
        if (!declaration.isEmpty())
            m_variableDeclarations.append(declaration);
        // StaticScript and VarScript are read only for classes that also publish Script.
        if (scripts.staticScript.isValid())
            appendFragment(m_staticFunctions, textOf(component, scripts.staticScript));
        if (scripts.varScript.isValid())
            appendFragment(m_variableDeclarations, textOf(component, scripts.varScript));
    } else {
        addListsOf(component);
    }
    // Children are visited whether or not the control itself published a Script.
    const auto *control = qobject_cast<const Control *>(&component);
    if (control && control->isWindowed()) {
        for (const Control *child : control->childControls())
            visit(*child);
    }
}

// Only the root's own oVars and oFunctions objects yield variables and function definitions,
// because they are matched by address. Every component that reaches this method still passes
// through staticFunctionOf.
void ProgramBuilder::addListsOf(const Component &component)
{
    if (&component == m_root.oVars()) {
        const VariableDeclarations declarations = variableDeclarations(*m_root.oVars());
        m_locals += declarations.locals;
        m_privatesAndPublics += declarations.privatesAndPublics;
    }
    if (&component == m_root.oFunctions())
        m_staticFunctions += functionDefinitions(*m_root.oFunctions());
    appendFragment(m_staticFunctions, staticFunctionOf(&component));
}

// Called between the two passes. This puts the dialog's statement after the non-visual components
// and before its controls, and its name after theirs in the SetPrvt list.
void ProgramBuilder::addRoot()
{
    appendFragment(m_definition, m_root.script());
    m_objectNames.append(doubleQuoted(m_root.name()));
}

// The empty line separates the block from whatever follows it in the program.
void appendWithGap(QStringList &program, const QStringList &block)
{
    program += block;
    program.append(QString());
}

// An empty block adds neither a banner nor a gap, so a dialog with no locals gets no empty Local
// section.
void appendBannered(QStringList &program, const QString &title, const QStringList &block)
{
    if (block.isEmpty())
        return;
    program += sectionBanner(title);
    appendWithGap(program, block);
}

// The declarations are sorted here, once all visits are done, because visits append them in tree
// order.
QStringList ProgramBuilder::assemble()
{
    sortStatementsIgnoringCase(m_variableDeclarations);

    // The SetPrvt lines are built from the names collected over both passes, root included. They
    // are placed before the definitions that assign those names.
    const QStringList setPrvt = setPrvtLines(m_objectNames);
    QStringList program;
    program.reserve(m_locals.size() + m_privatesAndPublics.size() + m_variableDeclarations.size() + setPrvt.size()
                    + m_definition.size() + m_staticFunctions.size() + 20);
    appendBannered(program, QStringLiteral("Declaração de Variaveis do Tipo Local"), m_locals);
    appendBannered(program, QStringLiteral("Declaração de Variaveis do Tipo Private e Public"), m_privatesAndPublics);
    appendBannered(program, QStringLiteral("Declaração de cVariable dos componentes"), m_variableDeclarations);
    appendBannered(program, QStringLiteral("Declaração de Variaveis Private dos Objetos"), setPrvt);
    appendWithGap(program, m_definition);
    // lCentered adds .T. as the fourth argument of Activate; a centred root named oDlg gives
    // "oDlg:Activate(,,,.T.)".
    program.append(m_root.name()
                   + (m_root.lCentered() ? QLatin1String(":Activate(,,,.T.)") : QLatin1String(":Activate()")));
    program += {QString(), QStringLiteral("Return"), QString()};
    program += m_staticFunctions;
    return program;
}

} // namespace

// Runs two progress passes. The first goes over all components and also steps for the visual ones
// it skips, so it reaches its total. The second goes over the root's direct child controls; nested
// children are visited within their parent's step.
QStringList advplProgramLines(const TTMSDialog &root, ProgressReporter *progress)
{
    installAdvplTextWriters();
    ProgressSession session(progress, kProgressMessage);
    ProgramBuilder builder(root);

    // Non-visual components first, so fonts and lists stand before the dialog.
    session.reset(kProgressMessage, root.components().size());
    for (const Component *component : root.components()) {
        if (!component->isVisual())
            builder.visit(*component);
        session.step(kProgressMessage);
    }

    builder.addRoot();

    // The list is kept in a local so the count given to reset and the loop come from the same
    // list.
    const QList<Control *> children = root.childControls();
    session.reset(kProgressMessage, children.size());
    for (const Control *child : children) {
        builder.visit(*child);
        session.step(kProgressMessage);
    }
    return builder.assemble();
}

QString advplFunctionName(const TTMSDialog &root) { return userFunctionName(root.cFuncName()); }

// Cuts the function name at its first parenthesis, so "ABC(x)" gives "ABC". A name without one is
// returned whole.
QString advplInitialFileName(const TTMSDialog &root)
{
    const QString name = advplFunctionName(root);
    const qsizetype parenthesis = name.indexOf(QLatin1Char('('));
    return parenthesis < 0 ? name : name.left(parenthesis);
}

// The same four include lines open the skeleton for every dialog.
QStringList advplScriptLines(const TTMSDialog &root, ProgressReporter *progress)
{
    const QStringList includes = {
        QStringLiteral("#INCLUDE 'PROTHEUS.CH'"),
        QStringLiteral("#INCLUDE 'RWMAKE.CH'"),
        QStringLiteral("#INCLUDE 'FONT.CH'"),
        QStringLiteral("#INCLUDE 'COLORS.CH'"),
    };
    return programSkeleton(includes, advplFunctionName(root), advplProgramLines(root, progress));
}

} // namespace dd
