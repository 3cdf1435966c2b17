/*
 * Computes positions for a tree given as a flat list with parent keys. buildIndex first turns the
 * list into sorted child lists and top nodes, free of cycles, so the recursive passes after it
 * must end. layoutTree then measures the depth of each level, the breadth of each sub-tree from
 * the leaves up, and finally places nodes from the top down. The passes work with positions in the
 * list and go back to ids for the result.
 */
#include "TreeLayout.h"

#include <QSet>
#include <algorithm>
#include <functional>

namespace kivra::diagram
{

namespace
{
// Refers to nodes by position, so it fits only the unchanged list it was built from.
struct Index {
    QHash<int, int> byId;              // key -> position in the list
    QHash<int, QVector<int>> children; // parent key -> child positions in order
    QVector<int> roots;                // positions of top nodes in order
};

Index buildIndex(const QVector<TreeLayoutNode>& nodes)
{
    Index ix;
    for (int i = 0; i < nodes.size(); ++i)
        ix.byId.insert(nodes[i].id, i);
    // Equal orders fall back to the id, so the result does not depend on the order of the input
    // list.
    auto byOrder = [&nodes](int a, int b) {
        return nodes[a].order != nodes[b].order ? nodes[a].order < nodes[b].order : nodes[a].id < nodes[b].id;
    };
    // A node whose chain of parents comes back to itself is treated as a top node.
    auto inCycle = [&](int i) {
        QSet<int> seen{nodes[i].id};
        int p = nodes[i].parentId;
        // The walk ends at a key not in the list or at one seen before. A node hanging below a
        // loop is caught too: with 1 under 2, 2 under 1 and 3 under 1, all three become top nodes.
        while (ix.byId.contains(p)) {
            if (seen.contains(p)) return true;
            seen.insert(p);
            p = nodes[ix.byId.value(p)].parentId;
        }
        return false;
    };
    for (int i = 0; i < nodes.size(); ++i) {
        const int p = nodes[i].parentId;
        if (p != nodes[i].id && ix.byId.contains(p) && !inCycle(i))
            ix.children[p].append(i);
        else
            ix.roots.append(i);
    }
    for (auto& list : ix.children)
        std::sort(list.begin(), list.end(), byOrder);
    std::sort(ix.roots.begin(), ix.roots.end(), byOrder);
    return ix;
}
} // namespace

// A key not in the list, such as 0, gives the top nodes; a listed node without children gives an
// empty list.
QVector<int> childrenInOrder(const QVector<TreeLayoutNode>& nodes, int parentId)
{
    const Index ix = buildIndex(nodes);
    QVector<int> ids;
    const QVector<int> list = ix.byId.contains(parentId) ? ix.children.value(parentId) : ix.roots;
    for (int i : list)
        ids << nodes[i].id;
    return ids;
}

QHash<int, QPointF> layoutTree(const QVector<TreeLayoutNode>& nodes, const TreeLayoutOptions& options)
{
    const Index ix = buildIndex(nodes);
    const bool rot = options.rotated;
    // Breadth runs along a level, depth across levels.
    auto breadth = [&](int i) { return rot ? nodes[i].size.height() : nodes[i].size.width(); };
    auto depth = [&](int i) { return rot ? nodes[i].size.width() : nodes[i].size.height(); };

    // Depth of each level: the deepest node on it, so that levels line up.
    QVector<qreal> levelDepth;
    std::function<void(int, int)> measure = [&](int i, int level) {
        if (levelDepth.size() <= level) levelDepth.resize(level + 1);
        levelDepth[level] = std::max(levelDepth[level], depth(i));
        // Hidden descendants add no levels and do not deepen existing ones.
        if (nodes[i].collapsed) return;
        for (int c : ix.children.value(nodes[i].id))
            measure(c, level + 1);
    };
    for (int r : ix.roots)
        measure(r, 0);
    QVector<qreal> levelStart(levelDepth.size());
    qreal at = 0;
    // With two levels 64 deep and a gap of 40, the levels start at 0 and 104.
    for (int l = 0; l < levelDepth.size(); ++l) {
        levelStart[l] = at;
        at += levelDepth[l] + options.levelGap;
    }

    // Width of each sub-tree, then positions: children side by side, the parent centred over them.
    QHash<int, qreal> span;
    // Fills span for the whole visible sub-tree, which place reads, so it must run first. Two
    // children 120 wide with a gap of 16 need 256, and a parent 120 wide takes over that 256.
    std::function<qreal(int)> width = [&](int i) {
        qreal childSum = 0;
        const QVector<int> kids = nodes[i].collapsed ? QVector<int>{} : ix.children.value(nodes[i].id);
        for (int k = 0; k < kids.size(); ++k)
            childSum += width(kids[k]) + (k ? options.siblingGap : 0);
        const qreal w = std::max(breadth(i), childSum);
        span.insert(i, w);
        return w;
    };
    QHash<int, QPointF> result;
    std::function<void(int, qreal, int)> place = [&](int i, qreal left, int level) {
        const qreal w = span.value(i);
        const QVector<int> kids = nodes[i].collapsed ? QVector<int>{} : ix.children.value(nodes[i].id);
        qreal childSum = 0;
        for (int k = 0; k < kids.size(); ++k)
            childSum += span.value(kids[k]) + (k ? options.siblingGap : 0);
        // Children narrower than their parent are centred under it: a child 120 wide below a
        // parent 200 wide starts 40 in.
        qreal x = left + (w - childSum) / 2;
        for (int k : kids) {
            place(k, x, level + 1);
            x += span.value(k) + options.siblingGap;
        }
        // In a span of 256 a node 120 wide starts at 68, so its centre is at 128, midway between
        // child centres at 60 and 196.
        const qreal along = left + (w - breadth(i)) / 2;
        // Shallower nodes sit in the middle of their level: one 40 deep on a level of 64 starts 12
        // in.
        const qreal across = levelStart[level] + (levelDepth[level] - depth(i)) / 2;
        result.insert(nodes[i].id, rot ? QPointF(across, along) : QPointF(along, across));
    };
    qreal left = 0;
    for (int r : ix.roots) {
        width(r);
        place(r, left, 0);
        left += span.value(r) + options.siblingGap * 2;
    }
    return result;
}

} // namespace kivra::diagram
