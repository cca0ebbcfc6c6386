// Trees in design files: values in the toolkit's layout read into both languages, generated,
// and saved back unchanged; the older layout saved as the toolkit's; a value fitting neither
// reported; texts the layout cannot hold cut with one warning.
#include <QTemporaryDir>
#include <QtTest>

#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "designfile/skipped_content.h"
#include "gen_advpl/advpl_program.h"
#include "gen_oohg/oohg_program.h"
#include "model/oohg/window.h"
#include "model/class_registry.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "stored_tree_nodes.h"

using namespace dd;
using namespace Qt::Literals::StringLiterals;
using stream::ObjectNode;
using stream::Value;
using treetest::storedTree;

namespace {

// Keeps every message the dialog or window sends, in order, so a test can require that none was
// sent or that exactly one names the expected trees.
struct Messages : MessageSink {
    void message(const QString &text) override { texts.append(text); }
    QStringList texts;
};

// A root of `rootClass` holding one tree named oTree1 whose node data is `data`.
ObjectNode designWithTree(const QString &rootClass, const QString &treeClass, const QByteArray &data)
{
    // The tree is 8, 16, 150 by 120, with its node data under the property name "Items.Data";
    // valueFittingNeitherLayoutIsReported reads Left back as 8 to show the other properties still
    // load when the data is refused.
    ObjectNode tree{0, std::nullopt, treeClass, QStringLiteral("oTree1"),
                    {{QStringLiteral("Left"), Value::integer(8)}, {QStringLiteral("Top"), Value::integer(16)},
                     {QStringLiteral("Width"), Value::integer(150)}, {QStringLiteral("Height"), Value::integer(120)},
                     {QStringLiteral("Items.Data"), Value::binary(data)}},
                    {}};
    // The root has no properties of its own and holds the tree as its only child.
    return {0, std::nullopt, rootClass, QStringLiteral("oDlg1"), {}, {tree}};
}

// The stored node data of each tree in a saved design file, by the tree's name.
QMap<QString, QByteArray> savedTreeData(const QByteArray &file)
{
    // Left empty when the bytes do not parse, so a lookup of "oTree1" yields empty bytes and the
    // calling comparison fails rather than crashing.
    QMap<QString, QByteArray> found;
    const auto tree = designfile::parseDesignBytes(file, designfile::Accept::BinaryOnly);
    if (!tree.ok())
        return found;
    // Only the root's direct children are searched, so a tree must be parented to the dialog
    // itself to be found here.
    for (const ObjectNode &child : tree.value->children)
        for (const stream::Property &p : child.properties)
            if (p.name == QLatin1String("Items.Data"))
                found.insert(child.name, p.value.asBytes());
    return found;
}

QByteArray savedBytes(const DesignRoot &root)
{
    // An empty result on failure makes savedTreeData return an empty map, so the check that
    // follows fails instead of crashing.
    const auto bytes = designfile::designFileBytes(root);
    return bytes.ok() ? *bytes.value : QByteArray();
}

// True when `lines` holds `part` as consecutive lines.
bool containsRun(const QStringList &lines, const QStringList &part)
{
    // Slides a window of part.size() lines; for 10 lines and a 6-line part, i runs from 0 to 4. An
    // empty part matches at i = 0.
    for (qsizetype i = 0; i + part.size() <= lines.size(); ++i)
        if (lines.mid(i, part.size()) == part)
            return true;
    return false;
}

// Each nested level is indented by three more spaces, and the second argument is the node's
// expanded state, .F. for the toolkit layout, which stores none.
const QStringList kTwoLevelsAdvpl{
    "oTree1:AddTree(PadR('Clientes',100 ), .F., , , , ,  )",
    "   oTree1:AddTree(PadR('Ativos',100 ), .F., , , , ,  )",
    "   oTree1:EndTree()",
    "   oTree1:AddTree(PadR('Inativos',100 ), .F., , , , ,  )",
    "   oTree1:EndTree()",
    "oTree1:EndTree()"};
// The same two-level tree in OOHG: flat, with no indentation, opened by _DefineTree and closed by
// a final _EndTree.
const QStringList kTwoLevelsOohg{"_DefineTree('Clientes',,)", "_DefineTreeItem('Ativos',,)", "_EndTreeNode()",
                                 "_DefineTreeItem('Inativos',,)", "_EndTreeNode()", "_EndTree()"};

} // namespace

// Each test loads a design through designfile::readDesign with the class set of its language, then
// checks generated lines, saved bytes or sink messages.
class TestTreeDesigns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolkitValuesGenerateAndSaveUnchanged_data();
    void toolkitValuesGenerateAndSaveUnchanged();
    void olderLayoutSavedAsToolkit();
    void valueFittingNeitherLayoutIsReported();
    void textsCutWithOneWarning();
};

