/*
 * A combo box that lists the design root and its components as "name: class", with m_entryOf
 * mapping each component to its entry index. The list is rebuilt lazily. setRoot and showPopup
 * mark it stale, and showInspected refills it before selecting. updateInspectedEntry only rewrites
 * the inspected entry's text.
 */
#include "inspector/component_combo.h"

#include "model/class_name.h"
#include "model/component.h"
#include "model/design_root.h"

namespace dd::gui {

QString componentEntry(const Component &component)
{
    // An unnamed component is listed as "(noname)".
    const QString name = component.name().isEmpty() ? QStringLiteral("(noname)") : component.name();
    return QStringLiteral("%1: %2").arg(name, componentClassName(&component));
}

// For "Button1: X", the text before the first colon is trimmed to "Button1".
QString entryName(const QString &entry) { return entry.section(QLatin1Char(':'), 0, 0).trimmed(); }

ComponentCombo::ComponentCombo(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("cbObjeto"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(20);
}

void ComponentCombo::setRoot(DesignRoot *root)
{
    m_root = root;
    m_inspected = root;
    m_selectionText.clear();
    m_stale = true;
    refill();
}

void ComponentCombo::showInspected(Component *component, const QString &text)
{
    m_inspected = component;
    // The text is shown as a placeholder only when no single component is inspected. Index -1
    // shows that placeholder, as it does for a component with no entry.
    m_selectionText = component ? QString() : text;
    if (m_stale)
        refill();
    setPlaceholderText(m_selectionText);
    setCurrentIndex(component ? m_entryOf.value(component, -1) : -1);
}

void ComponentCombo::updateInspectedEntry()
{
    const int index = m_inspected ? m_entryOf.value(m_inspected, -1) : -1;
    if (index >= 0)
        setItemText(index, componentEntry(*m_inspected));
}

void ComponentCombo::showPopup()
{
    // Names changed by undo or by other windows are listed as they are now.
    m_stale = true;
    // Refilling clears the current index, so the inspected entry is selected again before the
    // popup opens.
    showInspected(m_inspected, m_selectionText);
    QComboBox::showPopup();
}

void ComponentCombo::refill()
{
    m_stale = false;
    // Blocking signals keeps clear and addItems from reporting index changes as user choices.
    const QSignalBlocker quiet(this);
    clear();
    m_entryOf.clear();
    if (!m_root)
        return;
    QStringList entries;
    entries.reserve(m_root->components().size() + 1);
    // The root is entry 0, and the components follow at 1 to n in their list order.
    m_entryOf.insert(m_root, 0);
    entries.append(componentEntry(*m_root));
    for (const Component *c : m_root->components()) {
        m_entryOf.insert(c, int(entries.size()));
        entries.append(componentEntry(*c));
    }
    addItems(entries);
}

} // namespace dd::gui
