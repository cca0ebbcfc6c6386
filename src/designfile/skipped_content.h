#pragma once
// What reading a design left out. Reading goes on past a component of a class the run does
// not have and past a property it cannot apply; this keeps count, so that the user can be told
// and a design that lost something is not saved over the file it came from.
#include <QHash>
#include <QList>
#include <QString>

namespace dd::designfile {

struct SkippedProperty {
    QString className;    // of the record the property belongs to
    QString objectName;   // the component's name as loaded; may be empty
    QString propertyName; // as stored, dotted path included ("Items.Data")
    QString reason;       // why it could not be applied ("no such property")
};

class SkippedContent {
public:
    // A component record of `className` that was not read, children not counted.
    void addComponent(const QString &className);
    void addProperty(SkippedProperty property);

    bool isEmpty() const { return m_componentCount == 0 && m_properties.isEmpty(); }
    qsizetype componentCount() const { return m_componentCount; }
    // Classes in the order they were first met, each with its number of components.
    const QList<std::pair<QString, qsizetype>> &componentsByClass() const { return m_classes; }
    const QList<SkippedProperty> &properties() const { return m_properties; }

    // One message for the user: "12 components of classes this language does not have were
    // left out: TTSay (4), TTGet (8)." and a sentence on the properties; empty when nothing
    // was skipped.
    QString summary() const;

private:
    qsizetype m_componentCount = 0;
    QList<std::pair<QString, qsizetype>> m_classes;
    QHash<QString, qsizetype> m_classIndex; // lower-case class name to its place in m_classes
    QList<SkippedProperty> m_properties;
};

} // namespace dd::designfile
