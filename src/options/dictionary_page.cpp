#include "options/dictionary_page.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/user_prompts.h"
#include "dictionary/data_folder.h"
#include "dictionary/dictionary_import.h"

namespace dd::gui {

namespace {

const QString kFilePrefix = QStringLiteral("File: ");

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

DictionaryPage::DictionaryPage(FileDialogs &files, MessageBoxes &messages, ProgressReporter &progress, QWidget *parent)
    : QWidget(parent), m_files(files), m_messages(messages), m_progress(progress)
{
    setObjectName(QStringLiteral("TabSheet3"));
    auto *group = new QGroupBox(QStringLiteral(" Update Data Dictionary (SX3)"), this);
    m_file = new QLabel(kFilePrefix, group);
    m_file->setObjectName(QStringLiteral("Label1"));
    m_file->setWordWrap(true);
    QPushButton *select = button("Button2", QStringLiteral("Select..."), group);
    QPushButton *start = button("Button1", QStringLiteral("Start"), group);
    connect(select, &QPushButton::clicked, this, &DictionaryPage::selectTable);
    connect(start, &QPushButton::clicked, this, &DictionaryPage::startImport);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addWidget(start);
    buttons->addStretch();
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_file);
    groupLayout->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(group);
    layout->addStretch();
}

void DictionaryPage::clearChoice()
{
    m_chosen.clear();
    m_file->setText(kFilePrefix);
}

void DictionaryPage::selectTable()
{
    FileRequest request;
    request.filter = QStringLiteral("Data Dictionary|SX3??0.DBF");
    request.defaultSuffix = QStringLiteral("DBF");
    const QString chosen = m_files.openFileName(request);
    if (chosen.isEmpty())
        return;
    m_chosen = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    m_file->setText(kFilePrefix + m_chosen);
}

void DictionaryPage::startImport()
{
    if (m_chosen.isEmpty()) {
        m_messages.information(QString(), QStringLiteral("Select Data Dictionary."));
        return;
    }
    const std::optional<QString> failure =
        dictionary::importDictionary(m_chosen, dictionaryFilePath(), &m_progress);
    // The progress window disabled every other window; the Options dialog comes back on top.
    if (QWidget *dialog = window()) {
        dialog->raise();
        dialog->activateWindow();
    }
    clearChoice();
    // The earlier dictionary is still in place; the user learns why the new one is not.
    if (failure)
        m_messages.error(QString(), QStringLiteral("The data dictionary was not imported: ") + *failure);
}

} // namespace dd::gui
