#pragma once
// The inspector's component combo: the design's root and components as "name: class", the
// one inspected made current. Several inspected at once show the selection's text instead.
#include <QComboBox>
#include <QHash>
#include <QPointer>

namespace dd {
class Component;
class DesignRoot;
}

namespace dd::gui {

class ComponentCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ComponentCombo(QWidget *parent = nullptr);

    // The entries are read again from `root` (null empties the combo) when next needed.
    void setRoot(DesignRoot *root);
    void entriesChanged() { m_stale = true; }
    // Makes `component`'s entry current; with null, `text` ("3 Items selected") is shown.
    void showInspected(Component *component, const QString &text);

    // The inspected component's entry shows its current name.
    void updateInspectedEntry();

    void showPopup() override;

private:
    void refill();
    QPointer<DesignRoot> m_root;
    QPointer<Component> m_inspected;
    QString m_selectionText;
    QHash<const Component *, int> m_entryOf;
    bool m_stale = true;
};

// "oBtn1: THButton"; an unnamed component is "(noname)".
QString componentEntry(const Component &component);
// The component name an entry starts with: the text before its first ":", trimmed.
QString entryName(const QString &entry);

} // namespace dd::gui
