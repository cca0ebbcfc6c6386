// The byte layout of a tree's node data, and what the decoder refuses.
#include <QtTest>

#include "designfile/tree_node_data.h"

using namespace dd;
using designfile::decodeTreeNodes;
using designfile::encodeTreeNodes;

namespace {

QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

// A chain of `levels` nested nodes with empty texts: every node has one child but the last.
QByteArray chainData(int levels)
{
    QByteArray out = hex("01000000");
    for (int level = 1; level <= levels; ++level)
        out += (level < levels ? hex("01000000") : hex("00000000")) + hex("00") + hex("00000000");
    return out;
}

} // namespace

class TestTreeNodeData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void malformed_data();
    void malformed();
    void deepestAcceptedChain();
};

void TestTreeNodeData::layout_data()
{
    QTest::addColumn<QList<TreeNode>>("nodes");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no nodes") << QList<TreeNode>() << hex("00000000");
    QTest::newRow("one node, empty text, expanded")
        << QList<TreeNode>{{QString(), true, {}}} << hex("01000000" "00000000" "01" "00000000");
    QTest::newRow("child follows its parent, sibling after the child")
        << QList<TreeNode>{{"A", true, {{"B", false, {}}}}, {"C", false, {}}}
        << hex("02000000"
               "01000000" "01" "01000000" "4100"
               "00000000" "00" "01000000" "4200"
               "00000000" "00" "01000000" "4300");
    // Windows-1252 letters and a character outside the basic plane, as UTF-16 code units.
    QTest::newRow("accents, euro sign, surrogate pair")
        << QList<TreeNode>{{QString::fromUtf8("ç€\xF0\x9F\x98\x80"), false, {}}}
        << hex("01000000" "00000000" "00" "04000000" "E700" "AC20" "3DD8" "00DE");
}

void TestTreeNodeData::layout()
{
    QFETCH(QList<TreeNode>, nodes);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeTreeNodes(nodes).toHex(), bytes.toHex());
    const auto decoded = decodeTreeNodes(bytes);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error.message));
    QVERIFY(*decoded.value == nodes);
}

void TestTreeNodeData::malformed_data()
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
    QTest::newRow("expanded flag 2") << hex("01000000" "00000000" "02" "00000000") << qint64(8);
    QTest::newRow("text length past the end")
        << hex("01000000" "00000000" "00" "02000000" "4100") << qint64(9);
    QTest::newRow("odd byte count of text") << hex("01000000" "00000000" "00" "01000000" "41") << qint64(9);
    QTest::newRow("huge top-level count") << hex("FFFFFFFF" "00000000" "00" "00000000") << qint64(0);
    QTest::newRow("huge child count") << hex("01000000" "FFFFFF7F" "00" "00000000") << qint64(4);
    QTest::newRow("huge text length") << hex("01000000" "00000000" "00" "FFFFFFFF") << qint64(9);
    QTest::newRow("count larger than the nodes that follow")
        << hex("02000000" "00000000" "00" "00000000" "00000000" "00") << qint64(0);
    QTest::newRow("trailing byte") << hex("01000000" "00000000" "00" "00000000" "00") << qint64(13);
    // The 257th level starts after the 256th node's text: 4 + 256 * 9 bytes in.
    QTest::newRow("too deep") << chainData(257) << qint64(4 + 256 * 9);
}

void TestTreeNodeData::malformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, offset);
    const auto decoded = decodeTreeNodes(bytes);
    QVERIFY(!decoded.ok());
    QVERIFY(!decoded.error.message.isEmpty());
    QCOMPARE(decoded.error.offset, offset);
}

void TestTreeNodeData::deepestAcceptedChain()
{
    const auto decoded = decodeTreeNodes(chainData(designfile::kMaxTreeDepth));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error.message));
    int levels = 0;
    for (const QList<TreeNode> *level = &*decoded.value; !level->isEmpty(); level = &level->first().children)
        ++levels;
    QCOMPARE(levels, designfile::kMaxTreeDepth);
}

QTEST_GUILESS_MAIN(TestTreeNodeData)
#include "tst_tree_node_data.moc"
