/*
 * Keeps a folder's tab bar, page area and current page in step with the model. refreshPages is the
 * single place where the tabs are rebuilt: it walks the folder control's stacking order, keeps the
 * pages that have a view in the page area and a tab, settles the current page, and shows only that
 * page's view. Page views call it when their caption, tab visibility or parent changes, and from
 * their destructor, passing themselves so the dying view is left out. Tab changes, whether clicked
 * or made by turnPageAt, arrive through currentChanged, while reveal sets the current page
 * directly.
 */
#include "app/views/tabbed_view.h"

#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "model/containers.h"

namespace dd::gui {

namespace {

// A page that has a tab: TTaDialogs can hide theirs (TabVisible), THPage always has one.
bool hasTab(const Control *page)
{
    const QVariant visible = page->property("TabVisible");
    // A page without a TabVisible property (an invalid variant) counts as having a tab.
    return !visible.isValid() || visible.toBool();
}

} // namespace

TabbedView::TabbedView(Control *control, QWidget *parent)
    : ComponentView(control, parent), m_tabs(new QTabBar(this)), m_pageArea(new QWidget(this))
{
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    addInner(m_tabs);
    // A user of the running dialog turns the pages; in design mode reveal() does.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Each tab's data holds its page control; the index is -1 once the bar has no tabs.
        m_current = index >= 0 ? m_tabs->tabData(index).value<Control *>() : nullptr;
        refreshPages();
    });
}

QList<PageView *> TabbedView::pageViews(const PageView *leaving) const
{
    QList<PageView *> views;
    for (QObject *child : m_pageArea->children())
        if (auto *view = qobject_cast<PageView *>(child); view && view != leaving)
            views.append(view);
    return views;
}

void TabbedView::refreshPages(const PageView *leaving)
{
    const QList<PageView *> views = pageViews(leaving);
    QList<Control *> tabbed;
    // Looping over the stacking order first makes the tabs follow the model's order rather than
    // the order of the views among the area's children.
    for (Control *page : control()->stackingOrder())
        for (PageView *view : views)
            if (view->control() == page && hasTab(page))
                tabbed.append(page);
    // A current page that lost its tab or its view falls back to the first tabbed page; with no
    // tabbed page, value(0) gives null.
    if (!tabbed.contains(m_current))
        m_current = tabbed.value(0);

    {
        // Signals are blocked so that removing and adding tabs does not fire currentChanged, which
        // would overwrite m_current and re-enter refreshPages.
        const QSignalBlocker blocker(m_tabs);
        while (m_tabs->count() > 0)
            m_tabs->removeTab(0);
        for (Control *page : std::as_const(tabbed)) {
            const int index = m_tabs->addTab(page->caption());
            m_tabs->setTabData(index, QVariant::fromValue(page));
        }
        // A null m_current gives index -1, so no tab is current.
        m_tabs->setCurrentIndex(int(tabbed.indexOf(m_current)));
    }
    for (PageView *view : views)
        view->setShownInParent(view->control() == m_current);
    layoutParts();
}

void TabbedView::reveal(Control *descendant)
{
    // Climbs from the descendant to the ancestor that is a direct child of this folder, which is
    // the page holding it. A control outside the folder climbs past the root and changes nothing.
    // A page without a tab is not turned to.
    for (Control *c = descendant; c; c = c->parentControl()) {
        if (c->parentControl() == control()) {
            if (hasTab(c) && c != m_current) {
                m_current = c;
                refreshPages();
            }
            return;
        }
    }
}

bool TabbedView::turnPageAt(const QPoint &viewPos)
{
    if (!m_tabs->isVisible() || !m_tabs->geometry().contains(viewPos))
        return false;
    // viewPos is in this view's coordinates and is mapped into the tab bar's coordinates for
    // tabAt.
    const int index = m_tabs->tabAt(m_tabs->mapFrom(this, viewPos));
    if (index < 0)
        return false;
    m_tabs->setCurrentIndex(index); // currentChanged shows the page
    return true;
}

void TabbedView::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame is drawn around the page area only, so the tabs stand above it.
    frame.rect = m_pageArea->geometry();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabbedView::resizeEvent(QResizeEvent *event)
{
    ComponentView::resizeEvent(event);
    layoutParts();
}

void TabbedView::layoutParts()
{
    // With no tabs, the bar gets zero height and is hidden, and the page area fills the whole
    // view.
    const int tabHeight = m_tabs->count() > 0 ? m_tabs->sizeHint().height() : 0;
    m_tabs->setGeometry(0, 0, width(), tabHeight);
    m_tabs->setVisible(tabHeight > 0);
    m_pageArea->setGeometry(0, tabHeight, width(), std::max(0, height() - tabHeight));
    for (PageView *view : pageViews(nullptr))
        view->setGeometry(m_pageArea->rect());
}

PageView::PageView(Control *control, QWidget *parent) : ComponentView(control, parent)
{
    setAutoFillBackground(true);
}

PageView::~PageView()
{
    // During this destructor the view is still a child of the page area, so it is passed as
    // `leaving` to keep it out of the rebuilt tabs.
    if (TabbedView *folder = folderView())
        folder->refreshPages(this);
}

TabbedView *PageView::folderView() const
{
    // A page view's parent is the folder's page area, whose parent is the folder view.
    return parentWidget() ? qobject_cast<TabbedView *>(parentWidget()->parentWidget()) : nullptr;
}

void PageView::updateData(const char *property)
{
    ComponentView::updateData(property);
    if (touches(property, {"Caption", "TabVisible", "Parent"}))
        if (TabbedView *folder = folderView())
            folder->refreshPages();
}

QRect PageView::viewGeometry() const
{
    // A page has no place of its own: it is the folder's page area.
    return parentWidget() ? parentWidget()->rect() : QRect(0, 0, control()->width(), control()->height());
}

} // namespace dd::gui
