#include "designfile/design_writer.h"

#include <QHash>
#include <QMetaProperty>

#include <utility>

#include "designfile/stored_property_table.h"
#include "model/property_kinds.h"
#include "designfile/tree_node_data.h"
#include "model/class_name.h"
#include "model/collection.h"
#include "model/control.h"
#include "model/design_root.h"
#include "model/popup_menu.h"

namespace dd::designfile {
namespace {

using stream::CollectionItem;
using stream::ObjectNode;
using stream::Property;
using stream::Value;

// An enumeration's key as text, made once per key: a large design writes the same few keys many
// times. The keys stay where they are for the whole run, so their addresses are the keys here.
const QString &keyText(const char *key)
{
    thread_local QHash<const char *, QString> texts;
    auto it = texts.find(key);
    if (it == texts.end())
        it = texts.insert(key, QString::fromLatin1(key));
    return *it;
}

// One writing run; it notes the trees whose texts the file cannot hold whole.
class Writer {
public:
    explicit Writer(TreeTextReport *report) : m_report(report) {}

    ObjectNode objectRecord(const Component &component);

private:
    void appendProperties(QList<Property> &out, const char *holder, const QMetaObject *meta, const void *gadget,
                          const QObject *object, const Component *owner);
    std::optional<Value> encode(const StoredProperty &stored, const QVariant &value);
    std::optional<Value> encodeCollection(const ItemCollection *collection);
    void appendTreeData(QList<Property> &out, const QString &name, const QList<TreeNode> &nodes, const QObject *object);
    QList<ObjectNode> menuItemRecords(const TMenuItem &parent);

    TreeTextReport *m_report;
};

std::optional<Value> Writer::encodeCollection(const ItemCollection *collection)
{
    QList<CollectionItem> items;
    items.reserve(collection->size());
    for (const dd::CollectionItem *item : collection->items()) {
        CollectionItem entry;
        appendProperties(entry.properties, nullptr, item->metaObject(), nullptr, item, nullptr);
        items.append(std::move(entry));
    }
    return Value::collection(items);
}

// The number a boolean or integer holds, read straight from the variant: going through the
// meta-type conversions costs more than writing the value.
qint64 numberOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return *static_cast<const bool *>(value.constData());
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    case QMetaType::LongLong:
        return *static_cast<const qint64 *>(value.constData());
    default:
        return value.toLongLong();
    }
}

// The stream's form of one value, or nothing when the value is not written.
std::optional<Value> Writer::encode(const StoredProperty &stored, const QVariant &value)
{
    const QMetaProperty &p = stored.property;
    const bool isDefault = stored.hasDeclaredDefault && stored.declaredDefault == numberOf(value);
    switch (stored.kind) {
    case PropertyKind::Boolean:
        if (isDefault)
            return std::nullopt;
        return Value::boolean(numberOf(value) != 0);
    case PropertyKind::Integer:
        if (isDefault)
            return std::nullopt;
        return Value::integer(numberOf(value));
    case PropertyKind::Enumeration: {
        if (isDefault)
            return std::nullopt;
        const char *key = p.enumerator().valueToKey(value.toInt());
        if (!key)
            return Value::integer(value.toInt());
        return Value::identifier(keyText(key));
    }
    case PropertyKind::Set: {
        const QMetaEnum e = p.enumerator();
        const int bits = value.toInt();
        QStringList names;
        for (int i = 0; i < e.keyCount(); ++i)
            if (e.value(i) != 0 && (bits & e.value(i)) == e.value(i))
                names.append(keyText(e.key(i)));
        return Value::set(names);
    }
    case PropertyKind::Real:
        if (value.toDouble() == 0.0)
            return std::nullopt;
        return Value::extended(value.toDouble());
    case PropertyKind::Text: {
        QString text = value.toString();
        if (text.isEmpty())
            return std::nullopt;
        return Value::text(text);
    }
    case PropertyKind::Color: {
        const qint32 v = value.value<dd::Color>().value;
        if (auto name = colorIdentifier(v))
            return Value::identifier(*name);
        return Value::integer(v);
    }
    case PropertyKind::Charset: {
        const qint32 v = value.value<dd::FontCharset>().value;
        if (auto name = charsetIdentifier(v))
            return Value::identifier(*name);
        return Value::integer(v);
    }
    case PropertyKind::Reference: {
        const auto *target = qobject_cast<const Component *>(value.value<QObject *>());
        if (!target || target->name().isEmpty())
            return std::nullopt;
        return Value::identifier(target->name());
    }
    case PropertyKind::Collection:
        return encodeCollection(qobject_cast<const ItemCollection *>(value.value<QObject *>()));
    case PropertyKind::Lines:
    case PropertyKind::SubObject:
    case PropertyKind::TreeNodes:
    case PropertyKind::Unsupported:
        break;
    }
    return std::nullopt;
}

void appendLines(QList<Property> &out, const QString &name, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    QList<Value> values;
    values.reserve(lines.size());
    for (const QString &line : lines)
        values.append(Value::text(line));
    out.append({name + QStringLiteral(".Strings"), Value::list(values)});
}

