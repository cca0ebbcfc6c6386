// The tree editor: new nodes, the grid of a node's text, and OK (one undo step, the nodes'
// image indices kept) against Cancel.
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "../app/scripted_prompts.h"
#include "../app/surface/surface_fixture.h"
#include "inspector/item_row_source.h"
#include "inspector/tree_editor.h"
#include "modal_answers.h"
#include "model/data_controls.h"

using namespace dd;
using namespace dd::gui;
using inspector_test::ModalAnswer;

namespace {

// "Clientes" (images 3, 4, state 1, overlay 2) with the child "Ativos".
QList<TreeNode> sampleNodes()
{
    TreeNode active;
    active.text = QStringLiteral("Ativos");
    TreeNode clients;
    clients.text = QStringLiteral("Clientes");
    clients.expanded = true;
    clients.imageIndex = 3;
    clients.selectedIndex = 4;
    clients.stateIndex = 1;
    clients.overlayIndex = 2;
    clients.children = {active};
    return {clients};
}

// The expected shape of a node made by New Item or New Subitem: text NewItem, with TreeNode's
// defaults otherwise.
TreeNode newNode(QList<TreeNode> children = {})
{
    TreeNode node;
    node.text = QStringLiteral("NewItem");
    node.children = std::move(children);
    return node;
}

} // namespace

class TestTreeEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nodesAreAddedAndDeleted_data();
    void nodesAreAddedAndDeleted();
    void gridShowsTheTextOnly();
    void okWritesTheNodes_data();
    void okWritesTheNodes();
};

void TestTreeEditor::nodesAreAddedAndDeleted_data()
{
    QTest::addColumn<QString>("steps"); // "i" New Item, "s" New Subitem, "d" Delete Item, "-" select nothing
    QTest::addColumn<QList<TreeNode>>("nodes");
    // A single "s" makes a child of Clientes, so the editor opens with Clientes selected.
    QList<TreeNode> withChild = sampleNodes();
    withChild[0].children.append(newNode());
    QTest::newRow("subitem of the selected") << "s" << withChild;
    // New Item adds beside the selected node, here at the top level. With nothing selected it also
    // lands at the top level, so both rows expect the same list.
    QList<TreeNode> twoTop = sampleNodes() + QList<TreeNode>{newNode()};
    QTest::newRow("item on the selected one's level") << "i" << twoTop;
    QTest::newRow("item with nothing selected") << "-i" << twoTop;
    QList<TreeNode> nested = sampleNodes();
    // After the first New Subitem the new node is the selected one, so the second nests under it.
    nested[0].children.append(newNode({newNode()}));
    QTest::newRow("subitem of a new item") << "ss" << nested;
    // Deleting Clientes takes Ativos with it, leaving no nodes.
    QTest::newRow("delete with the children") << "d" << QList<TreeNode>{};
}

void TestTreeEditor::nodesAreAddedAndDeleted()
{
    QFETCH(QString, steps);
    QFETCH(QList<TreeNode>, nodes);
    test::ScriptedMessageBoxes messages;
    TreeEditor editor(sampleNodes(), messages);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Tree View Editor"));
    // Steps run in order; any character other than i, s and d clears the selection.
    for (QChar step : steps) {
        if (step == QLatin1Char('i'))
            editor.newItemButton()->click();
        else if (step == QLatin1Char('s'))
            editor.newSubitemButton()->click();
        else if (step == QLatin1Char('d'))
            editor.deleteItemButton()->click();
        else
            editor.tree()->setCurrentItem(nullptr);
    }
    QCOMPARE(editor.editedNodes(), nodes);
}

void TestTreeEditor::gridShowsTheTextOnly()
{
    test::ScriptedMessageBoxes messages;
    TreeEditor editor(sampleNodes(), messages);
    // The row source lists only the selected node's text, as a single row.
    const QList<PropertyRow> rows = editor.rowSource()->rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].name, QStringLiteral("Text"));
    QCOMPARE(rows[0].value, QStringLiteral("Clientes"));
    // An empty answer means accepted. The tree item is renamed, and the node's image index 3 is
    // kept.
    QCOMPARE(editor.rowSource()->apply({0}, QStringLiteral("Fornecedores")), QString());
    QCOMPARE(editor.tree()->topLevelItem(0)->text(0), QStringLiteral("Fornecedores"));
    QCOMPARE(editor.editedNodes().at(0).imageIndex, 3);
}

void TestTreeEditor::okWritesTheNodes_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestTreeEditor::okWritesTheNodes()
{
    QFETCH(bool, confirm);
    test::SurfaceFixture f;
    auto *tree = qobject_cast<TTDbTree *>(f.place(QStringLiteral("TTDbTree"), {40, 40}));
    QVERIFY(tree);
    tree->setNodes(sampleNodes());
    // Clearing the stack means the counts below measure only the tree edit.
    f.surface->undoStack()->clear();
    const QString before = f.text();
    test::ScriptedMessageBoxes messages;

    // The answer runs when the modal tree editor appears: it clicks New Item once, then OK or
    // Cancel.
    auto answer = ModalAnswer::next<TreeEditor>([confirm](TreeEditor *editor) {
        editor->newItemButton()->click();
        (confirm ? editor->okButton() : editor->cancelButton())->click();
    });
    // editTreeNodes returns whether the editor was confirmed.
    QCOMPARE(editTreeNodes(f.window, *tree, "Items", f.surface->editor(), inspector::Language::Advpl, &messages),
             confirm);
    QVERIFY(answer->shown());
    // Cancel leaves the nodes as they were and records no undo step.
    if (!confirm) {
        QCOMPARE(tree->nodes(), sampleNodes());
        QCOMPARE(f.surface->undoStack()->count(), 0);
        return;
    }
    const QList<TreeNode> written = tree->nodes();
    QCOMPARE(written.size(), 2);
    QCOMPARE(written[0], sampleNodes().at(0)); // kept with its indices
    const TreeNode &added = written[1];
    QCOMPARE(added.text, QStringLiteral("NewItem"));
    // The added node carries image 0, selected 0, and -1 for both state and overlay.
    QCOMPARE(QList<int>({added.imageIndex, added.selectedIndex, added.stateIndex, added.overlayIndex}),
             QList<int>({0, 0, -1, -1}));
    const QString after = f.text();
    // The whole edit is one undo step: undoing restores the text from before, and redoing restores
    // the text after.
    QCOMPARE(f.surface->undoStack()->count(), 1);
    f.surface->undoStack()->undo();
    QCOMPARE(f.text(), before);
    f.surface->undoStack()->redo();
    QCOMPARE(f.text(), after);
}

QTEST_MAIN(TestTreeEditor)
#include "tst_tree_editor.moc"
