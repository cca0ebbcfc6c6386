#pragma once
// What the whole run shares: the script language, chosen once at start-up, the name of the
// design file being edited, and the design surface's settings.
#include <QString>

#include "app/surface/surface_settings.h"
#include "model/language.h"

namespace dd::gui {

class Session {
public:
    explicit Session(Language language) : m_language(language) {}

    Language language() const { return m_language; }
    // Captions, filters, classes and palette of the run's language.
    const LanguageFacts &facts() const { return languageFacts(m_language); }
    // " Designer ADVPL" or " Designer OOHG": the main window's caption.
    QString languageTitle() const;
    // "afm" or "hfm".
    QString designExtension() const;
    // The component classes design files and the clipboard of this run may name.
    const ClassRegistry &classes() const;

    // The design file last opened or saved through the Save dialog; empty for a new design.
    QString designFileName() const { return m_designFileName; }
    void setDesignFileName(const QString &name) { m_designFileName = name; }

    // The grid and colours of the current design's surface, which the Options dialog changes.
    const SurfaceSettings &surfaceSettings() const { return m_surfaceSettings; }
    void setSurfaceSettings(const SurfaceSettings &settings) { m_surfaceSettings = settings; }

private:
    Language m_language;
    QString m_designFileName;
    SurfaceSettings m_surfaceSettings;
};

} // namespace dd::gui
