/*
 * Saves and opens designs for the session. saveForm decides from the surface's modified flag and
 * the session's file name whether a save is needed, and asks only when told to. It backs up a file
 * it would overwrite and restores it if the write fails. open offers that save first, then asks
 * for a file and hands it to openFile, which rebuilds the host's design and points the inspector
 * at the new root. The file name and window caption change only after a successful save or a read
 * that skipped nothing.
 */
#include "app/design_files.h"

#include <QFile>
#include <QPointer>
#include <QWidget>

#include "app/design_host.h"
#include "app/session.h"
#include "app/surface/design_surface.h"
#include "app/user_prompts.h"
#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "inspector/inspector_link.h"
#include "model/design_root.h"

namespace dd::gui {

// A dot counts only after the last slash or backslash: "a.b/form" gives "a.b/form.afm", and
// "a/form.afm" with ".~afm" gives "a/form.~afm".
QString withExtension(const QString &path, const QString &extension)
{
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? path.left(dot) : path) + extension;
}

DesignFiles::DesignFiles(Session &session, DesignHost &host, InspectorLink &inspector, FileDialogs &dialogs,
                         MessageBoxes &messages, QWidget *captionWindow)
    : m_session(session), m_host(host), m_inspector(inspector), m_dialogs(dialogs), m_messages(messages),
      m_captionWindow(captionWindow)
{
}

QString DesignFiles::saveQuestion() const
{
    return m_session.facts().saveQuestion;
}

QString DesignFiles::designFilter() const
{
    // With the extension "afm" this gives "Binary AFM-files (*.afm)|*.afm".
    const QString e = m_session.designExtension();
    return QStringLiteral("Binary ") + e.toUpper() + QStringLiteral("-files (*.") + e + QStringLiteral(")|*.") + e;
}

void DesignFiles::showCaption(const QString &fileName)
{
    if (m_captionWindow)
        m_captionWindow->setWindowTitle(m_session.languageTitle() + QStringLiteral(" - [ ") + fileName +
                                        QStringLiteral(" ]"));
}

bool DesignFiles::write(const QString &path)
{
    // A returned error means the write failed; only a successful write clears the modified flag.
    if (const auto error = designfile::saveDesignFile(*m_host.root(), path)) {
        m_messages.error(QStringLiteral("Error"), error->message);
        return false;
    }
    m_host.surface()->setModified(false);
    return true;
}

bool DesignFiles::saveForm(bool ask)
{
    DesignSurface *surface = m_host.surface();
    // With no design there is nothing to lose, so callers go on as if saved.
    if (!surface)
        return true;
    Answer answer = Answer::Yes;
    // An unchanged design that already has a name counts as answered No: true comes back and
    // nothing is written. Any answer other than Yes or No, such as Cancel, gives false.
    if (!surface->isModified() && !m_session.designFileName().trimmed().isEmpty())
        answer = Answer::No;
    else if (ask)
        answer = m_messages.question(QStringLiteral("Confirm"), saveQuestion());
    if (answer != Answer::Yes)
        return answer == Answer::No;

    const QString e = m_session.designExtension();
    const QString backupExtension = QStringLiteral(".~") + e;
    // A failed rename (the backup is there already) keeps the backup of the first save. When
    // the write then fails, the backup made for it goes back, so the file is where it was.
    const auto backUpAndWrite = [&](const QString &existing, const QString &target) {
        const QString backup = withExtension(existing, backupExtension);
        const bool backedUp = QFile::exists(existing) && QFile::rename(existing, backup);
        const bool written = write(target);
        if (!written && backedUp)
            QFile::rename(backup, existing);
        return written;
    };
    // The guarded pointer becomes null if the component is deleted, so reselecting after the save
    // never touches a deleted component.
    QPointer<Component> inspected = m_inspector.inspectedComponent();
    bool saved = false;
    const QString current = m_session.designFileName();
    if (!current.trimmed().isEmpty()) {
        const QString target = withExtension(current, QLatin1Char('.') + e);
        // Only an existing target gets a backup; a new file is written directly.
        saved = QFile::exists(target) ? backUpAndWrite(current, target) : write(target);
    } else {
        const QString chosen = m_dialogs.saveFileName(
            {m_session.facts().saveDialogTitle, designFilter(), e,
             m_host.root()->name()});
        // Cancelling the dialog gives false and leaves the session's file name unchanged.
        if (chosen.isEmpty())
            return false;
        const QString target = withExtension(chosen, QLatin1Char('.') + e);
        saved = backUpAndWrite(chosen, target);
        if (saved) {
            m_session.setDesignFileName(target);
            showCaption(target);
        }
    }
    if (inspected && m_host.surface())
        m_host.surface()->reselect(inspected);
    return saved;
}

void DesignFiles::open()
{
    // If the save question is cancelled or the save fails, nothing is opened.
    if (!saveForm(true))
        return;
    const QString chosen = m_dialogs.openFileName(
        {m_session.facts().openDialogTitle, designFilter(),
         m_session.designExtension(), QString()});
    if (!chosen.isEmpty())
        openFile(chosen);
}

void DesignFiles::openFile(const QString &chosen)
{
    // The file is read before the design is replaced, so one that cannot be read leaves the
    // user's design as it was, modified or not.
    const auto tree = designfile::readDesignTree(chosen, designfile::Accept::BinaryOrText);
    if (!tree.ok()) {
        QString cause = describe(tree.error);
        // The path is put in front of the message only when the message does not already name it.
        if (!cause.contains(chosen))
            cause = chosen + QStringLiteral(": ") + cause;
        m_messages.error(QStringLiteral("Error"), cause);
        return;
    }
    m_host.newDesign();
    const designfile::SkippedContent skipped = designfile::readDesign(*m_host.root(), *tree.value, m_session.classes());
    m_host.surface()->moveIconsOffControls();
    // The freshly read design counts as unchanged, so a later saveForm does not ask about it.
    m_host.surface()->setModified(false);
    if (skipped.isEmpty()) {
        showCaption(chosen);
        m_session.setDesignFileName(chosen);
    } else {
        // Left untitled: Save asks for a name and never overwrites the file with less.
        m_messages.information(QString(), skipped.summary());
    }
    // The inspector is given the new root after the old design is replaced.
    m_inspector.setRoot(m_host.root());
    m_inspector.refresh();
}

} // namespace dd::gui
