/*
 * Declares two OOHG controls, a push button and a check box, both OohgControl subclasses. Their Qt
 * properties list the attributes and event blocks that each one exposes. MEMBER entries read and
 * write fields directly, and the rest go through base accessors. Class info entries give each
 * class a PreName, a View, a DefaultSize and a ToolkitBase.
 */
#pragma once
// The push button and the check box of an OOHG window.
#include "model/oohg/oohg_control.h"

namespace dd {

// The constructor turns m_parentFont off for every button.
class THButton : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Btn")
    Q_CLASSINFO("View", "Button")
    Q_CLASSINFO("DefaultSize", "75x25")
    Q_CLASSINFO("ToolkitBase", "TBITBTN")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    // Attributes of the bitmap push button the class is based on, which the inspector lists.
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool lDefault MEMBER m_lDefault)
    Q_PROPERTY(bool lTransparent MEMBER m_lTransparent)
    Q_PROPERTY(int nHelpID MEMBER m_nHelpId)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(bool lTabStop MEMBER m_lTabStop)
    Q_PROPERTY(bool lFlat MEMBER m_lFlat)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bAction MEMBER m_bAction)
    Q_PROPERTY(QString bGotFocus MEMBER m_bGotFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
public:
    explicit THButton(DesignRoot *root);
    // The button face colour is stored only when changed, so files of plain buttons stay as
    // they were.
    bool isStored(const char *property) const override;
    // These plain readers sit beside the MEMBER properties, for callers that read the fields
    // without going through the property system.
    bool lTabStop() const { return m_lTabStop; }
    bool lFlat() const { return m_lFlat; }

private:
    // All three start off. The other MEMBER fields the button publishes, such as m_lTransparent,
    // m_nHelpId and m_cToolTip, are not declared here, so they come from a base class.
    bool m_lDefault = false, m_lTabStop = false, m_lFlat = false;
};

// Unlike the button, the check box publishes TabStop through base accessors rather than an
// lTabStop field, and it adds Checked.
class THCheckBox : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Chk")
    Q_CLASSINFO("View", "CheckBox")
    Q_CLASSINFO("DefaultSize", "97x17")
    Q_CLASSINFO("ToolkitBase", "TCHECKBOX")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool lTransparent MEMBER m_lTransparent)
    Q_PROPERTY(int nHelpID MEMBER m_nHelpId)
    Q_PROPERTY(bool lLeftJustify MEMBER m_lLeftJustify)
    Q_PROPERTY(bool lThreeState MEMBER m_lThreeState)
    Q_PROPERTY(bool Checked READ checked WRITE setChecked)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGotFocus MEMBER m_bGotFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
public:
    // The constructor turns m_parentFont off, as the button's does.
    explicit THCheckBox(DesignRoot *root);

private:
    // Both start off, so a new check box is neither left-justified nor three-state.
    bool m_lLeftJustify = false, m_lThreeState = false;
};

} // namespace dd
