// The facts each component class declares about itself: readable, complete for every class of
// both languages, and in agreement with what the languages say of folders and pages.
#include <QtTest>

#include "model/class_facts.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/control.h"
#include "model/design_root.h"
#include "model/language.h"

using namespace dd;

namespace {

// This class declares every fact key with a well-formed value; declarationsAreRead checks each one
// back.
class DeclaresAll : public QObject {
    Q_OBJECT
    Q_CLASSINFO("PreName", "All")
    Q_CLASSINFO("View", "Grid")
    Q_CLASSINFO("HoldsControls", "true")
    Q_CLASSINFO("FolderPart", "Page")
    Q_CLASSINFO("DefaultSize", "65x17")
    Q_CLASSINFO("FixedSize", "52x22")
    Q_CLASSINFO("FixedHeight", "24")
    Q_CLASSINFO("KeepsCaption", "true")
    Q_CLASSINFO("PlacedWithoutText", "true")
    Q_CLASSINFO("PlacedOnRoot", "true")
    Q_CLASSINFO("ToolkitBase", "TDBGRID")
};

// This class overrides two of the inherited keys. Qt's class-info lookup finds the subclass's
// entry first, while the keys it does not redeclare fall through to DeclaresAll.
class RedeclaresSome : public DeclaresAll {
    Q_OBJECT
    Q_CLASSINFO("View", "Tree")
    Q_CLASSINFO("HoldsControls", "false")
};

// Each declaration has a fault a developer could make; none may be taken in.
class Misdeclared : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Veiw", "Grid")
    Q_CLASSINFO("View", "Grids")
    Q_CLASSINFO("FolderPart", "page")
    Q_CLASSINFO("DefaultSize", "65")
    Q_CLASSINFO("FixedSize", "0x22")
    Q_CLASSINFO("FixedHeight", "-24")
    Q_CLASSINFO("HoldsControls", "yes")
    Q_CLASSINFO("ToolkitBase", "")
};

// Each class is paired with its language so a data row can name both.
struct KnownClass {
    Language language;
    const QMetaObject *meta;
};

// Every registered class of both languages, and each language's root.
QList<KnownClass> knownClasses()
{
    QList<KnownClass> known;
    for (Language language : {Language::Advpl, Language::Oohg}) {
        // Roots are not part of the class registry, so each language's root is created and its
        // meta-object is added separately.
        const LanguageFacts &facts = languageFacts(language);
        for (const ComponentClass &cls : facts.classes().classes())
            known.append({language, cls.meta});
        known.append({language, facts.newRoot()->metaObject()});
    }
    return known;
}

QString rowName(const KnownClass &known)
{
    // The language prefix keeps the row names unique when both languages register the same class
    // name.
    const QString language = known.language == Language::Oohg ? QStringLiteral("oohg") : QStringLiteral("advpl");
    return language + QLatin1Char(' ') + componentClassName(known.meta);
}

} // namespace

// This declaration is needed because a QTest data column of type const QMetaObject * must be a
// registered metatype.
Q_DECLARE_METATYPE(const QMetaObject *)

class TestClassFacts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void declarationsAreRead();
    void descendantsRedeclare();
    void faultyDeclarationsAreReportedAndIgnored();
    void everyClassDeclaresReadableFacts_data();
    void everyClassDeclaresReadableFacts();
    void foldersAndPagesAreTheLanguages_data();
    void foldersAndPagesAreTheLanguages();
};

void TestClassFacts::declarationsAreRead()
{
    // readClassFacts returns the parsed facts together with a list of problems. An empty list
    // means every declaration was understood.
    const ClassFactsReading reading = readClassFacts(DeclaresAll::staticMetaObject);
    QCOMPARE(reading.problems, QStringList());
    const ClassFacts &facts = reading.facts;
    QCOMPARE(facts.view, ClassFacts::View::Grid);
    QVERIFY(facts.holdsControls);
    QCOMPARE(facts.folderPart, ClassFacts::FolderPart::Page);
    QCOMPARE(facts.defaultSize, QSize(65, 17));
    QCOMPARE(facts.fixedSize, std::optional<QSize>(QSize(52, 22)));
    QCOMPARE(facts.fixedHeight, std::optional<int>(24));
    QVERIFY(facts.keepsCaption);
    QVERIFY(facts.placedWithoutText);
    QVERIFY(facts.placedOnRoot);
    QCOMPARE(facts.toolkitBase, QStringLiteral("TDBGRID"));
}

