/*
 * Decides which inspector rows differ from those of a freshly made component of the same class.
 * For each language, Prototypes keeps a hidden root component and builds prototypes under it on
 * demand. It caches a prototype's rows per class and tab. markChangedRows then walks the inspected
 * rows against those defaults.
 */
#include "inspector_rules/default_rows.h"

#include <QHash>

#include <memory>

#include "model/oohg/window.h"
#include "inspector_rules/inspector_rows.h"
#include "model/class_registry.h"
#include "model/design_root.h"
#include "model/dialog.h"

namespace dd::inspector {
namespace {

// New components of every class met so far, on a root of their own that no design sees.
class Prototypes {
public:
    static Prototypes &of(Language language)
    {
        static Prototypes advpl(Language::Advpl);
        static Prototypes oohg(Language::Oohg);
        // Any language other than Advpl uses the second set.
        return language == Language::Advpl ? advpl : oohg;
    }

    // The rows of a new component of `component`'s class; null when none can be made.
    const QList<InspectorRow> *rows(const Component &component, Tab tab)
    {
        const QMetaObject *meta = component.metaObject();
        const Key key{meta, int(tab)};
        // Cached failures also come back as null, so a class that cannot be made is tried only
        // once per tab.
        if (auto found = m_rows.constFind(key); found != m_rows.constEnd())
            return found->get();
        const Component *prototype = make(*meta);
        std::shared_ptr<QList<InspectorRow>> rows;
        if (prototype)
            rows = std::make_shared<QList<InspectorRow>>(inspectorRows(*prototype, tab, m_language));
        // The list sits behind a shared_ptr, so the pointer handed out stays valid when the hash
        // grows.
        m_rows.insert(key, rows);
        return rows.get();
    }

private:
    using Key = std::pair<const QMetaObject *, int>;

    explicit Prototypes(Language language) : m_language(language)
    {
        if (language == Language::Advpl)
            m_root = std::make_unique<TTMSDialog>();
        else
            m_root = std::make_unique<THWindow>();
    }

    const Component *make(const QMetaObject &meta)
    {
        // The root's own class is answered with the root itself rather than a second root.
        if (&meta == m_root->metaObject())
            return m_root.get();
        const ClassRegistry &classes = m_language == Language::Advpl ? advplClasses() : oohgClasses();
        // Only the part after the last "::" is looked up; for example, "a::b::TLabel" gives
        // "TLabel".
        const QString name = QString::fromLatin1(meta.className()).section(QLatin1String("::"), -1);
        const ComponentClass *cls = classes.find(name);
        if (!cls)
            return nullptr;
        // Owned by the prototype root, never registered with it.
        return cls->construct(m_root.get());
    }

    Language m_language;
    std::unique_ptr<DesignRoot> m_root;
    QHash<Key, std::shared_ptr<QList<InspectorRow>>> m_rows;
};

const InspectorRow *rowNamed(const QList<InspectorRow> &rows, const QList<QByteArray> &path)
{
    for (const InspectorRow &row : rows)
        if (row.path == path)
            return &row;
    return nullptr;
}

void mark(QList<InspectorRow> &rows, const QList<InspectorRow> &defaults)
{
    for (InspectorRow &row : rows) {
        const InspectorRow *initial = rowNamed(defaults, row.path);
        // A row with no counterpart in the defaults is shown as changed, and its children keep
        // their marks.
        if (!initial) {
            row.isDefault = false;
            continue;
        }
        row.isDefault = row.value == initial->value;
        // Sub-rows are compared only against the matching row's children.
        mark(row.children, initial->children);
    }
}

} // namespace

void markChangedRows(QList<InspectorRow> &rows, const Component &component, Tab tab, Language language)
{
    // Without defaults the rows keep their marks.
    if (const QList<InspectorRow> *defaults = Prototypes::of(language).rows(component, tab))
        mark(rows, *defaults);
}

} // namespace dd::inspector
