/*
 * Builds the OOHG window program as lines of text. oohgProgramLines walks the window's components
 * in the order generationOrder returns and hands each one to a ProgramBuilder. The builder either
 * appends the component's creation statement to the definition section and records its name, or
 * collects declarations and function definitions from the window's variable and function holders.
 * assemble joins the sections that are not empty and closes the window. oohgScriptLines wraps the
 * result in the program skeleton. The text writers are installed first, so statementWriterOf and
 * the Script property can find them.
 */
#include "gen_oohg/oohg_program.h"

#include "gen_common/banners.h"
#include "gen_common/fragment_lines.h"
#include "gen_common/list_declarations.h"
#include "gen_common/program_skeleton.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/generation_order.h"
#include "gen_oohg/object_declarations.h"
#include "gen_oohg/text_writers.h"
#include "model/oohg/containers.h"
#include "model/oohg/window.h"
#include "model/progress_reporter.h"

namespace dd {
namespace {

// The same message opens the session and labels every step.
const QString kProgressMessage = QStringLiteral("Generate MINIGUI Script");

// The five sections of one run; each entry appends to them, assembly joins them once.
class ProgramBuilder {
public:
    // The definition section starts with its banner and the window's own statement, so every
    // control statement appended by visit comes after it.
    explicit ProgramBuilder(const THWindow &window) : m_window(window)
    {
        m_definition = sectionBanner(QStringLiteral("Definicao do Dialog e todos os seus componentes."));
        appendFragment(m_definition, scriptOf(window));
    }

    void visit(const Component &component, qsizetype componentIndex);
    QStringList assemble() const;

private:
    void addListsOf(const Component &component);

    const THWindow &m_window;
    QStringList m_locals;
    QStringList m_privatesAndPublics;
    QStringList m_objectNames;
    QStringList m_definition;
    QStringList m_functions;
};

// The OOHG classes take the index the entry carries instead of looking it up again.
QString statementOf(const Component &component, qsizetype componentIndex)
{
    // A registered class is written with the index the entry already carries. Any other class
    // falls back to its Script property.
    if (const StatementWriter write = statementWriterOf(*component.metaObject()))
        return write(component, componentIndex);
    return component.property("Script").toString();
}

void ProgramBuilder::visit(const Component &component, qsizetype componentIndex)
{
    // Pages are written by their tab.
    if (qobject_cast<const THPage *>(&component))
        return;
    // Components without a Script statement add nothing unless they are the window's variable or
    // function holders.
    if (component.publishes("Script")) {
        appendFragment(m_definition, statementOf(component, componentIndex));
        m_objectNames.append(component.name());
    } else {
        addListsOf(component);
    }
}

void ProgramBuilder::addListsOf(const Component &component)
{
    // The holders are matched by identity. A component that is neither of them adds nothing.
    if (&component == m_window.oVars()) {
        const VariableDeclarations declarations = variableDeclarations(*m_window.oVars());
        m_locals += declarations.locals;
        m_privatesAndPublics += declarations.privatesAndPublics;
    }
    if (&component == m_window.oFunctions())
        m_functions += functionDefinitions(*m_window.oFunctions());
}

QStringList bannered(const QString &title, const QStringList &lines)
{
    // An empty list gives an empty section with no banner, so assemble drops it whole.
    return lines.isEmpty() ? QStringList() : sectionBanner(title) + lines;
}

QStringList ProgramBuilder::assemble() const
{
    // The sections are written in this order, and each non-empty one is followed by one blank
    // line.
    const QStringList sections[] = {
        bannered(QStringLiteral("Declaração de Variaveis do Tipo Local"), m_locals),
        bannered(QStringLiteral("Declaração de Variaveis do Tipo Private e Public"), m_privatesAndPublics),
        objectDeclarations(m_objectNames),
        m_definition,
    };
    QStringList program;
    for (const QStringList &section : sections) {
        if (section.isEmpty())
            continue;
        program += section;
        program.append(QString());
    }
    // These closing lines come after the sections, whether or not any section was written.
    program.append(QStringLiteral("END WINDOW"));
    if (m_window.lCentered())
        program.append(QLatin1String("CENTER WINDOW ") + m_window.name());
    program.append(QLatin1String("ACTIVATE WINDOW ") + m_window.name());
    // Return stands between blank lines, and the collected function definitions follow it.
    program += {QString(), QStringLiteral("Return"), QString()};
    program += m_functions;
    return program;
}

} // namespace

QStringList oohgProgramLines(const THWindow &window, ProgressReporter *progress)
{
    installOohgTextWriters();
    ProgressSession session(progress, kProgressMessage);
    ProgramBuilder builder(window);
    const QList<GenerationEntry> order = generationOrder(window);
    // The step count is known only once the order is computed, so each entry then advances the
    // session by one.
    session.reset(kProgressMessage, order.size());
    const QList<Component *> &components = window.components();
    for (const GenerationEntry &entry : order) {
        // componentIndex indexes window.components() and is passed on, so the writers need not
        // look it up.
        builder.visit(*components.at(entry.componentIndex), entry.componentIndex);
        session.step(kProgressMessage);
    }
    return builder.assemble();
}

QString oohgFunctionName(const THWindow &window) { return userFunctionName(window.cFuncName()); }

QStringList oohgScriptLines(const THWindow &window, ProgressReporter *progress)
{
    // The include line, the user function name and the body are handed to the shared skeleton.
    return programSkeleton({QStringLiteral("#INCLUDE 'MINIGUI.CH'")}, oohgFunctionName(window),
                           oohgProgramLines(window, progress));
}

} // namespace dd
