/*
 * Builds the design-surface views of data-bound controls, each rebuilding its Qt widgets from the
 * model control when updateData reports a property it depends on. The enchoice preview and the
 * grid share one fallback: when the control names a table alias but the dictionary file does not
 * exist and no fields or columns are known, they show the alias with a "no dictionary imported"
 * notice. The enchoice bar follows its button collection and each item's properties, rebuilding
 * its whole strip of tool buttons on any change, and it resizes with its parent widget through an
 * event filter. Trees are recreated from the Items property with expansion copied node by node,
 * and images choose between the picture file and a framed class picture.
 */
#include "app/views/data_views.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/pictures/picture_library.h"
#include "model/class_facts.h"
#include "dictionary/data_folder.h"
#include "model/class_name.h"
#include "model/data_controls.h"
#include "model/enchoice_bar.h"
#include "model/oohg/view_controls.h"

namespace dd::gui {

namespace {

// A table's preview stays empty while no dictionary describes its fields; the user is told
// why instead of seeing a blank box.
bool lacksDictionary(const QString &alias)
{
    // A blank alias never counts as lacking, since no table is named. Only the existence of the
    // dictionary file is checked, not what it contains.
    return !alias.trimmed().isEmpty() && !QFileInfo::exists(dictionaryFilePath());
}

// Shared by the enchoice preview and the grid, so both show the same notice text.
const char kNoDictionary[] = "no dictionary imported";

} // namespace

// m_preview is created without a parent; adding it to the layout on m_frame reparents it there.
// Zero margins keep preview coordinates equal to frame coordinates, so field positions from the
// model apply unshifted.
EnchoiceView::EnchoiceView(Control *control, QWidget *parent) : ScrollBoxView(control, parent), m_preview(new QWidget)
{
    // The preview's widgets are drawn on the frame; the controls placed on the enchoice lie above.
    auto *layout = new QVBoxLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
}

void EnchoiceView::updateData(const char *property)
{
    ScrollBoxView::updateData(property);
    // The preview is rebuilt only when touches reports Preview or cAlias; every other property is
    // left to the base class.
    if (touches(property, {"Preview", "cAlias"}))
        rebuildPreview();
}

void EnchoiceView::rebuildPreview()
{
    // Only direct children are deleted: the labels, edits and any notice of the previous build.
    // Without this step, each rebuild would stack new widgets over the old ones.
    qDeleteAll(m_preview->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    const auto *enchoice = static_cast<const TTEnchoice *>(control());
    // The notice appears only when there are no fields and a named alias has no dictionary. When
    // fields exist, the loop below draws them even if the dictionary file is gone. For alias
    // "CLI", the notice reads "CLI" above "no dictionary imported", at 8,8.
    if (enchoice->previewFields().isEmpty() && lacksDictionary(enchoice->cAlias())) {
        auto *notice = new QLabel(enchoice->cAlias() + QLatin1Char('\n') + QLatin1String(kNoDictionary), m_preview);
        notice->setObjectName(QStringLiteral("noDictionary"));
        notice->move(8, 8);
        notice->adjustSize();
        // Widgets added to a parent that is already shown stay hidden until they are shown, hence
        // the explicit show calls here and below.
        notice->show();
    }
    for (const EnchoicePreviewField &field : enchoice->previewFields()) {
        auto *label = new QLabel(field.caption, m_preview);
        label->move(field.labelLeft, field.labelTop);
        label->adjustSize();
        auto *edit = new QLineEdit(m_preview);
        edit->setFrame(false);
        // The edit's height is fixed at 21 pixels; only its left, top and width come from the
        // field.
        edit->setGeometry(field.editLeft, field.editTop, field.editWidth, 21);
        label->show();
        edit->show();
    }
    // Runs after building, so applyInputMode also reaches the widgets just created.
    applyInputMode();
}

EnchoiceBarView::EnchoiceBarView(Control *control, QWidget *parent) : ComponentView(control, parent), m_strip(new QWidget)
{
    // The white comes from the palette plus auto-fill. followItems connects the items present now;
    // on each collection change it runs again before the rebuild, so items added later are
    // followed too.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    fillWith(m_strip);
    followItems();
    connect(static_cast<TTEnchoiceBar *>(control)->aButtons(), &ItemCollection::changed, this, [this] {
        followItems();
        rebuildButtons();
    });
}

QRect EnchoiceBarView::viewGeometry() const
{
    // Always 24 pixels high at the parent's top left and as wide as the parent widget. While there
    // is no parent widget, it uses the control's own width.
    return {0, 0, parentWidget() ? parentWidget()->width() : control()->width(), 24};
}

bool EnchoiceBarView::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the parent when Parent changes, so resizing the parent resizes
    // the bar as well.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(viewGeometry());
    return ComponentView::eventFilter(watched, event);
}

void EnchoiceBarView::updateData(const char *property)
{
    ComponentView::updateData(property);
    // The bar spans the area it lies in, whichever that is.
    if (touches(property, {"Parent"}) && parentWidget()) {
        // Qt does not filter twice when the same filter is installed again on the same object, so
        // repeated Parent changes do not stack filters.
        parentWidget()->installEventFilter(this);
        setGeometry(viewGeometry());
    }
    if (touches(property, {"aButtons"}))
        rebuildButtons();
    // The bar keeps its own white whatever colour the model has.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void EnchoiceBarView::followItems()
{
    // Qt::UniqueConnection lets this run again after every collection change: items already
    // connected get no second connection, and only new items are added.
    for (CollectionItem *item : static_cast<TTEnchoiceBar *>(control())->aButtons()->items())
        connect(item, &CollectionItem::propertyChanged, this, &EnchoiceBarView::rebuildButtons, Qt::UniqueConnection);
}

QStringList EnchoiceBarView::buttonPictures() const
{
    QStringList names;
    for (const QToolButton *button : m_strip->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        names.append(button->objectName());
    return names;
}

void EnchoiceBarView::rebuildButtons()
{
    qDeleteAll(m_strip->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly));
    // Order from the left: six fixed picture names, then one per aButtons item in collection order
    // (the enum name of its cBitmap), then OK and CANCEL. With two items, that makes ten buttons.
    // Each button's objectName is its picture name, which buttonPictures reads back.
    QStringList names = {QStringLiteral("S4WB005N"), QStringLiteral("S4WB006N"), QStringLiteral("S4WB007N"),
                         QStringLiteral("S4WB008N"), QStringLiteral("S4WB010N"), QStringLiteral("S4WB016N")};
    const ItemCollection *items = static_cast<const TTEnchoiceBar *>(control())->aButtons();
    for (qsizetype i = 0; i < items->size(); ++i)
        names.append(enumName(items->itemAt<TaButton>(i)->cBitmap()));
    names << QStringLiteral("OK") << QStringLiteral("CANCEL");

    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *button = new QToolButton(m_strip);
        button->setObjectName(names.at(i));
        button->setAutoRaise(true);
        // Buttons sit side by side at 24-pixel steps; the fourth (i = 3) covers x 72 to 95.
        button->setGeometry(int(i) * 24, 0, 24, 24);
        button->setIconSize(QSize(20, 20));
        button->setIcon(QIcon(picture(names.at(i))));
        button->show();
    }
    applyInputMode();
}

GridView::GridView(Control *control, QWidget *parent) : ComponentView(control, parent), m_grid(new QTableWidget)
{
    // Rows are 18 pixels high with a 12-pixel row header. The single row gives the grid one empty
    // line under its headers, and the notice a place to go. For THBrowse, changes to the column
    // collection are fed back in as a "Columns" update.
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->verticalHeader()->setFixedWidth(12);
    m_grid->setRowCount(1);
    fillWith(m_grid);
    if (auto *browse = qobject_cast<THBrowse *>(control))
        connect(browse->columns(), &ItemCollection::changed, this, [this] { updateData("Columns"); });
}

QStringList GridView::columnTitles() const
{
    QStringList titles;
    // DataGrid keeps its columns as plain values, while THBrowse keeps a collection of items whose
    // title carries the caption. Any other control yields no titles.
    if (const auto *grid = qobject_cast<const DataGrid *>(control())) {
        for (const GridColumn &column : grid->columns())
            titles.append(column.title);
    } else if (const auto *browse = qobject_cast<const THBrowse *>(control())) {
        for (qsizetype i = 0; i < browse->columns()->size(); ++i)
            titles.append(browse->columns()->itemAt<THBrowseColumn>(i)->title().caption);
    }
    return titles;
}

void GridView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Columns", "Alias", "TempTable"})) {
        const QStringList titles = columnTitles();
        // The alias is read as a property by name; a control without it gives an empty string, so
        // it never gets the notice.
        const QString alias = control()->property("Alias").toString();
        // clearContents removes the cell items but keeps the column count and headers; both are
        // set again below.
        m_grid->clearContents();
        // With titles present, or with a dictionary present, the code falls through to the normal
        // path; zero titles then mean zero columns. The early return keeps that path from
        // overwriting the single notice column.
        if (titles.isEmpty() && lacksDictionary(alias)) {
            // The alias heads the one column, the reason fills its row.
            m_grid->setColumnCount(1);
            m_grid->setHorizontalHeaderLabels({alias});
            m_grid->setItem(0, 0, new QTableWidgetItem(QLatin1String(kNoDictionary)));
            const int noticeWidth = m_grid->fontMetrics().horizontalAdvance(QLatin1String(kNoDictionary)) + 12;
            // The width is the notice's text width plus 12 pixels, but never narrower than the
            // column already is. For example, a 110-pixel text gives 122 unless the column was
            // wider.
            m_grid->setColumnWidth(0, std::max(m_grid->columnWidth(0), noticeWidth));
            return;
        }
        m_grid->setColumnCount(int(titles.size()));
        m_grid->setHorizontalHeaderLabels(titles);
    }
}

