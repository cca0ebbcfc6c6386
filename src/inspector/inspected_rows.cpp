/*
 * Turns the inspector rules' rows for the inspected components into property-grid rows and carries
 * the grid's edits back to the design. rows() builds every live component's own rows, keeps those
 * common to all in m_shown and converts them; the grid's row paths are positions in that snapshot,
 * so the other calls resolve them through shownRow and then find each component's own row again by
 * its property path. An edit first collects every component's writes, groups equal ones, and sends
 * them to the edit target as one undo step, or straight to the model when there is no target.
 */
#include "inspector/inspected_rows.h"

#include <QUndoStack>

#include "app/user_prompts.h"
#include "inspector/collection_editor.h"
#include "inspector/design_editing.h"
#include "inspector/menu_editor.h"
#include "inspector/row_editors.h"
#include "inspector/tree_editor.h"
#include "inspector_rules/common_rows.h"
#include "inspector_rules/default_rows.h"
#include "inspector_rules/hint_table.h"
#include "inspector_rules/inspector_rows.h"
#include "inspector_rules/typed_value.h"
#include "model/component.h"

namespace dd::gui {

using inspector::InspectorRow;

namespace {

// A button type set by the rules wins; only None falls through to the editor check.
RowButton gridButton(const InspectorRow &row)
{
    switch (row.button) {
    case inspector::ButtonType::DropDown: return RowButton::DropDown;
    case inspector::ButtonType::UpDown: return RowButton::UpDown;
    case inspector::ButtonType::Dialog: return RowButton::Dialog;
    case inspector::ButtonType::None: break;
    }
    // Rows whose editor may open get its button; their text can still be typed.
    return RowEditors::hasEditor(row) ? RowButton::Dialog : RowButton::None;
}

// Recurses into the children, so the grid rows keep the same nesting that row paths index into.
QList<PropertyRow> gridRows(const QList<InspectorRow> &rows)
{
    QList<PropertyRow> out;
    out.reserve(rows.size());
    for (const InspectorRow &row : rows) {
        PropertyRow r;
        r.name = row.name;
        r.value = row.value;
        r.button = gridButton(row);
        r.readOnly = row.readOnly;
        r.isDefault = row.isDefault;
        r.children = gridRows(row.children);
        out.append(std::move(r));
    }
    return out;
}

// One write the edit makes, collected before anything is written.
struct Write {
    Component *component;
    QByteArray property;
    QVariant value;
};

// The writes in order of first appearance, each with every component it goes to.
struct WriteGroup {
    QByteArray property;
    QVariant value;
    QList<Component *> components;
};

// Writes of the same property and value share a group, which becomes one setProperty call. A
// component already in a matching group starts a new group, so a second write of it stays a
// separate, later call. Example: (A,Left,10), (B,Left,10), (A,Top,5) give [Left=10: A,B] then
// [Top=5: A]; (A,Left,10) twice gives two groups.
QList<WriteGroup> grouped(const QList<Write> &writes)
{
    QList<WriteGroup> groups;
    for (const Write &w : writes) {
        auto same = std::find_if(groups.begin(), groups.end(), [&w](const WriteGroup &g) {
            return g.property == w.property && g.value == w.value && !g.components.contains(w.component);
        });
        if (same == groups.end())
            groups.append({w.property, w.value, {w.component}});
        else
            same->components.append(w.component);
    }
    return groups;
}

} // namespace

InspectedRows::InspectedRows(inspector::Language language, RowEditors &editors, MessageBoxes &messages,
                             std::function<EditTarget()> target, QObject *parent)
    : PropertyRowSource(parent), m_language(language), m_editors(editors), m_messages(messages),
      m_target(std::move(target))
{
}

void InspectedRows::inspect(const QList<Component *> &components)
{
    // The old connections go first, so a component no longer inspected cannot queue rereads.
    for (const QMetaObject::Connection &c : std::as_const(m_followed))
        disconnect(c);
    m_followed.clear();
    m_components.clear();
    for (Component *component : components) {
        // Null entries are skipped rather than kept as empty pointers.
        if (!component)
            continue;
        m_components.append(component);
        m_followed.append(connect(component, &PublishedObject::propertyChanged, this, &InspectedRows::scheduleReread));
        // Destruction also queues a reread, because components() then leaves the destroyed one out
        // and the common rows may change.
        m_followed.append(connect(component, &QObject::destroyed, this, &InspectedRows::scheduleReread));
    }
    Q_EMIT rowsChanged();
}

// m_components holds QPointers, so components destroyed since inspect() are dropped here; every
// other method works on this live list.
QList<Component *> InspectedRows::components() const
{
    QList<Component *> alive;
    for (const QPointer<Component> &c : m_components)
        if (c)
            alive.append(c.data());
    return alive;
}

void InspectedRows::setTab(inspector::Tab tab)
{
    // An unchanged tab emits nothing, so the grid is not rebuilt.
    if (m_tab == tab)
        return;
    m_tab = tab;
    Q_EMIT rowsChanged();
}

// A drag or an edit of a whole selection changes many values at once: the grid reads them
// once, when control returns to the event loop.
void InspectedRows::scheduleReread()
{
    // The flag folds any number of changes before the queued call into one rowsChanged; it is
    // cleared when the call runs, so later changes queue again.
    if (m_rereadQueued)
        return;
    m_rereadQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rereadQueued = false;
            Q_EMIT rowsChanged();
        },
        Qt::QueuedConnection);
}

