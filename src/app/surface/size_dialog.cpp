/*
 * Builds a modal dialog with two side-by-side groups, one for width and one for height. Each group
 * holds four radio buttons and a numeric text field that is enabled only while its last button is
 * checked. After exec returns, width() and height() pass their group to choiceOf. choiceOf casts
 * the checked button's id to a SizeRule and, for the value rule, reads the typed number into a
 * SizeChoice.
 */
#include "app/surface/size_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dd::gui {

SizeDialog::SizeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Size"));
    auto *groups = new QHBoxLayout;
    // The caption order sets the button ids 0 to 3 that choiceOf casts to SizeRule, so it must
    // follow that enum's order. The mnemonic letters differ between the two groups so that each
    // shortcut reaches a single button.
    m_width = makeGroup(QStringLiteral("Width"),
                        {QStringLiteral("&No change"), QStringLiteral("&Shrink to smallest"),
                         QStringLiteral("&Grow to largest"), QStringLiteral("&Width:")},
                        groups);
    m_height = makeGroup(QStringLiteral("Height"),
                         {QStringLiteral("N&o change"), QStringLiteral("S&hrink to smallest"),
                          QStringLiteral("G&row to largest"), QStringLiteral("&Height:")},
                         groups);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The dialog owns this layout, which stacks the row of groups above the OK and Cancel buttons.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

// Makes one titled box, adds it to `into` and returns pointers to its button group and its value
// field. Qt parents own both objects, so the returned Group holds plain pointers.
SizeDialog::Group SizeDialog::makeGroup(const QString &title, const QStringList &captions, QLayout *into)
{
    auto *box = new QGroupBox(title, this);
    auto *layout = new QVBoxLayout(box);
    // The field is created before the buttons but added to the layout after them, so it sits below
    // the last caption.
    Group group{new QButtonGroup(this), new QLineEdit(box)};
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QRadioButton(captions[i], box);
        group.choices->addButton(button, i);
        layout->addWidget(button);
    }
    // The object name is built from the title, giving "WidthValue" and "HeightValue".
    group.value->setObjectName(title + QStringLiteral("Value"));
    // Digits and the decimal point only, as the value box of the original dialog takes.
    group.value->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), group.value));
    // Nine characters at most, so even "999999999" fits in an int after choiceOf truncates it.
    group.value->setMaxLength(9);
    // The field starts disabled because button 0, not the value button, is checked first.
    group.value->setEnabled(false);
    layout->addWidget(group.value);
    // Button 0 is checked before the toggle handler is connected, so that first check runs no
    // handler.
    group.choices->button(0)->setChecked(true);
    QLineEdit *value = group.value;
    // The lambda captures the field pointer, since the local Group is returned by copy. The field
    // is also the connection's context, so the connection ends when the field is destroyed.
    connect(group.choices, &QButtonGroup::idToggled, value, [value](int id, bool on) {
        if (id == int(SizeRule::Value))
            value->setEnabled(on);
    });
    into->addWidget(box);
    return group;
}

SizeChoice SizeDialog::choiceOf(const Group &group)
{
    // The radio buttons are exclusive and button 0 is checked at creation, so some id from 0 to 3
    // is checked here.
    const auto rule = SizeRule(group.choices->checkedId());
    if (rule != SizeRule::Value)
        return {rule, 0};
    bool ok = false;
    const double value = group.value->text().toDouble(&ok);
    if (!ok || value < 0)
        return {SizeRule::NoChange, 0}; // an empty or malformed value changes nothing
    // Conversion truncates toward zero: "12.9" gives a value of 12.
    return {SizeRule::Value, int(value)};
}

SizeChoice SizeDialog::width() const { return choiceOf(m_width); }

SizeChoice SizeDialog::height() const { return choiceOf(m_height); }

} // namespace dd::gui
