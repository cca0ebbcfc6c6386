#pragma once
// A design and a host widget standing in for the design window: controls are created through
// the class registry, as the surface creates them, and shown by their views.
#include <QWidget>

#include <memory>

#include "app/views/component_view.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/design_root.h"

namespace fixture {

struct ViewHost {
    explicit ViewHost(std::unique_ptr<dd::DesignRoot> designRoot, const dd::ClassRegistry &classes)
        : root(std::move(designRoot)), registry(classes)
    {
        window.resize(640, 480);
    }

    // A new component of `className`, a control on `parent` (the root when null), named as the
    // surface names it.
    dd::Component *create(const QString &className, dd::Control *parent = nullptr)
    {
        const dd::ComponentClass *cls = registry.find(className);
        dd::Component *component = dd::createComponent(root.get(), *cls, parent, nullptr);
        if (component)
            root->assignComponentName(component, component->hasPreName() ? component->preName() : QStringLiteral("Page"));
        return component;
    }

    dd::Control *place(const QString &className, dd::Control *parent = nullptr)
    {
        return qobject_cast<dd::Control *>(create(className, parent));
    }

    template <typename T>
    T *place(dd::Control *parent = nullptr)
    {
        return static_cast<T *>(create(dd::componentClassName(&T::staticMetaObject), parent));
    }

    // The view of `control`, inside the view of `parentView` when given.
    dd::gui::ComponentView *show(dd::Control *control, dd::gui::ComponentView *parentView = nullptr)
    {
        return dd::gui::createComponentView(control, parentView ? parentView->childArea() : &window);
    }

    std::unique_ptr<dd::DesignRoot> root;
    const dd::ClassRegistry &registry;
    QWidget window;
};

} // namespace fixture
