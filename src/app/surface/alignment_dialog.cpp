/*
 * Builds the Alignment dialog: two radio-button groups, one per axis, side by side above OK and
 * Cancel. Each button's id in its group is its position in the caption list. horizontal and
 * vertical convert the checked id straight to AlignH and AlignV, so the order of the captions
 * decides which value each choice yields.
 */
#include "app/surface/alignment_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dd::gui {

namespace {

QGroupBox *choiceBox(const QString &title, const QStringList &choices, QButtonGroup *group, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < choices.size(); ++i) {
        auto *button = new QRadioButton(choices[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    // The first choice starts checked, and an exclusive group cannot then be emptied, so checkedId
    // never returns -1.
    group->button(0)->setChecked(true);
    return box;
}

} // namespace

AlignmentDialog::AlignmentDialog(QWidget *parent)
    : QDialog(parent), m_horizontal(new QButtonGroup(this)), m_vertical(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Alignment"));
    auto *choices = new QHBoxLayout;
    choices->addWidget(choiceBox(QStringLiteral("Horizontal"),
                                 {QStringLiteral("&No change"), QStringLiteral("&Left sides"), QStringLiteral("&Centers"),
                                  QStringLiteral("&Right sides"), QStringLiteral("&Space equally"),
                                  QStringLiteral("Center in &window")},
                                 m_horizontal, this));
    choices->addWidget(choiceBox(QStringLiteral("Vertical"),
                                 {QStringLiteral("No chan&ge"), QStringLiteral("&Tops"), QStringLiteral("C&enters"),
                                  QStringLiteral("&Bottoms"), QStringLiteral("Space e&qually"),
                                  QStringLiteral("Center &in &window")},
                                 m_vertical, this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel end exec with Accepted or Rejected; the caller reads the two choices
    // afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(buttons);
}

AlignH AlignmentDialog::horizontal() const { return AlignH(m_horizontal->checkedId()); }

AlignV AlignmentDialog::vertical() const { return AlignV(m_vertical->checkedId()); }

} // namespace dd::gui
