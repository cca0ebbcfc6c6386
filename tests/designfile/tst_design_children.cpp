// What a component stores below its own record besides controls: a popup menu's items as
// child records, and a tree's nodes as one binary value, through Save, Open, text and paste.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "../gen_oohg/window_builder.h"
#include "designfile/design_file.h"
#include "designfile/design_reader.h"
#include "designfile/skipped_content.h"
#include "designfile/design_writer.h"
#include "designfile/stream_text.h"
#include "designfile/tree_node_data.h"
#include "model/class_name.h"
#include "model/class_registry.h"
#include "model/data_controls.h"
#include "model/dialog.h"
#include "model/oohg/view_controls.h"
#include "model/popup_menu.h"
#include "model/text_controls.h"

using namespace dd;
using namespace Qt::Literals::StringLiterals;
using designfile::encodeTreeNodes;
using stream::ObjectNode;
using stream::Property;
using stream::Value;

namespace {

// Creates a T through the AdvPL class registry by its class name, passing null for both remaining
// arguments. It then names the component from its prefix, giving names such as oTree1 and oPpMenu1
// that the tests look up. find is dereferenced unchecked, so T must be registered.
template <typename T>
T *place(DesignRoot &root)
{
    auto *c = static_cast<T *>(createComponent(&root, *advplClasses().find(componentClassName(&T::staticMetaObject)), nullptr, nullptr));
    root.assignComponentName(c, c->preName());
    return c;
}

TMenuItem *addItem(TMenuItem *parent, const QString &caption, const QString &hint = QString())
{
    // addSubItem creates the child under parent; the hint defaults to empty.
    TMenuItem *item = parent->addSubItem();
    item->setCaption(caption);
    item->setHint(hint);
    return item;
}

// One line per item, "caption | hint", two more spaces of indent per level.
QStringList outline(const TMenuItem &parent, const QString &indent = QString())
{
    // Walks depth first, so each parent line precedes its children's lines, as in kSampleOutline.
    QStringList lines;
    for (const TMenuItem *item : parent.subItems()) {
        lines.append(indent + item->caption() + u" | "_s + item->hint());
        lines += outline(*item, indent + u"  "_s);
    }
    return lines;
}

// Nodes three levels deep, some with image indices of their own, an empty text, accents and the
// euro sign.
QList<TreeNode> sampleNodes()
{
    // Node members left out of each brace list keep the type's defaults. Raiz has two children,
    // one of which has a child of its own, which gives three levels.
    return {{u"Raiz"_s, false,
             {{u"Filho ção €"_s, false, {{u"Neto"_s, false, {}, 2, 3, 1, 0}}}, {QString(), false, {}}}},
            {u"Outro"_s, false, {}, 5, 5, -1, -1}};
}

// A tree, and a menu with nested items, one without caption and some without hint; created in
// the order a file holds them (controls, then the other components).
void buildSample(TTMSDialog &root)
{
    root.setName(u"oDlg1"_s);
    // The tree is placed before the menu so that creation order matches file order; comparing
    // bytes after a save and a read relies on this.
    auto *tree = place<TTDbTree>(root);
    tree->setBounds(8, 8, 150, 100);
    tree->setNodes(sampleNodes());
    auto *menu = place<TTPopupMenu>(root);
    TMenuItem *file = addItem(menu->items(), u"&Arquivo"_s);
    addItem(file, u"Novo"_s, u"{|| Novo() }"_s);
    TMenuItem *recent = addItem(file, u"Recentes ção €"_s);
    // With an empty caption, outline produces only the indent plus " | " plus the hint.
    addItem(recent, QString(), u"{|| Ultimo() }"_s);
    addItem(menu->items(), u"Ajuda"_s, u"{|| Ajuda() }"_s);
}

// Expected outline of buildSample. At the third level the item without a caption is four spaces of
// indent followed by " | ", giving five spaces before the bar.
const QStringList kSampleOutline = {u"&Arquivo | "_s, u"  Novo | {|| Novo() }"_s, u"  Recentes ção € | "_s,
                                    u"     | {|| Ultimo() }"_s, u"Ajuda | {|| Ajuda() }"_s};

QByteArray bytesOf(const DesignRoot &root)
{
    // A failed save yields empty bytes, which then differ from any real file in the comparisons.
    auto bytes = designfile::designFileBytes(root);
    return bytes.ok() ? *bytes.value : QByteArray();
}

void load(DesignRoot &root, const QByteArray &bytes, const ClassRegistry &classes)
{
    // A parse failure makes QVERIFY2 record the failure and return from this helper before
    // readDesign runs; the calling test goes on.
    auto tree = designfile::parseDesignBytes(bytes, designfile::Accept::BinaryOnly);
    QVERIFY2(tree.ok(), qPrintable(tree.error.message));
    designfile::readDesign(root, *tree.value, classes);
}

QStringList componentNames(const DesignRoot &root)
{
    QStringList names;
    for (const Component *c : root.components())
        names.append(c->name());
    return names;
}

// Builds a stream record directly, so tests can give readDesign structures that Save would never
// write.
ObjectNode record(const QString &className, const QString &name, const QList<Property> &properties,
                  const QList<ObjectNode> &children = {})
{
    ObjectNode node;
    node.className = className;
    node.name = name;
    node.properties = properties;
    node.children = children;
    return node;
}

ObjectNode menuItemRecord(const QString &caption, const QList<ObjectNode> &children = {})
{
    // Item records carry no name, only a Caption property.
    return record(u"TMenuItem"_s, QString(), {{u"Caption"_s, Value::text(caption)}}, children);
}

} // namespace

