#pragma once
// Views of the text controls: labels, one-line edits and memos of both languages.
#include "app/views/component_view.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace dd::gui {

// TTSay and THLabel: the caption on the control's colour, or on its parent when transparent.
class LabelView : public ComponentView {
    Q_OBJECT
public:
    LabelView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QLabel *m_label;
};

// TTGet and THEdit.
class EditView : public ComponentView {
    Q_OBJECT
public:
    EditView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QLineEdit *m_edit;
};

// TTMultiGet and THEditRich.
class MemoView : public ComponentView {
    Q_OBJECT
public:
    MemoView(Control *control, QWidget *parent);
    void updateData(const char *property) override;

private:
    QPlainTextEdit *m_memo;
};

} // namespace dd::gui
