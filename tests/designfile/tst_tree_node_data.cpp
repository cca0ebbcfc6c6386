// The byte layouts of a tree's node data: the toolkit's, read and written, the designer's older
// one, still read, and what the readers refuse.
#include <QtTest>

#include "designfile/legacy_tree_node_data.h"
#include "designfile/tree_node_data.h"
#include "stored_tree_nodes.h"

using namespace dd;
using designfile::decodeTreeNodes;
using designfile::encodeTreeNodes;
using designfile::readStoredTreeNodes;
using treetest::int32;
using treetest::StoredNode;
using treetest::storedTree;

namespace {

// Turns a hex string into raw bytes; adjacent literals concatenate, so one call can list a node
// field by field.
QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

// Builds a collapsed node whose four stored index values come from indices in order, so any list
// given must hold at least four entries. The default is {0, 0, -1, -1}.
TreeNode node(const QString &text, QList<TreeNode> children = {}, QList<int> indices = {0, 0, -1, -1})
{
    return {text, false, std::move(children), indices[0], indices[1], indices[2], indices[3]};
}

// A chain of `levels` nested nodes with empty texts: every node has one child but the last.
QList<StoredNode> chain(int levels)
{
    // Starts with one empty node, so chain(1), and any smaller count, yields a single node.
    QList<StoredNode> top{{}};
    StoredNode *last = &top.first();
    for (int level = 2; level <= levels; ++level) {
        // Appending to the child list of *last leaves the list that holds *last untouched, so the
        // pointer stays valid until it moves to the new child. chain(3) gives a root, its child
        // and that child's child.
        last->children.append(StoredNode{});
        last = &last->children.first();
    }
    return top;
}

int depthOf(const QList<TreeNode> &nodes)
{
    // Follows only the first node of each level until a level is empty, which is the depth of a
    // chain built by chain().
    int levels = 0;
    for (const QList<TreeNode> *level = &nodes; !level->isEmpty(); level = &level->first().children)
        ++levels;
    return levels;
}

// The older layout's chain, as the designer wrote it: child count, expanded flag, text length.
QByteArray legacyChain(int levels)
{
    // Each node takes 9 bytes (child count, flag, zero length), so legacyChain(n) is 4 + 9n bytes
    // long, and the last node has child count 0.
    QByteArray out = hex("01000000");
    for (int level = 1; level <= levels; ++level)
        out += (level < levels ? hex("01000000") : hex("00000000")) + hex("00") + hex("00000000");
    return out;
}

} // namespace

// Covers both readers, decodeTreeNodes for the toolkit layout and readStoredTreeNodes, which takes
// either layout, plus encodeTreeNodes, which writes only the toolkit layout.
class TestTreeNodeData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolkitLayout_data();
    void toolkitLayout();
    void olderLayoutReadAndWrittenAsToolkit_data();
    void olderLayoutReadAndWrittenAsToolkit();
    void damagedValues_data();
    void damagedValues();
    void damagedOlderValues_data();
    void damagedOlderValues();
    void deepestAcceptedChain();
    void textsTheLayoutCannotHold();
};

void TestTreeNodeData::toolkitLayout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<TreeNode>>("nodes");
    QTest::newRow("no nodes") << storedTree({}) << QList<TreeNode>();
    // The index values, including negative and INT_MAX ones, must come through decoding and
    // encoding unchanged.
    QTest::newRow("one node, empty text, its own indices")
        << storedTree({{"", {}, 7, -2, 3, 0x7FFFFFFF}}) << QList<TreeNode>{node("", {}, {7, -2, 3, 0x7FFFFFFF})};
    QTest::newRow("two levels")
        << storedTree(treetest::twoLevels())
        << QList<TreeNode>{node("Clientes", {node("Ativos"), node("Inativos", {}, {1, 2, -1, -1})})};
    QTest::newRow("three levels, Windows-1252 texts")
        << storedTree(treetest::threeLevels())
        << QList<TreeNode>{node("Pedido",
                                {node(QString::fromUtf8("Cabeçalho")),
                                 node("Itens", {node("Item 01"), node("Item 02", {}, {0, 0, 2, 1})})},
                                {3, 4, 1, -1}),
                           node(QString::fromUtf8("Preço €"))};
    // A text of 255 bytes is the longest the one-byte length can describe.
    QTest::newRow("text of the most bytes the length holds")
        << storedTree({{QByteArray(255, 'x'), {}}}) << QList<TreeNode>{node(QString(255, 'x'))};
}

