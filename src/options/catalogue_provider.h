#pragma once
// The function catalogue as the Options dialog's Functions tab reads it: the entry names for
// the list and the syntax and help of the one the user picks. Each call reads the catalogue
// again, so the tab always shows the file as it is.
#include <QString>
#include <QStringList>

namespace dd::gui {

struct CatalogueEntryText {
    QString syntax;
    QString help;
};

class CatalogueProvider {
public:
    virtual ~CatalogueProvider() = default;
    // The entry names in file order (the default catalogue is written first when missing).
    virtual QStringList entryNames() = 0;
    // The syntax and help of the entry called `name`; empty texts when there is none.
    virtual CatalogueEntryText entry(const QString &name) = 0;
};

} // namespace dd::gui
