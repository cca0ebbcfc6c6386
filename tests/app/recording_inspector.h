#pragma once
// Stands in for the inspector window: records what the shell and the surface hand it.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "inspector/inspector_link.h"
#include "model/design_root.h"

namespace dd::gui::test {

class RecordingInspector : public InspectorLink {
public:
    void setRoot(DesignRoot *root) override
    {
        this->root = root;
        // A new design is inspected from its root.
        objects = {};
        if (root)
            objects.append(root);
        follow();
    }
    void inspect(const QList<Component *> &list, const QString &text) override
    {
        objects = list;
        follow();
        comboText = text;
    }
    // Null once the component is gone, as the window's would be.
    Component *inspectedComponent() const override { return followed.size() == 1 ? followed.first() : nullptr; }
    void refresh() override { ++refreshes; }
    void showEventRow(const QString &property) override { eventRows.append(property); }
    void showWindow() override { ++windowShown; }

    void follow()
    {
        followed.clear();
        for (Component *c : objects)
            followed.append(c);
    }

    DesignRoot *root = nullptr;
    QList<Component *> objects;
    QList<QPointer<Component>> followed;
    QString comboText;
    QStringList eventRows;
    int refreshes = 0;
    int windowShown = 0;
};

} // namespace dd::gui::test