// Each row gives stored node data and, per language, a run of lines that must appear consecutively
// in the generated program.
void TestTreeDesigns::toolkitValuesGenerateAndSaveUnchanged_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("advpl");
    QTest::addColumn<QStringList>("oohg");
    // The three-level AdvPL run stops before the second top-level node, since containsRun only
    // needs the run to occur somewhere.
    QTest::newRow("two levels") << storedTree(treetest::twoLevels()) << kTwoLevelsAdvpl << kTwoLevelsOohg;
    // The program's text is Windows-1252 too, so the letters come out as in the stored value.
    QTest::newRow("three levels")
        << storedTree(treetest::threeLevels())
        << QStringList{"oTree1:AddTree(PadR('Pedido',100 ), .F., , , , ,  )",
                       QString::fromUtf8("   oTree1:AddTree(PadR('Cabeçalho',100 ), .F., , , , ,  )"),
                       "   oTree1:EndTree()",
                       "   oTree1:AddTree(PadR('Itens',100 ), .F., , , , ,  )",
                       "      oTree1:AddTree(PadR('Item 01',100 ), .F., , , , ,  )",
                       "      oTree1:EndTree()",
                       "      oTree1:AddTree(PadR('Item 02',100 ), .F., , , , ,  )",
                       "      oTree1:EndTree()",
                       "   oTree1:EndTree()",
                       "oTree1:EndTree()"}
        << QStringList{"_DefineTree('Pedido',,)",         QString::fromUtf8("_DefineTreeItem('Cabeçalho',,)"),
                       "_EndTreeNode()",                  "_DefineTreeItem('Itens',,)",
                       "_DefineTreeItem('Item 01',,)",    "_EndTreeNode()",
                       "_DefineTreeItem('Item 02',,)",    "_EndTreeNode()",
                       QString::fromUtf8("_DefineTree('Preço €',,)"), "_EndTreeNode()",
                       "_EndTree()"};
}

// The same bytes go into an AdvPL dialog and an OOHG window, so one row checks both generators and
// both saves.
void TestTreeDesigns::toolkitValuesGenerateAndSaveUnchanged()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, advpl);
    QFETCH(QStringList, oohg);
    Messages messages;

    TTMSDialog dialog;
    dialog.setMessageSink(&messages);
    designfile::readDesign(dialog, designWithTree("TTMSDialog", "TTDbTree", data), advplClasses());
    const QStringList advplLines = advplScriptLines(dialog, nullptr);
    QVERIFY2(containsRun(advplLines, advpl), qPrintable(advplLines.join('\n')));
    // Comparing hex strings makes a mismatch print readable bytes; equality means the value was
    // saved back unchanged.
    QCOMPARE(savedTreeData(savedBytes(dialog)).value("oTree1").toHex(), data.toHex());

    THWindow window;
    window.setMessageSink(&messages);
    designfile::readDesign(window, designWithTree("THWindow", "THTree", data), oohgClasses());
    const QStringList oohgLines = oohgScriptLines(window, nullptr);
    QVERIFY2(containsRun(oohgLines, oohg), qPrintable(oohgLines.join('\n')));
    QCOMPARE(savedTreeData(savedBytes(window)).value("oTree1").toHex(), data.toHex());

    // One sink is shared by both halves, so this requires that both reads, generations and saves
    // were silent.
    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
}

// A design of this designer from before: read with its nodes (the root node expanded), saved
// in the toolkit's layout, which stores no expanded flag, so the reopened tree is collapsed.
void TestTreeDesigns::olderLayoutSavedAsToolkit()
{
    // Older layout: top-level count 1, then per node a child count, an expanded byte and a UTF-16
    // text length in characters, followed by the text. The root records 2 children and expanded 1,
    // and each child follows it with 0 children and 0. The last text is split across two adjacent
    // literals, which concatenate.
    const QByteArray older = QByteArray::fromHex("01000000"
                                                 "02000000" "01" "08000000" "43006C00690065006E00740065007300"
                                                 "00000000" "00" "06000000" "41007400690076006F007300"
                                                 "00000000" "00" "08000000" "49006E006100740069007600" "6F007300");
    TTMSDialog dialog;
    Messages messages;
    dialog.setMessageSink(&messages);
    designfile::readDesign(dialog, designWithTree("TTMSDialog", "TTDbTree", older), advplClasses());
    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
    // Only the first line carries the root's flag, so replacing in it alone marks the root as
    // expanded and leaves the children collapsed.
    QStringList expanded = kTwoLevelsAdvpl;
    expanded.first().replace(".F.", ".T.");
    QVERIFY(containsRun(advplScriptLines(dialog, nullptr), expanded));
    const QByteArray saved = savedBytes(dialog);
    // The saved value is the toolkit layout of the same texts, with no expanded flag, exactly as
    // storedTree writes it.
    QCOMPARE(savedTreeData(saved).value("oTree1").toHex(),
             storedTree({{"Clientes", {{"Ativos", {}}, {"Inativos", {}}}}}).toHex());

    TTMSDialog reopened;
    // Dereferencing value assumes the saved bytes parse; a failed save would already have failed
    // the comparison above.
    designfile::readDesign(reopened, *designfile::parseDesignBytes(saved, designfile::Accept::BinaryOnly).value,
                           advplClasses());
    // After the round trip the root generates .F. again, because the flag was not saved.
    QVERIFY(containsRun(advplScriptLines(reopened, nullptr), kTwoLevelsAdvpl));
}

