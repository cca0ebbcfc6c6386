#include "app/pictures/picture_library.h"

#include <QFile>
#include <QHash>

// The pictures live in a resource of the static GUI library, which nothing else refers to:
// it has to be pulled in by name, and only outside any namespace.
static void loadPictureResource() { Q_INIT_RESOURCE(pictures); }

namespace dd::gui {

namespace {

QString resourcePath(const QString &name) { return QLatin1String(":/pictures/") + name.toUpper() + QLatin1String(".png"); }

} // namespace

QPixmap picture(const QString &name)
{
    static const bool loaded = (loadPictureResource(), true);
    Q_UNUSED(loaded);
    static QHash<QString, QPixmap> cache;
    const QString key = name.toUpper();
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, key.isEmpty() ? QPixmap() : QPixmap(resourcePath(key)));
    return *it;
}

bool hasPicture(const QString &name) { return !picture(name).isNull(); }

QPixmap firstPicture(const QStringList &names)
{
    for (const QString &name : names) {
        const QPixmap pixmap = picture(name);
        if (!pixmap.isNull())
            return pixmap;
    }
    return {};
}

} // namespace dd::gui
