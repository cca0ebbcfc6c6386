#pragma once
// A design of either language with components created and named as the design surface does,
// and the inspector's rows of them by displayed name.
#include <QStringList>

#include <memory>

#include "model/oohg/window.h"
#include "inspector_rules/inspector_rows.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/dialog.h"

namespace fixture {

struct Design {
    explicit Design(dd::inspector::Language language)
        : language(language),
          root(language == dd::inspector::Language::Oohg ? std::unique_ptr<dd::DesignRoot>(new dd::THWindow)
                                                         : std::unique_ptr<dd::DesignRoot>(new dd::TTMSDialog)),
          classes(language == dd::inspector::Language::Oohg ? dd::oohgClasses() : dd::advplClasses())
    {
        root->setName(QStringLiteral("oDlg1"));
    }

    // A component of the registered class, on `parent` (the root when null); null when the
    // design refuses a second one of its class.
    dd::Component *add(const QString &className, dd::Control *parent = nullptr)
    {
        const dd::ComponentClass *cls = classes.find(className);
        dd::Component *c = cls ? dd::createComponent(root.get(), *cls, parent, nullptr) : nullptr;
        if (c)
            root->assignComponentName(c, c->hasPreName() ? c->preName() : QStringLiteral("aDialogs"));
        return c;
    }

    template <typename T>
    T *add(dd::Control *parent = nullptr)
    {
        return static_cast<T *>(add(dd::componentClassName(&T::staticMetaObject), parent));
    }

    QList<dd::inspector::InspectorRow> rows(const dd::Component &c, dd::inspector::Tab tab) const
    {
        return dd::inspector::inspectorRows(c, tab, language);
    }

    dd::inspector::Language language;
    std::unique_ptr<dd::DesignRoot> root;
    const dd::ClassRegistry &classes;
};

inline QStringList displayedNames(const QList<dd::inspector::InspectorRow> &rows)
{
    QStringList names;
    for (const auto &row : rows)
        names.append(row.name);
    return names;
}

} // namespace fixture