// Nothing is dropped without a word: the tree stays empty, the rest of the design is read, and
// the message names the tree, its class, the property and where the value broke.
void TestTreeDesigns::valueFittingNeitherLayoutIsReported()
{
    // "Clientes" is 8 bytes, so the size field at offset 4 should read 33; 30 matches no node
    // length.
    QByteArray damaged = storedTree(treetest::twoLevels());
    damaged.replace(4, 4, treetest::int32(30)); // size not 25 + text length
    TTMSDialog dialog;
    const auto skipped = designfile::readDesign(dialog, designWithTree("TTMSDialog", "TTDbTree", damaged), advplClasses());
    // Exactly one property is listed as skipped, carrying the class, object and property names
    // that the summary joins as "oTree1.Items.Data".
    QCOMPARE(skipped.properties().size(), 1);
    const designfile::SkippedProperty &left = skipped.properties().first();
    QCOMPARE(left.className, QStringLiteral("TTDbTree"));
    QCOMPARE(left.objectName, QStringLiteral("oTree1"));
    QCOMPARE(left.propertyName, QStringLiteral("Items.Data"));
    QVERIFY2(left.reason.startsWith(QStringLiteral("at byte 4, node size 30")), qPrintable(left.reason));
    QVERIFY2(skipped.summary().contains(QStringLiteral("oTree1.Items.Data")), qPrintable(skipped.summary()));
    const auto *tree = qobject_cast<TTDbTree *>(dialog.findComponent(u"oTree1"));
    QVERIFY(tree);
    // The refused value leaves the tree with no nodes, while Left still reads 8 from the same
    // object.
    QVERIFY(tree->nodes().isEmpty());
    QCOMPARE(tree->left(), 8);
}

// The first tree holds two texts over 255 characters (256 and 300) and the second holds one (400),
// so the three are reported together in one message naming both trees.
void TestTreeDesigns::textsCutWithOneWarning()
{
    TTMSDialog dialog;
    Messages messages;
    dialog.setMessageSink(&messages);
    designfile::readDesign(dialog, designWithTree("TTMSDialog", "TTDbTree", storedTree(treetest::twoLevels())),
                           advplClasses());
    auto *first = qobject_cast<TTDbTree *>(dialog.findComponent(u"oTree1"));
    QVERIFY(first);
    first->setNodes({{QString(256, 'a'), false, {{QString(300, 'b'), false, {}}}}});
    // The new tree is adopted by the dialog and parented to it so that it is saved as a direct
    // child of the root, where savedTreeData looks for it.
    auto *second = new TTDbTree(&dialog);
    dialog.adopt(second);
    second->setName("oTree2");
    second->setParentControl(&dialog);
    second->setNodes({{QString(400, 'c'), false, {}}});

    QTemporaryDir dir;
    const QString path = dir.filePath("cut.afm");
    // The save returns a false value, meaning no failure, even though texts were cut.
    QVERIFY(!designfile::saveDesignFile(dialog, path));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().contains("oTree1, oTree2") && messages.texts.first().contains("3 longer than 255"),
             qPrintable(messages.texts.first()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto saved = savedTreeData(file.readAll());
    // The 400-character text is stored as its first 255 bytes.
    QCOMPARE(saved.value("oTree2").toHex(), storedTree({{QByteArray(255, 'c'), {}}}).toHex());

    // Texts that fit say nothing.
    messages.texts.clear();
    // Exactly 255 characters fit in the one-byte length, so this save must send nothing.
    second->setNodes({{QString(255, 'c'), false, {}}});
    first->setNodes({});
    QVERIFY(!designfile::saveDesignFile(dialog, path));
    QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
}

QTEST_GUILESS_MAIN(TestTreeDesigns)
#include "tst_tree_designs.moc"
