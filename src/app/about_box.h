#pragma once
// The "Sobre" box: "Geral" with the build date, "Detalhes" with the version details.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace dd::gui {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Re-reads the details and the date; run before every showing.
    void refresh();

    QLabel *builtLabel() const { return m_built; }
    QPlainTextEdit *details() const { return m_details; }

private:
    QLabel *m_built;
    QPlainTextEdit *m_details;
};

// The "Detalhes" text: "VersionInfoSize = " + the size of the build's version details, then
// "Key = value" for CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright,
// OriginalFileName and ProductName, in that order; a build without a version shows
// "No version information found" alone.
QStringList versionDetailLines();

// "Compilado em: " + the executable's date and time, the date as dd/mm/yyyy.
QString builtText(const QString &executablePath);

} // namespace dd::gui
