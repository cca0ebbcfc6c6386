#pragma once
// Property values as undo steps keep them: a reference to a component by that component's name
// (it may have been re-created since), every other value as it is.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

namespace dd {
class Component;
class DesignRoot;
}

namespace dd::gui {

// The writable published properties of a component: all an edit may have changed.
QList<QByteArray> writableProperties(const Component &component);
QVariantList keptValues(const Component &component, const QList<QByteArray> &properties);

// What one component had before and after a change, property by property.
struct KeptChange {
    QString nameBefore, nameAfter; // differ only when the change renamed the component
    QList<QByteArray> properties;
    QVariantList before, after;
};

// Notes the properties whose values differ between `before` and the component's values now.
KeptChange keptChange(const Component &component, const QString &nameBefore, const QList<QByteArray> &properties,
                      const QVariantList &before);

// Writes the before or after values back, in the change's order, to the component found by
// its name (the root by the root's name); nothing when it is gone.
void applyKeptChange(DesignRoot &root, const KeptChange &change, bool after);

} // namespace dd::gui
