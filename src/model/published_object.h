#pragma once
// The base of everything the designer edits by property name (components, collection items,
// menu items): the one generic write of a published property, and its change signal.
#include <QObject>
#include <QString>
#include <QVariant>

class QMetaProperty;

namespace dd {

class PublishedObject : public QObject {
    Q_OBJECT
public:
    explicit PublishedObject(QObject *parent) : QObject(parent) {}

    // The write every generic writer uses (design surface, undo steps, design files, inspector):
    // checks the value with validateWrite, writes it (setters with rules run as they do), and
    // announces the property once through propertyChanged, also when it is a plain stored
    // member without a setter. Returns the refusal message; empty when the value was taken.
    virtual QString writeProperty(const char *property, const QVariant &value);
    QString writeProperty(const QMetaProperty &property, const QVariant &value);

    // Checks a value before a generic write; a non-empty result is the error message and the
    // old value stays.
    virtual QString validateWrite(const char *property, const QVariant &value) const;

Q_SIGNALS:
    // Emitted after a published property was written; views and the inspector follow the model
    // through it. Emit it through announce(), which a running writeProperty listens to.
    void propertyChanged(const char *property);

protected:
    void announce(const char *property);

    template <typename T>
    bool assign(T &field, const T &value, const char *property)
    {
        if (field == value)
            return false;
        field = value;
        announce(property);
        return true;
    }

private:
    // The property writeProperty is writing, until its setter announces it.
    const char *m_unannounced = nullptr;
};

// The refusal of a value the property cannot take at all (wrong type, no such property).
QString invalidPropertyValue();

} // namespace dd
