/*
 * Builds the property grid's row tree for one inspected component. RowBuilder walks the
 * component's meta-object properties and asks isRowShown whether each is listed on the tab. Each
 * kept property becomes an InspectorRow through makeRow, which applies the presentation rules, the
 * editing rules and the hint table. A held font or scroll bar adds child rows from its gadget's
 * members, and a set-typed member adds one child row per enumerator key. findRow and descendRows
 * then search the finished tree level by level, matching displayed names.
 */
#include "inspector_rules/inspector_rows.h"

#include <QMetaProperty>

#include "inspector_rules/editing_rules.h"
#include "inspector_rules/hint_table.h"
#include "inspector_rules/presentation_rules.h"
#include "inspector_rules/row_filter.h"
#include "inspector_rules/value_text.h"
#include "model/design_root.h"
#include "model/values.h"

namespace dd::inspector {
namespace {

// The kinds whose rows are offered even when the property is not both readable and writable;
// componentRows ORs this into `offered`.
bool isObjectKind(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Lines:
    case ValueKind::Reference:
    case ValueKind::Collection:
    case ValueKind::Font:
    case ValueKind::ScrollBar:
    case ValueKind::MenuItems:
    case ValueKind::TreeNodes:
    case ValueKind::GridColumns:
        return true;
    default:
        return false;
    }
}

// Holds the inspected component by reference together with the tab and language, so a builder must
// not outlive the component it reads.
class RowBuilder {
public:
    RowBuilder(const Component &inspected, Tab tab, Language language)
        : m_inspected(inspected), m_tab(tab), m_language(language)
    {
    }

    // Walks every property of the inspected class, base-class ones included, in meta-object index
    // order, so rows come out in published order.
    QList<InspectorRow> componentRows() const
    {
        QList<InspectorRow> rows;
        const QMetaObject *meta = m_inspected.metaObject();
        const RowOwner owner{RowOwner::Kind::Component, meta};
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            // A class that publishes a base class's property again lists it once, where it
            // republished it.
            if (meta->indexOfProperty(p.name()) != i)
                continue;
            // The object name is what the toolkit publishes as Name.
            const bool isName = i == 0;
            const QByteArray name = isName ? QByteArray("Name") : QByteArray(p.name());
            const ValueKind kind = isName ? ValueKind::Text : valueKind(p);
            // `offered` counts only on the Properties tab, because it is ANDed with the tab test
            // below; on the Events tab only a rule that returns Shown lists a row.
            const bool offered = isObjectKind(kind) || (p.isReadable() && p.isWritable());
            if (!isRowShown(name, owner, m_tab, m_language, offered && m_tab == Tab::Properties))
                continue;
            // The value is read only for rows that passed the filter.
            const QVariant value = p.read(&m_inspected);
            // Passing the inspected component as owner lets displayValue give a dialog page's Name
            // its folder-indexed text; member rows pass null instead.
            InspectorRow row = makeRow({name}, kind, owner, &m_inspected, gridText(kind, p, value));
            // makeRow already gave logical-like kinds their ".T."/".F." list; reference and
            // enumeration rows get their drop-down here instead.
            if (kind == ValueKind::Reference)
                row.valueList = referenceCandidates(p);
            else if (kind == ValueKind::Enumeration)
                row.valueList = enumeratorNames(p);
            // A scroll bar's members are read straight from the QVariant's storage through the
            // ScrollBar gadget. Its owner has no class, so isExactly and inherits are false for
            // those rows.
            if (kind == ValueKind::Font)
                row.children = fontRows(row.path, value.value<Font>());
            else if (kind == ValueKind::ScrollBar)
                row.children = memberRows(row.path, ScrollBar::staticMetaObject, value.constData(),
                                          RowOwner{RowOwner::Kind::ScrollBar, nullptr});
            rows.append(row);
        }
        return rows;
    }

private:
    // The last path element is the published name the rules are keyed by. The displayed name uses
    // the inspected class even for member rows. externalEditor depends on the button already
    // chosen, so the order of these two lines matters. The hint is looked up by displayed name,
    // not by published name.
    InspectorRow makeRow(const QList<QByteArray> &path, ValueKind kind, const RowOwner &owner,
                         const Component *ownerComponent, const QString &text) const
    {
        const QByteArray &name = path.constLast();
        InspectorRow row;
        row.path = path;
        row.kind = kind;
        row.owner = owner;
        row.name = displayName(name, m_inspected.metaObject());
        row.value = displayValue(name, kind, ownerComponent, text);
        row.readOnly = isReadOnlyRow(name, owner);
        row.button = buttonType(name, m_tab, defaultButtonType(kind));
        row.externalEditor = externalEditorAllowed(name, m_tab, row.button == ButtonType::Dialog);
        // Set elements are shown as logicals, so they share the ".T."/".F." drop-down.
        if (kind == ValueKind::Logical || kind == ValueKind::BorderStyle || kind == ValueKind::SetElement)
            row.valueList = logicalValueList();
        row.hint = HintTable::instance().hint(row.name);
        return row;
    }

    bool shown(QByteArrayView name, const RowOwner &owner) const
    {
        // Members of held values are readable and writable, or derived by the grid.
        return isRowShown(name, owner, m_tab, m_language, m_tab == Tab::Properties);
    }