namespace {

// Builds a detached subtree recursively, with children in the same order as node.children. The
// caller takes ownership by adding it to a tree.
QTreeWidgetItem *treeItem(const TreeNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList(node.text));
    for (const TreeNode &child : node.children)
        item->addChild(treeItem(child));
    return item;
}

// Child index i matches node.children[i] because treeItem added the children in that order.
void applyExpansion(QTreeWidgetItem *item, const TreeNode &node)
{
    item->setExpanded(node.expanded);
    for (qsizetype i = 0; i < node.children.size(); ++i)
        applyExpansion(item->child(int(i)), node.children.at(i));
}

} // namespace

TreeView::TreeView(Control *control, QWidget *parent) : ComponentView(control, parent), m_tree(new QTreeWidget)
{
    m_tree->setHeaderHidden(true);
    fillWith(m_tree);
}

void TreeView::updateData(const char *property)
{
    ComponentView::updateData(property);
    // The tree depends only on Items and is rebuilt from scratch each time.
    if (!touches(property, {"Items"}))
        return;
    m_tree->clear();
    // If the variant does not hold a list of TreeNode, value() gives an empty list and the tree
    // stays empty.
    const QList<TreeNode> nodes = control()->property("Items").value<QList<TreeNode>>();
    for (const TreeNode &node : nodes) {
        QTreeWidgetItem *item = treeItem(node);
        m_tree->addTopLevelItem(item);
        // Expansion is applied only after the item is in the tree: QTreeWidgetItem::setExpanded
        // has no effect on an item that belongs to no view.
        applyExpansion(item, node);
    }
}

