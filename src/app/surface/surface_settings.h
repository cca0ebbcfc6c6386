#pragma once
// The grid and colour settings of the design surface. The session keeps them across designs
// so that the Options dialog can read and change them; a new design starts from the defaults.
#include <QColor>

namespace dd::gui {

struct SurfaceSettings {
    bool snapToGrid = true;
    bool displayGrid = true;
    int gridStep = 8;
    QColor designerColor = Qt::white;
    QColor gridColor = Qt::black;
};

} // namespace dd::gui
