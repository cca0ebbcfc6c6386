/*
 * Declares the root of an OOHG design as a DesignRoot with the window's own attributes. cFuncName,
 * oVars, oFunctions and lCentered change through setters that call assign with the property's
 * name, while the many flags and procedure blocks are MEMBER properties written straight into
 * fields and read back by plain accessors. oVars and oFunctions point at other components, and
 * forgetReference clears either pointer when the component it names goes. The constructor turns
 * hints on.
 */
#pragma once
// THWindow: the root of an OOHG design, the window the generated program defines.
#include "model/design_root.h"
#include "model/variables.h"

namespace dd {

// Carries only PreName in class info, with no View or ToolkitBase, and takes Caption, Color, Font,
// ShowHint and Script from DesignRoot's accessors.
class THWindow : public DesignRoot {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Dlg")
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(QString cFuncName READ cFuncName WRITE setCFuncName)
    Q_PROPERTY(dd::TTVars *oVars READ oVars WRITE setOVars)
    Q_PROPERTY(dd::TTFunctions *oFunctions READ oFunctions WRITE setOFunctions)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(bool lnominimize MEMBER m_lnominimize)
    Q_PROPERTY(bool lnomaximize MEMBER m_lnomaximize)
    Q_PROPERTY(bool lnosize MEMBER m_lnosize)
    Q_PROPERTY(bool lnosysmenu MEMBER m_lnosysmenu)
    Q_PROPERTY(bool lnocaption MEMBER m_lnocaption)
    Q_PROPERTY(bool lnoshow MEMBER m_lnoshow)
    Q_PROPERTY(bool ltopmost MEMBER m_ltopmost)
    Q_PROPERTY(bool lhelpbutton MEMBER m_lhelpbutton)
    Q_PROPERTY(bool lnoautorelease MEMBER m_lnoautorelease)
    Q_PROPERTY(bool lfocused MEMBER m_lfocused)
    Q_PROPERTY(bool lbreak MEMBER m_lbreak)
    Q_PROPERTY(bool lrtl MEMBER m_lrtl)
    Q_PROPERTY(bool lmain MEMBER m_lmain)
    Q_PROPERTY(bool lsplitchild MEMBER m_lsplitchild)
    Q_PROPERTY(bool lchild MEMBER m_lchild)
    Q_PROPERTY(bool lmodal MEMBER m_lmodal)
    Q_PROPERTY(bool lmodalsize MEMBER m_lmodalsize)
    Q_PROPERTY(bool lmdi MEMBER m_lmdi)
    Q_PROPERTY(bool linternal MEMBER m_linternal)
    Q_PROPERTY(bool lmdichild MEMBER m_lmdichild)
    Q_PROPERTY(bool lmdiclient MEMBER m_lmdiclient)
    Q_PROPERTY(bool lclientarea MEMBER m_lclientarea)
    Q_PROPERTY(bool lCentered READ lCentered WRITE setLCentered)
    Q_PROPERTY(QString bPaintProcedure MEMBER m_bPaintProcedure)
    Q_PROPERTY(QString bInitProcedure MEMBER m_bInitProcedure)
    Q_PROPERTY(QString bReleaseProcedure MEMBER m_bReleaseProcedure)
    Q_PROPERTY(QString bMouseDragProcedure MEMBER m_bMouseDragProcedure)
    Q_PROPERTY(QString bSizeProcedure MEMBER m_bSizeProcedure)
    Q_PROPERTY(QString bClickProcedure MEMBER m_bClickProcedure)
    Q_PROPERTY(QString bMouseMoveProcedure MEMBER m_bMouseMoveProcedure)
    Q_PROPERTY(QString bInteractivecloseprocedure MEMBER m_bInteractivecloseprocedure)
    Q_PROPERTY(QString bMaximizeProcedure MEMBER m_bMaximizeProcedure)
    Q_PROPERTY(QString bMinimizeProcedure MEMBER m_bMinimizeProcedure)
    Q_PROPERTY(QString bScrollleft MEMBER m_bScrollleft)
    Q_PROPERTY(QString bScrollright MEMBER m_bScrollright)
    Q_PROPERTY(QString bScrollup MEMBER m_bScrollup)
    Q_PROPERTY(QString bScrolldown MEMBER m_bScrolldown)
    Q_PROPERTY(QString bHScrollBox MEMBER m_bHScrollBox)
    Q_PROPERTY(QString bVScrollBox MEMBER m_bVScrollBox)
    Q_PROPERTY(QString bNotifyLeftClick MEMBER m_bNotifyLeftClick)
    Q_PROPERTY(QString bGotFocusProcedure MEMBER m_bGotFocusProcedure)
    Q_PROPERTY(QString bLostFocusProcedure MEMBER m_bLostFocusProcedure)
public:
    // Sets m_showHint to true; every other field starts as declared below.
    THWindow();

