// Draws every picture of the designer and writes it as <NAME>.png next to pictures.qrc, which
// lists them. Run it through scripts/draw-pictures after changing a recipe.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include "pictures.h"

int main(int argc, char *argv[])
{
    // The application object is created before the argument check because drawing text with QFont
    // needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder of pictures.qrc>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QList<PictureRecipe> recipes = controlPictures() + symbolPictures() + commandPictures();
    // Sorting by name puts the resource list in name order and places equal names next to each
    // other. That lets the loop below find a duplicate by comparing neighbours; otherwise one PNG
    // would overwrite the other.
    std::sort(recipes.begin(), recipes.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    for (qsizetype i = 1; i < recipes.size(); ++i) {
        if (recipes.at(i).name == recipes.at(i - 1).name) {
            std::fprintf(stderr, "two pictures named %s\n", qPrintable(recipes.at(i).name));
            return 1;
        }
    }

    // pictures.qrc is rewritten from scratch. The png subfolder must already exist, since
    // QImage::save does not create it.
    QFile qrc(folder.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream list(&qrc);
    list << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const PictureRecipe &recipe : recipes) {
        // Each image starts transparent, so pixels no drawing touches stay clear. The painter is
        // ended before saving.
        QImage image(recipe.size, recipe.size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        recipe.draw(painter, QRectF(0, 0, recipe.size, recipe.size));
        painter.end();
        const QString file = recipe.name + QLatin1String(".png");
        if (!image.save(folder.filePath(QStringLiteral("png/") + file)))
            return 1;
        list << "    <file alias=\"" << file << "\">png/" << file << "</file>\n";
    }
    list << "  </qresource>\n</RCC>\n";
    std::printf("%lld pictures\n", static_cast<long long>(recipes.size()));
    return 0;
}
