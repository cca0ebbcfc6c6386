#pragma once
// The base of every design component: a name, its root, and change notification.
#include <QString>
#include <QVariant>

#include "model/published_object.h"

namespace dd {

class DesignRoot;

class Component : public PublishedObject {
    Q_OBJECT
public:
    explicit Component(DesignRoot *root);
    ~Component() override;

    DesignRoot *root() const { return m_root; }
    QString name() const { return objectName(); }
    // Renames the component; refused (false) when another component of the root has the name.
    bool setName(const QString &name);

    // The naming prefix of the class ("Say" for TTSay); empty for classes without one.
    QString preName() const;
    bool hasPreName() const;

    // The generated texts behind `Script`, `VarScript` and `StaticScript`, as the writers the
    // generator installed give them (model/generated_texts.h); empty before it did.
    QString script() const;
    QString varScript() const;
    QString staticScript() const;

    // True when the class publishes a property of this name.
    bool publishes(const char *property) const;

    virtual bool isVisual() const { return false; }

    // Position of a non-visual component's icon on the design surface.
    int iconLeft() const { return m_iconLeft; }
    int iconTop() const { return m_iconTop; }
    void setIconPosition(int left, int top);

    // The declared default of an ordinal property (written to files only when it differs);
    // invalid when the property declares none.
    virtual QVariant declaredDefault(const char *property) const;
    // False when the property's stored-condition says not to write it.
    virtual bool isStored(const char *property) const;

    // "Name" renames the component (refused when the name is taken); any other name is a
    // published property.
    QString writeProperty(const char *property, const QVariant &value) override;
    using PublishedObject::writeProperty;

    // Whether other components can refer to this one (fonts, lists, menus, tables).
    virtual bool isReferenceTarget() const { return false; }
    // Clears every reference this component holds to `gone`, which is being deleted.
    virtual void forgetReference(Component *gone);
    // Called once a design file has been read completely and references are resolved.
    virtual void finishLoading() {}

    // Reports a message to the user during generation; generation goes on.
    void warn(const QString &message) const;

private:
    friend class DesignRoot;
    DesignRoot *m_root;
    int m_iconLeft = 0;
    int m_iconTop = 0;
    // Taken when the root adopts the component, while its whole class is still alive.
    bool m_referenceTarget = false;
    bool m_registered = false; // in the root's list of design components
};

} // namespace dd
