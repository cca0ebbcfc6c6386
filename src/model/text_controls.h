/*
 * Declares three dialog controls, label, one-line get and multi-line get, each a Control whose
 * published properties are Qt properties that the generic writer, the inspector and the design
 * files find by name. Most are MEMBER properties with no setter, so a direct field change emits
 * nothing and only a write through PublishedObject::writeProperty announces them. Script and
 * PreName have no WRITE, so a generic write refuses them as an invalid value. Names starting with
 * "b" are event blocks that the generators copy verbatim.
 */
#pragma once
// The text controls of an ADVPL dialog: label, one-line get and multi-line get.
#include "model/control.h"
#include "model/font_component.h"

namespace dd {

// The label control: unlike the gets it publishes Caption, AutoSize, WordWrap, Transparent and
// Align but no TabOrder or Enabled, and kindOf treats its ExecAfter and ExecBefore string lists as
// Lines.
class TTSay : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Say")
    Q_CLASSINFO("View", "Label")
    Q_CLASSINFO("DefaultSize", "65x17")
    Q_CLASSINFO("ToolkitBase", "TLABEL")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool AutoSize MEMBER m_autoSize)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(QString cVariable READ cVariable WRITE setCVariable)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(int nLength READ nLength WRITE setNLength)
    Q_PROPERTY(dd::TColorA nClrText READ nClrText WRITE setNClrText)
    Q_PROPERTY(dd::TColorA nClrBack READ nClrBack WRITE setNClrBack)
    Q_PROPERTY(dd::TToFont *oFont READ oFont WRITE setOFont)
    Q_PROPERTY(dd::TTypeGet tType READ tType WRITE setTType)
    Q_PROPERTY(dd::TAlign Align MEMBER m_align)
    Q_PROPERTY(bool WordWrap MEMBER m_wordWrap)
    Q_PROPERTY(bool Transparent MEMBER m_transparent)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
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
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    explicit TTSay(DesignRoot *root);
    // Answers false here, while TTGet and TTMultiGet keep Control's answer.
    bool isWindowed() const override { return false; }
    QVariant declaredDefault(const char *property) const override;
    // AutoSize, WordWrap and Transparent are MEMBER properties, which give no C++ getter, so these
    // read-only accessors expose them to code that does not go through the property system.
    bool autoSize() const { return m_autoSize; }
    bool wordWrap() const { return m_wordWrap; }
    bool transparent() const { return m_transparent; }

protected:
    // The variable type letter follows tType, the same rule TTGet uses; TTMultiGet publishes no
    // tType and keeps Control's version.
    QChar variableTypeLetter() const override { return typeLetter(m_tType); }
    // Of the three controls, only the label overrides this to false.
    bool rebuildsSetGet() const override { return false; }

private:
    // These are the values a fresh label starts from, and a write through writeProperty replaces
    // them with no setter check; Align starts as alNone.
    bool m_autoSize = false;
    TAlign m_align = TAlign::alNone;
    bool m_wordWrap = false;
    bool m_transparent = false;
};

// The one-line get: it is the only class here marked PlacedWithoutText, and it adds lCenter,
// lRight, Picture, lPassword, lHasButton and cF3 to the shared set, plus TabOrder and Enabled.
class TTGet : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Get")
    Q_CLASSINFO("View", "Edit")
    Q_CLASSINFO("DefaultSize", "121x21")
    Q_CLASSINFO("PlacedWithoutText", "true")
    Q_CLASSINFO("ToolkitBase", "TEDIT")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool lCenter MEMBER m_lCenter)
    Q_PROPERTY(bool lRight MEMBER m_lRight)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString cF3 MEMBER m_cF3)
    Q_PROPERTY(QString cVariable READ cVariable WRITE setCVariable)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(QString Picture MEMBER m_picture)
    Q_PROPERTY(bool lPassword MEMBER m_lPassword)
    Q_PROPERTY(bool lHasButton MEMBER m_lHasButton)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(int nLength READ nLength WRITE setNLength)
    Q_PROPERTY(dd::TColorA nClrText READ nClrText WRITE setNClrText)
    Q_PROPERTY(dd::TColorA nClrBack READ nClrBack WRITE setNClrBack)
    Q_PROPERTY(dd::TToFont *oFont READ oFont WRITE setOFont)
    Q_PROPERTY(dd::TTypeGet tType READ tType WRITE setTType)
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
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    explicit TTGet(DesignRoot *root);
    // These are plain getters for MEMBER properties that have none of their own; lHasButton has no
    // getter and is reached only by property name.
    bool lCenter() const { return m_lCenter; }
    bool lRight() const { return m_lRight; }
    QString cF3() const { return m_cF3; }
    QString picture() const { return m_picture; }
    bool lPassword() const { return m_lPassword; }

protected:
    QChar variableTypeLetter() const override { return typeLetter(m_tType); }

private:
    // All four flags start false and both strings start empty; lCenter and lRight are separate
    // fields, so nothing here stops both from being true at once.
    bool m_lCenter = false, m_lRight = false, m_lPassword = false, m_lHasButton = false;
    QString m_cF3, m_picture;
};

// The multi-line get: it shares the gets' event blocks and colours but has no nLength, tType,
// Picture or DefaultSize class info, so its variable type letter comes from Control.
class TTMultiGet : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "MGet")
    Q_CLASSINFO("View", "Memo")
    Q_CLASSINFO("ToolkitBase", "TMEMO")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString cVariable READ cVariable WRITE setCVariable)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(dd::TColorA nClrText READ nClrText WRITE setNClrText)
    Q_PROPERTY(dd::TColorA nClrBack READ nClrBack WRITE setNClrBack)
    Q_PROPERTY(dd::TToFont *oFont READ oFont WRITE setOFont)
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
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    // It declares no fields, so every MEMBER property above binds a field inherited from Control.
    explicit TTMultiGet(DesignRoot *root);
};

} // namespace dd
