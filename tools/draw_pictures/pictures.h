#pragma once
// A picture: a name the designer looks it up by, its size, and how to draw it.
#include <QList>
#include <QPainter>
#include <QString>

#include <functional>

struct PictureRecipe {
    QString name;
    int size;
    std::function<void(QPainter &, const QRectF &)> draw;
};

// Pictures of the component classes, the toolkit kinds they build on, the palette's arrow,
// the generic component and the container icon (28 x 28).
QList<PictureRecipe> controlPictures();

// The enchoice-bar resources, the standard-button pictures, OK and CANCEL (24 x 24) and the
// colour-rule bullets (16 x 16).
QList<PictureRecipe> symbolPictures();
