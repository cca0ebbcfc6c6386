#include "model/design_root.h"

#include <algorithm>

namespace dd {

void DesignRoot::moveComponent(Component *component, qsizetype index)
{
    const qsizetype from = indexOf(component);
    if (from <= 0) // unknown, or the form designer itself
        return;
    const qsizetype to = std::clamp<qsizetype>(index + 1, 1, m_components.size() - 1);
    m_components.move(from, to);
}

} // namespace dd
