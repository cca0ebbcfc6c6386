#pragma once
// The completion pop-ups' font: "MS Sans Serif", 11 pixels high, or its nearest match here.
#include <QFont>

namespace dd::gui {

inline QFont completionListFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

} // namespace dd::gui
