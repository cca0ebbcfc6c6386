#pragma once
// The Options dialog wired as a run wires it: over the shell's main window and current design,
// with a colour dialog and a function catalogue that answer from prepared values.
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <optional>

#include "../app/shell_fixture.h"
#include "app/current_design_settings.h"
#include "app/progress_window.h"
#include "inspector/value_dialogs.h"
#include "options/catalogue_provider.h"
#include "options/options_dialog.h"

namespace dd::gui::test {

class ScriptedColorDialog : public ValueDialogs {
public:
    std::optional<QColor> color(const QColor &initial) override
    {
        offered << initial;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    std::optional<QFont> font(const QFont &) override { return std::nullopt; }

    QList<std::optional<QColor>> answers; // taken from the front; empty: the user cancels
    QList<QColor> offered;                // the colour each opening started from
};

class FakeCatalogue : public CatalogueProvider {
public:
    QStringList entryNames() override
    {
        ++nameReads;
        QStringList names;
        for (const auto &[name, text] : entries)
            names << name;
        return names;
    }
    CatalogueEntryText entry(const QString &name) override
    {
        looked << name;
        for (const auto &[entryName, text] : entries)
            if (entryName == name)
                return text;
        return {};
    }

    QList<std::pair<QString, CatalogueEntryText>> entries{
        {QStringLiteral("AADD"), {QStringLiteral("AADD(aArray, xValue)"), QStringLiteral("Adds an element.")}},
        {QStringLiteral("ABS"), {QStringLiteral("ABS(nValue)"), QStringLiteral("The absolute value.")}},
        {QStringLiteral("ALLTRIM"), {QStringLiteral("ALLTRIM(cText)"), QStringLiteral("Without blanks.")}},
    };
    int nameReads = 0;
    QStringList looked;
};

struct OptionsFixture {
    explicit OptionsFixture(dd::Language language = dd::Language::Advpl)
        : shell(language), link(shell.main.host()),
          dialog(language, link, colors, shell.dialogs, shell.messages, shell.main.progress())
    {
        shell.main.setOptionsDialog(&dialog);
        dialog.setCatalogue(&catalogue);
    }

    // Presses the Properties button; `whileOpen` runs inside the modal dialog, which then
    // closes with OK or Cancel.
    void showThrough(bool ok, const std::function<void()> &whileOpen = {})
    {
        bool shownModally = false;
        QTimer::singleShot(0, &dialog, [this, ok, whileOpen, &shownModally] {
            shownModally = dialog.isVisible() && dialog.isModal();
            if (whileOpen)
                whileOpen();
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        });
        shell.main.button("sbtSetup")->click();
        QVERIFY(shownModally);
    }

    template <class T>
    T *child(const char *name) const
    {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s in the Options dialog", name);
        return found;
    }
    // Clicks near the left edge, where a check box's box is, whatever its width.
    void press(const char *name) const
    {
        auto *button = child<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
    }

    SurfaceSettings applied() { return shell.surface().settings(); }

    Shell shell;
    CurrentDesignSettings link;
    ScriptedColorDialog colors;
    FakeCatalogue catalogue;
    OptionsDialog dialog;
};

} // namespace dd::gui::test
