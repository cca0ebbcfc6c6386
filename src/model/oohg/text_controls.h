/*
 * Declares the label, the one-line edit and the rich multi-line edit as OohgControl subclasses
 * described to the meta-object by class info and Q_PROPERTY lists. The label is the only one here
 * with its own enum, and it reports itself as not windowed. The edit ties two properties together:
 * setEditType writes both tType and nLength, and its declaredDefault override adds tType to the
 * defaults OohgControl declares. Both edits start with their own font and kWindowColor.
 */
#pragma once
// The text controls of an OOHG window: label, one-line edit and rich multi-line edit.
#include "model/oohg/oohg_control.h"

namespace dd {

// Has no TabOrder or TabStop; AutoSize, WordWrap and Transparent go through OohgControl's setters,
// and bSetGet binds straight to its field instead of going through setBSetGet.
class THLabel : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Lbl")
    Q_CLASSINFO("View", "Label")
    Q_CLASSINFO("DefaultSize", "65x17")
    Q_CLASSINFO("ToolkitBase", "TLABEL")
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(bool lBorder MEMBER m_lBorder)
    Q_PROPERTY(bool lClientEdge MEMBER m_lClientEdge)
    Q_PROPERTY(bool lHScroll MEMBER m_lHScroll)
    Q_PROPERTY(bool lVScroll MEMBER m_lVScroll)
    Q_PROPERTY(TLAlign ctAlign MEMBER m_ctAlign)
    Q_PROPERTY(int nHelpId MEMBER m_nHelpId)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(dd::TAlign Align MEMBER m_align)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(QString bAction MEMBER m_bAction)
    Q_PROPERTY(QString bSetGet MEMBER m_bSetGet)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    // The three text alignments ctAlign can hold; LEFTALIGN is the starting value.
    enum class TLAlign { LEFTALIGN, CENTERALIGN, RIGHTALIGN };
    // Registers the enum with the meta-object, so ctAlign's value has a key name such as
    // CENTERALIGN.
    Q_ENUM(TLAlign)

    explicit THLabel(DesignRoot *root);
    // Answers false, as THImage does; the other classes keep Control's answer.
    bool isWindowed() const override { return false; }
    // Plain readers for the MEMBER flags, which the property system writes without assign.
    bool lBorder() const { return m_lBorder; }
    bool lClientEdge() const { return m_lClientEdge; }
    bool lHScroll() const { return m_lHScroll; }
    bool lVScroll() const { return m_lVScroll; }
    TLAlign ctAlign() const { return m_ctAlign; }

private:
    // All four start false.
    bool m_lBorder = false, m_lClientEdge = false, m_lHScroll = false, m_lVScroll = false;
    TLAlign m_ctAlign = TLAlign::LEFTALIGN;
    // Published as Align and given no C++ reader; starts at alNone.
    TAlign m_align = TAlign::alNone;
};

// Shares the edit's Enabled, MaxLength and ReadOnly properties but has none of its picture,
// password, length or type ones.
class THEditRich : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "ERic")
    Q_CLASSINFO("View", "Memo")
    Q_CLASSINFO("ToolkitBase", "TMEMO")
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString cVariable READ cVariable WRITE setCVariable)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bSetGet READ bSetGet WRITE setBSetGet)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGotFocus MEMBER m_bGotFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    // Turns m_parentFont off and starts with kWindowColor, as the edit does.
    explicit THEditRich(DesignRoot *root);
};

// nLength is declared before tType, so code walking the properties in order meets the length
// first; writing tType then resets it through setEditType, e.g. after nLength 10, any
// non-character type leaves 0 and tgCaracter leaves 1.
class THEdit : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Edt")
    Q_CLASSINFO("View", "Edit")
    Q_CLASSINFO("DefaultSize", "121x21")
    Q_CLASSINFO("ToolkitBase", "TEDIT")
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString cF3 MEMBER m_cF3)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(QString Picture MEMBER m_picture)
    Q_PROPERTY(bool lPassword MEMBER m_lPassword)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(int nLength READ nLength WRITE setNLength)
    Q_PROPERTY(dd::TTypeGet tType READ tType WRITE setEditType)
    Q_PROPERTY(int nHelpId MEMBER m_nHelpId)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bSetGet READ bSetGet WRITE setBSetGet)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    explicit THEdit(DesignRoot *root);
    // Stores the type; the length becomes 1 for a character type and 0 for any other.
    void setEditType(TTypeGet type);
    // Answers tgCaracter for tType and hands every other name to OohgControl, so TabStop still
    // defaults to true and MaxLength to 0.
    QVariant declaredDefault(const char *property) const override;

private:
    // Published as cF3 and Picture; neither has a C++ reader.
    QString m_cF3, m_picture;
    // Starts false and is set only through lPassword.
    bool m_lPassword = false;
};

} // namespace dd
