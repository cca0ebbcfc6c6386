// The rows of the grid inside the collection, menu and tree editors: each editor's hidden and
// renamed names, the buttons of code blocks, the rows several items share, and typed writes.
#include <QtTest>

#include "inspector_rules/item_rows.h"
#include "model/enums.h"
#include "model/published_object.h"

using namespace dd;
using namespace dd::inspector;

namespace {

// An item publishing grid-column settings besides its own properties, as the toolkit's
// column items do.
class ColumnLikeItem : public PublishedObject {
    Q_OBJECT
    Q_PROPERTY(int Alignment MEMBER m_alignment)
    Q_PROPERTY(int Width MEMBER m_width)
    Q_PROPERTY(QString ImeName MEMBER m_imeName)
    Q_PROPERTY(QString DisplayName MEMBER m_displayName)
    Q_PROPERTY(QString bBlock MEMBER m_bBlock)
    Q_PROPERTY(QString uCheck MEMBER m_uCheck)
    Q_PROPERTY(QString cTitle MEMBER m_cTitle)
    Q_PROPERTY(bool lShow MEMBER m_lShow)
    Q_PROPERTY(int nSize MEMBER m_nSize)
    Q_PROPERTY(dd::TTypeGet tType MEMBER m_tType)
public:
    using PublishedObject::PublishedObject;
    // The defaults matter to the tests below. nSize 10 is the value the items share in commonRows
    // and the value kept after a refused number; tgCaracter is kept after a refused enumerator.
    int m_alignment = 0, m_width = 64;
    QString m_imeName, m_displayName, m_bBlock, m_uCheck, m_cTitle;
    bool m_lShow = false;
    int m_nSize = 10;
    TTypeGet m_tType = TTypeGet::tgCaracter;
};

// A menu item's vocabulary: a caption, its code block in Hint, and settings the editor hides.
class MenuLikeItem : public PublishedObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)
    Q_PROPERTY(bool Checked MEMBER m_checked)
    Q_PROPERTY(QString Hint MEMBER m_hint)
    Q_PROPERTY(int ShortCut MEMBER m_shortCut)
public:
    using PublishedObject::PublishedObject;
    // Caption is what the menu properties editor shows, and Hint is what its events editor shows
    // as bAction. Checked and ShortCut appear in neither.
    QString m_caption, m_hint;
    bool m_checked = false;
    int m_shortCut = 0;
};

// Top-level names only, in the order itemRows produced them.
QStringList names(const QList<InspectorRow> &rows)
{
    QStringList out;
    for (const InspectorRow &row : rows)
        out << row.name;
    return out;
}

// Returns a shared, default-constructed row when no name matches. Callers can then compare its
// empty name instead of checking for a missing result.
const InspectorRow &rowNamed(const QList<InspectorRow> &rows, const QString &name)
{
    for (const InspectorRow &row : rows)
        if (row.name == name)
            return row;
    static const InspectorRow none;
    return none;
}

} // namespace

class TestItemRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editorsListTheirOwnNames_data();
    void editorsListTheirOwnNames();
    void codeBlockRowsOpenTheFunctionsList_data();
    void codeBlockRowsOpenTheFunctionsList();
    void commonRowsOfSeveralItems();
    void typedValuesAreConverted_data();
    void typedValuesAreConverted();
};

// `shown` is the exact ordered list each editor produces. The collection editor drops Alignment
// and Width, and lists ImeName as Picture, as the typed write of "Picture" below confirms. The
// tree editor keeps all ten properties under their own names.
void TestItemRows::editorsListTheirOwnNames_data()
{
    QTest::addColumn<int>("editor"); // 0 collection, 1 menu properties, 2 menu events, 3 tree
    QTest::addColumn<bool>("menuItem");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("collection item") << 0 << false
                                     << QStringList{"Picture", "cFunctionName", "bBlock", "uCheck", "cTitle",
                                                    "lShow", "nSize", "tType"};
    QTest::newRow("menu item, properties") << 1 << true << QStringList{"Caption"};
    QTest::newRow("menu item, events") << 2 << true << QStringList{"bAction"};
    QTest::newRow("column item as tree node keeps all") << 3 << false
                                                        << QStringList{"Alignment", "Width", "ImeName", "DisplayName",
                                                                       "bBlock", "uCheck", "cTitle", "lShow", "nSize",
                                                                       "tType"};
}

void TestItemRows::editorsListTheirOwnNames()
{
    QFETCH(int, editor);
    QFETCH(bool, menuItem);
    QFETCH(QStringList, shown);
    // The array order must match the editor numbers in the data column: collection 0, menu
    // properties 1, menu events 2, tree 3.
    const ItemRowRules rules[] = {collectionItemRules(), menuItemRules(Tab::Properties), menuItemRules(Tab::Events),
                                  treeNodeRules()};
    ColumnLikeItem column(nullptr);
    MenuLikeItem menu(nullptr);
    const QObject &item = menuItem ? static_cast<QObject &>(menu) : column;
    QCOMPARE(names(itemRows(item, rules[editor])), shown);
}

