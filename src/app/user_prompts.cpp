/*
 * Implements the prompt interfaces with Qt dialogs. fileDialog() turns a file request into a
 * QFileDialog, and run() shows it modally, deletes it and yields the first selected path, or an
 * empty string on cancel. The save side keeps the folder and name of the last chosen file in the
 * object and offers them the next time. Message boxes given no title fall back to
 * applicationTitle().
 */
#include "app/user_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace dd::gui {

QString qtNameFilter(const QString &filter)
{
    // Everything after the first '|' becomes the pattern list, with ';' turned into the spaces Qt
    // expects, and any parenthesised part of the description is dropped and rebuilt. Example:
    // "Text (*.txt)|*.txt;*.log" gives "Text" plus "*.txt *.log", so "Text (*.txt *.log)".
    const QString patterns = filter.section(QLatin1Char('|'), 1).replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = filter.section(QLatin1Char('|'), 0, 0);
    const qsizetype open = description.indexOf(QLatin1Char('('));
    if (open >= 0)
        description.truncate(open);
    return description.trimmed() + QLatin1String(" (") + patterns + QLatin1Char(')');
}

namespace {

// The caption of a message box: its own title, else the application's.
QString boxTitle(const QString &title) { return title.isEmpty() ? applicationTitle() : title; }

QFileDialog *fileDialog(QWidget *parent, const FileRequest &request, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, request.title);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(qtNameFilter(request.filter));
    dialog->setDefaultSuffix(request.defaultSuffix);
    dialog->setOption(QFileDialog::ReadOnly, false);
    // The dialog is not deleted when it closes; run() deletes it after reading the selection, so
    // the pointer stays valid until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

QString run(QFileDialog *dialog)
{
    // A dialog that is accepted with no file selected counts as cancelled.
    const bool accepted = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString chosen = accepted ? dialog->selectedFiles().constFirst() : QString();
    delete dialog;
    return chosen;
}

} // namespace

QString applicationTitle() { return QStringLiteral(" Designer..."); }

QString QtFileDialogs::saveFileName(const FileRequest &request)
{
    QFileDialog *dialog = fileDialog(m_parent, request, QFileDialog::AcceptSave);
    // An empty remembered folder leaves the dialog in its own starting directory.
    if (!m_lastSaveFolder.isEmpty())
        dialog->setDirectory(m_lastSaveFolder);
    // The request's initial name takes precedence; otherwise the name last saved under is proposed
    // again.
    dialog->selectFile(request.initialName.isEmpty() ? m_lastSaveName : request.initialName);
    const QString chosen = run(dialog);
    // Only a confirmed choice updates the remembered folder and name; cancelling keeps the
    // previous ones.
    if (!chosen.isEmpty()) {
        m_lastSaveFolder = QFileInfo(chosen).absolutePath();
        m_lastSaveName = QFileInfo(chosen).fileName();
    }
    return chosen;
}

QString QtFileDialogs::openFileName(const FileRequest &request)
{
    QFileDialog *dialog = fileDialog(m_parent, request, QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

Answer QtMessageBoxes::question(const QString &title, const QString &text)
{
    const auto chosen = QMessageBox::question(m_parent, boxTitle(title), text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Yes);
    // Anything other than Yes or No is reported as Cancel.
    if (chosen == QMessageBox::Yes)
        return Answer::Yes;
    if (chosen == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

void QtMessageBoxes::information(const QString &title, const QString &text)
{
    // NoIcon with a single OK button gives the plain box without an icon.
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void QtMessageBoxes::error(const QString &title, const QString &text)
{
    QMessageBox::critical(m_parent, boxTitle(title), text);
}

} // namespace dd::gui
