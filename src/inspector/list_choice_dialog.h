#pragma once
// A list to pick one entry from, with OK (default) and Cancel; a double click acts as OK.
// The functions list and the fields dialog are made of it.
#include <QDialog>
#include <QStringList>

class QListWidget;

namespace dd::gui {

class ListChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ListChoiceDialog(const QString &caption, QWidget *parent = nullptr);

    // Shows `entries` with none selected; the position of the entry confirmed, or -1 when the
    // user cancelled or confirmed without a selection.
    int choose(const QStringList &entries);

    QListWidget *list() const { return m_list; }

private:
    QListWidget *m_list;
};

} // namespace dd::gui
