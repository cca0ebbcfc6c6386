#pragma once
// The look and behaviour of the design surface: grid, grab handles, colours and the move/size
// hint. The session keeps them across designs so that the Options dialog can read and change
// them; a new design starts from the defaults.
#include <QColor>

namespace dd::gui {

// The colours of one kind of grab handle.
struct GrabColors {
    QColor border;
    QColor fill;
    friend bool operator==(const GrabColors &, const GrabColors &) = default;
};

struct SurfaceSettings {
    static constexpr int kSmallestStep = 2;  // of the grid step and the grab size
    static constexpr int kLargestStep = 128;

    bool snapToGrid = true;
    bool displayGrid = true;
    int gridStep = 8;
    QColor designerColor = Qt::white;
    QColor gridColor = Qt::black;
    int grabSize = 5;
    GrabColors normalGrabs{Qt::black, Qt::black};          // one selected control
    GrabColors lockedGrabs{Qt::black, QColor(128, 128, 128)}; // while placing from the palette
    GrabColors multiGrabs{QColor(128, 128, 128), QColor(128, 128, 128)};
    // A small window with the position and size of the grabbed control while it moves or sizes.
    bool showMoveSizeHint = false;
    friend bool operator==(const SurfaceSettings &, const SurfaceSettings &) = default;
};

} // namespace dd::gui
