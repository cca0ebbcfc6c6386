/*
 * Builds the search and replace dialogs and moves values between their controls and
 * SearchSettings. preset fills the controls and readBack copies them back. accept first runs
 * updateHistories, which puts each drop-down's typed text at the top of its list before the dialog
 * closes. The replace dialog reuses this layout through the protected constructor, adds its row to
 * the shared grid, and extends each virtual step with its replace drop-down.
 */
#include "source/search_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dd::gui {

namespace {

QComboBox *historyBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // The history rule decides what enters the list, not the combo box.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(220);
    return box;
}

QCheckBox *option(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// The public constructor gives the search dialog; the replace dialog passes its own caption
// through the protected one.
TextSearchDialog::TextSearchDialog(QWidget *parent) : TextSearchDialog(parent, QStringLiteral("Search Text")) {}

TextSearchDialog::TextSearchDialog(QWidget *parent, const QString &caption)
    : QDialog(parent), m_searchText(historyBox(this, "cbSearchText"))
{
    setWindowTitle(caption);
    // Removes the title bar's context help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_textRows = new QGridLayout;
    auto *searchLabel = new QLabel(QStringLiteral("&Search for:"), this);
    // The label's mnemonic moves the focus to the drop-down.
    searchLabel->setBuddy(m_searchText);
    m_textRows->addWidget(searchLabel, 0, 0);
    m_textRows->addWidget(m_searchText, 0, 1);

    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    m_caseSensitive = option(options, "cbSearchCaseSensitive", QStringLiteral("C&ase sensitivity"));
    m_wholeWords = option(options, "cbSearchWholeWords", QStringLiteral("&Whole words only"));
    m_fromCaret = option(options, "cbSearchFromCursor", QStringLiteral("Search from &caret"));
    m_selectedOnly = option(options, "cbSearchSelectedOnly", QStringLiteral("&Selected text only"));
    m_regularExpression = option(options, "cbRegularExpression", QStringLiteral("&Regular expression"));
    auto *optionRows = new QVBoxLayout(options);
    for (QCheckBox *box : {m_caseSensitive, m_wholeWords, m_fromCaret, m_selectedOnly, m_regularExpression})
        optionRows->addWidget(box);

    auto *direction = new QGroupBox(QStringLiteral("Direction"), this);
    direction->setObjectName(QStringLiteral("rgSearchDirection"));
    m_forward = new QRadioButton(QStringLiteral("&Forward"), direction);
    m_backward = new QRadioButton(QStringLiteral("&Backward"), direction);
    // Forward starts checked, so one direction is chosen even before preset runs.
    m_forward->setChecked(true);
    auto *directionRows = new QVBoxLayout(direction);
    directionRows->addWidget(m_forward);
    directionRows->addWidget(m_backward);
    directionRows->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    // OK is the dialog's default button; both buttons end in accept or reject, so OK goes through
    // the history update.
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *groups = new QHBoxLayout;
    // Options and Direction share the row equally, each with stretch factor 1.
    groups->addWidget(options, 1);
    groups->addWidget(direction, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_textRows);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

void TextSearchDialog::preset(const SearchSettings &settings)
{
    (settings.backwards ? m_backward : m_forward)->setChecked(true);
    // Direction is set on the line above; the options and texts follow in turn.
    m_caseSensitive->setChecked(settings.matchCase);
    m_fromCaret->setChecked(settings.fromCaret);
    m_selectedOnly->setChecked(settings.selectedOnly);
    fill(m_searchText, settings.searchHistory, settings.searchText);
    m_wholeWords->setChecked(settings.wholeWords);
    // Cleared whatever settings.regularExpression holds, though readBack still writes the checkbox
    // back.
    m_regularExpression->setChecked(false);
}

void TextSearchDialog::readBack(SearchSettings &settings) const
{
    settings.backwards = m_backward->isChecked();
    settings.matchCase = m_caseSensitive->isChecked();
    settings.fromCaret = m_fromCaret->isChecked();
    settings.selectedOnly = m_selectedOnly->isChecked();
    settings.wholeWords = m_wholeWords->isChecked();
    settings.regularExpression = m_regularExpression->isChecked();
    settings.searchText = m_searchText->currentText();
    // The stored history is the drop-down's list cut to kHistoryLength entries; after OK it
    // already has the typed text on top.
    settings.searchHistory = historyText(entries(m_searchText));
}

void TextSearchDialog::accept()
{
    // Histories are updated before the dialog closes, so a readBack after exec sees the typed text
    // at the top.
    updateHistories();
    QDialog::accept();
}

void TextSearchDialog::updateHistories() { putOnTop(m_searchText); }

void TextSearchDialog::putOnTop(QComboBox *box)
{
    const QString text = box->currentText();
    // An empty text leaves the list untouched.
    if (text.isEmpty())
        return;
    const QStringList list = withEntryOnTop(entries(box), text);
    // After the list is rebuilt, index 0 (the typed text) is made current so that the edit shows
    // it.
    box->clear();
    box->addItems(list);
    box->setCurrentIndex(0);
}

void TextSearchDialog::fill(QComboBox *box, const QString &history, const QString &text)
{
    box->clear();
    // An empty history gives no entries; the edit text is set after the items, so it shows the
    // given text and not the first entry.
    box->addItems(historyEntries(history));
    box->setEditText(text);
}

QStringList TextSearchDialog::entries(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

TextReplaceDialog::TextReplaceDialog(QWidget *parent)
    : TextSearchDialog(parent, QStringLiteral("Replace text")), m_replaceText(historyBox(this, "cbReplaceText"))
{
    auto *label = new QLabel(QStringLiteral("&Replace with:"), this);
    label->setBuddy(m_replaceText);
    // The replace row goes in row 1 of the grid, under the search row.
    textRows()->addWidget(label, 1, 0);
    textRows()->addWidget(m_replaceText, 1, 1);
}

void TextReplaceDialog::preset(const SearchSettings &settings)
{
    // The base preset runs first, then the replace drop-down is filled the same way.
    TextSearchDialog::preset(settings);
    fill(m_replaceText, settings.replaceHistory, settings.replaceText);
}

void TextReplaceDialog::readBack(SearchSettings &settings) const
{
    TextSearchDialog::readBack(settings);
    settings.replaceText = m_replaceText->currentText();
    settings.replaceHistory = historyText(entries(m_replaceText));
}

void TextReplaceDialog::updateHistories()
{
    TextSearchDialog::updateHistories();
    // The search history is handled first, then the replace history; each is handled on its own.
    putOnTop(m_replaceText);
}

} // namespace dd::gui