    QString cFuncName() const { return m_cFuncName; }
    // Each setter passes assign the field, the value and the property name, the same name the
    // Q_PROPERTY line uses.
    void setCFuncName(const QString &v) { assign(m_cFuncName, v, "cFuncName"); }
    // A bare pointer to a TTVars component; setOVars(nullptr) is how forgetReference drops it.
    TTVars *oVars() const { return m_oVars; }
    void setOVars(TTVars *v) { assign(m_oVars, v, "oVars"); }
    // Works as oVars does, for a TTFunctions component.
    TTFunctions *oFunctions() const { return m_oFunctions; }
    void setOFunctions(TTFunctions *v) { assign(m_oFunctions, v, "oFunctions"); }
    // Starts true; among the flags below only lmodal does too.
    bool lCentered() const { return m_lCentered; }
    void setLCentered(bool v) { assign(m_lCentered, v, "lCentered"); }

    // The window's flags and procedures, as its statement writes them.
    bool lnominimize() const { return m_lnominimize; }
    // Plain readers: the flags and blocks have no setters and change only through their MEMBER
    // properties.
    bool lnomaximize() const { return m_lnomaximize; }
    bool lnosize() const { return m_lnosize; }
    bool lnosysmenu() const { return m_lnosysmenu; }
    bool lnocaption() const { return m_lnocaption; }
    bool lnoshow() const { return m_lnoshow; }
    bool ltopmost() const { return m_ltopmost; }
    bool lhelpbutton() const { return m_lhelpbutton; }
    bool lnoautorelease() const { return m_lnoautorelease; }
    bool lfocused() const { return m_lfocused; }
    bool lbreak() const { return m_lbreak; }
    bool lrtl() const { return m_lrtl; }
    bool lmain() const { return m_lmain; }
    bool lsplitchild() const { return m_lsplitchild; }
    bool lchild() const { return m_lchild; }
    // Starts true, the only MEMBER flag that does.
    bool lmodal() const { return m_lmodal; }
    bool lmodalsize() const { return m_lmodalsize; }
    bool lmdi() const { return m_lmdi; }
    bool linternal() const { return m_linternal; }
    bool lmdichild() const { return m_lmdichild; }
    bool lmdiclient() const { return m_lmdiclient; }
    bool lclientarea() const { return m_lclientarea; }
    // Readers for the nineteen procedure blocks, each a QString that stays empty until its
    // property is written.
    QString bPaintProcedure() const { return m_bPaintProcedure; }
    QString bInitProcedure() const { return m_bInitProcedure; }
    QString bReleaseProcedure() const { return m_bReleaseProcedure; }
    QString bMouseDragProcedure() const { return m_bMouseDragProcedure; }
    QString bSizeProcedure() const { return m_bSizeProcedure; }
    QString bClickProcedure() const { return m_bClickProcedure; }
    QString bMouseMoveProcedure() const { return m_bMouseMoveProcedure; }
    QString bInteractivecloseprocedure() const { return m_bInteractivecloseprocedure; }
    QString bMaximizeProcedure() const { return m_bMaximizeProcedure; }
    QString bMinimizeProcedure() const { return m_bMinimizeProcedure; }
    QString bScrollleft() const { return m_bScrollleft; }
    QString bScrollright() const { return m_bScrollright; }
    QString bScrollup() const { return m_bScrollup; }
    QString bScrolldown() const { return m_bScrolldown; }
    QString bHScrollBox() const { return m_bHScrollBox; }
    QString bVScrollBox() const { return m_bVScrollBox; }
    QString bNotifyLeftClick() const { return m_bNotifyLeftClick; }
    QString bGotFocusProcedure() const { return m_bGotFocusProcedure; }
    QString bLostFocusProcedure() const { return m_bLostFocusProcedure; }

    // Lets DesignRoot forget the component first, then sets oVars or oFunctions to null if either
    // was that component; both are checked, so one component named by both would clear both.
    void forgetReference(Component *gone) override;

private:
    // Starts empty and changes through setCFuncName.
    QString m_cFuncName;
    // Both start null and stay so until set through oVars or oFunctions.
    TTVars *m_oVars = nullptr;
    TTFunctions *m_oFunctions = nullptr;
    // All fifteen of these flags start false.
    bool m_lnominimize = false, m_lnomaximize = false, m_lnosize = false, m_lnosysmenu = false,
         m_lnocaption = false, m_lnoshow = false, m_ltopmost = false, m_lhelpbutton = false,
         m_lnoautorelease = false, m_lfocused = false, m_lbreak = false, m_lrtl = false, m_lmain = false,
         m_lsplitchild = false, m_lchild = false;
    // Starts true, so a new window reads as modal until lmodal is written.
    bool m_lmodal = true;
    // These six start false.
    bool m_lmodalsize = false, m_lmdi = false, m_linternal = false, m_lmdichild = false, m_lmdiclient = false,
         m_lclientarea = false;
    // Starts true and changes through setLCentered.
    bool m_lCentered = true;
    // Written straight by their MEMBER properties, without assign.
    QString m_bPaintProcedure, m_bInitProcedure, m_bReleaseProcedure, m_bMouseDragProcedure, m_bSizeProcedure,
        m_bClickProcedure, m_bMouseMoveProcedure, m_bInteractivecloseprocedure, m_bMaximizeProcedure,
        m_bMinimizeProcedure, m_bScrollleft, m_bScrollright, m_bScrollup, m_bScrolldown, m_bHScrollBox,
        m_bVScrollBox, m_bNotifyLeftClick, m_bGotFocusProcedure, m_bLostFocusProcedure;
};

} // namespace dd
