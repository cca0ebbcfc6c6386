// Creation statements of the image and the tree; the browse has none.
#include "gen_common/formatting.h"
#include "gen_oohg/control_statements.h"
#include "gen_oohg/statement_arguments.h"
#include "model/oohg/view_controls.h"

namespace dd {
namespace {

// Each node in the tree's order, parents before their children; only leaves close a node.
void appendNodeLines(QString &text, const QList<TreeNode> &nodes, bool topLevel)
{
    for (const TreeNode &node : nodes) {
        text += (topLevel ? QLatin1String("_DefineTree(") : QLatin1String("_DefineTreeItem("))
            + quotedText(node.text) + QLatin1String(",,)\r");
        if (node.children.isEmpty())
            text += QLatin1String("_EndTreeNode()\r");
        appendNodeLines(text, node.children, false);
    }
}

} // namespace

QString scriptOf(const THImage &image, qsizetype)
{
    StatementArguments a(17);
    a.setPlacement(image);
    a.set(5, quotedText(image.cFileName()));
    a.set(6, coordinateText(image.width()));
    a.set(7, coordinateText(image.height()));
    a.set(8, image.bAction());
    a.set(10, notText(image.visible()));
    a.set(11, logicalText(image.stretch()));
    a.set(16, quotedText(image.hBitmap()));
    return a.statement(image, QStringLiteral(" := TImage():Define("));
}

QString scriptOf(const THTree &tree, qsizetype)
{
    const FontTexts font = fontTexts(tree);
    StatementArguments a(25);
    // The library's tree takes its row before its column.
    a.setPlacement(tree, CoordinateOrder::TopFirst);
    a.set(5, coordinateText(tree.width()));
    a.set(6, coordinateText(tree.height()));
    a.set(8, quotedText(tree.cToolTip()));
    a.set(9, font.face);
    a.set(10, font.size);
    a.set(14, QStringLiteral(".F."));
    a.set(20, font.bold);
    a.set(21, font.italic);
    a.set(22, font.underline);
    a.set(23, font.strikeout);
    QString text = a.statement(tree, QStringLiteral(" := TTree():Define(")) + QLatin1Char('\r');
    appendNodeLines(text, tree.nodes(), true);
    return text + QLatin1String("_EndTree()");
}

} // namespace dd
