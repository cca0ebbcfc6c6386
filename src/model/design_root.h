#pragma once
// The root of a design: the designed window, owner of every design component.
#include <QHash>
#include <QList>

#include <functional>
#include <vector>

#include "model/control.h"

namespace dd {

class FormDesigner;

// Receives the messages a design shows the user while its texts are computed.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void message(const QString &text) = 0;
    // A refused edit, shown as an error where the sink can tell the two apart.
    virtual void error(const QString &text) { message(text); }
};

class DesignRoot : public Control {
    Q_OBJECT
    Q_CLASSINFO("HoldsControls", "true")
public:
    explicit DesignRoot();
    ~DesignRoot() override;

    // Every component the root owns, in creation (or loading) order; the form designer is first.
    const QList<Component *> &components() const { return m_components; }
    FormDesigner *formDesigner() const { return m_formDesigner; }
    qsizetype indexOf(const Component *component) const;
    // Whether the component is one of components(), answered without a search.
    bool owns(const Component *component) const;

    // Takes a freshly constructed component into the design, as the last one owned.
    void adopt(Component *component);
    // Deletes every component but the form designer, as opening a file into the root does.
    void clearComponents();
    // Deletes a design component with the controls on it, clearing every reference to them.
    void destroyComponent(Component *component);
    // Moves a design component to `index` among the design components (the form designer stays
    // first); the tab-order command and undo put components back in order with it.
    void moveComponent(Component *component, qsizetype index);
    bool isDestroying() const { return m_destroying; }

    Component *findComponent(QStringView name) const;

    // Names a new component "o" + prefix + the smallest free number (up to 32768); false when
    // no number is free.
    bool assignComponentName(Component *component, const QString &prefix);
    // The naming rule for components read from files or the clipboard: keeps `storedName`
    // unless taken, else "o" + prefix + n (or "oDefine" + n) counting from 2.
    void renameOnLoad(Component *component, const QString &storedName);

    // While a design file is read, setters skip their design-time side effects.
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }
    // Design-time previews read the field dictionary; on in the designer, off in tools.
    bool previewsEnabled() const { return m_previews; }
    void setPreviewsEnabled(bool on) { m_previews = on; }

    MessageSink *messageSink() const { return m_messages; }
    void setMessageSink(MessageSink *sink) { m_messages = sink; }

    // The design's enchoice bar (a TTEnchoiceBar), which registers itself here.
    Component *enchoiceBar() const { return m_enchoiceBar; }
    void setEnchoiceBar(Component *bar) { m_enchoiceBar = bar; }

    int pixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }

    void forgetReference(Component *gone) override;

Q_SIGNALS:
    // A component joined the design (the views create its on-screen stand-in).
    void componentAdded(dd::Component *component);
    // A component is leaving the design while it is destroyed: compare the pointer only.
    void componentRemoved(dd::Component *component);

private:
    friend class Component;
    // Numbers run from 1 to kHighestNumber, so one bit each is cheaper than a tree of them.
    struct NumberSet {
        std::vector<bool> used;
        int lowestFree = 1; // every number below it is used
        bool contains(int n) const { return n < int(used.size()) && used[std::size_t(n)]; }
        void insert(int n)
        {
            if (n >= int(used.size()))
                used.resize(std::size_t(n) * 2 + 1);
            used[std::size_t(n)] = true;
        }
        void erase(int n)
        {
            if (n < int(used.size()))
                used[std::size_t(n)] = false;
        }
    };
    void nameChanged(Component *component, const QString &oldName, const QString &newName);
    void unregister(Component *component);
    int smallestFreeNumber(const QString &base, int from);
    void trackName(const QString &name, int delta);

    QList<Component *> m_components;
    QHash<QString, Component *> m_byName; // lower-case name -> component
    QHash<QString, NumberSet> m_numbers;   // lower-case "o" + prefix -> numbers in use
    FormDesigner *m_formDesigner = nullptr;
    Component *m_enchoiceBar = nullptr;
    MessageSink *m_messages = nullptr;
    int m_pixelsPerInch = 96;
    bool m_loading = false;
    bool m_previews = false;
    bool m_destroying = false;
};

// The component through which the design surface edits the root; owned at position 0.
class FormDesigner : public Component {
    Q_OBJECT
public:
    using Component::Component;
};

} // namespace dd
