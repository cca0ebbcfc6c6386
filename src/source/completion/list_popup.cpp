/*
 * Lists completion entries in a frameless tool window that never takes focus. setEntries stores
 * the item and insert lists, filter rebuilds the rows whose insert text starts with the typed
 * prefix, and the current row maps back through m_shown to the text to insert. A delegate paints
 * each row from its raw display text, so bold runs and columns show.
 */
#include "source/completion/list_popup.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "source/completion/display_text.h"
#include "source/completion/popup_fonts.h"

namespace dd::gui {
namespace {

constexpr int kWidth = 420;
constexpr int kMostRowsShown = 12;

class DisplayTextDelegate : public QStyledItemDelegate {
public:
    DisplayTextDelegate(const ListPopup *popup, QObject *parent) : QStyledItemDelegate(parent), m_popup(popup) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
        // The raw display text with its codes is stored under Qt::UserRole, while the item's own
        // text holds the plain form.
        paintDisplayText(*painter, option.rect.adjusted(2, 0, -2, 0), index.data(Qt::UserRole).toString(), option.font,
                         m_popup->columnWidths());
        painter->restore();
    }

private:
    const ListPopup *m_popup;
};

} // namespace

ListPopup::ListPopup(const QStringList &columnSamples, QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_list(new QListWidget(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFont(completionListFont());
    m_list->setItemDelegate(new DisplayTextDelegate(this, m_list));
    m_list->setUniformItemSizes(true);
    // Rows are painted from their display texts, never wider than the pop-up needs scrolling.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMinimumSize(1, 1); // a short list gets a short pop-up
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    const QFontMetrics metrics(completionListFont());
    // Each sample word's width in the list font becomes one column width for paintDisplayText.
    for (const QString &sample : columnSamples)
        m_columnWidths.append(metrics.horizontalAdvance(sample));
    resize(kWidth, height());
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ListPopup::accepted);
}

void ListPopup::setEntries(const assist::CompletionLists &lists) { m_entries = lists; }

bool ListPopup::filter(const QString &prefix)
{
    m_list->clear();
    m_shown.clear();
    // Only indices present in both lists are used, so an item without an insert text is skipped.
    const qsizetype count = qMin(m_entries.itemList.size(), m_entries.insertList.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Matching is on the insert text and ignores case: the prefix "da" keeps "DateTime".
        if (!m_entries.insertList.at(i).startsWith(prefix, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(plainDisplayText(m_entries.itemList.at(i)), m_list);
        item->setData(Qt::UserRole, m_entries.itemList.at(i));
        // m_shown maps each row to its entry index; currentInsertText and shownDisplayTexts both
        // read through it.
        m_shown.append(int(i));
    }
    if (m_shown.isEmpty())
        return false;
    m_list->setCurrentRow(0);
    const int rows = qMin(int(m_shown.size()), kMostRowsShown);
    // The height fits at most 12 rows, plus the list frame and the layout's one-pixel margins, so
    // five matches give a five-row pop-up.
    resize(kWidth, rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth() + 2);
    return true;
}

QString ListPopup::currentInsertText() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_shown.size() ? m_entries.insertList.at(m_shown.at(row)) : QString();
}

bool ListPopup::moveCurrent(int key)
{
    const int rows = m_list->count();
    if (rows == 0)
        return false;
    // A page is the number of rows that fit in the viewport, and at least 1: 120 px at 20 px per
    // row gives 6. The result is clamped, so PageDown from row 3 of 7 rows lands on row 6.
    const int page = qMax(1, m_list->viewport()->height() / qMax(1, m_list->sizeHintForRow(0)));
    int row = m_list->currentRow();
    switch (key) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = rows - 1; break;
    default: return false;
    }
    m_list->setCurrentRow(qBound(0, row, rows - 1));
    return true;
}

QStringList ListPopup::shownDisplayTexts() const
{
    QStringList texts;
    for (int i : m_shown)
        texts.append(m_entries.itemList.at(i));
    return texts;
}

} // namespace dd::gui
