#pragma once
// Keeps the one design of the run: replaces it by a fresh root (NewDesign), names the new
// root among the roots still alive, and places the design window.
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QMenu;
class QWidget;

namespace dd {
class DesignRoot;
class MessageSink;
}

namespace dd::gui {

class DesignSurface;
class InspectorLink;
class Session;
class SourceWindow;

class DesignHost : public QObject {
    Q_OBJECT
public:
    // Every new design tells its messages to `messages` (may be null).
    DesignHost(Session &session, InspectorLink &inspector, QMenu *popup, SourceWindow *source,
               MessageSink *messages, QObject *parent = nullptr);
    ~DesignHost() override;

    DesignSurface *surface() const { return m_surface; }
    DesignRoot *root() const;

    // Discards the current design (destroyed once pending events ran) and shows a fresh,
    // empty one in design mode; the file name is forgotten.
    void newDesign();

    // Where new designs go: the main window's frame, from which the source and design
    // windows are placed below it.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }
    void placeWindows();
    void showDesignWindow();

Q_SIGNALS:
    // A new design replaced the old one (connect to the new surface here).
    void designReplaced(dd::gui::DesignSurface *surface);

private:
    QString freeRootName() const;

    Session &m_session;
    InspectorLink &m_inspector;
    QMenu *m_popup;
    SourceWindow *m_source;
    MessageSink *m_messages;
    QWidget *m_mainWindow = nullptr;
    QPointer<DesignSurface> m_surface;
    // Replaced roots live on until their deferred deletion; new roots are named around them.
    QList<QPointer<DesignRoot>> m_roots;
};

// The design window of a surface as a widget.
QWidget *designWindowWidget(const DesignSurface &surface);

} // namespace dd::gui