class TestDesignChildren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedMenuAndTreeReadBack();
    void oohgTreeReadsBack();
    void itemRecordsCountOnlyUnderMenus();
    void badNodeDataIsSkipped_data();
    void badNodeDataIsSkipped();
    void textFormShowsItemsAndNodeData();
    void pastedMenuBringsItsItems();
    void otherReaderReadsItemsAndNodeData();
};

void TestDesignChildren::savedMenuAndTreeReadBack()
{
    TTMSDialog original;
    buildSample(original);
    const QByteArray bytes = bytesOf(original);
    TTMSDialog read;
    load(read, bytes, advplClasses());
    auto *menu = qobject_cast<TTPopupMenu *>(read.findComponent(u"oPpMenu1"));
    auto *tree = qobject_cast<TTDbTree *>(read.findComponent(u"oTree1"));
    QVERIFY(menu && tree);
    QCOMPARE(outline(*menu->items()), kSampleOutline);
    QVERIFY(tree->nodes() == sampleNodes());
    // Items are no components: the design holds what it held before.
    QCOMPARE(componentNames(read), componentNames(original));
    // Writing what was read must reproduce the saved bytes exactly, menu items and node data
    // included.
    QCOMPARE(bytesOf(read), bytes);
}

void TestDesignChildren::oohgTreeReadsBack()
{
    THWindow original;
    oohgtest::shapeExampleWindow(original);
    // One tree holds nodes and one holds none, so both cases must survive a save and a read in the
    // OOHG classes.
    oohgtest::place<THTree>(original, nullptr, u"oTree1"_s, 10, 20, 150, 100)->setNodes(sampleNodes());
    oohgtest::place<THTree>(original, nullptr, u"oTree2"_s, 10, 130, 150, 100);
    const QByteArray bytes = bytesOf(original);
    THWindow read;
    load(read, bytes, oohgClasses());
    auto *filled = qobject_cast<THTree *>(read.findComponent(u"oTree1"));
    auto *empty = qobject_cast<THTree *>(read.findComponent(u"oTree2"));
    QVERIFY(filled && empty);
    QVERIFY(filled->nodes() == sampleNodes());
    QVERIFY(empty->nodes().isEmpty());
    QCOMPARE(bytesOf(read), bytes);
}

