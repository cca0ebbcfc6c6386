#pragma once
// Writes tree values in the windowing toolkit's node layout, independently of the designer's
// writer, so tests compare its output with bytes made another way.
#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace treetest {

struct StoredNode {
    QByteArray text; // Windows-1252 bytes
    QList<StoredNode> children;
    qint32 image = 0;
    qint32 selected = 0;
    qint32 state = -1;
    qint32 overlay = -1;
    qint32 data = 0;
};

inline QByteArray int32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray nodeBytes(const QList<StoredNode> &nodes)
{
    QByteArray out;
    for (const StoredNode &n : nodes) {
        out += int32(qint32(25 + n.text.size())) + int32(n.image) + int32(n.selected) + int32(n.state)
            + int32(n.overlay) + int32(n.data) + int32(qint32(n.children.size())) + char(n.text.size()) + n.text;
        out += nodeBytes(n.children);
    }
    return out;
}

// The whole value: the top-level count, then the nodes depth first.
inline QByteArray storedTree(const QList<StoredNode> &nodes)
{
    return int32(qint32(nodes.size())) + nodeBytes(nodes);
}

// A client tree of two levels and an order tree of three, with indices away from the defaults
// and Windows-1252 letters.
inline QList<StoredNode> twoLevels()
{
    return {{"Clientes", {{"Ativos", {}}, {"Inativos", {}, 1, 2, -1, -1}}}};
}

inline QList<StoredNode> threeLevels()
{
    return {{"Pedido",
             {{"Cabe\xE7" "alho", {}}, {"Itens", {{"Item 01", {}}, {"Item 02", {}, 0, 0, 2, 1}}}},
             3, 4, 1, -1},
            {"Pre\xE7o \x80", {}}};
}

} // namespace treetest
