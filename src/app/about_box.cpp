#include "app/about_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dd::gui {

QStringList versionDetailLines()
{
    // The build's own details stand in for the version resource a Windows executable carries.
    const QString version = QCoreApplication::applicationVersion();
    const QList<std::pair<const char *, QString>> details = {
        {"CompanyName", QStringLiteral("Dialog Designer developers")},
        {"FileDescription", QStringLiteral("Visual dialog designer for ADVPL and OOHG")},
        {"FileVersion", version},
        {"InternalName", QStringLiteral("dialogdesigner")},
        {"LegalCopyright", QStringLiteral("Dialog Designer developers")},
        {"OriginalFileName", QStringLiteral("dialogdesigner")},
        {"ProductName", QStringLiteral("Dialog Designer")},
    };
    QStringList lines;
    for (const auto &[key, value] : details)
        lines << QLatin1String(key) + QStringLiteral(" = ") + value;
    return lines;
}

QString builtText(const QString &executablePath)
{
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
    m_built = new QLabel(general);
    generalLayout->addWidget(m_built);
    generalLayout->addStretch();
    tabs->addTab(general, QStringLiteral("Geral"));

    m_details = new QPlainTextEdit(tabs);
    m_details->setReadOnly(true);
    tabs->addTab(m_details, QStringLiteral("Detalhes"));
    layout->addWidget(tabs);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(360, 240);
}

void AboutBox::refresh()
{
    m_details->clear();
    m_details->setPlainText(versionDetailLines().join(QLatin1Char('\n')));
    m_built->setText(builtText(QCoreApplication::applicationFilePath()));
}

} // namespace dd::gui
