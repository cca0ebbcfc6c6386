#pragma once
// A design surface on a fresh ADVPL (or OOHG) root, its window shown offscreen, with an
// inspector that records what the surface hands it, and helpers that place controls with the
// mouse the way the user does.
#include <QClipboard>
#include <QUndoStack>
#include <QtTest>

#include "../recording_inspector.h"
#include "app/session.h"
#include "app/surface/design_snapshot.h"
#include "app/surface/design_surface.h"
#include "app/surface/design_window.h"
#include "inspector/design_editing.h"
#include "inspector/inspector_link.h"
#include "model/class_registry.h"
#include "model/control.h"
#include "model/design_root.h"
#include "model/dialog.h"
#include "model/oohg/window.h"

namespace dd::gui::test {

struct SurfaceFixture {
    explicit SurfaceFixture(dd::Language language = dd::Language::Advpl) : session(language)
    {
        std::unique_ptr<DesignRoot> root;
        if (language == dd::Language::Advpl)
            root = std::make_unique<TTMSDialog>();
        else
            root = std::make_unique<THWindow>();
        root->setName(QStringLiteral("oDlg1"));
        root->setCaption(QStringLiteral("oDlg1"));
        root->setBounds(10, 10, 400, 300);
        surface = std::make_unique<DesignSurface>(std::move(root), session, &inspector, nullptr);
        window = surface->window();
        window->show();
        window->activateWindow();
        window->setFocus();
    }

    DesignRoot *root() const { return surface->root(); }

    // Presses the palette button of `className` and clicks at `pos` of the window.
    Component *place(const QString &className, QPoint pos)
    {
        const qsizetype before = root()->components().size();
        surface->setPendingClass(session.classes().find(className));
        QTest::mouseClick(window, Qt::LeftButton, {}, pos);
        return root()->components().size() > before ? root()->components().last() : nullptr;
    }
    // Places on `container` at a point of its client area.
    Component *placeOn(const QString &className, Control *container, QPoint clientPos)
    {
        return place(className, windowPoint(container, clientPos));
    }
    QPoint windowPoint(Control *container, QPoint clientPos) const
    {
        QWidget *area = window->clientArea(container);
        return area == window ? clientPos : area->mapTo(window, clientPos);
    }
    // The middle of a component as the window shows it.
    QPoint centre(const Component *c) const { return window->rectInWindow(c).center(); }
    Control *control(const QString &name) const { return qobject_cast<Control *>(root()->findComponent(name)); }
    QString text() const { return designText(*root()); }

    Session session;
    RecordingInspector inspector;
    std::unique_ptr<DesignSurface> surface;
    DesignWindow *window = nullptr;
};

inline QRect bounds(const Control *c) { return {c->left(), c->top(), c->width(), c->height()}; }

} // namespace dd::gui::test