void Writer::appendTreeData(QList<Property> &out, const QString &name, const QList<TreeNode> &nodes,
                            const QObject *object)
{
    if (nodes.isEmpty())
        return;
    TreeTextLosses losses;
    out.append({name + QStringLiteral(".Data"), Value::binary(encodeTreeNodes(nodes, &losses))});
    if (m_report && losses.any()) {
        m_report->components.append(object->objectName());
        m_report->losses.cutTexts += losses.cutTexts;
        m_report->losses.unmappableCharacters += losses.unmappableCharacters;
    }
}

// Readable and writable published properties in declaration order, base classes first; held
// objects (fonts, string lists, collections, tree nodes) under their dotted paths.
void Writer::appendProperties(QList<Property> &out, const char *holder, const QMetaObject *meta,
                              const void *gadget, const QObject *object, const Component *owner)
{
    const std::vector<StoredProperty> &table = storedProperties(meta, holder, owner);
    out.reserve(out.size() + qsizetype(table.size()));
    for (const StoredProperty &stored : table) {
        const QMetaProperty &p = stored.property;
        if (owner && !owner->isStored(p.name()))
            continue;
        const QVariant value = gadget ? p.readOnGadget(gadget) : p.read(object);
        if (stored.kind == PropertyKind::Lines) {
            appendLines(out, stored.storedName, value.toStringList());
            continue;
        }
        if (stored.kind == PropertyKind::TreeNodes) {
            appendTreeData(out, stored.storedName, value.value<QList<TreeNode>>(), object);
            continue;
        }
        if (stored.kind == PropertyKind::SubObject) {
            appendProperties(out, p.name(), subObjectMeta(p), value.constData(), nullptr, nullptr);
            continue;
        }
        if (auto encoded = encode(stored, value))
            out.append({stored.storedName, std::move(*encoded)});
    }
}

// The root's handlers of the design window's events, written so every root carries them.
void appendRootEvents(QList<Property> &out)
{
    static const char *const kEvents[][2] = {{"OnActivate", "FormActivate"},
                                             {"OnCloseQuery", "FormCloseQuery"},
                                             {"OnCreate", "FormCreate"},
                                             {"OnShow", "FormShow"}};
    for (const auto &event : kEvents)
        out.append({QString::fromLatin1(event[0]), Value::identifier(QString::fromLatin1(event[1]))});
}

// A menu's items are no components: unnamed records, sub-items as their children.
QList<ObjectNode> Writer::menuItemRecords(const TMenuItem &parent)
{
    QList<ObjectNode> records;
    for (const TMenuItem *item : parent.subItems()) {
        ObjectNode node;
        node.className = componentClassName(item);
        appendProperties(node.properties, nullptr, item->metaObject(), nullptr, item, nullptr);
        node.children = menuItemRecords(*item);
        records.append(std::move(node));
    }
    return records;
}

ObjectNode Writer::objectRecord(const Component &component)
{
    ObjectNode node;
    node.className = componentClassName(&component);
    node.name = component.name();
    appendProperties(node.properties, nullptr, component.metaObject(), nullptr, &component, &component);
    if (!component.isVisual()) {
        if (component.iconLeft() != 0)
            node.properties.append({QStringLiteral("Left"), Value::integer(component.iconLeft())});
        if (component.iconTop() != 0)
            node.properties.append({QStringLiteral("Top"), Value::integer(component.iconTop())});
    }
    if (const auto *menu = qobject_cast<const TTPopupMenu *>(&component))
        node.children = menuItemRecords(*menu->items());
    if (const auto *control = qobject_cast<const Control *>(&component)) {
        for (const Control *child : control->childControls())
            if (child->root() && child->root()->owns(child))
                node.children.append(objectRecord(*child));
    }
    return node;
}

} // namespace

ObjectNode writeComponent(const Component &component) { return Writer(nullptr).objectRecord(component); }

ObjectNode writeDesign(const DesignRoot &root, TreeTextReport *report)
{
    Writer writer(report);
    ObjectNode node = writer.objectRecord(root);
    // The root's extra values follow its declared properties.
    appendRootEvents(node.properties);
    node.properties.append({QStringLiteral("PixelsPerInch"), Value::integer(root.pixelsPerInch())});
    node.properties.append({QStringLiteral("TextHeight"), Value::integer(root.font().textHeight())});
    for (const Component *c : root.components())
        if (!c->isVisual() && c != static_cast<const Component *>(root.formDesigner()))
            node.children.append(writer.objectRecord(*c));
    return node;
}

QString treeTextWarning(const TreeTextReport &report)
{
    QStringList changes;
    if (report.losses.cutTexts > 0)
        changes.append(QStringLiteral("%1 longer than %2 characters cut to %2").arg(report.losses.cutTexts)
                           .arg(kMaxTreeTextBytes));
    if (report.losses.unmappableCharacters > 0)
        changes.append(QStringLiteral("%1 characters outside Windows-1252 written as '?'")
                           .arg(report.losses.unmappableCharacters));
    return QStringLiteral("Tree node texts of %1 were changed to fit the design file: %2.")
        .arg(report.components.join(QStringLiteral(", ")), changes.join(QStringLiteral("; ")));
}

} // namespace dd::designfile
