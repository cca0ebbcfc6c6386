/*
 * Keeps the registry of one design: the ordered component list, a name map keyed through
 * LowerCaseKey, and for each name base the set of trailing numbers in use, from which fresh names
 * such as oBrw1 are drawn. Components join through adopt and leave through unregister, which also
 * makes the root and every remaining component forget a vanished reference target. The root is
 * itself the top control and keeps the form designer, which neither destroyComponent nor
 * clearComponents removes. Destruction and clearing raise m_destroying while components are
 * deleted.
 */
#include "model/design_root.h"

#include "model/lower_case_key.h"

namespace dd {
namespace {

constexpr int kHighestNumber = 32768;

// Splits "oSay12" into "oSay" and 12; names without a canonical trailing number give 0.
int trailingNumber(const QString &name, QStringView *base)
{
    qsizetype i = name.size();
    // Only ASCII digits count as part of the number.
    while (i > 0 && name[i - 1].isDigit() && name[i - 1].unicode() < 128)
        --i;
    // "oSay12" gives base "oSay" and 12. "oSay012" (leading zero), "123" (no base), "oSay" (no
    // digits) and six or more digits all give 0 and leave base unset.
    if (i == name.size() || i == 0 || name[i] == QLatin1Char('0') || name.size() - i > 5)
        return 0;
    const int number = QStringView(name).mid(i).toInt();
    // Numbers above 32768 are treated as no number, so such names never enter the number sets.
    if (number > kHighestNumber)
        return 0;
    *base = QStringView(name).left(i);
    return number;
}

} // namespace

DesignRoot::DesignRoot() : Control(nullptr)
{
    // The root is its own root, so components it adopts and the root itself find the same
    // registry.
    m_root = this;
    m_color = Color{Color::clWhite};
    m_parentFont = false;
    m_formDesigner = new FormDesigner(this);
    // adopt skips name registration because the name is still empty; the name is set after
    // adoption.
    adopt(m_formDesigner);
    m_formDesigner->setName(QStringLiteral("cmpFormDesigner"));
}

DesignRoot::~DesignRoot()
{
    // Everything the root owns goes while the root is still whole, so no component sees a
    // half-destroyed root; always the first child, which Qt unlinks without searching or shifting.
    m_destroying = true;
    while (!children().isEmpty())
        delete children().constFirst();
}

qsizetype DesignRoot::indexOf(const Component *component) const
{
    // The const_cast only lets the lookup run on a list of non-const pointers; nothing is
    // modified.
    return m_components.indexOf(const_cast<Component *>(component));
}

bool DesignRoot::owns(const Component *component) const
{
    // A component that has been unregistered no longer counts, even though its root pointer still
    // names this root.
    return component && component->m_root == this && component->m_registered;
}

void DesignRoot::adopt(Component *component)
{
    m_components.append(component);
    component->m_registered = true;
    // The reference-target flag is cached here, and clearComponents and unregister read the cached
    // flag.
    component->m_referenceTarget = component->isReferenceTarget();
    if (!component->name().isEmpty())
        nameChanged(component, QString(), component->name());
    Q_EMIT componentAdded(component);
}

void DesignRoot::clearComponents()
{
    // Only the root may refer to its components from outside them. Each component goes on its
    // own, containers leave the controls on them to this loop (see ~Control).
    QList<Component *> doomed;
    for (Component *c : std::as_const(m_components)) {
        if (c == m_formDesigner)
            continue;
        // Only the root is told to forget each target, since every component is deleted in this
        // call anyway.
        if (c->m_referenceTarget)
            forgetReference(c);
        doomed.append(c);
    }
    // Every removal signal goes out before any component is deleted.
    for (Component *c : std::as_const(m_components))
        if (c != m_formDesigner)
            Q_EMIT componentRemoved(c);
    m_destroying = true;
    qDeleteAll(doomed);
    m_destroying = false;
    // The stacking list and both name tables are rebuilt around the form designer alone, and its
    // name is entered again so it stays findable and its number stays counted.
    m_children.clear();
    m_components = {m_formDesigner};
    m_byName.clear();
    m_numbers.clear();
    nameChanged(m_formDesigner, QString(), m_formDesigner->name());
    m_enchoiceBar = nullptr;
}

void DesignRoot::destroyComponent(Component *component)
{
    // The form designer and components not in this design are refused without effect.
    if (component == m_formDesigner || indexOf(component) < 0)
        return;
    delete component;
}

Component *DesignRoot::findComponent(QStringView name) const
{
    const LowerCaseKey key(name);
    return m_byName.value(key.text(), nullptr);
}

void DesignRoot::unregister(Component *component)
{
    // A component that is not listed is ignored, so a second call does nothing.
    const qsizetype index = m_components.lastIndexOf(component);
    if (index < 0)
        return;
    // Removed before the loop below, so the vanished component is not asked to forget itself.
    m_components.removeAt(index);
    component->m_registered = false;
    Q_EMIT componentRemoved(component);
    nameChanged(component, component->name(), QString());
    if (component == m_enchoiceBar)
        m_enchoiceBar = nullptr;
    if (component->m_referenceTarget) {
        forgetReference(component);
        for (Component *c : std::as_const(m_components))
            c->forgetReference(component);
    }
}

void DesignRoot::nameChanged(Component *component, const QString &oldName, const QString &newName)
{
    if (!oldName.isEmpty()) {
        const LowerCaseKey key(oldName);
        auto it = m_byName.find(key.text());
        // The entry is dropped only if it still points at this component, because another
        // component may have registered the same name since.
        if (it != m_byName.end() && it.value() == component) {
            m_byName.erase(it);
            trackName(oldName, -1);
        }
    }
    if (!newName.isEmpty()) {
        m_byName.insert(LowerCaseKey(newName).toString(), component);
        trackName(newName, +1);
    }
}

void DesignRoot::trackName(const QString &name, int delta)
{
    QStringView base;
    const int number = trailingNumber(name, &base);
    if (number == 0)
        return;
    const LowerCaseKey key(base);
    auto it = m_numbers.find(key.text());
    if (it == m_numbers.end())
        it = m_numbers.insert(key.toString(), NumberSet{});
    NumberSet &set = *it;
    if (delta > 0) {
        set.insert(number);
    } else {
        set.erase(number);
        // Freeing a number below the cached lowest free number lowers the cache: with lowestFree
        // 4, freeing 2 makes it 2.
        if (number < set.lowestFree)
            set.lowestFree = number;
    }
}

int DesignRoot::smallestFreeNumber(const QString &base, int from)
{
    NumberSet &set = m_numbers[base.toLower()];
    // lowestFree caches where a search from the bottom may start. With {1,2,3} in use and
    // lowestFree 1, a search from 1 walks to 4 and stores 4. A search that starts above the cache
    // neither uses it nor updates it.
    const bool fromLowest = from <= set.lowestFree;
    int n = fromLowest ? set.lowestFree : from;
    // Stops at 32769 when every number is taken; both callers treat a result above kHighestNumber
    // as failure.
    while (n <= kHighestNumber && set.contains(n))
        ++n;
    if (fromLowest)
        set.lowestFree = n;
    return n;
}

bool DesignRoot::assignComponentName(Component *component, const QString &prefix)
{
    const QString base = QLatin1Char('o') + prefix;
    // With prefix "Brw" and 1 and 2 in use, this gives "oBrw3"; it returns false when no number is
    // free.
    const int n = smallestFreeNumber(base, 1);
    if (n > kHighestNumber)
        return false;
    return component->setName(base + QString::number(n));
}

void DesignRoot::renameOnLoad(Component *component, const QString &storedName)
{
    if (storedName.isEmpty())
        return;
    // A stored name that is still free is kept as it is.
    if (!findComponent(storedName)) {
        component->setName(storedName);
        return;
    }
    const QString base = QLatin1Char('o')
        + (component->hasPreName() ? component->preName() : QStringLiteral("Define"));
    const int n = smallestFreeNumber(base, 2);
    if (n <= kHighestNumber)
        component->setName(base + QString::number(n));
}

void DesignRoot::forgetReference(Component *gone)
{
    Control::forgetReference(gone);
    if (gone == m_enchoiceBar)
        m_enchoiceBar = nullptr;
}

} // namespace dd
