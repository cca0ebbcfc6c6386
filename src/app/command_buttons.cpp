#include "app/command_buttons.h"

#include <QHash>
#include <QStyle>

#include "app/session.h"

namespace dd::gui {

QList<CommandButtonSpec> commandButtons(const Session &session)
{
    const bool advpl = session.isAdvpl();
    return {
        {"sbtOpen", 0, 0, QStringLiteral("Load from file"), true, QStringLiteral("Opn")},
        {"sbtCut", 28, 0, QStringLiteral("Cut"), false, QStringLiteral("Cut")},
        {"sbtCopy", 56, 0, QStringLiteral("Copy"), false, QStringLiteral("Cpy")},
        {"sbtSelectAll", 84, 0, QStringLiteral("Select All"), true, QStringLiteral("All")},
        {"sbtAlignToGrid", 112, 0, QStringLiteral("Align to grid"), false, QStringLiteral("#")},
        {"sbtAlign", 140, 0, QStringLiteral("Align"), false, QStringLiteral("Aln")},
        {"sbtTabOrder", 168, 0, QStringLiteral("Tab order"), true, QStringLiteral("Tab")},
        {"SpeedButton3", 196, 0, QStringLiteral("Script"), true, QStringLiteral("Prg")},
        {"SpeedButton2", 224, 0, QStringLiteral("Preview"), true, QStringLiteral("Run")},
        {"btnNewForm", 0, 28, advpl ? QStringLiteral("New Dialog ADVPL") : QStringLiteral("New Window OOHG"), true,
         QStringLiteral("New")},
        {"sbtSave", 28, 28, advpl ? QStringLiteral("Save Dialog to File") : QStringLiteral("Save Window to File"), true,
         QStringLiteral("Sav")},
        {"sbtPaste", 56, 28, QStringLiteral("Paste"), true, QStringLiteral("Pst")},
        {"sbtDelete", 84, 28, QStringLiteral("Delete (Del)"), false, QStringLiteral("Del")},
        {"sbtAlignPalette", 112, 28, QStringLiteral("Show alignment palette"), true, QStringLiteral("Pal")},
        {"sbtSize", 140, 28, QStringLiteral("Size"), false, QStringLiteral("Siz")},
        {"sbtSetup", 168, 28, QStringLiteral("Properties"), true, QStringLiteral("Opt")},
        {"sbtAbout", 196, 28, QStringLiteral("About"), true, QStringLiteral("?")},
        {"SpeedButton1", 224, 28, QStringLiteral("Designer"), true, QStringLiteral("Dsg")},
    };
}

QToolButton *createCommandButton(const CommandButtonSpec &spec, QWidget *panel)
{
    static const QHash<QString, QStyle::StandardPixmap> pictures = {
        {QStringLiteral("sbtOpen"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("sbtSave"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("btnNewForm"), QStyle::SP_FileIcon},
        {QStringLiteral("sbtDelete"), QStyle::SP_TrashIcon},
        {QStringLiteral("sbtAbout"), QStyle::SP_MessageBoxInformation},
    };
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(spec.name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(spec.left, spec.top, 28, 28);
    button->setToolTip(spec.hint);
    button->setEnabled(spec.enabled);
    const auto picture = pictures.constFind(QLatin1String(spec.name));
    if (picture != pictures.constEnd()) {
        button->setIcon(panel->style()->standardIcon(*picture));
        button->setIconSize(QSize(20, 20));
    } else {
        button->setText(spec.glyph);
    }
    return button;
}

} // namespace dd::gui
