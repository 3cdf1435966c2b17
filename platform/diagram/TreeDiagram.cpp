/*
 * Shows a tree of nodes as graphics items and turns mouse and key input into view changes or
 * requests. Data enters through setNodes, whose rebuild makes a fresh item for each node; relayout
 * then asks layoutTree for positions, shows or hides the items, redraws the connectors and refits
 * the view. Folding, rotating and the end of a drag run relayout alone, so the items survive them.
 * collapsed_ and current_ hold node ids rather than pointers, which lets them outlive a rebuild.
 * The event handlers leave nodes_ untouched and emit signals for insertion, deletion and a new
 * parent.
 */
#include "TreeDiagram.h"
#include "NodeItem.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QVariantAnimation>
#include <cmath>

namespace kivra::diagram
{

TreeDiagram::TreeDiagram(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    // Panning starts from presses that reach the base class. mousePressEvent keeps ordinary left
    // presses on a node to itself, so the same button pans over empty space and drags over a node.
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(QColor(250, 250, 250));
}

// Fold state is pruned to ids still present. With 3 and 7 folded and a new list of 1, 3 and 4, 3
// stays folded, and a 7 that comes back later starts open. A current id that has gone becomes 0,
// meaning no current node.
void TreeDiagram::setNodes(const QVector<TreeNode>& nodes)
{
    nodes_ = nodes;
    QSet<int> ids;
    for (const auto& n : nodes_)
        ids.insert(n.id);
    for (auto it = collapsed_.begin(); it != collapsed_.end();)
        it = ids.contains(*it) ? std::next(it) : collapsed_.erase(it);
    if (!ids.contains(current_)) current_ = 0;
    rebuild();
}

void TreeDiagram::rebuild()
{
    // clear() below deletes every item in the scene, so the drag state and both containers must
    // drop their pointers here. A connector left in connectors_ would be deleted a second time by
    // relayout.
    dragged_ = nullptr;
    dragging_ = false;
    scene()->clear();
    items_.clear();
    connectors_.clear();
    QSet<int> parents;
    for (const auto& n : nodes_)
        parents.insert(n.parentId);
    for (const auto& n : nodes_) {
        auto* item = new NodeItem(n.id);
        item->setShape(n.shape);
        item->setSize(n.size.isEmpty() ? QSizeF(DefaultWidth, DefaultHeight) : n.size);
        item->setFill(n.fill);
        item->setText(n.text);
        item->setPicture(n.picture);
        item->setFrame3D(frame3D_);
        item->setHasChildren(parents.contains(n.id));
        item->setExpanded(!collapsed_.contains(n.id));
        // The id's present fold state is passed as the wanted expanded state: a folded node asks
        // for true and opens, an open one asks for false and folds.
        connect(item, &NodeItem::toggleRequested, this,
                [this](int id) { setExpanded(id, collapsed_.contains(id)); });
        connect(item, &NodeItem::textEdited, this, &TreeDiagram::textEdited);
        scene()->addItem(item);
        items_.insert(n.id, item);
    }
    if (NodeItem* cur = items_.value(current_)) cur->setSelected(true);
    relayout();
}

// Repositions the existing items without recreating them. It needs an item in items_ for each
// entry of nodes_, which rebuild guarantees before calling it, because the sizes are read from the
// items.
void TreeDiagram::relayout()
{
    for (auto* c : connectors_) {
        scene()->removeItem(c);
        delete c;
    }
    connectors_.clear();
    QVector<TreeLayoutNode> layoutNodes;
    layoutNodes.reserve(nodes_.size());
    for (const auto& n : nodes_)
        layoutNodes.append(
            {n.id, n.parentId, n.order, items_.value(n.id)->size(), collapsed_.contains(n.id)});
    TreeLayoutOptions options;
    options.rotated = rotated_;
    options.levelGap = rotated_ ? 50 : 40;
    const QHash<int, QPointF> pos = layoutTree(layoutNodes, options);
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        NodeItem* item = it.value();
        const bool visible = pos.contains(it.key());
        // layoutTree leaves out nodes below a folded one, so a missing position means hidden.
        item->setVisible(visible);
        if (!visible) continue;
        const QPointF target = pos.value(it.key());
        // An item still at the origin, as each new one is, jumps straight to its place instead of
        // sliding in from the corner. isVisible() here asks about the view, so nothing is animated
        // while the widget is hidden.
        if (animated_ && isVisible() && item->pos() != target && item->pos() != QPointF()) {
            // The item is the animation's parent, so a rebuild in the middle of a move deletes the
            // animation along with it; otherwise it deletes itself when it stops.
            auto* anim = new QVariantAnimation(item);
            anim->setStartValue(item->pos());
            anim->setEndValue(target);
            anim->setDuration(150);
            connect(anim, &QVariantAnimation::valueChanged, item,
                    [item](const QVariant& v) { item->setPos(v.toPointF()); });
            anim->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            item->setPos(target);
        }
        item->setExpanded(!collapsed_.contains(it.key()));
    }
    // Elbow connectors from the parent's edge to each visible child.
    const QHash<int, QRectF> rects = nodeRects();
    for (const auto& n : nodes_) {
        // Top nodes have no parent rectangle and get no line; neither does a child hidden by
        // folding, nor a node that names itself as parent.
        if (!rects.contains(n.id) || !rects.contains(n.parentId) || n.parentId == n.id) continue;
        const QRectF p = rects.value(n.parentId);
        const QRectF c = rects.value(n.id);
        QPainterPath path;
        if (rotated_) {
            const QPointF a(p.right(), p.center().y()), b(c.left(), c.center().y());
            const qreal mid = (a.x() + b.x()) / 2;
            path.moveTo(a);
            path.lineTo(mid, a.y());
            path.lineTo(mid, b.y());
            path.lineTo(b);
        } else {
            // The bend lies halfway across the gap. With a parent ending at y = 64 and a child
            // starting at y = 104, the line turns at y = 84.
            const QPointF a(p.center().x(), p.bottom()), b(c.center().x(), c.top());
            const qreal mid = (a.y() + b.y()) / 2;
            path.moveTo(a);
            path.lineTo(a.x(), mid);
            path.lineTo(b.x(), mid);
            path.lineTo(b);
        }
        auto* line = scene()->addPath(path, QPen(QColor(90, 90, 90), 1.2));
        // Below the nodes, which rest at 0; a dragged node is raised to 10.
        line->setZValue(-1);
        connectors_ << line;
    }
    QRectF bounds;
    for (const QRectF& r : rects)
        bounds = bounds.united(r);
    scene()->setSceneRect(bounds.adjusted(-30, -30, 30, 30));
    if (fit_) fitAll();
}

