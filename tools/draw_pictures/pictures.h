#pragma once
// A picture: a name the designer looks it up by, its size, and how to draw it.
#include <QColor>
#include <QList>
#include <QPainter>
#include <QString>

#include <functional>

struct PictureRecipe {
    QString name;
    int size;
    std::function<void(QPainter &, const QRectF &)> draw;
};

// The colours the drawn pictures share, so that they look like one set.
namespace tone {
inline const QColor kInk(0x33, 0x33, 0x33), kFace(0xE6, 0xE6, 0xE6), kField(Qt::white), kBlue(0x1F, 0x5F, 0xBF),
    kGreen(0x1E, 0x8C, 0x32), kRed(0xC0, 0x26, 0x1E);
} // namespace tone

// Pictures of the component classes, the toolkit kinds they build on, the palette's arrow,
// the generic component and the container icon (28 x 28).
QList<PictureRecipe> controlPictures();

// The enchoice-bar resources, the standard-button pictures, OK and CANCEL (24 x 24) and the
// colour-rule bullets (16 x 16).
QList<PictureRecipe> symbolPictures();

// The pictures of the main window's command buttons, named CMD_... (20 x 20).
QList<PictureRecipe> commandPictures();
