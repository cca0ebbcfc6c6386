/*
 * Offers the design's functions, as functionsListEntries gives them, in the inherited choice
 * dialog, and turns the pick into the text for the property through functionsListResult; under
 * OOHG, or when nothing is offered, no dialog opens.
 */
#include "inspector/functions_list_dialog.h"

#include "app/user_prompts.h"
#include "inspector_rules/functions_list_entries.h"

namespace dd::gui {

FunctionsListDialog::FunctionsListDialog(Language language, MessageBoxes &messages, QWidget *parent)
    : ListChoiceDialog(QStringLiteral("Functions List"), parent), m_language(language), m_messages(messages)
{
}

QString FunctionsListDialog::chooseFor(const DesignRoot &root, const QString &property, bool codeBlock)
{
    if (m_language == Language::Oohg)
        return {};
    // The entries' order is kept in the list, so the chosen index picks the same entry back.
    const FunctionsListEntries offer = functionsListEntries(root);
    if (!offer.offered)
        return {};
    QStringList texts;
    for (const FunctionsListEntry &entry : offer.entries)
        texts << entry.text;
    const int chosen = choose(texts);
    if (chosen < 0)
        return {};
    const FunctionsListResult result = functionsListResult(offer.entries[chosen], property, codeBlock);
    // A refusal is shown only as information; result.text is returned whatever the refusal was.
    if (!result.refusal.isEmpty())
        m_messages.information(QString(), result.refusal);
    return result.text;
}

} // namespace dd::gui
