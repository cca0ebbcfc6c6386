#pragma once
// The "Options" dialog: the design surface's settings of the current design ("Setup"), the
// function catalogue ("Functions", ADVPL runs) and the dictionary import ("Dictionary").
// Created once, after the first design exists, and filled from it; afterwards it keeps what
// its controls were left with, applied or not. OK applies the Setup tab to the current design.
#include <QDialog>

#include <functional>

#include "model/language.h"

class QTabWidget;

namespace dd {
class ProgressReporter;
}

namespace dd::gui {

class CatalogueProvider;
class DesignSettingsLink;
class DictionaryPage;
class FileDialogs;
class FunctionsPage;
class MessageBoxes;
class SetupPage;
class ValueDialogs;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `colors` is the colour dialog of every colour button; `files`, `messages` and `progress`
    // serve the dictionary import.
    OptionsDialog(Language language, DesignSettingsLink &design, ValueDialogs &colors, FileDialogs &files,
                  MessageBoxes &messages, ProgressReporter &progress, QWidget *parent = nullptr);

    // Where the Functions tab reads the catalogue; without one it stays empty.
    void setCatalogue(CatalogueProvider *catalogue);
    // What the " Source Code " group's "Setup..." opens; without one it does nothing.
    void setRuleEditor(std::function<void()> open);

    SetupPage *setupPage() const { return m_setup; }
    FunctionsPage *functionsPage() const { return m_functions; }
    DictionaryPage *dictionaryPage() const { return m_dictionary; }
    QTabWidget *tabs() const { return m_tabs; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    DesignSettingsLink &m_design;
    QTabWidget *m_tabs;
    SetupPage *m_setup;
    FunctionsPage *m_functions;
    DictionaryPage *m_dictionary;
};

} // namespace dd::gui