void TestClassFacts::descendantsRedeclare()
{
    // classFacts gives only the facts, without the problem list.
    const ClassFacts facts = classFacts(RedeclaresSome::staticMetaObject);
    QCOMPARE(facts.view, ClassFacts::View::Tree);
    QVERIFY(!facts.holdsControls);
    QCOMPARE(facts.defaultSize, QSize(65, 17)); // the base's declaration stands
}

void TestClassFacts::faultyDeclarationsAreReportedAndIgnored()
{
    const ClassFactsReading reading = readClassFacts(Misdeclared::staticMetaObject);
    // There are eight entries and eight problems, one for each fault: a misspelt key, "Grids",
    // lowercase "page", a size with no height, a zero width, a negative height, "yes" for a
    // boolean, and an empty ToolkitBase.
    QCOMPARE(reading.problems.size(), Misdeclared::staticMetaObject.classInfoCount());
    // The first problem quotes the misspelt key, so a message points at the entry at fault.
    QVERIFY(reading.problems.first().contains(QLatin1String("\"Veiw\"")));
    const ClassFacts &facts = reading.facts;
    // A default-constructed ClassFacts shows what each ignored declaration falls back to.
    const ClassFacts defaults;
    QCOMPARE(facts.view, defaults.view);
    QCOMPARE(facts.folderPart, defaults.folderPart);
    QCOMPARE(facts.defaultSize, defaults.defaultSize);
    QVERIFY(!facts.fixedSize);
    QVERIFY(!facts.fixedHeight);
    QVERIFY(!facts.holdsControls);
}

void TestClassFacts::everyClassDeclaresReadableFacts_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    for (const KnownClass &known : knownClasses())
        QTest::newRow(qPrintable(rowName(known))) << known.meta;
}

void TestClassFacts::everyClassDeclaresReadableFacts()
{
    QFETCH(const QMetaObject *, meta);
    const ClassFactsReading reading = readClassFacts(*meta);
    QCOMPARE(reading.problems, QStringList());
    // inherits() walks the meta-object chain, so subclasses of DesignRoot and Control count as
    // such.
    const bool root = meta->inherits(&DesignRoot::staticMetaObject);
    const bool control = meta->inherits(&Control::staticMetaObject);
    // Every control but the root is drawn by a view it names; nothing else is drawn.
    QCOMPARE(meta->indexOfClassInfo("View") >= 0, control && !root);
    // A root must accept controls, since the controls are placed on it.
    if (root)
        QVERIFY(reading.facts.holdsControls);
    // A class that is not a control declares no sizes and takes no controls or folder part.
    if (!control) {
        QVERIFY(!reading.facts.holdsControls);
        QCOMPARE(reading.facts.folderPart, ClassFacts::FolderPart::None);
        QCOMPARE(meta->indexOfClassInfo("DefaultSize"), -1);
        QVERIFY(!reading.facts.fixedSize && !reading.facts.fixedHeight);
    }
}

void TestClassFacts::foldersAndPagesAreTheLanguages_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("advpl") << Language::Advpl;
    QTest::newRow("oohg") << Language::Oohg;
}

// Within a language's registry, exactly one class is the folder and one is the page, and they are
// the ones languageFacts names. Comparing against one-element lists makes a duplicate fail the
// test.
void TestClassFacts::foldersAndPagesAreTheLanguages()
{
    QFETCH(Language, language);
    const LanguageFacts &facts = languageFacts(language);
    QStringList folders, pages;
    for (const ComponentClass &cls : facts.classes().classes()) {
        const ClassFacts declared = classFacts(*cls.meta);
        if (declared.folderPart == ClassFacts::FolderPart::Folder)
            folders.append(cls.name);
        if (declared.folderPart == ClassFacts::FolderPart::Page) {
            pages.append(cls.name);
            QVERIFY2(declared.holdsControls, qPrintable(cls.name)); // controls go on the pages
        }
        if (declared.folderPart == ClassFacts::FolderPart::Folder)
            QVERIFY2(!declared.holdsControls, qPrintable(cls.name)); // but never on the folder itself
    }
    QCOMPARE(folders, QStringList{facts.folderClass});
    QCOMPARE(pages, QStringList{facts.pageClass});
}

QTEST_GUILESS_MAIN(TestClassFacts)
#include "tst_class_facts.moc"
