/*
 * Fills a list with entries and runs it modally. It returns the position of the selected entry
 * when the user confirms with OK or a double click.
 */
#include "inspector/list_choice_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dd::gui {

ListChoiceDialog::ListChoiceDialog(const QString &caption, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(caption);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

int ListChoiceDialog::choose(const QStringList &entries)
{
    m_list->clear();
    m_list->addItems(entries);
    // Starts with no current row, so confirming without a click returns -1 instead of the first
    // entry.
    m_list->setCurrentRow(-1);
    if (exec() != QDialog::Accepted)
        return -1;
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // Reads the selection rather than the current row. For example, with entries {a, b, c} and b
    // selected, it returns 1.
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

} // namespace dd::gui
