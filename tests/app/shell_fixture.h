#pragma once
// The shell of one run with scripted answers: main window, recording inspector, first design.
#include <QCoreApplication>
#include <QEvent>

#include "app/design_host.h"
#include "app/main_window.h"
#include "app/session.h"
#include "app/surface/design_surface.h"
#include "model/class_registry.h"
#include "model/design_root.h"
#include "recording_inspector.h"
#include "scripted_prompts.h"

namespace dd::gui::test {

struct Shell {
    explicit Shell(dd::Language language = dd::Language::Advpl)
        : session(language), main(session, inspector, dialogs, messages)
    {
        main.show();
        main.host().newDesign();
    }
    DesignSurface &surface() { return *main.host().surface(); }
    DesignRoot &root() { return *main.host().root(); }
    // A component of `className` placed on the root (or on `parent`).
    Component *place(const QString &className, Control *parent = nullptr)
    {
        const ComponentClass *cls = session.classes().find(className);
        Component *c = createComponent(&root(), *cls, parent, nullptr);
        root().assignComponentName(c, c->preName().isEmpty() ? QStringLiteral("aDialogs") : c->preName());
        return c;
    }
    // Lets replaced designs go, as the event loop would after the command.
    static void finishEvent() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Session session;
    RecordingInspector inspector;
    ScriptedFileDialogs dialogs;
    ScriptedMessageBoxes messages;
    MainWindow main;
};

} // namespace dd::gui::test
