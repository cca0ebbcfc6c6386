/*
 * Applies a parsed object tree to a design. readDesign and readComponents each run one Reader
 * under LoadingScope: applyRoot and readChild create components through the class registry, and
 * feed each record's properties to apply, which sorts them by PropertyKind. Dotted members of a
 * value-typed property gather in m_open until closeValue writes them back. References are only
 * queued, because their targets may come later in the tree; finish resolves them by name and then
 * calls finishLoading on each component read. Whatever cannot be taken lands in m_skipped, which
 * the caller gets from takeSkipped.
 */
#include "designfile/design_reader.h"

#include <QMetaProperty>

#include "model/property_kinds.h"
#include "designfile/property_lookup.h"
#include "designfile/tree_node_data.h"
#include "fileio/input_excerpt.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/collection.h"
#include "model/control.h"
#include "model/design_root.h"
#include "model/popup_menu.h"

namespace dd::designfile {
namespace {

using stream::ObjectNode;
using stream::Property;
using stream::Value;
using Kind = stream::Value::Kind;

// A reference property whose target name waits for finish, when every component of the run exists.
struct PendingReference {
    PublishedObject *object;
    QMetaProperty property;
    QString target;
    QString holderClass; // the record read with it, for the skipped report
    QString holderName;
};

// One reading run: creates components, applies properties, remembers references. Every value
// goes through the model's write path, which announces it: a design read into an existing
// surface (undo of a deletion, paste) has views already, and they must show what was read.
class Reader {
public:
    Reader(DesignRoot &root, const ClassRegistry &classes) : m_root(root), m_classes(classes) {}

    void applyRoot(const ObjectNode &node);
    Component *readChild(const ObjectNode &node, Control *parent);
    void finish();
    SkippedContent takeSkipped() { return std::move(m_skipped); }

private:
    void applyProperties(PublishedObject *object, Component *owner, const QList<Property> &properties);
    void apply(PublishedObject *object, Component *owner, const Property &property);
    bool applyExtra(Component *owner, const Property &property);
    std::optional<QVariant> decode(const PropertySlot &slot, const Value &value);
    bool applyToSubObject(PublishedObject *object, const PropertySlot &slot, QStringView subName, const Value &value);
    void closeValue();
    bool applyCollection(ItemCollection *collection, const Value &value);
    void applyTreeNodes(PublishedObject *object, const QMetaProperty &p, const Property &property, QStringView sub);
    void readMenuItems(TMenuItem *parent, const QList<ObjectNode> &children);
    void skipComponent(const ObjectNode &node);
    void skipProperty(const QString &name, const QString &reason);

    DesignRoot &m_root;
    const ClassRegistry &m_classes;
    QList<PendingReference> m_references;
    // Components created in this run, in creation order, for the finishLoading calls in finish.
    QList<Component *> m_read;
    PropertyLookup m_properties;
    SkippedContent m_skipped;
    // The record being read, for the skipped report: its class and its name as loaded.
    QString m_readingClass;
    // Both are set per record by applyRoot and readChild, so skipProperty reports under the record
    // being read.
    QString m_readingName;

