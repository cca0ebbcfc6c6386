/*
 * Declares the ADVPL containers and the picture control as Control subclasses. Each class's
 * Q_CLASSINFO entries are the facts the designer reads about it: its look, whether it holds
 * controls, its folder role, its toolkit kind and its naming prefix. Its Q_PROPERTY list is what
 * Component::publishes answers from. MEMBER properties bind straight to fields inherited from
 * Control, and READ/WRITE ones go through Control's accessors or the few accessors declared here.
 * Script and PreName are read-only: one comes from generated text, the other from class info.
 */
#pragma once
// The containers of an ADVPL dialog (panel, group, folder with its pages, scroll box) and the
// picture control.
#include "model/control.h"
#include "model/font_component.h"

namespace dd {

// A captioned container with its own background Color. Writing Font through the property calls
// Control::setFont, which stops the panel following its parent's font, so isStored then reports
// Font as stored. Among the classes here, only the panel and the picture publish cMsg, and only
// the panel publishes bAction.
class TTPanel : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Panel")
    Q_CLASSINFO("View", "Panel")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("ToolkitBase", "TPANEL")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString bAction MEMBER m_bAction)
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
    explicit TTPanel(DesignRoot *root);
};

// A captioned frame that holds controls. Besides Font and Color it publishes oFont, nClrText and
// nClrBack, and Control's setters for those three also rewrite the other two. nClrText sets the
// font's colour, nClrBack sets Color, and oFont replaces the whole font, so those properties
// overlap Font and Color.
class TTGroup : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Grp")
    Q_CLASSINFO("View", "Group")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("ToolkitBase", "TGROUPBOX")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::TToFont *oFont READ oFont WRITE setOFont)
    Q_PROPERTY(dd::TColorA nClrText READ nClrText WRITE setNClrText)
    Q_PROPERTY(dd::TColorA nClrBack READ nClrBack WRITE setNClrBack)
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
    explicit TTGroup(DesignRoot *root);
};

// Declared ahead because the folder's page accessors name the page class.
class TTaDialogs;

// The tab control whose children are all pages. Its class facts make it the Folder side of the
// folder-page pair and make it keep its caption when renamed. It does not declare HoldsControls,
// while each of its pages does. It publishes neither Caption nor Color.
class TTFolder : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Fld")
    Q_CLASSINFO("View", "Tabbed")
    Q_CLASSINFO("FolderPart", "Folder")
    Q_CLASSINFO("KeepsCaption", "true")
    Q_CLASSINFO("ToolkitBase", "TPAGECONTROL")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::TToFont *oFont READ oFont WRITE setOFont)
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
    explicit TTFolder(DesignRoot *root);

    // The folder's pages in page order (its children, which are all pages).
    QList<TTaDialogs *> pages() const;
    // Position of `page` among the visible pages, from 1; 0 for a hidden page or one of
    // another folder.
    int visiblePageNumber(const TTaDialogs *page) const;
};

// A folder page: a container with a caption and a TabVisible switch. It declares no PreName, so
// preName() is empty and hasPreName() is false for it. It publishes neither Script, PreName nor
// TabOrder, and only pages with a visible tab get a visible-page number from their folder.
class TTaDialogs : public Control {
    Q_OBJECT
    Q_CLASSINFO("View", "Page")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("FolderPart", "Page")
    Q_CLASSINFO("ToolkitBase", "TTABSHEET")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool TabVisible READ tabVisible WRITE setTabVisible)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(dd::TToFont *oFont READ oFont WRITE setOFont)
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
    Q_PROPERTY(QStringList ExecAfter MEMBER m_ExecAfter)
    Q_PROPERTY(QStringList ExecBefore MEMBER m_ExecBefore)
public:
    explicit TTaDialogs(DesignRoot *root);

    // The folder the page belongs to; none while it is on no folder.
    TTFolder *folder() const;
    // Hidden pages keep their controls but have no tab and no visible-page number.
    bool tabVisible() const { return m_tabVisible; }
    void setTabVisible(bool v) { assign(m_tabVisible, v, "TabVisible"); }
    QVariant declaredDefault(const char *property) const override;

private:
    // A new page starts with its tab shown, so it has a visible-page number until TabVisible is
    // turned off.
    bool m_tabVisible = true;
};

// A container whose contents scroll, with a border style and a setting for each scroll bar. It
// publishes no Caption. It is the only class here that publishes Visible, whose declared default
// in Control is true.
class TTScrollBox : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "SBox")
    Q_CLASSINFO("View", "ScrollBox")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("ToolkitBase", "TSCROLLBOX")
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(dd::TBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::ScrollBar VertScrollBar READ vertScrollBar WRITE setVertScrollBar)
    Q_PROPERTY(dd::ScrollBar HorzScrollBar READ horzScrollBar WRITE setHorzScrollBar)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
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
    explicit TTScrollBox(DesignRoot *root);

    TBorderStyle borderStyle() const { return m_borderStyle; }
    // Each setter here passes assign the Q_PROPERTY name of the field it sets; keep the two names
    // equal when renaming either.
    void setBorderStyle(TBorderStyle v) { assign(m_borderStyle, v, "BorderStyle"); }
    ScrollBar vertScrollBar() const { return m_vertScrollBar; }
    void setVertScrollBar(ScrollBar v) { assign(m_vertScrollBar, v, "VertScrollBar"); }
    ScrollBar horzScrollBar() const { return m_horzScrollBar; }
    void setHorzScrollBar(ScrollBar v) { assign(m_horzScrollBar, v, "HorzScrollBar"); }
    QVariant declaredDefault(const char *property) const override;

private:
    // A new scroll box starts with a single border.
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    // ScrollBar is held and passed by value, so each box keeps its own pair, and a setter replaces
    // a bar's whole setting at once.
    ScrollBar m_vertScrollBar;
    ScrollBar m_horzScrollBar;
};

// A picture control that holds no controls and publishes no Caption, Font, Color or TabOrder.
// Beyond the common flags and blocks it publishes the Stretch and lAutoSize switches and the two
// strings cResName and cBmpFile.
class TTBitmap : public Control {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Bmp")
    Q_CLASSINFO("View", "Image")
    Q_CLASSINFO("ToolkitBase", "TIMAGE")
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(QString cResName READ cResName WRITE setCResName)
    Q_PROPERTY(QString cBmpFile READ cBmpFile WRITE setCBmpFile)
    Q_PROPERTY(bool lAutoSize READ lAutoSize WRITE setLAutoSize)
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
    explicit TTBitmap(DesignRoot *root);
    // Not windowed, so Control::childControls lists it ahead of every windowed sibling, however it
    // is stacked among them.
    bool isWindowed() const override { return false; }

    bool stretch() const { return m_stretch; }
    void setStretch(bool v) { assign(m_stretch, v, "Stretch"); }
    QString cResName() const { return m_cResName; }
    // Setting one of the two names leaves the other as it was; nothing here clears it.
    void setCResName(const QString &v) { assign(m_cResName, v, "cResName"); }
    QString cBmpFile() const { return m_cBmpFile; }
    void setCBmpFile(const QString &v) { assign(m_cBmpFile, v, "cBmpFile"); }
    bool lAutoSize() const { return m_lAutoSize; }
    void setLAutoSize(bool v) { assign(m_lAutoSize, v, "lAutoSize"); }
    QVariant declaredDefault(const char *property) const override;

private:
    // A new picture starts stretched and not auto-sized; this class overrides declaredDefault for
    // its own properties.
    bool m_stretch = true;
    QString m_cResName;
    QString m_cBmpFile;
    bool m_lAutoSize = false;
};

} // namespace dd