// The button depends on the row's kind. A 'b' code block gets a dialog button. A 'u' callback gets
// no button but is still marked for the external editor. Text gets nothing, a logical gets a
// drop-down and a number gets up/down.
void TestItemRows::codeBlockRowsOpenTheFunctionsList_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("externalEditor");
    QTest::newRow("code block") << "bBlock" << int(ButtonType::Dialog) << true;
    QTest::newRow("callback typed in place") << "uCheck" << int(ButtonType::None) << true;
    QTest::newRow("plain text") << "cTitle" << int(ButtonType::None) << false;
    QTest::newRow("logical") << "lShow" << int(ButtonType::DropDown) << false;
    QTest::newRow("number") << "nSize" << int(ButtonType::UpDown) << false;
}

void TestItemRows::codeBlockRowsOpenTheFunctionsList()
{
    QFETCH(QString, row);
    QFETCH(int, button);
    QFETCH(bool, externalEditor);
    ColumnLikeItem item(nullptr);
    const QList<InspectorRow> rows = itemRows(item, collectionItemRules());
    const InspectorRow &found = rowNamed(rows, row);
    // Compared first because rowNamed returns an empty row on a miss, which would otherwise give
    // misleading button results.
    QCOMPARE(found.name, row);
    QCOMPARE(int(found.button), button);
    QCOMPARE(found.externalEditor, externalEditor);
}

// Merging the rows of two collection items keeps every row of the first item. A value on which the
// items disagree becomes empty: cTitle "Codigo" against "Nome", and lShow false against true. A
// value they agree on is kept, such as nSize "10".
void TestItemRows::commonRowsOfSeveralItems()
{
    ColumnLikeItem first(nullptr), second(nullptr);
    first.m_cTitle = QStringLiteral("Codigo");
    second.m_cTitle = QStringLiteral("Nome");
    second.m_lShow = true;
    const QList<InspectorRow> common =
        commonRows({itemRows(first, collectionItemRules()), itemRows(second, collectionItemRules())});
    QCOMPARE(names(common), names(itemRows(first, collectionItemRules())));
    QCOMPARE(rowNamed(common, "cTitle").value, QString()); // the items differ
    QCOMPARE(rowNamed(common, "lShow").value, QString());
    QCOMPARE(rowNamed(common, "nSize").value, QStringLiteral("10")); // all agree

    // A row only one of them has is not shared.
    MenuLikeItem menu(nullptr);
    // Default rules apply no hiding or renaming. The column and menu items share no property name,
    // so the merge has nothing in common.
    ItemRowRules all;
    const QList<InspectorRow> mixed = commonRows({itemRows(first, all), itemRows(menu, all)});
    QVERIFY(mixed.isEmpty());
    QVERIFY(commonRows({}).isEmpty());
}

// Worked writes. ".t." is accepted in lower case as true, while other text such as "yes" stores
// false without a refusal. " 12" with a leading space stores 12. "doze" is refused with the quoted
// message and nSize stays 10. An unknown enumerator is refused and tType stays tgCaracter.
void TestItemRows::typedValuesAreConverted_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("logical .t.") << "lShow" << ".t." << "" << QByteArray("lShow") << QVariant(true);
    QTest::newRow("logical other text") << "lShow" << "yes" << "" << QByteArray("lShow") << QVariant(false);
    QTest::newRow("number") << "nSize" << " 12" << "" << QByteArray("nSize") << QVariant(12);
    QTest::newRow("not a number keeps the old value")
        << "nSize" << "doze" << "'doze' is not a valid integer value for nSize." << QByteArray("nSize") << QVariant(10);
    QTest::newRow("renamed row writes its property")
        << "Picture" << "@!" << "" << QByteArray("ImeName") << QVariant(QStringLiteral("@!"));
    QTest::newRow("enumeration") << "tType" << "tgNumeric" << "" << QByteArray("tType")
                                 << QVariant::fromValue(TTypeGet::tgNumeric);
    QTest::newRow("unknown enumerator") << "tType" << "tgNone" << "Invalid property value." << QByteArray("tType")
                                        << QVariant::fromValue(TTypeGet::tgCaracter);
}

// setTypedItemValue returns the refusal text, empty on success. The stored value is read back
// through the underlying property name, not the row name.
void TestItemRows::typedValuesAreConverted()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, stored);
    ColumnLikeItem item(nullptr);
    const InspectorRow found = rowNamed(itemRows(item, collectionItemRules()), row);
    QCOMPARE(setTypedItemValue(item, found, typed), refusal);
    QCOMPARE(item.property(property.constData()), stored);
}

QTEST_MAIN(TestItemRows)
#include "tst_item_rows.moc"
