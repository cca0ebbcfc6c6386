// The tree's statement and the AddTree/EndTree calls that build its nodes.
#include "gen_advpl/component_texts.h"
#include "gen_advpl/coordinates.h"
#include "gen_advpl/statement.h"
#include "gen_common/formatting.h"
#include "model/data_controls.h"

namespace dd {
namespace {

constexpr int kIndentPerLevel = 3;

class TreeLines {
public:
    explicit TreeLines(const QString &name) : m_name(name) {}

    void open(const TreeNode &node, int level)
    {
        m_text += indent(level) + m_name + QLatin1String(":AddTree(PadR(") + quotedText(node.text)
            + QLatin1String(",100 ), ") + logicalText(node.expanded) + QLatin1String(", , , , ,  )\r");
    }
    void close(int level) { m_text += indent(level) + m_name + QLatin1String(":EndTree()\r"); }

    // Every node is opened, followed by its children one level deeper, and closed, so trees of
    // any depth keep all their nodes.
    void node(const TreeNode &node, int level)
    {
        open(node, level);
        for (const TreeNode &child : node.children)
            this->node(child, level + 1);
        close(level);
    }

    QString text() const { return m_text; }

private:
    static QString indent(int level) { return QString(level * kIndentPerLevel, QLatin1Char(' ')); }

    QString m_name;
    QString m_text;
};

// The first top-level node is the tree's root; the children of every top-level node hang
// below it. A tree without nodes only closes the root the statement opens.
QString nodeLines(const TTDbTree &tree)
{
    TreeLines lines(tree.name());
    const QList<TreeNode> &top = tree.nodes();
    if (!top.isEmpty())
        lines.open(top.first(), 0);
    for (const TreeNode &topLevel : top)
        for (const TreeNode &child : topLevel.children)
            lines.node(child, 1);
    lines.close(0);
    return lines.text();
}

} // namespace

QString scriptOf(const TTDbTree &tree)
{
    const QStringList arguments = {
        controlTop(tree),
        controlLeft(tree),
        controlBottom(tree),
        controlRight(tree),
        parentReference(tree),
        tree.bChange(),
        tree.bRClick(),
        logicalText(tree.lCargo()),
        logicalText(tree.lDisable()),
    };
    const QString statement = creationStatement(tree, QStringLiteral(" := DbTree():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(tree, statement + QLatin1Char('\r') + nodeLines(tree));
}

} // namespace dd
