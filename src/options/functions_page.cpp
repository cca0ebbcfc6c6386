#include "options/functions_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "options/catalogue_provider.h"

namespace dd::gui {

namespace {

QLabel *textIn(QGroupBox *group, const char *name)
{
    auto *label = new QLabel(group);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(label);
    return label;
}

} // namespace

FunctionsPage::FunctionsPage(bool listsEntries, QWidget *parent)
    : QWidget(parent), m_listsEntries(listsEntries), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("TabSheet2"));
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setFixedWidth(150);
    auto *syntax = new QGroupBox(QStringLiteral(" Sintaxe: "), this);
    m_syntax = textIn(syntax, "lblSintaxe");
    auto *help = new QGroupBox(QStringLiteral(" Help: "), this);
    m_help = textIn(help, "lblHelp");

    auto *texts = new QVBoxLayout;
    texts->addWidget(syntax, 1);
    texts->addWidget(help, 2);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_list);
    layout->addLayout(texts, 1);
    connect(m_list, &QListWidget::currentRowChanged, this, &FunctionsPage::showEntry);
}

void FunctionsPage::reload()
{
    if (!m_listsEntries)
        return;
    m_list->clear();
    if (m_catalogue)
        m_list->addItems(m_catalogue->entryNames());
    m_list->setCurrentRow(-1);
}

void FunctionsPage::selectFirst()
{
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void FunctionsPage::showEntry(int row)
{
    if (!m_listsEntries || !m_catalogue || row < 0)
        return;
    const CatalogueEntryText entry = m_catalogue->entry(m_list->item(row)->text());
    m_syntax->setText(entry.syntax);
    m_help->setText(entry.help);
}

} // namespace dd::gui
