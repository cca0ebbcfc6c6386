#pragma once
// The inspector until its window exists: it keeps what it is handed, so the shell and the
// surface work end to end, and shows nothing.
#include <QPointer>

#include "inspector/inspector_link.h"
#include "model/component.h"
#include "model/design_root.h"

namespace dd::gui {

class QuietInspector : public InspectorLink {
public:
    void setRoot(DesignRoot *root) override
    {
        m_root = root;
        m_inspected = root;
    }
    void inspect(const QList<Component *> &objects, const QString &comboText) override
    {
        m_inspected = objects.size() == 1 ? objects.constFirst() : nullptr;
        m_comboText = comboText;
    }
    Component *inspectedComponent() const override { return m_inspected; }
    void refresh() override {}
    void showEventRow(const QString &) override {}
    void showWindow() override {}

    QString comboText() const { return m_comboText; }

private:
    QPointer<DesignRoot> m_root;
    QPointer<Component> m_inspected;
    QString m_comboText;
};

} // namespace dd::gui
