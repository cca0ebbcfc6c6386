/*
 * Declares the frame, the tab and the tab's pages as OohgControl subclasses that differ only in
 * class info, published properties and the starting values their constructors set. The frame and
 * the page carry HoldsControls, and the tab and the page mark the two sides of a folder with the
 * FolderPart values Folder and Page. The frame starts with no tab stop, the frame and the tab
 * start with their own font, and the page keeps the base values.
 */
#pragma once
// The containers of an OOHG window: the frame, and the tab with its pages.
#include "model/oohg/oohg_control.h"

namespace dd {

// Publishes TabOrder but no TabStop, and both lOpaque, its own field, and lTransparent, the
// OohgControl field kept apart from Transparent.
class THFrame : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Fram")
    Q_CLASSINFO("View", "Group")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("ToolkitBase", "TGROUPBOX")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool lOpaque MEMBER m_lOpaque)
    Q_PROPERTY(bool lTransparent MEMBER m_lTransparent)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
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
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    // Passes false as tabStop, making false both the starting value and the default
    // declaredDefault answers for TabStop.
    explicit THFrame(DesignRoot *root);
    // The only C++ reader declared here; lTransparent is read through OohgControl.
    bool lOpaque() const { return m_lOpaque; }

private:
    // Starts false and changes only through the MEMBER property lOpaque.
    bool m_lOpaque = false;
};

// Carries KeepsCaption in class info yet publishes no Caption, and has no Color property, unlike
// the frame.
class THTab : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Tab")
    Q_CLASSINFO("View", "Tabbed")
    Q_CLASSINFO("FolderPart", "Folder")
    Q_CLASSINFO("KeepsCaption", "true")
    Q_CLASSINFO("ToolkitBase", "TPAGECONTROL")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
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
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    // Turns m_parentFont off and keeps the base tab stop of true.
    explicit THTab(DesignRoot *root);
};

// A page of a THTab. It writes no statement: the tab's statement stands for its pages.
class THPage : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("View", "Page")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("FolderPart", "Page")
    Q_CLASSINFO("ToolkitBase", "TTABSHEET")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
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
    // Sets nothing beyond OohgControl, so a page keeps the font and colour the base gives; the
    // class also has no PreName class info and publishes no TabOrder, TabStop, Visible, Script or
    // Prename.
    explicit THPage(DesignRoot *root);
};

} // namespace dd
