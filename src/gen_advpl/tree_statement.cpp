// The tree's statement and the AddTree/EndTree calls that build its nodes.
#include "gen_advpl/coordinates.h"
#include "gen_advpl/formatting.h"
#include "gen_advpl/statement.h"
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

QString TTDbTree::script() const
{
    const QStringList arguments = {
        controlTop(*this),
        controlLeft(*this),
        controlBottom(*this),
        controlRight(*this),
        parentReference(*this),
        bChange(),
        bRClick(),
        logicalText(lCargo()),
        logicalText(lDisable()),
    };
    const QString statement = creationStatement(*this, QStringLiteral(" := DbTree():New( "), arguments,
                                                QStringLiteral(" )"));
    return wrappedInExecutionLists(*this, statement + QLatin1Char('\r') + nodeLines(*this));
}

} // namespace dd
