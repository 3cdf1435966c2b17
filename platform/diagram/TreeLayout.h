#pragma once
#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QVector>

namespace kivra::diagram
{

// A node of a tree to be laid out: its key, its parent's key (0 or a key not in the list for a top
// node), its order among its siblings, its size and whether its sub-tree is folded away.
struct TreeLayoutNode {
    int id = 0;
    int parentId = 0;
    int order = 0;
    QSizeF size;
    bool collapsed = false;
};

struct TreeLayoutOptions {
    bool rotated = false;  // levels run left to right instead of top to bottom
    qreal levelGap = 40;   // between a parent and its children
    qreal siblingGap = 16; // between neighbouring sub-trees
};

// Tidy tree layout: every parent is centred over its children, sub-trees never overlap and siblings
// keep their order; top nodes stand side by side. Returns the top-left corner of every visible node
// (children of a folded node are left out). Cycles in the parent links are broken, never followed.
QHash<int, QPointF> layoutTree(const QVector<TreeLayoutNode>& nodes, const TreeLayoutOptions& options = {});

// The visible nodes' keys under a parent in sibling order, as the layout sees them.
QVector<int> childrenInOrder(const QVector<TreeLayoutNode>& nodes, int parentId);

} // namespace kivra::diagram
