/*
 * Answers whether a property or event name belongs to the fixed set the inspector hides. The names
 * sit in one compile-time array of string views, and isHiddenName finds a name by binary search.
 * Lookups are correct only while the array stays sorted. Two static assertions check the size and
 * the order when the code is built, so a bad edit stops the build instead of silently changing
 * which rows appear.
 */
#include "inspector_rules/hidden_names.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dd::inspector {
namespace {

using namespace std::string_view_literals;

// The toolkit's own properties and events, which script programmers never set. Kept in byte
// order so a binary search finds them.
constexpr std::array kHiddenNames{
    "Action"sv, "Active"sv, "ActiveControl"sv, "ActivePage"sv, "AfterCancel"sv, "AfterClose"sv,
    "AfterDelete"sv, "AfterEdit"sv, "AfterInsert"sv, "AfterOpen"sv, "AfterPost"sv, "AfterPreview"sv,
    "AfterPrint"sv, "AfterRefresh"sv, "AfterScroll"sv, "Align"sv, "AlignToBottom"sv, "Alignment"sv,
    "AllowGrayed"sv, "AlphaBlend"sv, "AlphaBlendValue"sv, "Anchors"sv, "AutoCalcFields"sv, "AutoCloseUp"sv,
    "AutoComplete"sv, "AutoDropDown"sv, "AutoExpand"sv, "AutoHotkeys"sv, "AutoLineReduction"sv, "AutoPopup"sv,
    "AutoRefresh"sv, "AutoScroll"sv, "AutoSelect"sv, "AutoSize"sv, "BeforeCancel"sv, "BeforeClose"sv,
    "BeforeDelete"sv, "BeforeEdit"sv, "BeforeInsert"sv, "BeforeOpen"sv, "BeforePost"sv, "BeforePrint"sv,
    "BeforeRefresh"sv, "BeforeScroll"sv, "BevelEdges"sv, "BevelInner"sv, "BevelKind"sv, "BevelOuter"sv,
    "BevelWidth"sv, "BiDiMode"sv, "BorderIcons"sv, "BorderWidth"sv, "ButtonSize"sv, "CachedUpdates"sv,
    "Cancel"sv, "Center"sv, "ChangeDelay"sv, "CharCase"sv, "Charset"sv, "ClientHeight"sv, "ClientWidth"sv,
    "ColCount"sv, "Constraints"sv, "Ctl3D"sv, "Cursor"sv, "DataSet"sv, "DataSource"sv, "DatabaseName"sv,
    "Default"sv, "DefaultColWidth"sv, "DefaultDrawing"sv, "DefaultIndex"sv, "DefaultMonitor"sv,
    "DefaultRowHeight"sv, "DockSite"sv, "DragCursor"sv, "DragKind"sv, "DragMode"sv, "DropDownCount"sv,
    "Exclusive"sv, "ExtendedSelect"sv, "FieldDefs"sv, "Filter"sv, "FilterOptions"sv, "Filtered"sv,
    "FixedColor"sv, "FixedCols"sv, "FixedRows"sv, "FocusControl"sv, "ForceNewColumn"sv, "ForceNewPage"sv,
    "FormStyle"sv, "Frame"sv, "FullRepaint"sv, "Glyph"sv, "GridLineWidth"sv, "HasChild"sv, "HelpContext"sv,
    "HelpFile"sv, "HelpKeyword"sv, "HelpType"sv, "HideSelection"sv, "Highlighted"sv, "Hint"sv, "HotTrack"sv,
    "Icon"sv, "ImageIndex"sv, "Images"sv, "ImeMode"sv, "ImeName"sv, "Increment"sv, "IncrementalDisplay"sv,
    "Indent"sv, "IndexDefs"sv, "IndexFieldNames"sv, "IndexFiles"sv, "IndexName"sv, "IntegralHeight"sv,
    "ItemHeight"sv, "KeyPreview"sv, "Kind"sv, "Layout"sv, "Lines"sv, "LinkBand"sv, "Locked"sv, "Margin"sv,
    "MasterFields"sv, "MasterSource"sv, "MaxLength"sv, "Menu"sv, "MenuAnimation"sv, "ModalResult"sv,
    "MultiLine"sv, "MultiSelect"sv, "MultiSelectStyle"sv, "NumGlyphs"sv, "OEMConvert"sv, "ObjectMenuItem"sv,
    "ObjectView"sv, "OldCreateOrder"sv, "OnActivate"sv, "OnAddition"sv, "OnAdvancedCustomDraw"sv,
    "OnAdvancedCustomDrawItem"sv, "OnCalcFields"sv, "OnCanResize"sv, "OnCellClick"sv, "OnChange"sv,
    "OnChanging"sv, "OnClick"sv, "OnClose"sv, "OnCloseQuery"sv, "OnCloseUp"sv, "OnColEnter"sv, "OnColExit"sv,
    "OnCollapsed"sv, "OnCollapsing"sv, "OnColumnMoved"sv, "OnCompare"sv, "OnConstrainedResize"sv,
    "OnContextPopup"sv, "OnCreate"sv, "OnCreateNodeClass"sv, "OnCustomDraw"sv, "OnCustomDrawItem"sv,
    "OnData"sv, "OnDataFind"sv, "OnDataObject"sv, "OnDblClick"sv, "OnDeactivate"sv, "OnDeleteError"sv,
    "OnDeletion"sv, "OnDestroy"sv, "OnDockDrop"sv, "OnDockOver"sv, "OnDragDrop"sv, "OnDragOver"sv,
    "OnDrawCell"sv, "OnDrawColumnCell"sv, "OnDrawDataCell"sv, "OnDrawItem"sv, "OnDrawTab"sv, "OnDropDown"sv,
    "OnDropDraw"sv, "OnEditButtonClick"sv, "OnEditError"sv, "OnEdited"sv, "OnEditing"sv, "OnEndDock"sv,
    "OnEndDrag"sv, "OnEndPage"sv, "OnEnter"sv, "OnExit"sv, "OnExpanded"sv, "OnExpanding"sv,
    "OnFilterRecord"sv, "OnGetEditMask"sv, "OnGetEditText"sv, "OnGetImageIndex"sv, "OnGetSelectedIndex"sv,
    "OnGetSiteInfo"sv, "OnHelp"sv, "OnHide"sv, "OnKeyDown"sv, "OnKeyPress"sv, "OnKeyUp"sv, "OnMeasureItem"sv,
    "OnMouseDown"sv, "OnMouseEnter"sv, "OnMouseLeave"sv, "OnMouseMove"sv, "OnMouseUp"sv, "OnMouseWheel"sv,
    "OnMouseWheelDown"sv, "OnMouseWheelUp"sv, "OnNeedData"sv, "OnNewRecord"sv, "OnPaint"sv, "OnPopup"sv,
    "OnPostError"sv, "OnPreview"sv, "OnProgress"sv, "OnResize"sv, "OnRowMoved"sv, "OnSelEditText"sv,
    "OnSelect"sv, "OnSelectCell"sv, "OnShortCut"sv, "OnShow"sv, "OnStartDock"sv, "OnStartDrag"sv,
    "OnStartPage"sv, "OnTitleClick"sv, "OnTopLeftChanged"sv, "OnUnDock"sv, "OnUpdateError"sv,
    "OnUpdateRecord"sv, "Options"sv, "OwnerDraw"sv, "PageIndex"sv, "ParentBackground"sv, "ParentBiDiMode"sv,
    "ParentColor"sv, "ParentCtl3D"sv, "ParentFont"sv, "ParentShowHint"sv, "PasswordChar"sv, "Pitch"sv,
    "PixelsPerInch"sv, "Position"sv, "PrintIfEmpty"sv, "PrintScale"sv, "Proportional"sv, "RaggedRight"sv,
    "Range"sv, "ReadOnly"sv, "RightClickSelect"sv, "RowCount"sv, "RowSelect"sv, "Scaled"sv, "ScreenSnap"sv,
    "ScrollBars"sv, "ScrollOpposite"sv, "ScrollWidth"sv, "SessionName"sv, "ShowAccelChar"sv, "ShowButtons"sv,
    "ShowProgress"sv, "Smooth"sv, "SnapBuffer"sv, "SnapToGrid"sv, "SortType"sv, "Sorted"sv, "Spacing"sv,
    "State"sv, "StateImages"sv, "StoreDefs"sv, "TabHeight"sv, "TabIndex"sv, "TabOrder"sv, "TabPosition"sv,
    "TabStop"sv, "TabVisible"sv, "TabWidth"sv, "TableName"sv, "TableType"sv, "Tag"sv, "Text"sv, "ThumbSize"sv,
    "TitleFont"sv, "TrackButton"sv, "Tracking"sv, "TransparentColor"sv, "TransparentColorValue"sv,
    "UpdateMode"sv, "UpdateObject"sv, "UseDockManager"sv, "WantReturns"sv, "WantTabs"sv, "WindowMenu"sv,
    "WindowState"sv,
};
// The count is pinned, so adding or removing a name also means updating this number, which keeps
// every change to the set deliberate.
static_assert(kHiddenNames.size() == 301);
// std::is_sorted is constexpr, so the order is checked at build time. The order is the byte order
// of std::string_view comparison, where every capital letter sorts before every small one. For
// example, "AlignToBottom" comes before "Alignment" because 'T' is below 'm', and "DataSource"
// comes before "DatabaseName" because 'S' is below 'b'. A name inserted out of place fails here
// instead of never being found.
static_assert(std::is_sorted(kHiddenNames.begin(), kHiddenNames.end()));

} // namespace

// Matching is exact and case-sensitive: "OnClick" is hidden, but "onclick" and "OnClick " are not.
bool isHiddenName(QByteArrayView name)
{
    // The view is built from data and size, so the name need not end in a null byte and no copy is
    // made.
    const std::string_view key(name.data(), std::size_t(name.size()));
    // A binary search over 301 sorted names needs only about nine or ten comparisons.
    return std::binary_search(kHiddenNames.begin(), kHiddenNames.end(), key);
}

} // namespace dd::inspector