    // The members of one value-typed property ("Font.Name", "Font.Height", ...) follow each
    // other in a file: they change one copy of the value, written back once after the last.
    struct OpenValue {
        // Null while no value is open.
        PublishedObject *object = nullptr;
        const PropertySlot *slot = nullptr;
        // The working copy, read from the object when the first member arrives.
        QVariant value;
    };
    OpenValue m_open;
};

// Only an Integer value counts; reals and identifiers give nothing.
std::optional<qint64> integerOf(const Value &value)
{
    if (value.kind != Kind::Integer)
        return std::nullopt;
    return value.asInteger();
}

// Converts a stream value to the QVariant the slot's property takes, or nullopt when kind or range
// do not fit. Each stream kind must match the property kind, except that real properties also take
// integers, and colours and charsets also take identifiers.
std::optional<QVariant> Reader::decode(const PropertySlot &slot, const Value &value)
{
    const QMetaProperty &p = slot.property;
    switch (slot.kind) {
    case PropertyKind::Boolean:
        if (value.kind == Kind::True || value.kind == Kind::False)
            return QVariant(value.kind == Kind::True);
        return std::nullopt;
    case PropertyKind::Integer:
        // An integer outside 32 bits is refused, not cut.
        if (auto v = integerOf(value); v && *v >= INT32_MIN && *v <= INT32_MAX)
            return QVariant(int(*v));
        return std::nullopt;
    case PropertyKind::Real:
        // Date values are read as reals too.
        if (value.kind == Kind::Extended || value.kind == Kind::Single || value.kind == Kind::Date)
            return QVariant(value.asReal());
        if (auto v = integerOf(value))
            return QVariant(double(*v));
        return std::nullopt;
    case PropertyKind::Text:
        if (value.kind == Kind::Text)
            return QVariant(value.asText());
        return std::nullopt;
    case PropertyKind::Enumeration: {
        if (value.kind != Kind::Identifier)
            return std::nullopt;
        auto v = enumeratorValue(slot, value.asText());
        if (!v)
            return std::nullopt;
        // A variant of the property's own enum type, default-valued, whose storage then receives
        // the enumerator's number.
        QVariant out(p.metaType(), nullptr);
        *static_cast<int *>(out.data()) = *v;
        return out;
    }
    case PropertyKind::Set: {
        if (value.kind != Kind::Set)
            return std::nullopt;
        int bits = 0;
        // One unknown name refuses the whole set. Example: names with enumerator values 1 and 4
        // give 5.
        for (const QString &name : value.asNames()) {
            auto v = enumeratorValue(slot, name);
            if (!v)
                return std::nullopt;
            bits |= *v;
        }
        QVariant out(p.metaType(), nullptr);
        *static_cast<int *>(out.data()) = bits;
        return out;
    }
    case PropertyKind::Color: {
        std::optional<qint64> v = value.kind == Kind::Identifier
            ? std::optional<qint64>(colorFromIdentifier(value.asText())) : integerOf(value);
        // Both signed and unsigned 32-bit forms pass: 4278190080 goes through quint32 to the
        // qint32 -16777216, the same bits as -16777216 written directly.
        if (!v || *v < INT32_MIN || *v > UINT32_MAX)
            return std::nullopt;
        return QVariant::fromValue(dd::Color{qint32(quint32(*v))});
    }
    case PropertyKind::Charset: {
        std::optional<qint64> v = value.kind == Kind::Identifier
            ? std::optional<qint64>(charsetFromIdentifier(value.asText())) : integerOf(value);
        // A charset is one byte, 0 to 255.
        if (!v || *v < 0 || *v > 255)
            return std::nullopt;
        return QVariant::fromValue(dd::FontCharset{qint32(*v)});
    }
    default:
        return std::nullopt;
    }
}

bool Reader::applyToSubObject(PublishedObject *object, const PropertySlot &slot, QStringView subName, const Value &value)
{
    // The member is looked up on the value type's meta-object, as "Height" for "Font.Height".
    const PropertySlot *sub = m_properties.findMember(subObjectMeta(slot.property), subName);
    if (!sub)
        return true; // a member this version does not know, skipped as the unknown properties
    auto decoded = decode(*sub, value);
    if (!decoded)
        return false;
    // The first member of a run reads the property's current value, so members absent from the
    // file keep theirs.
    if (!m_open.object)
        m_open = {object, &slot, slot.property.read(object)};
    // Written into the open copy only; the object sees the change at closeValue.
    sub->property.writeOnGadget(m_open.value.data(), *decoded);
    return true;
}

void Reader::closeValue()
{
    // One write of the whole value, through the object's write path.
    if (m_open.object)
        m_open.object->writeProperty(m_open.slot->property, m_open.value);
    m_open = {};
}

bool Reader::applyCollection(ItemCollection *collection, const Value &value)
{
    if (value.kind != Kind::Collection)
        return false;
    // Existing items are dropped, and the file's list replaces them with one new item per entry,
    // in order.
    collection->clear();
    for (const stream::CollectionItem &entry : value.asItems()) {
        dd::CollectionItem *item = collection->add();
        // Items get no owner, so applyExtra never sees their unknown properties.
        applyProperties(item, nullptr, entry.properties);
    }
    return true;
}

std::optional<QStringList> linesOf(const Value &value)
{
    if (value.kind != Kind::List)
        return std::nullopt;
    QStringList lines;
    // Every element must be text; a single other value refuses the whole list.
    for (const Value &v : value.asList()) {
        if (v.kind != Kind::Text)
            return std::nullopt;
        lines.append(v.asText());
    }
    return lines;
}

void Reader::applyTreeNodes(PublishedObject *object, const QMetaProperty &p, const Property &property, QStringView sub)
{
    // Only the ".Data" member holds the nodes; other members are ignored without a report.
    if (sub.compare(QLatin1String("Data"), Qt::CaseInsensitive) != 0)
        return;
    if (property.value.kind != Kind::Binary) {
        skipProperty(property.name, QStringLiteral("the value is no binary data"));
        return;
    }
    const auto nodes = readStoredTreeNodes(property.value.asBytes());
    if (!nodes.ok()) {
        // The report gives the byte offset within the nodes' data and the node reader's message.
        skipProperty(property.name, QStringLiteral("at byte %1, %2").arg(nodes.error.position.value).arg(nodes.error.message));
        return;
    }
    object->writeProperty(p, QVariant::fromValue(*nodes.value));
}

void Reader::apply(PublishedObject *object, Component *owner, const Property &property)
{
    const QStringView name = property.name;
    // A name such as "Font.Height" splits at its first dot into head "Font" and sub "Height"; a
    // plain name leaves sub empty.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QStringView head = dot < 0 ? name : name.left(dot);
    const QStringView sub = dot < 0 ? QStringView() : name.mid(dot + 1);
    const PropertySlot *slot = m_properties.find(object->metaObject(), head);
    // An open value is closed before anything else when this property belongs to another object or
    // property, or has no dot. Each value is thus written once, after its last member, and before
    // any recursion into a collection's items.
    if (m_open.object && (m_open.object != object || m_open.slot != slot || sub.isEmpty()))
        closeValue();
    // Properties this version does not know (those of the base control kinds other writers
    // store) are skipped without a word; a known property whose value cannot be taken is
    // reported, since the design would lose it.
    const QString kValueDoesNotFit = QStringLiteral("value does not fit");
    if (!slot) {
        // Only undotted names on a component reach applyExtra, and its refusals are not reported.
        if (owner && sub.isEmpty())
            applyExtra(owner, property);
        return;
    }
    const QMetaProperty &p = slot->property;
    const PropertyKind kind = slot->kind;
    if (kind == PropertyKind::Lines) {
        // A string list appears in the file as "Name.Strings"; other members are ignored.
        if (sub.compare(QLatin1String("Strings"), Qt::CaseInsensitive) != 0)
            return;
        if (auto lines = linesOf(property.value))
            object->writeProperty(p, *lines);
        else
            skipProperty(property.name, kValueDoesNotFit);
        return;
    }
    if (kind == PropertyKind::TreeNodes) {
        applyTreeNodes(object, p, property, sub);
        return;
    }
    if (kind == PropertyKind::SubObject) {
        // A sub-object property takes only dotted members; the undotted name itself is reported.
        if (sub.isEmpty() || !applyToSubObject(object, *slot, sub, property.value))
            skipProperty(property.name, kValueDoesNotFit);
        return;
    }
    // Dotted names on all other kinds are ignored.
    if (!sub.isEmpty())
        return;
    if (kind == PropertyKind::Collection) {
        // The collection object is read from the property and filled in place.
        if (!applyCollection(qobject_cast<ItemCollection *>(p.read(object).value<QObject *>()), property.value))
            skipProperty(property.name, kValueDoesNotFit);
        return;
    }
    if (kind == PropertyKind::Reference) {
        if (property.value.kind == Kind::Identifier)
            m_references.append({object, p, property.value.asText(), m_readingClass, m_readingName});
        else
            skipProperty(property.name, kValueDoesNotFit);
        return;
    }
    if (!p.isWritable())
        return; // derived from the others (Script, PreName): nothing is lost
    auto decoded = decode(*slot, property.value);
    if (!decoded) {
        skipProperty(property.name, kValueDoesNotFit);
        return;
    }
    // A non-empty string from writeProperty is the object's reason for refusing the value, and is
    // reported as it stands.
    if (const QString refused = object->writeProperty(p, *decoded); !refused.isEmpty())
        skipProperty(property.name, refused);
}

void Reader::skipProperty(const QString &name, const QString &reason)
{
    m_skipped.addProperty({m_readingClass, m_readingName, name, reason});
}

// The record is left out with everything below it; each lost component is counted by class.
void Reader::skipComponent(const ObjectNode &node)
{
    m_skipped.addComponent(node.className);
    for (const ObjectNode &child : node.children)
        skipComponent(child);
}

// Values a component stores besides its published properties.
bool Reader::applyExtra(Component *owner, const Property &property)
{
    // Every extra value is an integer; anything else is refused.
    auto v = integerOf(property.value);
    if (!v)
        return false;
    if (owner == &m_root) {
        // The root's pixel density is kept only from 1 to 9999.
        if (property.name.compare(QLatin1String("PixelsPerInch"), Qt::CaseInsensitive) == 0 && *v > 0 && *v < 10000) {
            m_root.setPixelsPerInch(int(*v));
            return true;
        }
        return false;
    }
    // Nothing is taken here for visual components, nor for values outside 32 bits.
    if (owner->isVisual() || *v < INT32_MIN || *v > INT32_MAX)
        return false;
    if (property.name.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0) {
        // Each coordinate keeps the other one from the current icon position, so Left and Top may
        // come in either order.
        owner->setIconPosition(int(*v), owner->iconTop());
        return true;
    }
    if (property.name.compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0) {
        owner->setIconPosition(owner->iconLeft(), int(*v));
        return true;
    }
    return false;
}

void Reader::applyProperties(PublishedObject *object, Component *owner, const QList<Property> &properties)
{
    for (const Property &property : properties)
        apply(object, owner, property);
    // Closes a value whose members ended the list.
    closeValue();
}

void Reader::applyRoot(const ObjectNode &node)
{
    // The root takes the file's name first, and m_readingName then reads it back from the root.
    m_root.setName(node.name);
    m_readingClass = node.className;
    m_readingName = m_root.name();
    applyProperties(&m_root, &m_root, node.properties);
    for (const ObjectNode &child : node.children)
        readChild(child, &m_root);
}

// Only item records become items; records of other classes under a menu are skipped whole.
void Reader::readMenuItems(TMenuItem *parent, const QList<ObjectNode> &children)
{
    // The class an item record must have, compared without case.
    const QString itemClass = componentClassName(&TMenuItem::staticMetaObject);
    for (const ObjectNode &child : children) {
        if (child.className.compare(itemClass, Qt::CaseInsensitive) != 0) {
            skipComponent(child);
            continue;
        }
        // Each item record becomes a new sub item, and its own children become that item's sub
        // items, to any depth.
        TMenuItem *item = parent->addSubItem();
        applyProperties(item, nullptr, child.properties);
        readMenuItems(item, child.children);
    }
}

Component *Reader::readChild(const ObjectNode &node, Control *parent)
{
    const ComponentClass *cls = m_classes.find(node.className);
    // A class missing from the registry and a creation the root refuses both leave the record
    // skipped with its subtree.
    Component *component = cls ? createComponent(&m_root, *cls, parent, nullptr) : nullptr;
    if (!component) {
        skipComponent(node);
        return nullptr;
    }
    m_read.append(component);
    // renameOnLoad may give another name when the file's one is taken; the report uses the name
    // the component ended with.
    m_root.renameOnLoad(component, node.name);
    m_readingClass = node.className;
    m_readingName = component->name();
    applyProperties(component, component, node.properties);
    // Children of a popup menu are read as items, and children of a Control as components; the
    // children of any other component are not read.
    if (auto *menu = qobject_cast<TTPopupMenu *>(component))
        readMenuItems(menu->items(), node.children);
    if (auto *container = qobject_cast<Control *>(component))
        for (const ObjectNode &child : node.children)
            readChild(child, container);
    return component;
}

void Reader::finish()
{
    for (const PendingReference &ref : std::as_const(m_references)) {
        Component *target = m_root.findComponent(ref.target);
        // The class the property points to, when its type has a meta-object; the target must
        // inherit it.
        const QMetaObject *wanted = ref.property.metaType().metaObject();
        if (!target || (wanted && !target->metaObject()->inherits(wanted))) {
            m_skipped.addProperty({ref.holderClass, ref.holderName, QString::fromLatin1(ref.property.name()),
                                   QStringLiteral("no component %1 of its kind").arg(fileio::inputExcerpt(ref.target))});
            continue;
        }
        ref.object->writeProperty(ref.property, QVariant::fromValue<QObject *>(target));
    }
    // finishLoading runs after every reference is written, in creation order.
    for (Component *c : std::as_const(m_read))
        c->finishLoading();
}

// Keeps the loading flag up for the whole run, also if a setter throws.
struct LoadingScope {
    explicit LoadingScope(DesignRoot &root) : root(root) { root.setLoading(true); }
    ~LoadingScope() { root.setLoading(false); }
    DesignRoot &root;
};

} // namespace

SkippedContent readDesign(DesignRoot &root, const ObjectNode &tree, const ClassRegistry &classes)
{
    // The old content goes before the loading flag rises; the root's name is emptied so that
    // applyRoot sets it from the file.
    root.clearComponents();
    LoadingScope loading(root);
    root.setName(QString());
    Reader reader(root, classes);
    reader.applyRoot(tree);
    reader.finish();
    // The root finishes after its components.
    root.finishLoading();
    return reader.takeSkipped();
}

QList<Component *> readComponents(DesignRoot &root, const QList<ObjectNode> &objects, const ParentChoice &parentOf,
                                  const ClassRegistry &classes)
{
    // Nothing is cleared here: the blocks are added to what the root holds, and the root's own
    // finishLoading is not called.
    LoadingScope loading(root);
    Reader reader(root, classes);
    QList<Component *> created;
    created.reserve(objects.size());
    for (const ObjectNode &node : objects) {
        Control *parent = parentOf(node);
        // A null parent keeps a null entry, so the results line up with `objects` by index.
        created.append(parent ? reader.readChild(node, parent) : nullptr);
    }
    reader.finish();
    return created;
}

QList<Component *> readComponents(DesignRoot &root, const QList<ObjectNode> &objects, Control *parent,
                                  const ClassRegistry &classes)
{
    // Every block gets the same parent.
    return readComponents(root, objects, [parent](const ObjectNode &) { return parent; }, classes);
}

} // namespace dd::designfile
