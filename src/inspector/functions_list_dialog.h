#pragma once
// "Functions List": picks a function of the design (or the static function of a temporary
// table or question group) for a code block or a callback. The dialog is made once and
// refilled on every use.
#include <QString>

#include "app/session.h"
#include "inspector/list_choice_dialog.h"

namespace dd {
class DesignRoot;
}

namespace dd::gui {

class MessageBoxes;

class FunctionsListDialog : public ListChoiceDialog {
    Q_OBJECT
public:
    FunctionsListDialog(Language language, MessageBoxes &messages, QWidget *parent = nullptr);

    // The text to write into `property` ("{||U_Valida}" for a code block), or empty when
    // nothing is to be written. OOHG code blocks are only typed, so there it is always empty.
    QString chooseFor(const DesignRoot &root, const QString &property, bool codeBlock);

private:
    Language m_language;
    MessageBoxes &m_messages;
};

} // namespace dd::gui
