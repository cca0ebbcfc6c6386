/*
 * Views of the text controls, each holding a single Qt widget that updateData sets from the
 * control, one property at a time, only when touches reports it. Labels take caption, wrapping,
 * alignment, border and transparency. Edits take caption, password echo, alignment and read-only
 * state. Memos take caption and read-only state.
 */
#include "app/views/text_views.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/control.h"

namespace dd::gui {

namespace {

// THLabel's ctAlign: LEFTALIGN, CENTERALIGN, RIGHTALIGN.
Qt::Alignment labelAlignment(const Control &control)
{
    // Any value other than 1 or 2 aligns left, including a missing property, which toInt turns
    // into 0. Every case stays top-aligned.
    switch (control.property("ctAlign").toInt()) {
    case 1:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 2:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

} // namespace

LabelView::LabelView(Control *control, QWidget *parent) : ComponentView(control, parent), m_label(new QLabel)
{
    fillWith(m_label);
}

void LabelView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption"}))
        m_label->setText(control()->caption());
    if (touches(property, {"WordWrap"}))
        m_label->setWordWrap(control()->property("WordWrap").toBool());
    if (touches(property, {"ctAlign"}))
        m_label->setAlignment(labelAlignment(*control()));
    if (touches(property, {"lBorder"}))
        m_label->setFrameStyle(control()->property("lBorder").toBool() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    if (touches(property, {"Transparent"}))
        setAutoFillBackground(!control()->property("Transparent").toBool());
}

EditView::EditView(Control *control, QWidget *parent) : ComponentView(control, parent), m_edit(new QLineEdit)
{
    // The edit always fills its own background; a label does so only when it is not transparent.
    setAutoFillBackground(true);
    fillWith(m_edit);
}

void EditView::updateData(const char *property)
{
    ComponentView::updateData(property);
    const Control &c = *control();
    if (touches(property, {"Caption"}))
        m_edit->setText(c.caption());
    if (touches(property, {"lPassword"}))
        m_edit->setEchoMode(c.property("lPassword").toBool() ? QLineEdit::Password : QLineEdit::Normal);
    if (touches(property, {"lCenter", "lRight"})) {
        // lCenter wins over lRight when both are set; the text is always centred vertically.
        const Qt::Alignment horizontal = c.property("lCenter").toBool() ? Qt::AlignHCenter
                                         : c.property("lRight").toBool() ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
        m_edit->setAlignment(horizontal | Qt::AlignVCenter);
    }
    if (touches(property, {"lReadOnly", "ReadOnly"}))
        m_edit->setReadOnly(c.property("lReadOnly").toBool() || c.property("ReadOnly").toBool());
}

MemoView::MemoView(Control *control, QWidget *parent) : ComponentView(control, parent), m_memo(new QPlainTextEdit)
{
    fillWith(m_memo);
}

void MemoView::updateData(const char *property)
{
    ComponentView::updateData(property);
    const Control &c = *control();
    if (touches(property, {"Caption"}))
        m_memo->setPlainText(c.caption());
    if (touches(property, {"lReadOnly", "ReadOnly"}))
        m_memo->setReadOnly(c.property("lReadOnly").toBool() || c.property("ReadOnly").toBool());
}

} // namespace dd::gui
