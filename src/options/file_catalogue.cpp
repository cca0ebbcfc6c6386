#include "options/file_catalogue.h"

#include "assist/catalogue.h"

namespace dd::gui {

FileCatalogue::FileCatalogue(Language language, std::function<void(const QString &message)> report)
    : m_language(language), m_report(std::move(report))
{
}

QStringList FileCatalogue::entryNames()
{
    const QString path = assist::catalogueFilePath(m_language);
    QStringList names;
    const assist::CatalogueLoad load = assist::loadCatalogue(path, nullptr, &names);
    if (load.failure)
        m_report(assist::catalogueFailureMessage(path, *load.failure));
    else if (load.empty)
        m_report(QStringLiteral("nil"));
    return names;
}

CatalogueEntryText FileCatalogue::entry(const QString &name)
{
    const assist::CatalogueEntryText found = assist::findCatalogueEntry(assist::catalogueFilePath(m_language), name);
    return {found.syntax, found.help};
}

} // namespace dd::gui
