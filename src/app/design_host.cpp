#include "app/design_host.h"

#include <QWidget>

#include "app/session.h"
#include "app/window_placement.h"
#include "app/surface/design_surface.h"
#include "app/surface/design_window.h"
#include "inspector/inspector_link.h"
#include "model/design_root.h"
#include "source/source_window.h"

namespace dd::gui {

namespace {

constexpr int kHighestNumber = 32768;
// The source window's left edge: right of the inspector's column.
constexpr int kSourceLeft = 230;

} // namespace

QWidget *designWindowWidget(const DesignSurface &surface) { return surface.window(); }

DesignHost::DesignHost(Session &session, InspectorLink &inspector, QMenu *popup, SourceWindow *source,
                       MessageSink *messages, QObject *parent)
    : QObject(parent), m_session(session), m_inspector(inspector), m_popup(popup), m_source(source),
      m_messages(messages)
{
}

DesignHost::~DesignHost()
{
    m_inspector.setRoot(nullptr);
    delete m_surface.data();
}

DesignRoot *DesignHost::root() const { return m_surface ? m_surface->root() : nullptr; }

QString DesignHost::freeRootName() const
{
    for (int n = 1; n <= kHighestNumber; ++n) {
        const QString name = QStringLiteral("oDlg") + QString::number(n);
        bool taken = false;
        for (const QPointer<DesignRoot> &root : m_roots)
            taken = taken || (root && root->name().compare(name, Qt::CaseInsensitive) == 0);
        if (!taken)
            return name;
    }
    return {};
}

void DesignHost::newDesign()
{
    if (m_surface) {
        m_inspector.setRoot(nullptr);
        m_surface->setDesignMode(false);
        if (QWidget *window = designWindowWidget(*m_surface))
            window->hide();
        m_surface->deleteLater();
        m_surface.clear();
    }
    m_roots.removeAll(QPointer<DesignRoot>());

    std::unique_ptr<DesignRoot> root = m_session.facts().newRoot();
    DesignRoot *fresh = root.get();
    const QString name = freeRootName();
    fresh->setName(name);
    fresh->setCaption(name); // a new root's caption follows its name
    fresh->setPreviewsEnabled(true);
    fresh->setMessageSink(m_messages);
    m_roots.append(fresh);
    // A new design starts from the default grid and colours, whatever the last one was given.
    m_session.setSurfaceSettings(SurfaceSettings());
    m_surface = new DesignSurface(std::move(root), m_session, &m_inspector, m_popup, this);
    m_surface->setDesignMode(true);

    if (m_source)
        m_source->clear();
    m_session.setDesignFileName(QString());
    if (m_mainWindow)
        m_mainWindow->setWindowTitle(m_session.languageTitle()); // no file name any more
    m_inspector.setRoot(fresh);
    placeWindows();
    m_surface->setModified(false); // placing the window is no change of the design
    Q_EMIT designReplaced(m_surface);
    showDesignWindow();
}

// The source window below the main window, right of the inspector and as high as it; the design
// lies over it. Positions are the frames'.
void DesignHost::placeWindows()
{
    if (!m_mainWindow || !m_source || !m_surface)
        return;
    const int top = frameHeight(m_mainWindow) + 2;
    const int height = m_inspector.windowHeight() > 0 ? m_inspector.windowHeight() : m_source->height();
    m_source->resize(m_source->width(), height);
    placeFrame(m_source, QPoint(kSourceLeft, top));
    // The root is the design window: its bounds are the window's.
    m_surface->root()->setBounds(kSourceLeft + 2, top + 2, m_source->width(), height);
}

void DesignHost::showDesignWindow()
{
    if (QWidget *window = m_surface ? designWindowWidget(*m_surface) : nullptr) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace dd::gui