void TestDesignChildren::itemRecordsCountOnlyUnderMenus()
{
    // Under the menu: an item holding a label and an item, then a button; a stray item under
    // the root and one under a panel.
    const ObjectNode menu = record(u"TTPopupMenu"_s, u"oPpMenu1"_s, {},
                                   {menuItemRecord(u"A"_s, {record(u"TTSay"_s, u"oSay9"_s, {}), menuItemRecord(u"B"_s)}),
                                    record(u"TTButton"_s, u"oBtn9"_s, {})});
    const ObjectNode panel = record(u"TTPanel"_s, u"oPanel1"_s, {}, {menuItemRecord(u"C"_s)});
    const ObjectNode tree = record(u"TTMSDialog"_s, u"oDlg1"_s, {}, {menuItemRecord(u"D"_s), menu, panel});
    TTMSDialog root;
    designfile::readDesign(root, tree, advplClasses());
    // Only three components result. The stray items under the root and the panel, and the label
    // and button nested under the menu, do not become components.
    QCOMPARE(componentNames(root), (QStringList{u"cmpFormDesigner"_s, u"oPpMenu1"_s, u"oPanel1"_s}));
    auto *read = qobject_cast<TTPopupMenu *>(root.findComponent(u"oPpMenu1"));
    QVERIFY(read);
    // Under the menu only item records become items: A keeps its nested item B, and the label
    // inside A is dropped.
    QCOMPARE(outline(*read->items()), (QStringList{u"A | "_s, u"  B | "_s}));
    // The item record under the panel adds no child control to it.
    QVERIFY(qobject_cast<Control *>(root.findComponent(u"oPanel1"))->childControls().isEmpty());
}

void TestDesignChildren::badNodeDataIsSkipped_data()
{
    // Each row's value is malformed in the way its name says; the last row gives text where binary
    // data is expected.
    QTest::addColumn<Value>("data");
    QTest::newRow("truncated count") << Value::binary(QByteArray::fromHex("0100"));
    QTest::newRow("text length past the end")
        << Value::binary(QByteArray::fromHex("01000000" "00000000" "00" "09000000" "4100"));
    QTest::newRow("huge count") << Value::binary(QByteArray::fromHex("FFFFFFFF" "00000000" "00" "00000000"));
    QByteArray deep = QByteArray::fromHex("01000000");
    // Nests one node per level for kMaxTreeDepth levels and then adds one more, so reading must
    // hit the depth limit.
    for (int level = 0; level < designfile::kMaxTreeDepth; ++level)
        deep += QByteArray::fromHex("01000000" "00" "00000000");
    QTest::newRow("too deep") << Value::binary(deep + QByteArray::fromHex("00000000" "00" "00000000"));
    QTest::newRow("trailing bytes")
        << Value::binary(encodeTreeNodes(sampleNodes()) + QByteArray::fromHex("00"));
    QTest::newRow("not binary") << Value::text(u"Raiz"_s);
}

void TestDesignChildren::badNodeDataIsSkipped()
{
    QFETCH(Value, data);
    // The node data sits between two other properties. This shows that only the bad value is
    // skipped: the properties around it and the following component are still read.
    const ObjectNode tree = record(u"TTDbTree"_s, u"oTree1"_s,
                                   {{u"bChange"_s, Value::text(u"{|| Antes() }"_s)},
                                    {u"Items.Data"_s, data},
                                    {u"bRClick"_s, Value::text(u"{|| Depois() }"_s)}});
    const ObjectNode after = record(u"TTSay"_s, u"oSay1"_s, {{u"Caption"_s, Value::text(u"Fim"_s)}});
    TTMSDialog root;
    const auto skipped = designfile::readDesign(root, record(u"TTMSDialog"_s, u"oDlg1"_s, {}, {tree, after}), advplClasses());
    QCOMPARE(skipped.properties().size(), 1); // the node data, left out with a word
    QCOMPARE(skipped.properties().first().objectName, u"oTree1"_s);
    QCOMPARE(skipped.properties().first().propertyName, u"Items.Data"_s);
    auto *read = qobject_cast<TTDbTree *>(root.findComponent(u"oTree1"));
    auto *say = qobject_cast<TTSay *>(root.findComponent(u"oSay1"));
    QVERIFY(read && say);
    // The skipped data leaves the tree with no nodes rather than some of them.
    QVERIFY(read->nodes().isEmpty());
    QCOMPARE(read->property("bChange").toString(), u"{|| Antes() }"_s);
    QCOMPARE(read->bRClick(), u"{|| Depois() }"_s);
    QCOMPARE(say->caption(), u"Fim"_s);
}

