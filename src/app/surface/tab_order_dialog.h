#pragma once
// "Edit Tab Order": the windowed controls of one container in tab order, reordered with the
// move buttons or by dragging.
#include <QDialog>

class QListWidget;
class QPushButton;

namespace dd::gui {

class TabOrderDialog : public QDialog {
    Q_OBJECT
public:
    // `lines` are "name: Class", in the current tab order.
    explicit TabOrderDialog(const QStringList &lines, QWidget *parent = nullptr);

    // The new order, as positions in `lines`.
    QList<int> order() const;
    QListWidget *list() const { return m_list; }
    void moveCurrent(int by);

private:
    QListWidget *m_list;
    QPushButton *m_ok;
};

} // namespace dd::gui
