#pragma once
// The published property names of a class, and where a run of them stands, for the tests that
// check what each class publishes and in which order.
#include <QMetaObject>
#include <QMetaProperty>
#include <QStringList>

namespace testdesign {

inline QStringList publishedNames(const QMetaObject *meta)
{
    QStringList names;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    return names;
}

// The published names from the first of `run` on, as many as `run` holds: equal to `run`
// when the class publishes it unbroken and in order.
inline QStringList publishedRun(const QMetaObject *meta, const QStringList &run)
{
    const QStringList names = publishedNames(meta);
    const qsizetype first = run.isEmpty() ? -1 : names.indexOf(run.first());
    return first < 0 ? QStringList() : names.mid(first, run.size());
}

} // namespace testdesign