// Each row is checked three ways: decoding gives the nodes, the either-layout reader agrees, and
// encoding gives back the same bytes.
void TestTreeNodeData::toolkitLayout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<TreeNode>, nodes);
    const auto decoded = decodeTreeNodes(bytes);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error.message));
    QVERIFY(*decoded.value == nodes);
    QCOMPARE(readStoredTreeNodes(bytes).value, decoded.value);
    QCOMPARE(encodeTreeNodes(nodes).toHex(), bytes.toHex());
}

void TestTreeNodeData::olderLayoutReadAndWrittenAsToolkit_data()
{
    QTest::addColumn<QByteArray>("older");
    QTest::addColumn<QList<TreeNode>>("nodes");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("no nodes") << hex("00000000") << QList<TreeNode>() << storedTree({});
    // A's expanded byte 1 becomes the true flag in the expected nodes; B directly follows its
    // parent and C comes after B, so children are stored depth-first right after their parent.
    QTest::newRow("child follows its parent, sibling after the child")
        << hex("02000000"
               "01000000" "01" "01000000" "4100"
               "00000000" "00" "01000000" "4200"
               "00000000" "00" "01000000" "4300")
        << QList<TreeNode>{{"A", true, {node("B")}}, node("C")} << storedTree({{"A", {{"B", {}}}}, {"C", {}}});
    // Each UTF-16 unit becomes a single Windows-1252 byte in the written value, the euro sign
    // included.
    QTest::newRow("accents and euro sign as UTF-16")
        << hex("01000000" "00000000" "00" "03000000" "E700" "E300" "AC20")
        << QList<TreeNode>{node(QString::fromUtf8("çã€"))} << storedTree({{"\xE7\xE3\x80", {}}});
}

// The older layout keeps its expanded flags while the design is open; written, the value
// takes the toolkit's layout, which has none.
void TestTreeNodeData::olderLayoutReadAndWrittenAsToolkit()
{
    QFETCH(QByteArray, older);
    QFETCH(QList<TreeNode>, nodes);
    QFETCH(QByteArray, written);
    const auto read = readStoredTreeNodes(older);
    QVERIFY2(read.ok(), qPrintable(read.error.message));
    // Compared with == because the expected nodes carry expanded flags that the toolkit layout
    // cannot express.
    QVERIFY(*read.value == nodes);
    QCOMPARE(encodeTreeNodes(*read.value).toHex(), written.toHex());
}

void TestTreeNodeData::damagedValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    // The single node "AB" should have a size of 25 + 2 = 27.
    const QByteArray one = storedTree({{"AB", {}}}); // size field at 4, child count at 28
    QByteArray sizeShort = one;
    sizeShort.replace(4, 4, int32(26));
    // One byte is appended so the larger size of 28 still lies inside the data, leaving the
    // mismatch as the only fault.
    QByteArray sizeLong = one + "x";
    sizeLong.replace(4, 4, int32(28));
    QByteArray sizePastEnd = one;
    sizePastEnd.replace(4, 4, int32(200));
    QByteArray sizeUnderFixed = one;
    // A size of 10 is below the 25 bytes of fixed fields.
    sizeUnderFixed.replace(4, 4, int32(10));
    QByteArray childPastEnd = one;
    childPastEnd.replace(28, 4, int32(1));
    QByteArray childHuge = one;
    childHuge.replace(28, 4, int32(0x7FFFFFFF));
    QByteArray topPastEnd = one;
    topPastEnd.replace(0, 4, int32(2));

    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("count cut short") << hex("0100") << qint64(0);
    QTest::newRow("size one below 25 + text length") << sizeShort << qint64(4);
    QTest::newRow("size one above 25 + text length") << sizeLong << qint64(4);
    QTest::newRow("size past the end") << sizePastEnd << qint64(4);
    QTest::newRow("size smaller than the fixed fields") << sizeUnderFixed << qint64(4);
    QTest::newRow("top-level count past the end") << topPastEnd << qint64(0);
    // Replaces the first four bytes with -1 and keeps the rest of the node.
    QTest::newRow("negative top-level count") << int32(-1) + one.mid(4) << qint64(0);
    QTest::newRow("child count past the end") << childPastEnd << qint64(28);
    QTest::newRow("huge child count") << childHuge << qint64(28);
    // The error points at the first byte after a complete value.
    QTest::newRow("trailing byte") << one + '\0' << qint64(one.size());
    // The 257th level starts after the 256th node: 4 + 256 * 29 bytes in.
    QTest::newRow("too deep") << storedTree(chain(257)) << qint64(4 + 256 * 29);
}

