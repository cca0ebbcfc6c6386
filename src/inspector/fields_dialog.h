#pragma once
// "Fields": picks a field of a temporary table, as an index expression part or a bare name.
// The dialog is made once and refilled on every use.
#include <QString>

#include "app/session.h"
#include "inspector/list_choice_dialog.h"

namespace dd {
class TTCriaTrab;
}

namespace dd::gui {

class FieldsDialog : public ListChoiceDialog {
    Q_OBJECT
public:
    explicit FieldsDialog(Language language, QWidget *parent = nullptr);

    // With `expression`, the chosen field's expression appended to a non-blank `current`
    // ("CODIGO+DTOS(EMISSAO)"); without it, the bare field name. Empty when nothing is chosen.
    QString chooseFrom(const TTCriaTrab &table, const QString &current, bool expression);

private:
    Language m_language;
};

} // namespace dd::gui
