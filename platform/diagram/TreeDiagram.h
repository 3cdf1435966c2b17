#pragma once
#include "PageSettings.h"
#include "Shapes.h"
#include "TreeLayout.h"

#include <QGraphicsView>
#include <QHash>
#include <QImage>

class QPagedPaintDevice;
class QPainter;

namespace kivra::diagram
{

class NodeItem;

// One node of a tree diagram as its owner describes it.
struct TreeNode {
    int id = 0;
    int parentId = 0; // 0: a top node
    int order = 0;
    QString text;
    Shape shape = Shape::Rectangle;
    QColor fill{Qt::white};
    QSizeF size; // empty: the diagram's default size
    QImage picture;
};

// A tree of nodes on a graphics view: tidy layout, straight or rotated, connectors from parents to
// children, folding, selection, zoom and fit, in-place text editing, dragging a node onto another
// to re-parent it, and printing on one page or over several. The owner keeps the data: edits and
// drags are reported as requests and take effect when the owner sets the nodes again.
class TreeDiagram : public QGraphicsView
{
    Q_OBJECT
public:
    explicit TreeDiagram(QWidget* parent = nullptr);

    static constexpr qreal DefaultWidth = 120;
    static constexpr qreal DefaultHeight = 64;

    void setNodes(const QVector<TreeNode>& nodes);
    const QVector<TreeNode>& nodes() const { return nodes_; }
    NodeItem* item(int id) const { return items_.value(id); }
    // The layout of the visible nodes in scene coordinates.
    QHash<int, QRectF> nodeRects() const;

    void setEditable(bool editable);
    bool isEditable() const { return editable_; }
    void setRotated(bool rotated);
    bool isRotated() const { return rotated_; }
    void setAnimated(bool animated) { animated_ = animated; }
    void setFrame3D(bool on);
    // Fit the whole diagram into the window on every change ("Büyük").
    void setFitToWindow(bool fit);
    bool fitsToWindow() const { return fit_; }

    void expandAll();
    void collapseAll();
    void setExpanded(int id, bool expanded);
    bool isExpanded(int id) const { return !collapsed_.contains(id); }

    int currentId() const { return current_; }
    void setCurrentId(int id);

    void zoomIn();
    void zoomOut();
    void fitAll();
    qreal zoom() const { return transform().m11(); }

    // Starts in-place editing of the current node (edit mode only).
    void editCurrent();

    // Renders the diagram onto a paged device; returns the number of pages written.
    int print(QPagedPaintDevice* device, const PageSettings& settings) const;

signals:
    void currentChanged(int id);
    void textEdited(int id, const QString& text);
    void reparentRequested(int id, int newParentId);
    void insertRequested();
    void deleteRequested();
    void nodeDoubleClicked(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void relayout();
    NodeItem* nodeAt(const QPoint& viewPos) const;

    QVector<TreeNode> nodes_;
    QHash<int, NodeItem*> items_;
    QList<QGraphicsItem*> connectors_;
    QSet<int> collapsed_;
    bool editable_ = false;
    bool rotated_ = false;
    bool animated_ = false;
    bool frame3D_ = true;
    bool fit_ = false;
    int current_ = 0;
    // Dragging a node: the node, where the press was and whether it has moved far enough.
    NodeItem* dragged_ = nullptr;
    QPointF dragOffset_;
    QPoint pressPos_;
    bool dragging_ = false;
};

} // namespace kivra::diagram
