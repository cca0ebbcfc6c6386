#include "app/surface/design_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <limits>

#include "app/surface/component_icon.h"
#include "app/views/component_view.h"
#include "app/views/palette_colors.h"
#include "app/views/tabbed_view.h"
#include "app/views/view_font.h"
#include "model/class_name.h"
#include "model/design_root.h"

namespace dd::gui {

DesignWindow::DesignWindow(DesignRoot *root, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      m_root(root), m_overlay(new SelectionOverlay(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    connect(root, &DesignRoot::componentAdded, this, &DesignWindow::addComponent);
    connect(root, &DesignRoot::componentRemoved, this, &DesignWindow::removeComponent);
    connect(root, &Component::propertyChanged, this, &DesignWindow::followRoot);
    for (Component *c : root->components())
        if (c != root->formDesigner())
            addComponent(c);
    followRoot(nullptr);
}

DesignWindow::~DesignWindow()
{
    // The views go first: they still read their controls while being deleted.
    for (const QPointer<ComponentView> &view : std::as_const(m_views))
        delete view.data();
    disconnect(m_root, nullptr, this, nullptr);
}

void DesignWindow::setDesignMode(bool on)
{
    m_designMode = on;
    for (const QPointer<ComponentView> &view : std::as_const(m_views)) {
        if (!view)
            continue;
        view->setAttribute(Qt::WA_TransparentForMouseEvents, on);
        view->setLive(!on);
    }
    for (const QPointer<ComponentIcon> &icon : std::as_const(m_icons))
        if (icon)
            icon->setVisible(on);
    m_overlay->setVisible(on);
    followRoot("Color");
    refreshHandles();
}

void DesignWindow::setSettings(const SurfaceSettings &settings)
{
    m_settings = settings;
    m_overlay->setSettings(settings);
    update();
}

ComponentView *DesignWindow::viewOf(const Component *control) const { return m_views.value(control).data(); }

ComponentIcon *DesignWindow::iconOf(const Component *component) const { return m_icons.value(component).data(); }

QWidget *DesignWindow::clientArea(const Control *container) const
{
    if (!container || container == m_root)
        return const_cast<DesignWindow *>(this);
    ComponentView *view = viewOf(container);
    return view ? view->childArea() : const_cast<DesignWindow *>(this);
}

void DesignWindow::addComponent(Component *component)
{
    if (component == m_root || component == m_root->formDesigner())
        return;
    auto *control = qobject_cast<Control *>(component);
    if (!control) {
        auto *icon = new ComponentIcon(component, this);
        icon->setVisible(m_designMode);
        m_icons.insert(component, icon);
        m_overlay->raise();
        layoutIconCaptions();
    } else {
        ComponentView *view = createComponentView(control, clientArea(control->parentControl()));
        view->setAttribute(Qt::WA_TransparentForMouseEvents, m_designMode);
        view->setLive(!m_designMode);
        m_views.insert(control, view);
        placeView(view);
        // Controls read before their container waited in the window.
        bool movedChildren = false;
        for (Control *child : control->stackingOrder())
            if (ComponentView *childView = viewOf(child))
                movedChildren = moveIntoArea(childView) || movedChildren;
        if (movedChildren)
            restack(control);
    }
    // After the view's own connection, so the window reads the geometry the view already took.
    connect(component, &Component::propertyChanged, this,
            [this, component](const char *property) { componentChanged(component, property); });
}

void DesignWindow::removeComponent(Component *component)
{
    disconnect(component, nullptr, this, nullptr);
    m_handled.removeAll(component);
    if (QPointer<ComponentIcon> icon = m_icons.take(component)) {
        delete icon.data();
        layoutIconCaptions();
    }
    if (QPointer<ComponentView> view = m_views.take(component)) {
        // Views of controls that stay (none, as the model deletes the controls on a container)
        // must not go with it; move any that are left out of harm's way first.
        for (ComponentView *child : view->findChildren<ComponentView *>(Qt::FindDirectChildrenOnly))
            child->setParent(this);
        delete view.data();
    }
    refreshHandles();
}

void DesignWindow::componentChanged(Component *component, const char *property)
{
    if (property && std::strcmp(property, "Parent") == 0)
        if (ComponentView *view = viewOf(component))
            placeView(view);
    if (!m_handled.isEmpty() && movesHandles(property))
        scheduleHandleRefresh();
    const bool captionMoved =
        !property || std::strcmp(property, "IconPosition") == 0 || std::strcmp(property, "Name") == 0;
    if (captionMoved && iconOf(component))
        layoutIconCaptions();
}

// Each caption may be as wide as the distance to the nearest icon beside it on the same row,
// so that the captions of two icons side by side meet at most half-way.
void DesignWindow::layoutIconCaptions()
{
    constexpr int kGap = 2;
    for (const QPointer<ComponentIcon> &icon : std::as_const(m_icons)) {
        if (!icon)
            continue;
        const Component *c = icon->component();
        int room = std::numeric_limits<int>::max();
        for (const QPointer<ComponentIcon> &other : std::as_const(m_icons)) {
            if (!other || other == icon)
                continue;
            const Component *o = other->component();
            if (std::abs(o->iconTop() - c->iconTop()) < icon->height())
                room = std::min(room, std::abs(o->iconLeft() - c->iconLeft()) - kGap);
        }
        icon->setCaptionRoom(room);
    }
}

bool DesignWindow::movesHandles(const char *property)
{
    if (!property)
        return true;
    for (const char *name : {"Left", "Top", "Width", "Height", "Parent", "Visible", "IconPosition"})
        if (std::strcmp(property, name) == 0)
            return true;
    return false;
}

// A move of many controls announces four changes for each: the handles are laid out once
// after the whole change, before the next paint.
void DesignWindow::scheduleHandleRefresh()
{
    if (m_handleRefreshPending)
        return;
    m_handleRefreshPending = true;
    QMetaObject::invokeMethod(this, [this] {
        if (m_handleRefreshPending)
            refreshHandles();
    }, Qt::QueuedConnection);
}

void DesignWindow::endChanges()
{
    if (--m_changeDepth > 0)
        return;
    const QList<QPointer<const Control>> pending = std::exchange(m_restackPending, {});
    for (const QPointer<const Control> &container : pending)
        if (container)
            restack(container);
    if (std::exchange(m_handlesStale, false))
        refreshHandles();
}

// Puts a view into its container's area and stacks it there.
void DesignWindow::placeView(ComponentView *view)
{
    moveIntoArea(view);
    const Control *container = view->control()->parentControl();
    if (!container)
        return;
    if (container->stackingOrder().constLast() == view->control())
        stackOnTop(view);
    else
        restack(container);
}

bool DesignWindow::moveIntoArea(ComponentView *view)
{
    QWidget *area = clientArea(view->control()->parentControl());
    if (view->parentWidget() == area)
        return false;
    view->setParent(area);
    view->setLive(view->isLive());
    view->show();
    view->updateData("Parent"); // the view may depend on its container (a page on its folder)
    view->setLive(view->isLive());
    return true;
}

// The control is the top-most of its container: its view goes right above the top-most view
// that stays below it (a control drawn by its parent stays below every windowed one), leaving
// the icons and the grab handles on top. The rest of the area is already in order, so this
// looks only at the widgets above that place instead of restacking every sibling.
void DesignWindow::stackOnTop(ComponentView *view)
{
    const bool windowed = view->control()->isWindowed();
    const QObjectList &siblings = view->parentWidget()->children();
    QWidget *lowestAbove = nullptr;
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        auto *widget = qobject_cast<QWidget *>(*it);
        if (!widget || widget == view)
            continue;
        const auto *other = qobject_cast<ComponentView *>(widget);
        const bool staysAbove = widget == m_overlay || qobject_cast<ComponentIcon *>(widget)
                                || (!windowed && other && other->control()->isWindowed());
        if (!staysAbove)
            break;
        lowestAbove = widget;
    }
    if (lowestAbove)
        view->stackUnder(lowestAbove);
    else
        view->raise();
}

void DesignWindow::restack(const Control *container)
{
    if (!container)
        return;
    if (m_changeDepth > 0) {
        if (!m_restackPending.contains(container))
            m_restackPending.append(container);
        return;
    }
    for (Control *child : container->childControls())
        if (ComponentView *view = viewOf(child))
            view->raise();
    for (const QPointer<ComponentIcon> &icon : std::as_const(m_icons))
        if (icon)
            icon->raise();
    m_overlay->raise();
}

void DesignWindow::followRoot(const char *property)
{
    const auto touches = [property](std::initializer_list<const char *> names) {
        if (!property)
            return true;
        for (const char *name : names)
            if (std::strcmp(property, name) == 0)
                return true;
        return false;
    };
    m_followingRoot = true;
    if (touches({"Caption"}))
        setWindowTitle(m_root->caption());
    if (touches({"Left", "Top"}))
        placeFrameAt(QPoint(m_root->left(), m_root->top()));
    if (touches({"Width", "Height"}))
        resize(std::max(1, m_root->width()), std::max(1, m_root->height()));
    if (touches({"Left", "Top", "Width", "Height"})) {
        m_requested = storedGeometry(QPoint(m_root->left(), m_root->top()));
        m_requestedSince.start();
        if (QRect(pos(), size()) == m_requested)
            m_requestedSince.invalidate(); // placed at once (no window manager in between)
    }
    if (touches({"Font", "oFont"}))
        setFont(toQFont(m_root->effectiveFont(), m_root->pixelsPerInch()));
    if (touches({"Color"}))
        update();
    if (touches({"Parent"}))
        restack(m_root);
    m_followingRoot = false;
}

// Left and Top are where the window's frame lies, as moving the window stores them. Once the
// window exists, move() would take them for the client area's until the window manager has
// told the frame's size; the frame position is what it places exactly.
void DesignWindow::placeFrameAt(QPoint topLeft)
{
    topLeft = QPoint(std::max(0, topLeft.x()), std::max(0, topLeft.y()));
    if (QWindow *handle = windowHandle())
        handle->setFramePosition(topLeft);
    else
        move(topLeft);
}

QRect DesignWindow::storedGeometry(QPoint frameTopLeft) const
{
    return {QPoint(std::max(0, frameTopLeft.x()), std::max(0, frameTopLeft.y())), size()};
}

bool DesignWindow::userGeometryChange()
{
    if (m_followingRoot || !isVisible())
        return false;
    // Until the window stands where the design put it, what the window system reports is its
    // earlier place: a design opened just after the window appeared must not take that.
    constexpr qint64 kPlacementWaitMs = 1000;
    if (m_requestedSince.isValid() && m_requestedSince.elapsed() < kPlacementWaitMs) {
        if (QRect(pos(), size()) == m_requested)
            m_requestedSince.invalidate();
        else if (pos() != m_requested.topLeft() && !windowHandle()->frameMargins().isNull())
            // Placed before the frame was known, the client went where the frame should be.
            windowHandle()->setFramePosition(m_requested.topLeft());
        return false;
    }
    m_requestedSince.invalidate();
    return true;
}

Component *DesignWindow::deepestAt(QWidget *area, const QPoint &windowPos) const
{
    const QPoint p = area == this ? windowPos : area->mapFrom(this, windowPos);
    const QObjectList children = area->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *view = qobject_cast<ComponentView *>(*it);
        if (!view || view->isHidden() || !view->geometry().contains(p))
            continue;
        QWidget *inner = view->childArea();
        Component *deeper = deepestAt(inner, windowPos);
        if (deeper)
            return deeper;
        if (inner != view) {
            // A folder: its pages fill the page area, so a press there is on the current page.
            const QPoint q = inner->mapFrom(this, windowPos);
            if (inner->rect().contains(q))
                for (QObject *page : inner->children())
                    if (auto *pageView = qobject_cast<ComponentView *>(page); pageView && !pageView->isHidden())
                        return pageView->control();
        }
        return view->control();
    }
    return nullptr;
}

Component *DesignWindow::componentAt(const QPoint &windowPos) const
{
    if (m_designMode)
        for (const QPointer<ComponentIcon> &icon : std::as_const(m_icons))
            if (icon && icon->geometry().contains(windowPos))
                return icon->component();
    return deepestAt(const_cast<DesignWindow *>(this), windowPos);
}

QRect DesignWindow::rectInWindow(const Component *component) const
{
    if (ComponentIcon *icon = iconOf(component))
        return icon->pictureRect().translated(icon->pos());
    if (ComponentView *view = viewOf(component))
        return {view->mapTo(this, QPoint(0, 0)), view->size()};
    return {};
}

QPoint DesignWindow::mapToClient(const QPoint &windowPos, const Control *container) const
{
    QWidget *area = clientArea(container);
    return area == this ? windowPos : area->mapFrom(this, windowPos);
}

QString DesignWindow::hintAt(const QPoint &windowPos) const
{
    const Component *c = componentAt(windowPos);
    return c ? QStringLiteral("%1: %2").arg(c->name(), componentClassName(c)) : QString();
}

void DesignWindow::showHandles(const QList<Component *> &selection, bool locked)
{
    m_handled.clear();
    for (Component *c : selection)
        m_handled.append(c);
    m_locked = locked;
    refreshHandles();
}

void DesignWindow::refreshHandles()
{
    m_handleRefreshPending = false;
    if (m_changeDepth > 0) {
        m_handlesStale = true;
        return;
    }
    QList<QRect> rects;
    for (const QPointer<Component> &c : std::as_const(m_handled))
        if (c)
            rects.append(rectInWindow(c));
    const auto kind = m_locked                ? SelectionOverlay::HandleKind::Locked
                      : m_handled.size() > 1 ? SelectionOverlay::HandleKind::Multiple
                                             : SelectionOverlay::HandleKind::Single;
    m_overlay->setHandles(m_designMode ? rects : QList<QRect>{}, kind);
    Q_EMIT handlesChanged();
}

int DesignWindow::handleAt(const QPoint &windowPos) const
{
    if (m_handled.size() != 1 || !m_handled.first() || !qobject_cast<Control *>(m_handled.first().data()))
        return -1;
    const QList<QRect> handles = SelectionOverlay::handleRects(rectInWindow(m_handled.first()), m_settings.grabSize);
    for (int i = 0; i < handles.size(); ++i)
        if (handles[i].adjusted(-1, -1, 1, 1).contains(windowPos))
            return i;
    return -1;
}

bool DesignWindow::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_designMode) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString hint = hintAt(help->pos());
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        Q_EMIT activated();
        return handled;
    }
    // Tab and Backtab would move the focus away from the window; they are the surface's keys.
    if (event->type() == QEvent::KeyPress && m_designMode) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void DesignWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_designMode) {
        const QColor back = controlColors(*m_root).back;
        painter.fillRect(event->rect(), back.isValid() ? back : palette().window().color());
        return;
    }
    painter.fillRect(event->rect(), m_settings.designerColor);
    if (!m_settings.displayGrid || m_settings.gridStep < 2)
        return;
    painter.setPen(m_settings.gridColor);
    const int step = m_settings.gridStep;
    const QRect r = event->rect();
    QList<QPoint> dots;
    for (int y = (r.top() / step) * step; y <= r.bottom(); y += step)
        for (int x = (r.left() / step) * step; x <= r.right(); x += step)
            dots.append(QPoint(x, y));
    painter.drawPoints(dots.constData(), int(dots.size()));
}

