/*
 * Builds the about box and the texts it shows. versionStrings turns the application version into
 * key/value pairs, versionInfoSize sums their UTF-16 size, and versionDetailLines turns both into
 * the lines of the details tab. builtText formats the executable's modification time. The
 * constructor leaves the date label and the details empty, so refresh has to run before the box is
 * shown.
 */
#include "app/about_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace dd::gui {

namespace {

QList<std::pair<QString, QString>> versionStrings()
{
    // The build's own details stand in for the version resource a Windows executable carries;
    // a build without a version carries none.
    const QString version = QCoreApplication::applicationVersion();
    // An empty application version yields no pairs, which versionDetailLines turns into its single
    // "No version information found" line.
    if (version.isEmpty())
        return {};
    return {
        {QStringLiteral("CompanyName"), QStringLiteral("Dialog Designer developers")},
        {QStringLiteral("FileDescription"), QStringLiteral("Visual dialog designer for ADVPL and OOHG")},
        {QStringLiteral("FileVersion"), version},
        {QStringLiteral("InternalName"), QStringLiteral("dialogdesigner")},
        {QStringLiteral("LegalCopyright"), QStringLiteral("Dialog Designer developers")},
        {QStringLiteral("OriginalFileName"), QStringLiteral("dialogdesigner")},
        {QStringLiteral("ProductName"), QStringLiteral("Dialog Designer")},
    };
}

// The size of the details block: each key and value a zero-terminated UTF-16 string, as a
// version resource stores them.
qsizetype versionInfoSize(const QList<std::pair<QString, QString>> &strings)
{
    qsizetype size = 0;
    // Each pair counts two characters per char16_t plus two terminators: "ProductName" (11) with
    // "Dialog Designer" (15) gives (11 + 1 + 15 + 1) * 2 = 56 bytes.
    for (const auto &[key, value] : strings)
        size += (key.size() + 1 + value.size() + 1) * qsizetype(sizeof(char16_t));
    return size;
}

} // namespace

QStringList versionDetailLines()
{
    const QList<std::pair<QString, QString>> strings = versionStrings();
    if (strings.isEmpty())
        return {QStringLiteral("No version information found")};
    // The size line always comes first, then one line per pair in the order versionStrings gives
    // them.
    QStringList lines{QStringLiteral("VersionInfoSize = ") + QString::number(versionInfoSize(strings))};
    for (const auto &[key, value] : strings)
        lines << key + QStringLiteral(" = ") + value;
    return lines;
}

QString builtText(const QString &executablePath)
{
    // If the path names no file, the QDateTime is invalid and toString gives an empty string, so
    // only the prefix remains.
    const QDateTime built = QFileInfo(executablePath).lastModified();
    return QStringLiteral("Compilado em: ") + built.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Sobre"));
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);

    auto *general = new QWidget(tabs);
    auto *generalLayout = new QVBoxLayout(general);
    auto *product = new QLabel(QStringLiteral("<b>Dialog Designer</b><br>Dialogs for ADVPL and OOHG, "
                                              "designed with the mouse and written as programs."),
                               general);
    product->setWordWrap(true);
    generalLayout->addWidget(product);
    // Left empty here; refresh sets its text.
    m_built = new QLabel(general);
    generalLayout->addWidget(m_built);
    generalLayout->addStretch();
    tabs->addTab(general, QStringLiteral("Geral"));

    m_details = new QPlainTextEdit(tabs);
    m_details->setReadOnly(true);
    tabs->addTab(m_details, QStringLiteral("Detalhes"));
    layout->addWidget(tabs);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK is the only button, and it closes the box through accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(360, 240);
}

void AboutBox::refresh()
{
    m_details->clear();
    m_details->setPlainText(versionDetailLines().join(QLatin1Char('\n')));
    // The date comes from the running executable's own file.
    m_built->setText(builtText(QCoreApplication::applicationFilePath()));
}

} // namespace dd::gui
