#pragma once
// The designer's shell with the real inspector window, offscreen, and helpers that read and
// type rows through the grid the way the user does.
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTreeView>

#include "../app/scripted_prompts.h"
#include "app/design_host.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/surface/design_surface.h"
#include "inspector/inspector_window.h"
#include "inspector/property_grid.h"
#include "inspector/value_dialogs.h"
#include "model/class_registry.h"
#include "model/control.h"
#include "model/design_root.h"

namespace inspector_test {

using namespace dd;
using namespace dd::gui;

class AnsweredValueDialogs : public ValueDialogs {
public:
    std::optional<QColor> color(const QColor &) override { return colorAnswer; }
    std::optional<QFont> font(const QFont &) override { return fontAnswer; }
    std::optional<QColor> colorAnswer;
    std::optional<QFont> fontAnswer;
};

struct InspectorFixture {
    explicit InspectorFixture(Language language = Language::Advpl)
        : session(language), window(session, messages, values, files), main(session, window, files, messages)
    {
        window.setSurfaceLookup([this] { return main.host().surface(); });
        main.show();
        main.host().newDesign();
        window.show();
    }

    DesignSurface &surface() { return *main.host().surface(); }
    DesignRoot &root() { return *main.host().root(); }

    // A component of `className` placed on the root at (left, top).
    Component *place(const QString &className, int left = 8, int top = 8)
    {
        const ComponentClass *cls = session.classes().find(className);
        Component *c = createComponent(&root(), *cls, nullptr, nullptr);
        root().assignComponentName(c, c->preName().isEmpty() ? QStringLiteral("aDialogs") : c->preName());
        if (auto *control = qobject_cast<Control *>(c))
            control->setBounds(left, top, control->width(), control->height());
        return c;
    }

    QAbstractItemModel *rows() const { return window.grid()->view()->model(); }
    // The grid's top-level row shown as `name`; invalid when it is not listed.
    QModelIndex row(const QString &name, int column = 0) const
    {
        for (int i = 0; i < rows()->rowCount(); ++i)
            if (rows()->index(i, 0).data().toString() == name)
                return rows()->index(i, column);
        return {};
    }
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < rows()->rowCount(); ++i)
            out << rows()->index(i, 0).data().toString();
        return out;
    }
    QString value(const QString &name) const { return row(name, 1).data().toString(); }
    // Types `text` into the row's value and commits it, as its in-place editor does.
    bool type(const QString &name, const QString &text)
    {
        const QModelIndex index = row(name, 1);
        if (!index.isValid())
            return false;
        rows()->setData(index, text);
        settle();
        return true;
    }
    void select(const QList<Component *> &components)
    {
        surface().clearSelection();
        for (Component *c : components)
            surface().addToSelection(c);
    }
    // Lets queued re-reads and deferred messages run.
    static void settle() { QCoreApplication::processEvents(); }

    Session session;
    test::ScriptedFileDialogs files;
    test::ScriptedMessageBoxes messages;
    AnsweredValueDialogs values;
    InspectorWindow window;
    MainWindow main;
};

} // namespace inspector_test
