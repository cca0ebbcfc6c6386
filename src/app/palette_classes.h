#pragma once
// What the control palette offers per language: the pages, their classes, the buttons' hints
// and the pictures they show.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "app/session.h"

namespace dd::gui {

struct PalettePageClasses {
    QString caption;
    QStringList classNames; // in button order
};

QList<PalettePageClasses> palettePages(ScriptLanguage language);

// The class name without its first two characters: "Say" for TTSay, "Label" for THLabel.
QString paletteHint(const QString &className);

// The picture a class's button shows: the class's own, else its toolkit base kind's
// ("TLABEL" for TTSay), else "TCOMPONENT". `exists` tells whether a picture is there.
QString palettePictureName(const QString &className, const std::function<bool(const QString &)> &exists);

// The toolkit kind a class extends for its look ("TLABEL" for TTSay); empty when unknown.
QString toolkitBaseName(const QString &className);

} // namespace dd::gui