    // The members of a held value, in published order.
    QList<InspectorRow> memberRows(const QList<QByteArray> &parent, const QMetaObject &gadget, const void *value,
                                   const RowOwner &owner) const
    {
        QList<InspectorRow> rows;
        for (int i = 0; i < gadget.propertyCount(); ++i) {
            const QMetaProperty p = gadget.property(i);
            if (!shown(p.name(), owner))
                continue;
            const ValueKind kind = valueKind(p);
            // Extends the parent's path with the member name, for example {"Font", "Name"}; the
            // owner component is null, so displayValue skips the dialog-page Name case.
            InspectorRow row = makeRow(parent + QList<QByteArray>{p.name()}, kind, owner, nullptr,
                                       gridText(kind, p, p.readOnGadget(value)));
            if (kind == ValueKind::Enumeration)
                row.valueList = enumeratorNames(p);
            else if (kind == ValueKind::Set)
                row.children = setElementRows(row.path, p.enumerator(), p.readOnGadget(value).toInt(), owner);
            rows.append(row);
        }
        return rows;
    }

    // A font's members, with the size in points the grid derives from its height, listed
    // before the style as the toolkit orders them.
    QList<InspectorRow> fontRows(const QList<QByteArray> &parent, const Font &font) const
    {
        const RowOwner owner{RowOwner::Kind::Font, nullptr};
        QList<InspectorRow> rows = memberRows(parent, Font::staticMetaObject, &font, owner);
        // The Size row exists only where the filter shows it; its rule lists Size only on the
        // Properties tab, so on Events a font gets no Size row.
        if (!shown("Size", owner))
            return rows;
        // The point size is derived from the stored font through the design root's pixels per
        // inch.
        const QString size = QString::number(font.pointSize(m_inspected.root()->pixelsPerInch()));
        InspectorRow row = makeRow(parent + QList<QByteArray>{"Size"}, ValueKind::Integer, owner, nullptr, size);
        // `at` starts at the end, and the loop keeps the last row whose property is Style. For
        // example, with members [Color, Name, Style], `at` becomes 2 and Size lands between Name
        // and Style; with no Style row it is appended.
        qsizetype at = rows.size();
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].property() == "Style")
                at = i;
        rows.insert(at, row);
        return rows;
    }

    QList<InspectorRow> setElementRows(const QList<QByteArray> &parent, const QMetaEnum &elements, int bits,
                                       const RowOwner &owner) const
    {
        QList<InspectorRow> rows;
        for (int i = 0; i < elements.keyCount(); ++i) {
            const QByteArray key(elements.key(i));
            if (!shown(key, owner))
                continue;
            // A key counts as set only when all of its bits are present: a key worth 6 is False
            // for bits 4 and True for bits 7. A key worth 0 is always True.
            const bool set = (bits & elements.value(i)) == elements.value(i);
            rows.append(makeRow(parent + QList<QByteArray>{key}, ValueKind::SetElement, owner, nullptr,
                                set ? QStringLiteral("True") : QStringLiteral("False")));
        }
        return rows;
    }

    static QStringList enumeratorNames(const QMetaProperty &p)
    {
        QStringList names;
        const QMetaEnum e = p.enumerator();
        for (int i = 0; i < e.keyCount(); ++i)
            names.append(QString::fromLatin1(e.key(i)));
        return names;
    }

    // The design's components a reference property can hold, in component order.
    QStringList referenceCandidates(const QMetaProperty &p) const
    {
        // Returns an empty list when there is no design root or when the property's type has no
        // meta-object.
        QStringList names;
        const QMetaObject *target = p.metaType().metaObject();
        const DesignRoot *root = m_inspected.root();
        if (!root || !target)
            return names;
        // Unnamed components are skipped, since a reference row shows and offers components by
        // name.
        for (const Component *c : root->components())
            if (c->metaObject()->inherits(target) && !c->name().isEmpty())
                names.append(c->name());
        return names;
    }

    const Component &m_inspected;
    Tab m_tab;
    Language m_language;
};

} // namespace

// Creates a fresh builder on each call; nothing is cached between calls.
QList<InspectorRow> inspectorRows(const Component &component, Tab tab, Language language)
{
    return RowBuilder(component, tab, language).componentRows();
}

// With `levels` of 0 the loop never runs and the result is null. The returned pointer points into
// `rows`, so it is valid only while that list is left unchanged.
const InspectorRow *descendRows(const QList<InspectorRow> &rows, qsizetype levels,
                                const std::function<bool(const InspectorRow &row, qsizetype depth)> &matches)
{
    const QList<InspectorRow> *level = &rows;
    const InspectorRow *found = nullptr;
    for (qsizetype depth = 0; depth < levels; ++depth) {
        found = nullptr;
        for (const InspectorRow &row : *level)
            if (matches(row, depth)) {
                found = &row;
                break;
            }
        if (!found)
            return nullptr;
        level = &found->children;
    }
    return found;
}

const InspectorRow *findRow(const QList<InspectorRow> &rows, const QString &displayedPath)
{
    // "Font.Size" splits into ["Font", "Size"] and descends two levels. A displayed name that
    // itself contains a dot cannot be reached, and an empty path matches only a row whose
    // displayed name is empty.
    const QStringList names = displayedPath.split(QLatin1Char('.'));
    return descendRows(rows, names.size(),
                       [&names](const InspectorRow &row, qsizetype depth) { return row.name == names.at(depth); });
}

} // namespace dd::inspector
