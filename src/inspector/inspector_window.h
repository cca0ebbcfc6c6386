#pragma once
// "Object Inspector": the component combo, the Properties and Events tabs over the property
// grid, and the hint of the current row. It shows what the design surface selects, follows
// the inspected components' changes, and writes edits through the design's edit path.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "inspector/inspector_link.h"

class QPlainTextEdit;
class QTabBar;

namespace dd::gui {

class ComponentCombo;
class DesignSurface;
class FileDialogs;
class InspectedRows;
class MessageBoxes;
class PropertyGrid;
class RowEditors;
class Session;
class ValueDialogs;

class InspectorWindow : public QWidget, public InspectorLink {
    Q_OBJECT
public:
    InspectorWindow(const Session &session, MessageBoxes &messages, ValueDialogs &values, FileDialogs &files,
                    QWidget *parent = nullptr);
    ~InspectorWindow() override;

    // The surface of the current design: picking in the combo selects there, edits go to its
    // undo history, F12 raises its window.
    void setSurfaceLookup(std::function<DesignSurface *()> surface) { m_surface = std::move(surface); }

    void setRoot(DesignRoot *root) override;
    void inspect(const QList<Component *> &objects, const QString &comboText) override;
    Component *inspectedComponent() const override;
    void refresh() override;
    void showEventRow(const QString &property) override;
    void showWindow() override;
    int windowHeight() const override { return height(); }

    ComponentCombo *combo() const { return m_combo; }
    QTabBar *tabs() const { return m_tabs; }
    PropertyGrid *grid() const { return m_grid; }
    QPlainTextEdit *hintMemo() const { return m_hint; }
    RowEditors &editors() const { return *m_editors; }
    InspectedRows *rows() const { return m_rows; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pickComponent(int index);
    void tabChanged(int index);
    void placeCombo();
    void bringDesignToFront();

    std::function<DesignSurface *()> m_surface;
    std::unique_ptr<RowEditors> m_editors;
    InspectedRows *m_rows;
    QWidget *m_comboStrip;
    ComponentCombo *m_combo;
    QTabBar *m_tabs;
    PropertyGrid *m_grid;
    QPlainTextEdit *m_hint;
    QPointer<DesignRoot> m_root;
    QList<QMetaObject::Connection> m_rootConnections;
};

} // namespace dd::gui
