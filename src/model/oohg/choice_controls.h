/*
 * Declares the combo box, the list box and the radio group as OohgControl subclasses, each tagged
 * through Qt class info with a name prefix, a view kind and a toolkit base, plus a default size
 * for the combo box. Their Q_PROPERTY lists set which attributes the meta-object exposes and, by
 * declaration order, the order it lists them in. READ/WRITE entries run through accessors of
 * OohgControl or Control, MEMBER entries bind straight to fields, and Script and Prename can only
 * be read. The constructors give the combo and list boxes their own font and kWindowColor, and
 * give the radio group no tab stop.
 */
#pragma once
// The choice controls of an OOHG window: combo box, list box and radio group.
#include "model/oohg/oohg_control.h"

namespace dd {

// The 145x21 default size lives only in class info; ItemIndex and Items use the base accessors,
// while event blocks such as bGotFocus and bLDBLClick bind to inherited fields.
class THComboBox : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Cbo")
    Q_CLASSINFO("View", "ComboBox")
    Q_CLASSINFO("DefaultSize", "145x21")
    Q_CLASSINFO("ToolkitBase", "TCOMBOBOX")
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString cVariable READ cVariable WRITE setCVariable)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(QStringList Items READ items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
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
    // The constructor turns m_parentFont off and sets m_color to kWindowColor; the tab stop keeps
    // the base default of true.
    explicit THComboBox(DesignRoot *root);

protected:
    // Overrides the inherited letter with 'n'; the list box has no such override and keeps
    // whatever Control gives.
    QChar variableTypeLetter() const override { return QLatin1Char('n'); }
};

// Unlike the combo box it has no cVariable and no DefaultSize, publishes bDblclick rather than
// bLDBLClick, and adds lMultiSelect, lSort and nHelpId.
class THListBox : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Lst")
    Q_CLASSINFO("View", "ListBox")
    Q_CLASSINFO("ToolkitBase", "TLISTBOX")
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(bool lMultiSelect MEMBER m_lMultiSelect)
    Q_PROPERTY(int nHelpId MEMBER m_nHelpId)
    Q_PROPERTY(bool lSort MEMBER m_lSort)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QStringList Items READ items WRITE setItems)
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
    Q_PROPERTY(QString bDblclick MEMBER m_bDblclick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    explicit THListBox(DesignRoot *root);
    // Only lSort gets a C++ reader; lMultiSelect is reachable through the property system alone.
    bool lSort() const { return m_lSort; }

private:
    // Both start false; their MEMBER properties write these fields directly, without assign.
    bool m_lMultiSelect = false, m_lSort = false;
};

// Besides the shared blocks it publishes a Caption and the flags l3DLook, lReadOnly,
// lVisibleControl, lModified and lActive, which, like Cargo and cMsg, are fields inherited from
// the base classes.
class THRadioGroup : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "RGrp")
    Q_CLASSINFO("View", "RadioGroup")
    Q_CLASSINFO("ToolkitBase", "TRADIOGROUP")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(QString cVariable READ cVariable WRITE setCVariable)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QStringList Items READ items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bSetGet READ bSetGet WRITE setBSetGet)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    // Passing false sets both m_tabStop and the value declaredDefault reports for TabStop, so a
    // group whose tab stop stays off matches its default.
    explicit THRadioGroup(DesignRoot *root);

protected:
    // Uses 'n' like the combo box.
    QChar variableTypeLetter() const override { return QLatin1Char('n'); }
};

} // namespace dd