void TestDesignChildren::textFormShowsItemsAndNodeData()
{
    TTMSDialog original;
    buildSample(original);
    const QString text = stream::writeTextForm(designfile::writeDesign(original));
    // Items appear as nameless TMenuItem records, indented two more spaces for each level.
    QVERIFY2(text.contains(u"  object oPpMenu1: TTPopupMenu\r\n"
                           u"    object TMenuItem\r\n"
                           u"      Caption = '&Arquivo'\r\n"
                           u"      object TMenuItem\r\n"
                           u"        Caption = 'Novo'\r\n"
                           u"        Hint = '{|| Novo() }'\r\n"
                           u"      end\r\n"_s),
             qPrintable(text));
    // The item without caption keeps only its hint.
    QVERIFY(text.contains(u"        object TMenuItem\r\n"
                          u"          Hint = '{|| Ultimo() }'\r\n"
                          u"        end\r\n"_s));
    // Only the first 32 bytes of node data are checked, as upper-case hex. The expected text puts
    // exactly these 64 digits on the first line after the opening brace.
    const QString data = QString::fromLatin1(encodeTreeNodes(sampleNodes()).left(32).toHex().toUpper());
    QVERIFY2(text.contains(u"    Items.Data = {\r\n      "_s + data + u"\r\n"_s), qPrintable(text));

    // The clipboard and the converter go through the text form: it reads back to the same design.
    auto parsed = stream::readTextForm(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error.message));
    TTMSDialog read;
    designfile::readDesign(read, *parsed.value, advplClasses());
    // Comparing saved bytes checks the items and the node data together.
    QCOMPARE(bytesOf(read), bytesOf(original));
}

void TestDesignChildren::pastedMenuBringsItsItems()
{
    TTMSDialog root;
    buildSample(root);
    // The menu alone is written and then passed through the text-objects form, as a copy and paste
    // would.
    const ObjectNode copied = designfile::writeComponent(*root.findComponent(u"oPpMenu1"));
    auto parsed = stream::readTextObjects(stream::writeTextObjects({copied}));
    QVERIFY(parsed.ok());
    const auto pasted = designfile::readComponents(root, *parsed.value, &root, advplClasses());
    QCOMPARE(pasted.size(), 1);
    // The copied name oPpMenu1 is already taken, so the pasted menu takes the next number.
    QCOMPARE(pasted[0]->name(), u"oPpMenu2"_s);
    QCOMPARE(outline(*qobject_cast<TTPopupMenu *>(pasted[0])->items()), kSampleOutline);
    // The paste adds one component, the menu; its items add none.
    QCOMPARE(root.components().size(), 4);
}

void TestDesignChildren::otherReaderReadsItemsAndNodeData()
{
    // DD_SHARED_TOOLS is a path fixed at build time. Without the tool the test is skipped rather
    // than failed.
    const QString tool = QStringLiteral(DD_SHARED_TOOLS "/dfm2txt");
    if (!QFileInfo(tool).isExecutable())
        QSKIP("the independent reader is not available");
    TTMSDialog sample;
    buildSample(sample);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"children.afm"_s);
    // saveDesignFile returns a value that tests false when the save succeeded.
    QVERIFY(!designfile::saveDesignFile(sample, path));
    QProcess p;
    p.start(tool, {path});
    QVERIFY(p.waitForFinished());
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QByteArray text = p.readAllStandardOutput();
    // The tool's output ends lines with a bare newline, unlike the carriage return and newline of
    // writeTextForm.
    QVERIFY2(text.contains("    object TMenuItem\n      Caption = '&Arquivo'\n      object TMenuItem\n"
                           "        Caption = 'Novo'\n"),
             text.constData());
    // Its block holds every byte of the node data.
    const QByteArray opening = "    Items.Data = {\n";
    // Locates the data block and takes its text up to the first closing brace.
    const qsizetype start = text.indexOf(opening);
    QVERIFY2(start >= 0, text.constData());
    const qsizetype end = text.indexOf('}', start);
    QVERIFY(end > start);
    const qsizetype first = start + opening.size();
    // simplified() turns the line breaks and indents into single spaces, which are then removed,
    // leaving only the hex digits to compare with the full encoding.
    const QByteArray digits = text.mid(first, end - first).simplified().replace(' ', "");
    QCOMPARE(digits, encodeTreeNodes(sampleNodes()).toHex().toUpper());
}

QTEST_GUILESS_MAIN(TestDesignChildren)
#include "tst_design_children.moc"
