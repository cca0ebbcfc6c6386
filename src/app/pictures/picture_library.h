#pragma once
// The program's pictures, found by name (case does not matter): class names, "EDITMODE",
// "TCOMPONENT", "CONTAINER", the enchoice-bar resources, the colour-rule bullets, the 23
// standard-button pictures, "OK", "CANCEL" and the command buttons' "CMD_..." pictures.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace dd::gui {

// The picture of that name, or a null pixmap when there is none.
QPixmap picture(const QString &name);
bool hasPicture(const QString &name);

// The first of `names` that has a picture (null pixmap when none has).
QPixmap firstPicture(const QStringList &names);

} // namespace dd::gui
