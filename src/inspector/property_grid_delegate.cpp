#include "inspector/property_grid_delegate.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include <climits>

#include "inspector/property_grid_model.h"

namespace dd::gui {

namespace {

// The item view watches only the editor widget it was given. Where the typing happens in a
// child of it, the keys that end editing and the loss of focus are passed on to the editor.
class EditorEventRelay : public QObject {
public:
    EditorEventRelay(QWidget *inner, QWidget *editor) : QObject(inner), m_editor(editor)
    {
        inner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            QFocusEvent copy(QEvent::FocusOut, static_cast<QFocusEvent *>(event)->reason());
            QCoreApplication::sendEvent(m_editor, &copy);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return QCoreApplication::sendEvent(m_editor, event);
        default:
            return false;
        }
    }

private:
    QWidget *m_editor;
};

// The number a spin box was loaded with.
constexpr char kShownNumber[] = "shownNumber";

RowButton buttonOf(const QModelIndex &index)
{
    return RowButton(index.data(PropertyGridModel::ButtonRole).toInt());
}

RowPath pathOf(const QModelIndex &index) { return index.data(PropertyGridModel::PathRole).value<RowPath>(); }

} // namespace

PropertyGridDelegate::PropertyGridDelegate(PropertyGridModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget *PropertyGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    // Editors report to the delegate through its signals, which Qt declares non-const.
    auto *self = const_cast<PropertyGridDelegate *>(this);
    switch (buttonOf(index)) {
    case RowButton::DropDown: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The text goes to the row as typed: ".t." is not turned into the entry ".T.".
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        if (m_model->source())
            combo->addItems(m_model->source()->valueList(pathOf(index)));
        new EditorEventRelay(combo->lineEdit(), combo);
        // Picking an entry applies it at once.
        connect(combo, &QComboBox::activated, this, [self, combo] {
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo);
        });
        return combo;
    }
    case RowButton::UpDown: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(INT_MIN, INT_MAX);
        spin->setFrame(false);
        return spin;
    }
    case RowButton::Dialog:
        return self->dialogRowEditor(parent, index);
    case RowButton::None:
        break;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

QWidget *PropertyGridDelegate::dialogRowEditor(QWidget *parent, const QModelIndex &index)
{
    auto *editor = new QWidget(parent);
    editor->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *text = new QLineEdit(editor);
    text->setFrame(false);
    text->setReadOnly(index.data(PropertyGridModel::ReadOnlyRole).toBool());
    auto *button = new QToolButton(editor);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    editor->setFocusProxy(text);
    new EditorEventRelay(text, editor);
    const RowPath row = pathOf(index);
    connect(button, &QToolButton::clicked, this, [this, editor, row] {
        // The editor behind the button writes the value itself: drop whatever was typed.
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        if (PropertyRowSource *source = m_model->source())
            source->openEditor(row);
    });
    return editor;
}

void PropertyGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString value = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(combo->findText(value));
        combo->setEditText(value);
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(value.toInt());
        // A blank value (the selected controls disagree) must not come back as 0.
        spin->setProperty(kShownNumber, spin->value());
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(value);
    } else if (auto *text = editor->findChild<QLineEdit *>()) {
        text->setText(value);
    }
}

void PropertyGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QString text;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        text = combo->currentText();
    else if (auto *spin = qobject_cast<QSpinBox *>(editor))
        text = spin->value() == spin->property(kShownNumber).toInt() ? index.data(Qt::EditRole).toString()
                                                                      : QString::number(spin->value());
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        text = edit->text();
    else if (auto *inner = editor->findChild<QLineEdit *>())
        text = inner->text();
    model->setData(index, text, Qt::EditRole);
}

} // namespace dd::gui
