#pragma once
// What the designer knows of a component class beyond its properties. Each class declares these
// facts itself, as class info beside its PreName, and a descendant shares its base's:
//   "View"              how the design surface draws a control ("Label", "Grid", ...)
//   "HoldsControls"     "true" for the root and the containers
//   "FolderPart"        "Folder" for the control holding pages, "Page" for its pages
//   "DefaultSize"       "WxH" given to a control placed from the palette (else 185 x 105)
//   "FixedSize"         "WxH" the control always keeps
//   "FixedHeight"       the height the control always keeps, its width staying free
//   "KeepsCaption"      "true" when the caption does not follow a new name
//   "PlacedWithoutText" "true" when a control placed from the palette starts with an empty text
//   "PlacedOnRoot"      "true" when the control is placed on the root wherever the press was
//   "ToolkitBase"       the toolkit kind the class extends for its look ("TLABEL")
#include <QMetaObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace dd {

class ClassFacts {
    Q_GADGET
public:
    // Framed: a plain frame, for a control that declares no look of its own.
    enum class View {
        Framed, Label, Edit, Memo, Button, PictureButton, CheckBox, ComboBox, ListBox, RadioGroup, Panel,
        Group, Tabbed, Page, ScrollBox, Image, Enchoice, EnchoiceBar, Grid, Tree
    };
    Q_ENUM(View)
    enum class FolderPart { None, Folder, Page };
    Q_ENUM(FolderPart)

    View view = View::Framed;
    bool holdsControls = false;
    FolderPart folderPart = FolderPart::None;
    QSize defaultSize{185, 105};
    std::optional<QSize> fixedSize;
    std::optional<int> fixedHeight;
    bool keepsCaption = false;
    bool placedWithoutText = false;
    bool placedOnRoot = false;
    QString toolkitBase;
};

struct ClassFactsReading {
    ClassFacts facts;
    // Class info this reader does not know, or whose value it cannot read (the default stands).
    QStringList problems;
};

ClassFactsReading readClassFacts(const QMetaObject &meta);
ClassFacts classFacts(const QMetaObject &meta);
ClassFacts classFacts(const QObject *object);

} // namespace dd
