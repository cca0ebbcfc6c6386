/*
 * Implements a control's place in the tree of controls and the setters that keep related
 * properties in step. Each parent keeps its own child list, so parenting, stacking and deletion
 * all edit the parent's m_children. A control's font follows its parent's until one is set. The
 * variable, type, length and palette-colour setters rewrite the properties that depend on them.
 */
#include "model/control.h"

#include <algorithm>
#include <cstring>

#include "model/design_root.h"
#include "model/font_component.h"
#include "model/naming.h"

namespace dd {

Control::Control(DesignRoot *root) : Component(root) {}

Control::~Control()
{
    // A root that clears or destroys itself deletes each of its components itself: nothing is
    // left to take along, and the parent (perhaps freed already) needs no notice.
    const DesignRoot *owner = root();
    if (owner == this || (owner && owner->isDestroying()))
        return;
    // Controls on this one go with it; each unregisters itself from the root.
    const QList<Control *> children = m_children;
    // Loops over a copy because each child's destructor removes that child from m_children while
    // the loop is running.
    for (Control *child : children)
        delete child;
    if (m_parent)
        m_parent->m_children.removeOne(this);
}

void Control::setBounds(int left, int top, int width, int height)
{
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Control::setParentControl(Control *parent)
{
    if (m_parent == parent)
        return;
    if (m_parent)
        m_parent->m_children.removeOne(this);
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.append(this);
    announce("Parent");
}

QList<Control *> Control::childControls() const
{
    QList<Control *> ordered;
    ordered.reserve(m_children.size());
    // Non-windowed children come first, then windowed ones, and each group keeps its stacking
    // order: children [A windowed, B not, C windowed] give [B, A, C].
    for (Control *c : m_children)
        if (!c->isWindowed())
            ordered.append(c);
    for (Control *c : m_children)
        if (c->isWindowed())
            ordered.append(c);
    return ordered;
}

void Control::bringToFront()
{
    if (!m_parent)
        return;
    // bringToFront appends and sendToBack prepends, so m_children runs from back to front.
    m_parent->m_children.removeOne(this);
    m_parent->m_children.append(this);
    announce("Parent");
}

void Control::setStackingIndex(qsizetype index)
{
    if (!m_parent)
        return;
    QList<Control *> &siblings = m_parent->m_children;
    const qsizetype from = siblings.indexOf(this);
    // The index is clamped to the list: with four siblings, index 9 moves the control to 3 and
    // index -2 to 0; no notice is sent when it already sits there.
    const qsizetype to = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
    if (from < 0 || from == to)
        return;
    siblings.move(from, to);
    announce("Parent");
}

void Control::sendToBack()
{
    if (!m_parent)
        return;
    m_parent->m_children.removeOne(this);
    m_parent->m_children.prepend(this);
    announce("Parent");
}

void Control::setFont(const dd::Font &v)
{
    // A font set directly ends inheritance from the parent, so isStored starts reporting Font.
    m_parentFont = false;
    assign(m_font, v, "Font");
}

dd::Font Control::effectiveFont() const
{
    if (m_parentFont && m_parent)
        return m_parent->effectiveFont();
    return m_font;
}

void Control::setCVariable(const QString &v)
{
    // The name is retyped by typedVariableName for the current type letter. The set/get block is
    // rebuilt only when rebuildsSetGet allows it, whereas setTType always rebuilds it.
    assign(m_cVariable, typedVariableName(v, variableTypeLetter()), "cVariable");
    if (rebuildsSetGet())
        setBSetGet(setGetBlock(m_cVariable));
}

void Control::setTType(TTypeGet v)
{
    assign(m_tType, v, "tType");
    assign(m_cVariable, typedVariableName(m_cVariable, typeLetter(v)), "cVariable");
    setBSetGet(setGetBlock(m_cVariable));
    fixLength();
}

void Control::setNLength(int v)
{
    assign(m_nLength, v, "nLength");
    fixLength();
}

void Control::fixLength()
{
    // Only character gets keep a length: any other type forces nLength to 0, and a character get
    // with length 0 gets 1.
    if (m_tType != TTypeGet::tgCaracter)
        assign(m_nLength, 0, "nLength");
    else if (m_nLength == 0)
        assign(m_nLength, 1, "nLength");
}

void Control::setNClrText(TColorA v)
{
    assign(m_nClrText, v, "nClrText");
    dd::Font f = m_font;
    f.color = paletteColor(v);
    assign(m_font, f, "Font");
}

void Control::showPaletteColors()
{
    // Writes the fields directly rather than through assign or setColor, unlike setNClrText and
    // setNClrBack.
    m_font.color = paletteColor(m_nClrText);
    m_color = paletteColor(m_nClrBack);
}

void Control::setNClrBack(TColorA v)
{
    assign(m_nClrBack, v, "nClrBack");
    setColor(paletteColor(v));
}

void Control::setOFont(TToFont *font)
{
    assign(m_oFont, font, "oFont");
    dd::Font f = font ? font->fontValue() : dd::Font{};
    if (appliesTextColor())
        f.color = paletteColor(m_nClrText);
    m_parentFont = false;
    assign(m_font, f, "Font");
}

QVariant Control::declaredDefault(const char *property) const
{
    if (std::strcmp(property, "Visible") == 0)
        return true;
    if (std::strcmp(property, "ShowHint") == 0)
        return false;
    if (std::strcmp(property, "ItemIndex") == 0)
        return -1;
    return {};
}

bool Control::isStored(const char *property) const
{
    if (std::strcmp(property, "Font") == 0)
        return !m_parentFont;
    return true;
}

void Control::forgetReference(Component *gone)
{
    if (!m_oFont || m_oFont != gone)
        return;
    // A control gets the default font in its own text colour, as clearing the reference gives.
    if (this != root())
        setOFont(nullptr);
    else
        assign(m_oFont, static_cast<TToFont *>(nullptr), "oFont");
}

} // namespace dd
