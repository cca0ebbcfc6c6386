/*
 * Runs the Script command. It asks for a target path, generates the program lines with the session
 * language's generator, encodes them, writes the file atomically, and then shows the lines in the
 * source window. The design root is cast to the language's root type, so it must be a TTMSDialog
 * in an ADVPL run and a THWindow otherwise.
 */
#include "app/script_command.h"

#include <QFileInfo>

#include "app/session.h"
#include "app/user_prompts.h"
#include "fileio/atomic_file.h"
#include "gen_advpl/advpl_program.h"
#include "gen_common/program_encoding.h"
#include "gen_oohg/oohg_program.h"
#include "model/dialog.h"
#include "model/oohg/window.h"
#include "source/source_window.h"

namespace dd::gui {

ScriptCommand::ScriptCommand(const Session &session, FileDialogs &dialogs, MessageBoxes &messages,
                             ProgressReporter &progress, SourceWindow &source)
    : m_session(session), m_dialogs(dialogs), m_messages(messages), m_progress(progress), m_source(source)
{
}

QString ScriptCommand::filter() const
{
    return m_session.facts().scriptFilter;
}

bool ScriptCommand::run(DesignRoot &root)
{
    // Cleared before the dialog opens, so a cancelled or failed run leaves the source window
    // empty.
    m_source.clear();
    // The generators sit above the model, so the choice between them is made here.
    const bool advpl = m_session.language() == Language::Advpl;
    const QString initialName = advpl ? advplInitialFileName(static_cast<const TTMSDialog &>(root)) : QString();
    const QString path = m_dialogs.saveFileName(
        {m_session.facts().scriptDialogTitle, filter(),
         QStringLiteral("prw"), initialName});
    if (path.isEmpty())
        return false;

    // What the components say meanwhile goes where the design tells its messages.
    const QStringList lines = advpl ? advplScriptLines(static_cast<const TTMSDialog &>(root), &m_progress)
                                    : oohgScriptLines(static_cast<const THWindow &>(root), &m_progress);
    int unmappable = 0;
    const QByteArray bytes = encodeProgram(lines, &unmappable);
    // Characters the encoding cannot map only raise a warning; the file is still written with
    // them.
    if (unmappable > 0)
        m_messages.information(QString(), unmappableCharactersWarning(unmappable));
    if (const auto error = fileio::writeFileAtomically(path, bytes)) {
        m_messages.error(QStringLiteral("Error"), *error);
        return false;
    }
    // Lines reach the source window only after the write has succeeded.
    m_source.appendLines(lines);
    m_source.setWindowTitle(QFileInfo(path).fileName());
    m_source.show();
    m_source.raise();
    m_source.activateWindow();
    return true;
}

} // namespace dd::gui
