#pragma once
// The "Functions" tab of the Options dialog: the function catalogue's entries with the syntax
// and help of the selected one. ADVPL runs only; in OOHG runs it stays empty.
#include <QWidget>

class QLabel;
class QListWidget;

namespace dd::gui {

class CatalogueProvider;

class FunctionsPage : public QWidget {
    Q_OBJECT
public:
    // `listsEntries` is false in OOHG runs: the tab then shows nothing and ignores clicks.
    explicit FunctionsPage(bool listsEntries, QWidget *parent = nullptr);

    // Null leaves the list empty.
    void setCatalogue(CatalogueProvider *catalogue) { m_catalogue = catalogue; }

    // Reads the entry names again; none selected.
    void reload();
    // The tab came into view: the first entry is selected and shown.
    void selectFirst();

private:
    void showEntry(int row);

    bool m_listsEntries;
    CatalogueProvider *m_catalogue = nullptr;
    QListWidget *m_list;
    QLabel *m_syntax;
    QLabel *m_help;
};

} // namespace dd::gui
