// The generic write of a published property announces it: every writable property of every
// class of both languages, the items of their collections and menus included.
#include <QMetaEnum>
#include <QMetaProperty>
#include <QtTest>

#include <memory>

#include "model/oohg/window.h"
#include "model/class_registry.h"
#include "model/collection.h"
#include "model/component.h"
#include "model/dialog.h"

using namespace dd;

namespace {

// Builds an empty design of the chosen language, an ADVPL dialog when `advpl` is set and an OOHG
// window otherwise, owned by the returned pointer so each data row starts from a fresh root.
std::unique_ptr<DesignRoot> rootOf(bool advpl)
{
    return advpl ? std::unique_ptr<DesignRoot>(new TTMSDialog) : std::unique_ptr<DesignRoot>(new THWindow);
}

// Another value than `object` holds where the type has an obvious one, else the value it holds:
// the write must be announced either way.
QVariant valueToWrite(const QObject &object, const QMetaProperty &property)
{
    // The current value is read first so the written one can differ from it: true becomes false, 5
    // becomes 6, "Ok" becomes "OkX", and a string list gains one more "X" entry.
    const QVariant now = property.read(&object);
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return !now.toBool();
    case QMetaType::Int:
        return now.toInt() + 1;
    case QMetaType::QString:
        return QVariant(now.toString() + QStringLiteral("X"));
    case QMetaType::QStringList:
        return QVariant(now.toStringList() << QStringLiteral("X"));
    default:
        break;
    }
    // Types other than enums and the four handled above get their own current value back, so the
    // write must still be announced although nothing changes.
    if (!property.isEnumType())
        return now;
    const QMetaEnum enumeration = property.enumerator();
    const int current = *static_cast<const int *>(now.constData());
    // The enum's stored value is read as an int; the loop leaves `other` holding the last key
    // whose value differs from it, or the type's default value from this constructor if every key
    // equals it.
    QVariant other(property.metaType(), nullptr);
    for (int i = 0; i < enumeration.keyCount(); ++i)
        if (enumeration.value(i) != current)
            *static_cast<int *>(other.data()) = enumeration.value(i);
    return other;
}

// Writes every writable property of `object`; lists each write that was refused or not
// announced exactly once under its own name.
QStringList unannouncedWrites(PublishedObject &object)
{
    QStringList faults;
    QList<QByteArray> announced;
    QObject::connect(&object, &PublishedObject::propertyChanged,
                     [&announced](const char *property) { announced.append(QByteArray(property)); });
    const QMetaObject *meta = object.metaObject();
    const QString owner = QString::fromLatin1(meta->className());
    // Starting after QObject's own properties skips objectName, so only properties declared by the
    // designer classes and their bases are written.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        // Cleared for each property because a setter may announce others too: writing a check
        // box's cVariable also announces bSetGet, which would then count twice when bSetGet's own
        // write comes later.
        announced.clear();
        const QString refusal = object.writeProperty(property, valueToWrite(object, property));
        const QString where = owner + QLatin1Char('.') + QString::fromLatin1(property.name());
        // A non-empty refusal text is a fault of its own; an accepted write must announce its name
        // exactly once, so both no signal and a second signal fail.
        if (!refusal.isEmpty())
            faults << where + QStringLiteral(" refused: ") + refusal;
        else if (announced.count(QByteArray(property.name())) != 1)
            faults << where + QStringLiteral(" announced %1 times").arg(announced.count(property.name()));
    }
    return faults;
}

// The objects a component owns and publishes: a new item of each collection, the menu's items.
QList<PublishedObject *> ownedObjects(Component &component)
{
    QList<PublishedObject *> owned;
    const QMetaObject *meta = component.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Only read-only QObject pointer properties are followed; writable pointer properties are
        // skipped here.
        if (property.isWritable() || !property.metaType().flags().testFlag(QMetaType::PointerToQObject))
            continue;
        QObject *object = property.read(&component).value<QObject *>();
        // A collection contributes one freshly added item rather than itself, so its items'
        // properties get written; any other published object is checked as it stands.
        if (auto *collection = qobject_cast<ItemCollection *>(object))
            owned << collection->add();
        else if (auto *published = qobject_cast<PublishedObject *>(object))
            owned << published;
    }
    return owned;
}

} // namespace

class TestPropertyWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWriteIsAnnounced_data();
    void everyWriteIsAnnounced();
    void refusedWriteKeepsTheValueAndIsNotAnnounced();
    void setterAnnouncesOnce();
};

void TestPropertyWrites::everyWriteIsAnnounced_data()
{
    QTest::addColumn<bool>("advpl");
    QTest::addColumn<QString>("className"); // empty: the root itself
    QTest::newRow("ADVPL root") << true << QString();
    QTest::newRow("OOHG root") << false << QString();
    // One row per class registered in each language, so a class added to either registry is
    // covered without changing this test.
    for (const ComponentClass &cls : advplClasses().classes())
        QTest::addRow("ADVPL %s", qPrintable(cls.name)) << true << cls.name;
    for (const ComponentClass &cls : oohgClasses().classes())
        QTest::addRow("OOHG %s", qPrintable(cls.name)) << false << cls.name;
}

void TestPropertyWrites::everyWriteIsAnnounced()
{
    QFETCH(bool, advpl);
    QFETCH(QString, className);
    std::unique_ptr<DesignRoot> root = rootOf(advpl);
    Component *component = root.get();
    if (!className.isEmpty()) {
        const ClassRegistry &classes = advpl ? advplClasses() : oohgClasses();
        // The component is made on the fresh root with the root as its parent; QVERIFY fails the
        // row when the registry's class cannot be created.
        component = createComponent(root.get(), *classes.find(className), root.get(), nullptr);
        QVERIFY(component);
    }
    QStringList faults = unannouncedWrites(*component);
    // The owned objects' faults join the component's, so one failure message names every
    // unannounced or refused write of the row.
    for (PublishedObject *owned : ownedObjects(*component))
        faults << unannouncedWrites(*owned);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestPropertyWrites::refusedWriteKeepsTheValueAndIsNotAnnounced()
{
    TTMSDialog root;
    Component *table = createComponent(&root, *advplClasses().find(u"TTCriaTrab"), &root, nullptr);
    int announced = 0;
    connect(table, &Component::propertyChanged, this, [&announced] { ++announced; });
    // A blank alias, an unknown property name and PreName on a temp table are all refused with the
    // same text.
    QCOMPARE(table->writeProperty("cAlias", QStringLiteral("  ")), QStringLiteral("Invalid property value."));
    // The refused alias leaves the default TMP in place.
    QCOMPARE(table->property("cAlias").toString(), QStringLiteral("TMP"));
    QCOMPARE(table->writeProperty("NoSuchProperty", 1), QStringLiteral("Invalid property value."));
    QCOMPARE(table->writeProperty("PreName", QStringLiteral("X")), QStringLiteral("Invalid property value."));
    // None of the three refused writes emitted propertyChanged.
    QCOMPARE(announced, 0);
}

// A setter with rules announces what it changes; the write adds no second signal for the
// property, and the other properties the rule changed are announced too.
void TestPropertyWrites::setterAnnouncesOnce()
{
    TTMSDialog root;
    Component *check = createComponent(&root, *advplClasses().find(u"TTCheckBox"), &root, nullptr);
    QList<QByteArray> announced;
    connect(check, &Component::propertyChanged, this,
            [&announced](const char *property) { announced.append(QByteArray(property)); });
    // An empty string means the write was accepted.
    QCOMPARE(check->writeProperty("cVariable", QStringLiteral("Total")), QString());
    // The setter's rule prefixes l to the name, so Total is stored as lTotal.
    QCOMPARE(check->property("cVariable").toString(), QStringLiteral("lTotal"));
    QCOMPARE(announced.count("cVariable"), 1);
    QCOMPARE(announced.count("bSetGet"), 1);
}

// QTEST_MAIN creates a full application object, unlike the GUI-less main of the other model tests.
QTEST_MAIN(TestPropertyWrites)
#include "tst_property_writes.moc"
