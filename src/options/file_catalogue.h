#pragma once
// The Functions tab's catalogue: the language's catalogue file in the data folder, read anew
// on every call.
#include <functional>

#include "model/language.h"
#include "options/catalogue_provider.h"

namespace dd::gui {

class FileCatalogue : public CatalogueProvider {
public:
    // `report` hears of a catalogue that cannot be written or read.
    FileCatalogue(Language language, std::function<void(const QString &message)> report);

    QStringList entryNames() override;
    CatalogueEntryText entry(const QString &name) override;

private:
    Language m_language;
    std::function<void(const QString &message)> m_report;
};

} // namespace dd::gui