// Hidden items are skipped, so connectors and scene bounds built from this result ignore folded
// branches.
QHash<int, QRectF> TreeDiagram::nodeRects() const
{
    QHash<int, QRectF> rects;
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        if (!it.value()->isVisible()) continue;
        // The final position, also while an animation is still moving the node.
        rects.insert(it.key(), QRectF(it.value()->pos(), it.value()->size()));
    }
    return rects;
}

// Switching editing off also cancels any in-place editor still open, so no text can be committed
// afterwards.
void TreeDiagram::setEditable(bool editable)
{
    editable_ = editable;
    for (auto* item : items_)
        if (!editable) item->cancelEdit();
}

void TreeDiagram::setRotated(bool rotated)
{
    if (rotated_ == rotated) return;
    rotated_ = rotated;
    relayout();
}

// The flag is kept as well as applied, because rebuild passes it to the items it creates later.
void TreeDiagram::setFrame3D(bool on)
{
    frame3D_ = on;
    for (auto* item : items_)
        item->setFrame3D(on);
}

// Turning the fit off returns to natural size, not to the zoom used before it was turned on.
void TreeDiagram::setFitToWindow(bool fit)
{
    fit_ = fit;
    if (fit_)
        fitAll();
    else
        resetTransform();
}

void TreeDiagram::expandAll()
{
    collapsed_.clear();
    relayout();
}

void TreeDiagram::collapseAll()
{
    // Every node with children folds; the top nodes stay visible.
    QSet<int> parents;
    for (const auto& n : nodes_)
        parents.insert(n.parentId);
    // Leaves are not recorded, so one that gains children later starts open.
    for (const auto& n : nodes_)
        if (parents.contains(n.id)) collapsed_.insert(n.id);
    relayout();
}

// Safe from a stale id: an unknown one has no effect on the layout and is dropped at the next
// setNodes. The items are kept, so the node whose toggleRequested led here still exists on return.
void TreeDiagram::setExpanded(int id, bool expanded)
{
    if (expanded)
        collapsed_.remove(id);
    else
        collapsed_.insert(id);
    relayout();
}

// An id without an item clears the current node. current_ is updated before the signal goes out,
// so a slot that reads currentId() sees the new value.
void TreeDiagram::setCurrentId(int id)
{
    if (current_ == id) return;
    scene()->clearSelection();
    current_ = items_.contains(id) ? id : 0;
    if (NodeItem* item = items_.value(current_)) {
        item->setSelected(true);
        ensureVisible(item);
    }
    emit currentChanged(current_);
}

// Manual zoom ends fit mode; otherwise the next relayout or resize would undo it. One step in and
// one step out cancel each other, as 1.25 * 0.8 = 1.
void TreeDiagram::zoomIn()
{
    fit_ = false;
    scale(1.25, 1.25);
}