void DesignWindow::mousePressEvent(QMouseEvent *event)
{
    if (!m_designMode)
        return;
    // A folder's tab turns the page, as in the running dialog; the folder is selected as well.
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        if (auto *folder = qobject_cast<TabbedView *>(viewOf(componentAt(pos))))
            folder->turnPageAt(folder->mapFrom(this, pos));
    if (m_input)
        m_input->mousePressed(event);
}

void DesignWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_designMode && m_input)
        m_input->mouseMoved(event);
}

void DesignWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_designMode && m_input)
        m_input->mouseReleased(event);
}

void DesignWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_designMode && m_input)
        m_input->mouseDoubleClicked(event);
}

void DesignWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_designMode && m_input)
        m_input->keyPressed(event);
    else
        QWidget::keyPressEvent(event);
}

void DesignWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_designMode && m_input)
        m_input->contextMenuRequested(event->pos(), event->globalPos());
}

void DesignWindow::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the design window lives as long as its design
    Q_EMIT systemCommandHandled();
}

void DesignWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Q_EMIT systemCommandHandled();
}

void DesignWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!userGeometryChange())
        return;
    if (m_input)
        m_input->windowGeometryChanged(storedGeometry(pos()));
    Q_EMIT systemCommandHandled();
}

void DesignWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(rect());
    if (userGeometryChange()) {
        if (m_input)
            m_input->windowGeometryChanged(storedGeometry(pos()));
        Q_EMIT systemCommandHandled();
    }
    refreshHandles();
}

} // namespace dd::gui