ImageView::ImageView(Control *control, QWidget *parent) : ComponentView(control, parent), m_image(new QLabel)
{
    m_image->setAlignment(Qt::AlignCenter);
    fillWith(m_image);
}

void ImageView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (!touches(property, {"cBmpFile", "cFileName", "Stretch"}))
        return;
    const Control &c = *control();
    // Classes that publish cBmpFile take it; every other class reads cFileName.
    const QString file = c.publishes("cBmpFile") ? c.property("cBmpFile").toString() : c.property("cFileName").toString();
    // A blank name skips loading. A missing or unreadable file also yields a null pixmap, so both
    // cases lead to the placeholder.
    const QPixmap pixmap = file.trimmed().isEmpty() ? QPixmap() : QPixmap(file);
    m_showsFile = !pixmap.isNull();
    if (m_showsFile) {
        m_image->setFrameStyle(QFrame::NoFrame);
        // With Stretch, the picture is scaled to the whole label; without it, the picture is shown
        // at its own size, centred.
        m_image->setScaledContents(c.property("Stretch").toBool());
        m_image->setPixmap(pixmap);
    } else {
        // The place of a picture still to come: a framed box with the class's own picture, else
        // its toolkit kind's.
        m_image->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_image->setScaledContents(false);
        m_image->setPixmap(firstPicture({componentClassName(&c), classFacts(&c).toolkitBase}));
    }
}

} // namespace dd::gui