void TreeDiagram::zoomOut()
{
    fit_ = false;
    scale(0.8, 0.8);
}

void TreeDiagram::fitAll()
{
    if (scene()->items().isEmpty()) return;
    fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
    // Never larger than natural size: a small chart stays readable.
    if (transform().m11() > 1) resetTransform();
}

void TreeDiagram::editCurrent()
{
    if (!editable_) return;
    if (NodeItem* item = items_.value(current_)) item->beginEdit();
}

// items() lists the topmost item first, so overlapping nodes resolve to the one in front. The cast
// passes over connectors and other items that are not nodes.
NodeItem* TreeDiagram::nodeAt(const QPoint& viewPos) const
{
    for (QGraphicsItem* it : items(viewPos))
        if (auto* node = dynamic_cast<NodeItem*>(it)) return node;
    return nullptr;
}

// Presses on the fold button or in a node being edited go to the base class, which delivers them
// to the item. Other left presses on a node stop here: they make it current and, in edit mode,
// prepare a drag.
void TreeDiagram::mousePressEvent(QMouseEvent* event)
{
    NodeItem* node = nodeAt(event->pos());
    if (node && event->button() == Qt::LeftButton) {
        // The fold button is the node's own business.
        if (node->buttonRect().contains(node->mapFromScene(mapToScene(event->pos())))) {
            QGraphicsView::mousePressEvent(event);
            return;
        }
        if (!node->isEditing()) {
            setCurrentId(node->id());
            if (editable_) {
                dragged_ = node;
                pressPos_ = event->pos();
                // The grab point relative to the node's corner, in scene units, keeps the node
                // from jumping under the pointer at any zoom.
                dragOffset_ = mapToScene(event->pos()) - node->pos();
                dragging_ = false;
            }
            event->accept();
            return;
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void TreeDiagram::mouseMoveEvent(QMouseEvent* event)
{
    if (dragged_) {
        // Small movements count as a click. Once the threshold is passed the drag stays on, even
        // if the pointer returns to where it started.
        if (!dragging_ && (event->pos() - pressPos_).manhattanLength() >= QApplication::startDragDistance())
            dragging_ = true;
        if (dragging_) {
            dragged_->setZValue(10);
            dragged_->setPos(mapToScene(event->pos()) - dragOffset_);
        }
        event->accept();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void TreeDiagram::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragged_) {
        NodeItem* moved = dragged_;
        const bool wasDragging = dragging_;
        // Cleared before the signal below, whose receiver may call setNodes and so delete the
        // items.
        dragged_ = nullptr;
        dragging_ = false;
        moved->setZValue(0);
        if (wasDragging) {
            // The node under the drop point, other than the dragged one, becomes its parent.
            NodeItem* target = nullptr;
            // nodeAt would find the dragged node itself, which lies on top, so the search skips
            // it. It must come before relayout, which moves that node away.
            for (QGraphicsItem* it : items(event->pos()))
                if (auto* node = dynamic_cast<NodeItem*>(it); node && node != moved) {
                    target = node;
                    break;
                }
            relayout(); // back to its place until the owner has stored the change
            if (target) emit reparentRequested(moved->id(), target->id());
        }
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so it does not
// prepare another drag.
void TreeDiagram::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (NodeItem* node = nodeAt(event->pos())) {
        setCurrentId(node->id());
        emit nodeDoubleClicked(node->id());
        if (editable_) node->beginEdit();
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void TreeDiagram::keyPressEvent(QKeyEvent* event)
{
    NodeItem* cur = items_.value(current_);
    // While text is being edited, Delete, plus and minus belong to the editor and must not remove
    // or fold the node.
    if (cur && cur->isEditing()) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Insert:
        if (editable_) emit insertRequested();
        event->accept();
        return;
    case Qt::Key_Delete:
        if (editable_ && current_) emit deleteRequested();
        event->accept();
        return;
    case Qt::Key_F2:
        editCurrent();
        event->accept();
        return;
    case Qt::Key_Plus:
        if (current_) setExpanded(current_, true);
        return;
    case Qt::Key_Minus:
        if (current_) setExpanded(current_, false);
        return;
    default:
        break;
    }
    QGraphicsView::keyPressEvent(event);
}

void TreeDiagram::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (fit_) fitAll();
}

// Only the items' selection marks are lifted and put back; current_ stays as it is and
// currentChanged is not emitted.
int TreeDiagram::print(QPagedPaintDevice* device, const PageSettings& settings) const
{
    // Selection marks are not printed.
    const QList<QGraphicsItem*> selected = scene()->selectedItems();
    for (auto* it : selected)
        it->setSelected(false);
    const int pages = printScene(scene(), device, settings);
    for (auto* it : selected)
        it->setSelected(true);
    return pages;
}

} // namespace kivra::diagram
