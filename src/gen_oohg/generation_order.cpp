/*
 * Decides the order in which a window's components are written. Each component except the form
 * designer gets two integer keys. The keys become one text key of two 11-character zero-filled
 * numbers, and the entries are sorted on that text with middlePivotQuicksort. Each entry keeps its
 * index in the window's component list so the caller can find the component again.
 */
#include "gen_oohg/generation_order.h"

#include "gen_common/formatting.h"
#include "model/middle_pivot_sort.h"
#include "model/design_root.h"
#include "model/oohg/containers.h"

namespace dd {
namespace {

constexpr int kKeyWidth = 11;

struct KeyedEntry {
    QString key;
    GenerationEntry entry;
};

// A page takes its place among its tab's pages as tab order, as the toolkit's tab sheets do;
// the window has none, which counts as -1.
int tabOrderOf(const Control &control)
{
    const Control *parent = control.parentControl();
    if (!parent)
        return -1;
    if (qobject_cast<const THPage *>(&control))
        return int(parent->stackingOrder().indexOf(const_cast<Control *>(&control)));
    return control.tabOrder();
}

GenerationEntry entryOf(const Component &component, qsizetype index)
{
    const auto *control = qobject_cast<const Control *>(&component);
    // Non-controls and controls without a window of their own get keys -1/-1. Since zeroFilled(-1,
    // 11) is "000000000-1" and '-' sorts below '0', they come before every key of 0 or more.
    if (!control || !control->isWindowed())
        return {-1, -1, index};
    int ancestors = 0;
    for (const Control *up = control->parentControl(); up; up = up->parentControl())
        ancestors += tabOrderOf(*up);
    // First key: the sum of the ancestors' tab orders, where the parentless window adds -1. Second
    // key: the control's own tab order plus 2. A control with tab order 0 inside a panel with tab
    // order 3 on the window gets 3 - 1 = 2 and 0 + 2 = 2.
    return {ancestors, tabOrderOf(*control) + 2, index};
}

} // namespace

QString sortKeyText(int firstKey, int secondKey)
{
    return zeroFilled(firstKey, kKeyWidth) + zeroFilled(secondKey, kKeyWidth);
}

QList<GenerationEntry> generationOrder(const DesignRoot &window)
{
    const QList<Component *> &components = window.components();
    QList<KeyedEntry> keyed;
    keyed.reserve(components.size());
    for (qsizetype i = 0; i < components.size(); ++i) {
        if (components.at(i) == window.formDesigner())
            continue;
        const GenerationEntry entry = entryOf(*components.at(i), i);
        keyed.append({sortKeyText(entry.firstKey, entry.secondKey), entry});
    }
    middlePivotQuicksort(keyed, [](const KeyedEntry &a, const KeyedEntry &b) { return a.key < b.key; });
    QList<GenerationEntry> order;
    order.reserve(keyed.size());
    for (const KeyedEntry &k : std::as_const(keyed))
        order.append(k.entry);
    return order;
}

} // namespace dd