// Built anew on every call for the current tab and language, then adjusted by markChangedRows
// against the component; nothing is cached per component.
QList<InspectorRow> InspectedRows::ownRows(const Component &component) const
{
    QList<InspectorRow> rows = inspector::inspectorRows(component, m_tab, m_language);
    inspector::markChangedRows(rows, component, m_tab, m_language);
    return rows;
}

QList<PropertyRow> InspectedRows::rows() const
{
    QList<QList<InspectorRow>> perComponent;
    for (const Component *component : components())
        perComponent.append(ownRows(*component));
    // Writing m_shown here, inside a const method, is why it is mutable; every later row path from
    // the grid is read against this snapshot until rows() runs again.
    m_shown = inspector::commonRows(perComponent);
    return gridRows(m_shown);
}

const InspectorRow *InspectedRows::shownRow(const RowPath &path) const
{
    const QList<InspectorRow> *level = &m_shown;
    const InspectorRow *row = nullptr;
    // Each position picks a row at its level and descends into its children: {2,0} is the first
    // child of the third top row. An empty path or any out-of-range position gives null.
    for (int position : path) {
        if (position < 0 || position >= level->size())
            return nullptr;
        row = &level->at(position);
        level = &row->children;
    }
    return row;
}

RowPath InspectedRows::pathOfName(const QString &name) const
{
    // Only top-level rows are searched and the first match wins.
    for (qsizetype i = 0; i < m_shown.size(); ++i)
        if (m_shown.at(i).name == name)
            return {int(i)};
    return {};
}

QStringList InspectedRows::valueList(const RowPath &path) const
{
    const InspectorRow *row = shownRow(path);
    return row ? row->valueList : QStringList();
}

QString InspectedRows::hint(const RowPath &path) const
{
    const InspectorRow *row = shownRow(path);
    // With no row, the hint table's entry for an empty name is shown, the same text the window
    // puts up at start.
    return row ? row->hint : inspector::HintTable::instance().hint(QString());
}

QString InspectedRows::apply(const RowPath &rowPath, const QString &text)
{
    const InspectorRow *row = shownRow(rowPath);
    if (!row)
        return invalidPropertyValue();
    const QList<QByteArray> path = row->path;
    // The text is parsed per component against that component's own row, so one typed value goes
    // through each component's own type rules.
    return edit(path, [&text](Component &c, const InspectorRow &own, const inspector::PropertyWriter &write) {
        return inspector::setTypedValue(c, own, text, write);
    });
}

void InspectedRows::openEditor(const RowPath &path)
{
    const InspectorRow *row = shownRow(path);
    const QList<Component *> targets = components();
    if (!row || targets.isEmpty())
        return;
    // The editor runs an event loop, in which the shown rows may be read again.
    const QList<QByteArray> rowPath = row->path;
    // The editor opens on the first live component's own row; what it returns is then applied to
    // every inspected component.
    const QList<InspectorRow> firstRows = ownRows(*targets.constFirst());
    const InspectorRow *own = inspector::rowAtPath(firstRows, rowPath);
    if (!own)
        return;
    // List-valued rows are handled wholly by their own editors, which write through the design
    // themselves, so nothing more is applied here.
    if (openListEditor(*targets.constFirst(), *own))
        return;
    const std::optional<RowEdit> chosen = m_editors.open(*targets.constFirst(), *own, m_tab);
    if (!chosen)
        return;
    QString refusal;
    // A typed result is text parsed per component, as if typed in the grid; otherwise the chosen
    // value is written as it is to the first element of the row's path.
    if (chosen->kind == RowEdit::Kind::Typed) {
        refusal = edit(rowPath, [&chosen](Component &c, const InspectorRow &r, const inspector::PropertyWriter &write) {
            return inspector::setTypedValue(c, r, chosen->text, write);
        });
    } else {
        refusal = edit(rowPath, [&chosen](Component &c, const InspectorRow &r, const inspector::PropertyWriter &write) {
            return write(c, r.path.constFirst(), chosen->value);
        });
    }
    // Refusals are shown as an error here, while apply() hands them back to the grid.
    if (!refusal.isEmpty())
        m_messages.error(QString(), refusal);
}

