#pragma once
// What the control palette's buttons show: their hints and pictures. The pages and their
// classes are facts of the language.
#include <QString>

#include <functional>

namespace dd::gui {

// The class name without its first two characters: "Say" for TTSay, "Label" for THLabel.
QString paletteHint(const QString &className);

// The picture a class's button shows: the class's own, else its toolkit base kind's
// ("TLABEL" for TTSay), else "TCOMPONENT". `exists` tells whether a picture is there.
QString palettePictureName(const QString &className, const std::function<bool(const QString &)> &exists);

// The toolkit kind a class extends for its look ("TLABEL" for TTSay); empty when unknown.
QString toolkitBaseName(const QString &className);

} // namespace dd::gui
