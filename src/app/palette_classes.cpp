#include "app/palette_classes.h"

#include <QHash>

namespace dd::gui {

QString paletteHint(const QString &className) { return className.mid(2); }

QString toolkitBaseName(const QString &className)
{
    static const QHash<QString, QString> bases = [] {
        QHash<QString, QString> b;
        const auto kind = [&b](const char *base, const char *classes) {
            for (const QString &cls : QString::fromLatin1(classes).split(QLatin1Char(' ')))
                b.insert(cls.toUpper(), QString::fromLatin1(base));
        };
        kind("TLABEL", "TTSay THLabel");
        kind("TEDIT", "TTGet THEdit");
        kind("TMEMO", "TTMultiGet THEditRich");
        kind("TBUTTON", "TTButton");
        kind("TBITBTN", "TTSButton THButton");
        kind("TCHECKBOX", "TTCheckBox THCheckBox");
        kind("TCOMBOBOX", "TTComboBox THComboBox");
        kind("TLISTBOX", "TTListBox THListBox");
        kind("TRADIOGROUP", "TTRadMenu THRadioGroup");
        kind("TPOPUPMENU", "TTPopupMenu");
        kind("TPANEL", "TTPanel TTEnchoiceBar");
        kind("TGROUPBOX", "TTGroup THFrame");
        kind("TPAGECONTROL", "TTFolder THTab");
        kind("TTABSHEET", "TTaDialogs THPage");
        kind("TSCROLLBOX", "TTScrollBox TTEnchoice");
        kind("TIMAGE", "TTBitmap THImage");
        kind("TDBGRID", "TTMsSelect TTMsNewGetDados THBrowse");
        kind("TTREEVIEW", "TTDbTree THTree");
        kind("TDBF", "TTCriaTrab");
        return b;
    }();
    return bases.value(className.toUpper());
}

QString palettePictureName(const QString &className, const std::function<bool(const QString &)> &exists)
{
    if (exists(className))
        return className.toUpper();
    const QString base = toolkitBaseName(className);
    if (!base.isEmpty() && exists(base))
        return base;
    return QStringLiteral("TCOMPONENT");
}

} // namespace dd::gui
