#pragma once
// The in-place editors of the property grid, by the row's button: a text box, a drop-down
// of the row's values, a spin box, or a text box with a "..." button.
#include <QStyledItemDelegate>

namespace dd::gui {

class PropertyGridModel;

class PropertyGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PropertyGridDelegate(PropertyGridModel *model, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QWidget *dialogRowEditor(QWidget *parent, const QModelIndex &index);
    PropertyGridModel *m_model;
};

} // namespace dd::gui