// Fitting neither layout, the value is refused with the offset where the toolkit's stopped.
void TestTreeNodeData::damagedValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    // Both readers must fail at the same offset, and the either-layout message must begin with the
    // toolkit reader's message.
    const auto toolkit = decodeTreeNodes(bytes);
    QVERIFY(!toolkit.ok());
    QCOMPARE(toolkit.error.position, dd::ErrorPosition::byte(offset));
    const auto stored = readStoredTreeNodes(bytes);
    QVERIFY(!stored.ok());
    QCOMPARE(stored.error.position, dd::ErrorPosition::byte(offset));
    QVERIFY(stored.error.message.startsWith(toolkit.error.message));
}

void TestTreeNodeData::damagedOlderValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("truncated top-level count") << hex("0100") << qint64(0);
    // A count promises 9 bytes a node, so a cut second node needs a long first text to get past it.
    QTest::newRow("truncated child count")
        << hex("02000000" "00000000" "00" "04000000" "4100420043004400" "0000") << qint64(21);
    QTest::newRow("no expanded flag")
        << hex("02000000" "00000000" "00" "04000000" "4100420043004400" "00000000") << qint64(25);
    // Offset 8 is the first node's flag byte; the value 2 is refused there.
    QTest::newRow("expanded flag 2") << hex("01000000" "00000000" "02" "00000000") << qint64(8);
    // A length of 2 characters needs 4 bytes, but only 2 follow, so the error points at the length
    // field at 9.
    QTest::newRow("text length past the end") << hex("01000000" "00000000" "00" "02000000" "4100") << qint64(9);
    // A length of 1 character needs 2 bytes and only 1 is present.
    QTest::newRow("odd byte count of text") << hex("01000000" "00000000" "00" "01000000" "41") << qint64(9);
    QTest::newRow("huge top-level count") << hex("FFFFFFFF" "00000000" "00" "00000000") << qint64(0);
    // FFFFFF7F read little-endian is 0x7FFFFFFF, far more children than the bytes left can hold.
    QTest::newRow("huge child count") << hex("01000000" "FFFFFF7F" "00" "00000000") << qint64(4);
    QTest::newRow("huge text length") << hex("01000000" "00000000" "00" "FFFFFFFF") << qint64(9);
    // One node of 9 bytes ends at 13, where the extra byte sits.
    QTest::newRow("trailing byte") << hex("01000000" "00000000" "00" "00000000" "00") << qint64(13);
    // The 257th level starts after the 256th node's text: 4 + 256 * 9 bytes in.
    QTest::newRow("too deep") << legacyChain(257) << qint64(4 + 256 * 9);
}

void TestTreeNodeData::damagedOlderValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    const auto decoded = designfile::decodeLegacyTreeNodes(bytes.constData(), bytes.size());
    QVERIFY(!decoded.ok());
    QVERIFY(!decoded.error.message.isEmpty());
    QCOMPARE(decoded.error.position, dd::ErrorPosition::byte(offset));
    // These bytes fit neither layout, so the either-layout reader must refuse them too.
    QVERIFY(!readStoredTreeNodes(bytes).ok());
}

void TestTreeNodeData::deepestAcceptedChain()
{
    // A chain exactly kMaxTreeDepth levels deep is accepted in both layouts, and every level
    // survives decoding.
    const auto toolkit = decodeTreeNodes(storedTree(chain(designfile::kMaxTreeDepth)));
    QVERIFY2(toolkit.ok(), qPrintable(toolkit.error.message));
    QCOMPARE(depthOf(*toolkit.value), designfile::kMaxTreeDepth);
    const auto older = readStoredTreeNodes(legacyChain(designfile::kMaxTreeDepth));
    QVERIFY2(older.ok(), qPrintable(older.error.message));
    QCOMPARE(depthOf(*older.value), designfile::kMaxTreeDepth);
}

// One length byte and one code page: longer texts are cut at 255 bytes, other characters become '?'.
void TestTreeNodeData::textsTheLayoutCannotHold()
{
    // Only the 300-character text is too long, and only the one character between a and b has no
    // Windows-1252 byte.
    const QList<TreeNode> nodes{node(QString(300, 'x'), {node(QString::fromUtf8("a日b"))}), node("fits")};
    designfile::TreeTextLosses losses;
    const QByteArray bytes = encodeTreeNodes(nodes, &losses);
    // The losses count texts and characters affected, not bytes removed: one cut text, one
    // replaced character.
    QCOMPARE(losses.cutTexts, qsizetype(1));
    QCOMPARE(losses.unmappableCharacters, qsizetype(1));
    QCOMPARE(bytes.toHex(), storedTree({{QByteArray(255, 'x'), {{"a?b", {}}}}, {"fits", {}}}).toHex());
}

QTEST_GUILESS_MAIN(TestTreeNodeData)
#include "tst_tree_node_data.moc"
