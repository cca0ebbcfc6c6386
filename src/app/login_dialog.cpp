/*
 * A modal dialog offering ADVPL and OOHG in a non-editable combo box, with OK as the default
 * button; the title bar's close box counts as OK.
 */
#include "app/login_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dd::gui {

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Login"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select Script Language:"), this));
    m_list = new QComboBox(this);
    m_list->setEditable(false);
    m_list->addItems({QStringLiteral("ADVPL"), QStringLiteral("OOHG")});
    m_list->setCurrentIndex(0);
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The dialog keeps the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int LoginDialog::selectedIndex() const { return m_list->currentIndex(); }

void LoginDialog::closeEvent(QCloseEvent *event)
{
    // Ignoring the close and calling accept makes exec return Accepted rather than the Rejected
    // that a plain close would give.
    event->ignore();
    accept();
}

} // namespace dd::gui