// Collections, menu items and tree nodes have editors of their own, which write through the
// design's edit path themselves (a confirmed session is one undo step).
bool InspectedRows::openListEditor(Component &component, const InspectorRow &row)
{
    using ListEditor = bool (*)(QWidget *, Component &, const QByteArray &, DesignEditing &, inspector::Language,
                                MessageBoxes *);
    // Only these three kinds have a list editor; any other kind returns false, and openEditor
    // falls back to the row editors.
    ListEditor editor = nullptr;
    switch (row.kind) {
    case inspector::ValueKind::Collection:
        editor = editCollection;
        break;
    case inspector::ValueKind::MenuItems:
        editor = editMenuItems;
        break;
    case inspector::ValueKind::TreeNodes:
        editor = editTreeNodes;
        break;
    default:
        return false;
    }
    // A nested row of these kinds also falls back, because the list editors take one top-level
    // property name.
    if (row.path.size() != 1)
        return false;
    // Without a design edit path no list editor opens, yet true is returned, so no other editor
    // opens either.
    const EditTarget target = m_target ? m_target() : EditTarget();
    if (target.editing)
        editor(qobject_cast<QWidget *>(parent()), component, row.path.constFirst(), *target.editing, m_language,
               &m_messages);
    return true;
}

// Every component's writes are worked out first, so a value one of them refuses writes
// nothing; then they go to the design as one undo step.
QString InspectedRows::edit(const QList<QByteArray> &path, const EditOfOne &editOne)
{
    QList<Write> writes;
    // The writer given to editOne only records, so nothing reaches the model until every
    // component's part has succeeded.
    const inspector::PropertyWriter collect = [&writes](Component &c, const QByteArray &property, const QVariant &value) {
        writes.append({&c, property, value});
        return QString();
    };
    for (Component *component : components()) {
        const QList<InspectorRow> own = ownRows(*component);
        const InspectorRow *row = inspector::rowAtPath(own, path);
        // A component without the row refuses the whole edit with the generic invalid-value
        // message.
        if (!row)
            return invalidPropertyValue();
        if (QString refusal = editOne(*component, *row, collect); !refusal.isEmpty())
            return refusal;
    }
    const QList<WriteGroup> groups = grouped(writes);
    const EditTarget target = m_target ? m_target() : EditTarget();
    // With no edit target the groups are written straight to the model in order, with no undo
    // step; the first refusal stops there, and the writes before it stay.
    if (!target.editing) {
        for (const WriteGroup &g : groups)
            for (Component *c : g.components)
                if (QString refusal = inspector::writeProperty(*c, g.property, g.value); !refusal.isEmpty())
                    return refusal;
        return {};
    }
    // A macro is needed only for two or more setProperty calls, since one call is already one undo
    // step; before holds the history index, to tell afterwards whether anything was pushed.
    const bool oneStep = groups.size() > 1 && target.undo;
    const int before = target.undo ? target.undo->index() : 0;
    // Named after the property the path ends in, for example "Change Left".
    if (oneStep)
        target.undo->beginMacro(QStringLiteral("Change %1").arg(QString::fromLatin1(path.constLast())));
    QString refusal;
    for (const WriteGroup &g : groups) {
        refusal = target.editing->setProperty(g.components, g.property, g.value);
        if (!refusal.isEmpty())
            break;
    }
    if (oneStep) {
        target.undo->endMacro();
        // A part refused: the parts before it are taken back, and the step leaves the history.
        if (!refusal.isEmpty() && target.undo->index() != before) {
            // The macro is the command just below the current index; marked obsolete, it is
            // deleted from the stack when undo() runs, so no redo entry is left.
            const_cast<QUndoCommand *>(target.undo->command(target.undo->index() - 1))->setObsolete(true);
            target.undo->undo();
        }
    }
    return refusal;
}

} // namespace dd::gui
