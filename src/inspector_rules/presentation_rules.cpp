/*
 * Maps published names and grid texts to what the inspector shows. displayName treats ItemIndex by
 * the inspected class, then consults kRenames, and otherwise keeps the published name.
 * displayValue tries its cases in order: a dialog page's Name, list-object texts shown as Array,
 * logical-style kinds, then ItemIndex made one-based; any other grid text passes through
 * unchanged.
 */
#include "inspector_rules/presentation_rules.h"

#include "model/class_name.h"
#include "model/containers.h"

namespace dd::inspector {
namespace {

struct Rename {
    const char *published;
    const char *shown;
};

constexpr Rename kRenames[] = {
    {"Name", "cName"},         {"Parent", "cParent"},       {"BorderStyle", "lBorder"},
    {"Height", "nHeight"},     {"Width", "nWidth"},         {"Top", "nTop"},
    {"Checked", "lChecked"},   {"Left", "nLeft"},           {"ShowHint", "lShowHint"},
    {"Stretch", "lStretch"},   {"WordWrap", "lWordWrap"},   {"Transparent", "lTransparent"},
    {"Columns", "aFields"},    {"Items", "aItems"},         {"Caption", "cCaption"},
};

// The grid's texts for the toolkit's list objects, which script programmers know as arrays.
constexpr const char *kListTexts[] = {"(TDBGridColumns)", "(TListBoxStrings)", "(TStringList)", "(TComboBoxStrings)"};

QString logicalText(bool value) { return value ? QStringLiteral(".T.") : QStringLiteral(".F."); }

} // namespace

QString displayName(QByteArrayView name, const QMetaObject *inspectedClass)
{
    if (name == "ItemIndex") {
        const bool radioMenu = inspectedClass && componentClassName(inspectedClass) == QLatin1StringView("TTRadMenu");
        return radioMenu ? QStringLiteral("nOption") : QStringLiteral("nAt");
    }
    // A linear scan; names absent from the table are shown as published, so "Tag" stays "Tag".
    for (const Rename &r : kRenames)
        if (name == r.published)
            return QString::fromLatin1(r.shown);
    return QString::fromLatin1(name.data(), name.size());
}

QString displayValue(QByteArrayView name, ValueKind kind, const Component *ownerComponent, const QString &gridText)
{
    if (name == "Name") {
        // A page inside a folder shows as the folder's name plus its one-based position: the
        // second page gives "<folder name>:aDialogs[2]".
        if (const auto *page = qobject_cast<const TTaDialogs *>(ownerComponent)) {
            if (const TTFolder *folder = page->folder())
                return folder->name() + QStringLiteral(":aDialogs[")
                    + QString::number(folder->pages().indexOf(page) + 1) + QLatin1Char(']');
        }
    }
    for (const char *listText : kListTexts)
        if (gridText == QLatin1StringView(listText))
            return QStringLiteral("Array");
    if (kind == ValueKind::Logical || kind == ValueKind::SetElement)
        return logicalText(gridText.toUpper() == QLatin1StringView("TRUE"));
    if (kind == ValueKind::BorderStyle)
        return logicalText(gridText == QLatin1StringView("bsSingle"));
    if (name == "ItemIndex")
        return QString::number(gridText.toInt() + 1);
    return gridText;
}

QStringList logicalValueList() { return {QStringLiteral(".T."), QStringLiteral(".F.")}; }

} // namespace dd::inspector
