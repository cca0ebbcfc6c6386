/*
 * Shows the given lines in a list that the user reorders with the two move buttons or by dragging.
 * Each item carries its starting position in Qt::UserRole, so order() reports the final
 * arrangement as indices into the original lines.
 */
#include "app/surface/tab_order_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dd::gui {

TabOrderDialog::TabOrderDialog(const QStringList &lines, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Edit Tab Order"));
    auto *label = new QLabel(QStringLiteral("&Controls listed in tab order:"), this);
    label->setBuddy(m_list);
    for (int i = 0; i < lines.size(); ++i) {
        auto *item = new QListWidgetItem(lines[i], m_list);
        // The original index travels with the item through takeItem/insertItem and drag moves, and
        // order() reads it back.
        item->setData(Qt::UserRole, i);
    }
    // InternalMove lets a drag reorder items within this list only.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    // The first row is selected so the move buttons act at once; an empty list has no current row,
    // and moveCurrent then does nothing.
    if (m_list->count())
        m_list->setCurrentRow(0);

    auto *up = new QPushButton(QStringLiteral("Move &up"), this);
    auto *down = new QPushButton(QStringLiteral("Move &down"), this);
    up->setObjectName(QStringLiteral("moveUp"));
    down->setObjectName(QStringLiteral("moveDown"));
    connect(up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveCurrent(1); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // With an empty list, OK stays disabled and the dialog can only be cancelled.
    m_ok->setEnabled(m_list->count() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *moves = new QVBoxLayout;
    moves->addWidget(up);
    moves->addWidget(down);
    moves->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_list);
    middle->addLayout(moves);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(middle);
    layout->addWidget(buttons);
}

void TabOrderDialog::moveCurrent(int by)
{
    const int row = m_list->currentRow();
    const int target = row + by;
    // A row of -1 means nothing is current; for example, with 3 items, row 0 moved by -1 gives -1
    // and row 2 moved by 1 gives 3, and both are ignored.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // Taking the item out and reinserting it keeps the same item object and its UserRole data;
    // reselecting it lets repeated presses keep moving the same entry.
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    m_list->setCurrentRow(target);
}

QList<int> TabOrderDialog::order() const
{
    QList<int> out;
    // Reads the stored index of each row in display order: lines A, B, C with C moved to the top
    // give [2, 0, 1].
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->data(Qt::UserRole).toInt());
    return out;
}

} // namespace dd::gui
