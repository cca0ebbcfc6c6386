#include "designfile/skipped_content.h"

#include <QStringList>

#include "fileio/input_excerpt.h"

namespace dd::designfile {
namespace {

// Classes and properties named one by one in the summary; the rest are counted.
constexpr qsizetype kClassesNamed = 10;
constexpr qsizetype kPropertiesNamed = 5;

using fileio::inputExcerpt;

QString componentSentence(qsizetype count, const QList<std::pair<QString, qsizetype>> &classes)
{
    QStringList parts;
    for (qsizetype i = 0; i < classes.size() && i < kClassesNamed; ++i)
        parts.append(QStringLiteral("%1 (%2)").arg(inputExcerpt(classes[i].first)).arg(classes[i].second));
    if (classes.size() > kClassesNamed)
        parts.append(QStringLiteral("%1 more classes").arg(classes.size() - kClassesNamed));
    const QString what = count == 1 ? QStringLiteral("1 component of a class this language does not have was left out")
                                    : QStringLiteral("%1 components of classes this language does not have were left out").arg(count);
    return what + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString propertySentence(const QList<SkippedProperty> &properties)
{
    QStringList parts;
    for (qsizetype i = 0; i < properties.size() && i < kPropertiesNamed; ++i) {
        const SkippedProperty &p = properties[i];
        const QString &object = p.objectName.isEmpty() ? p.className : p.objectName;
        parts.append(QStringLiteral("%1.%2 (%3)").arg(inputExcerpt(object), inputExcerpt(p.propertyName), p.reason));
    }
    if (properties.size() > kPropertiesNamed)
        parts.append(QStringLiteral("and %1 more").arg(properties.size() - kPropertiesNamed));
    const QString what = properties.size() == 1 ? QStringLiteral("1 property was left out")
                                                : QStringLiteral("%1 properties were left out").arg(properties.size());
    return what + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace

void SkippedContent::addComponent(const QString &className)
{
    ++m_componentCount;
    const QString key = className.toLower();
    if (const auto known = m_classIndex.constFind(key); known != m_classIndex.constEnd()) {
        ++m_classes[*known].second;
        return;
    }
    m_classIndex.insert(key, m_classes.size());
    m_classes.append({className, 1});
}

void SkippedContent::addProperty(SkippedProperty property)
{
    m_properties.append(std::move(property));
}

QString SkippedContent::summary() const
{
    QStringList sentences;
    if (m_componentCount > 0)
        sentences.append(componentSentence(m_componentCount, m_classes));
    if (!m_properties.isEmpty())
        sentences.append(propertySentence(m_properties));
    return sentences.join(QLatin1Char(' '));
}

} // namespace dd::designfile
