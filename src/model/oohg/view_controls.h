/*
 * Declares the browse, the image and the tree, plus the column items a browse keeps. A THBrowse
 * holds an ItemCollection made in its constructor with a factory for THBrowseColumn, so every
 * column added to it is a THBrowseColumn, and each column holds a field name and a ColumnTitle
 * gadget. The image and the tree publish their own fields directly, and the tree carries its nodes
 * as a list of TreeNode values under the property Items.
 */
#pragma once
// The controls of an OOHG window that show data: the browse, the image and the tree.
#include "model/collection.h"
#include "model/oohg/oohg_control.h"

namespace dd {

// A value type whose one field the defaulted == compares, so two titles are equal exactly when
// their captions are.
struct ColumnTitle {
    // Q_GADGET gives the struct a meta-object without QObject, so Caption can be read as a
    // property of the Title value.
    Q_GADGET
    Q_PROPERTY(QString Caption MEMBER caption)
public:
    QString caption;
    friend bool operator==(const ColumnTitle &, const ColumnTitle &) = default;
};

// A column of the browse's grid, as the grid kind stores it.
class THBrowseColumn : public CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString FieldName MEMBER m_fieldName)
    Q_PROPERTY(dd::ColumnTitle Title MEMBER m_title)
public:
    using CollectionItem::CollectionItem;
    // Readers for the two fields; the setter below writes m_title directly, without assign.
    QString fieldName() const { return m_fieldName; }
    ColumnTitle title() const { return m_title; }
    void setTitle(const ColumnTitle &v) { m_title = v; }

private:
    QString m_fieldName;
    ColumnTitle m_title;
};

// The browse writes no statement of its own; the program still declares its variable.
class THBrowse : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Brw")
    Q_CLASSINFO("View", "Grid")
    Q_CLASSINFO("KeepsCaption", "true")
    Q_CLASSINFO("ToolkitBase", "TDBGRID")
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(dd::ItemCollection *Columns READ columns CONSTANT)
    Q_PROPERTY(QString Alias MEMBER m_alias)
    Q_PROPERTY(QString cFiltro MEMBER m_cFiltro)
    Q_PROPERTY(int AliasOrder MEMBER m_aliasOrder)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    // The constructor adds one column at once, so a new browse starts with one column rather than
    // an empty Columns.
    explicit THBrowse(DesignRoot *root);
    // The pointer is set once in the constructor and has no setter, which fits the CONSTANT flag
    // on Columns.
    ItemCollection *columns() const { return m_columns; }

private:
    // Its factory makes THBrowseColumn items, which is what lets the constructor static_cast the
    // result of add().
    ItemCollection *m_columns;
    // Published as Alias and cFiltro, with no C++ readers.
    QString m_alias, m_cFiltro;
    // Published as AliasOrder; starts at 0.
    int m_aliasOrder = 0;
};

// Publishes neither Color, Font, TabOrder nor TabStop, and keeps its picture as both an HBitmap
// string and a cFileName.
class THImage : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Img")
    Q_CLASSINFO("View", "Image")
    Q_CLASSINFO("ToolkitBase", "TIMAGE")
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(bool l3DLook MEMBER m_l3DLook)
    Q_PROPERTY(bool lReadOnly MEMBER m_lReadOnly)
    Q_PROPERTY(bool lVisibleControl MEMBER m_lVisibleControl)
    Q_PROPERTY(bool lModified MEMBER m_lModified)
    Q_PROPERTY(QString Cargo MEMBER m_Cargo)
    Q_PROPERTY(bool lActive MEMBER m_lActive)
    Q_PROPERTY(QString cMsg MEMBER m_cMsg)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)
    Q_PROPERTY(bool Stretch MEMBER m_stretch)
    Q_PROPERTY(QString HBitmap MEMBER m_hBitmap)
    Q_PROPERTY(QString cFileName MEMBER m_cFileName)
    Q_PROPERTY(bool lAutoSize MEMBER m_lAutoSize)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString Prename READ preName)
    Q_PROPERTY(QString bAction MEMBER m_bAction)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bGetFocus MEMBER m_bGetFocus)
    Q_PROPERTY(QString bLostFocus MEMBER m_bLostFocus)
    Q_PROPERTY(QString bKeyDown MEMBER m_bKeyDown)
    Q_PROPERTY(QString bPainted MEMBER m_bPainted)
    Q_PROPERTY(QString bLClicked MEMBER m_bLClicked)
    Q_PROPERTY(QString bRClicked MEMBER m_bRClicked)
    Q_PROPERTY(QString bLDBLClick MEMBER m_bLDBLClick)
    Q_PROPERTY(QString bWhen MEMBER m_bWhen)
    Q_PROPERTY(QString bValid MEMBER m_bValid)
public:
    explicit THImage(DesignRoot *root);
    // Answers false, as THLabel does.
    bool isWindowed() const override { return false; }
    bool stretch() const { return m_stretch; }
    QString hBitmap() const { return m_hBitmap; }
    QString cFileName() const { return m_cFileName; }

private:
    // Starts true, while declaredDefault answers false for Stretch.
    bool m_stretch = true;
    QString m_hBitmap, m_cFileName;
    // Published as lAutoSize; a field of its own, apart from OohgControl's m_autoSize behind
    // AutoSize.
    bool m_lAutoSize = false;
};

// The tree keeps its parent's font, as the tree kind does.
class THTree : public OohgControl {
    Q_OBJECT
    Q_CLASSINFO("PreName", "Tree")
    Q_CLASSINFO("View", "Tree")
    Q_CLASSINFO("ToolkitBase", "TTREEVIEW")
    Q_PROPERTY(dd::Color Color READ color WRITE setColor)
    Q_PROPERTY(dd::Font Font READ font WRITE setFont)
    Q_PROPERTY(int TabOrder READ tabOrder WRITE setTabOrder)
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop)
    Q_PROPERTY(QString Script READ script)
    Q_PROPERTY(QString PreName READ preName)
    Q_PROPERTY(QString cToolTip MEMBER m_cToolTip)
    Q_PROPERTY(bool lCargo MEMBER m_lCargo)
    Q_PROPERTY(bool lDisable MEMBER m_lDisable)
    Q_PROPERTY(QString bChange MEMBER m_bChange)
    Q_PROPERTY(QString bRClick MEMBER m_bRClick)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(QList<dd::TreeNode> Items READ nodes WRITE setNodes)
public:
    // Sets m_color to kWindowColor and nothing else.
    explicit THTree(DesignRoot *root);

    // The top-level nodes with their children, in the tree's own order.
    const QList<TreeNode> &nodes() const { return m_nodes; }
    // Goes through assign under the name Items, the property this list is published as; here Items
    // holds TreeNode values, not the QStringList the other classes use.
    void setNodes(const QList<TreeNode> &v) { assign(m_nodes, v, "Items"); }

private:
    bool m_lCargo = false, m_lDisable = false;
    QString m_bRClick;
    // Empty until setNodes runs.
    QList<TreeNode> m_nodes;
};

} // namespace dd
