#pragma once
// Views of the folders (TTFolder, THTab) and their pages (TTaDialogs, THPage). The folder view
// owns a tab bar and a page area; the page views lie in that area, each filling it, and only
// the current page is shown, with the controls placed on it.
#include "app/views/component_view.h"

class QTabBar;

namespace dd::gui {

class PageView;

class TabbedView : public ComponentView {
    Q_OBJECT
public:
    TabbedView(Control *control, QWidget *parent);

    QWidget *childArea() override { return m_pageArea; }
    void reveal(Control *descendant) override;

    // The page shown; null when the folder has no page with a tab.
    Control *currentPage() const { return m_current; }
    // Re-reads the pages, their tabs and their order; `leaving` is a page view going away.
    void refreshPages(const PageView *leaving = nullptr);
    // Shows the page whose tab is at `viewPos` (a click on it in design mode); false when
    // no tab is there.
    bool turnPageAt(const QPoint &viewPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The folder's frame, so that a folder shows even without pages.
    void paintEvent(QPaintEvent *event) override;

private:
    QList<PageView *> pageViews(const PageView *leaving) const;
    void layoutParts();
    QTabBar *m_tabs;
    QWidget *m_pageArea;
    Control *m_current = nullptr;
};

class PageView : public ComponentView {
    Q_OBJECT
public:
    PageView(Control *control, QWidget *parent);
    ~PageView() override;
    void updateData(const char *property) override;

protected:
    QRect viewGeometry() const override;

private:
    TabbedView *folderView() const;
};

} // namespace dd::gui
