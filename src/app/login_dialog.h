#pragma once
// The "Login" dialog that asks for the script language when the command line names none.
#include <QDialog>

class QComboBox;

namespace dd::gui {

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);

    // 0 = ADVPL, 1 = OOHG.
    int selectedIndex() const;
    QComboBox *languageList() const { return m_list; }

protected:
    // The close box counts as OK; only Cancel (or Esc) declines.
    void closeEvent(QCloseEvent *event) override;

private:
    QComboBox *m_list;
};

} // namespace dd::gui
