/*
 * Turns mouse and keyboard input into edits of the scene and records them for undo. A press picks
 * a gesture, moves update it and the release completes it; edits made in one go run through
 * change() instead. Both ways end in pushSnapshot(), which compares the saved diagram before and
 * after and pushes a command holding both. Undo and redo reload the whole diagram, so the current
 * block is remembered by id, not by pointer.
 */
#include "DiagramView.h"

#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUndoStack>

namespace kivra::diagram
{

namespace
{
// One undoable change: the diagram before and after it.
class SnapshotCommand : public QUndoCommand
{
public:
    SnapshotCommand(DiagramView* view, QByteArray before, QByteArray after)
        : view_(view), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { restore(before_); }
    void redo() override
    {
        // QUndoStack::push() calls redo() at once, but the edit has already been made by then.
        // Skipping that first call avoids a needless reload, which would also replace the items
        // just edited.
        if (first_) {
            first_ = false;
            return;
        }
        restore(after_);
    }

private:
    void restore(const QByteArray& bytes)
    {
        view_->loadDiagram(bytes, true);
        emit view_->diagram()->diagramChanged();
    }
    DiagramView* view_;
    QByteArray before_, after_;
    bool first_ = true;
};
} // namespace

DiagramView::DiagramView(DiagramScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), scene_(scene), undo_(new QUndoStack(this))
{
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(scene, &DiagramScene::loaded, this, &DiagramView::showOrigin);
}

// Runs after each load. A fitted view is fitted again to the new content; otherwise it scrolls to
// the top left.
void DiagramView::showOrigin()
{
    if (fitted_) {
        fitToWindow();
        return;
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void DiagramView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    showOrigin();
}

void DiagramView::setZoomPercent(int percent)
{
    // At least 1 per cent, since a scale of 0 could not be inverted to map the mouse to the scene.
    // Clearing fitted_ stops later resizes from overriding the chosen zoom.
    zoom_ = std::max(1, percent);
    fitted_ = false;
    setTransform(QTransform::fromScale(zoom_ / 100.0, zoom_ / 100.0));
    emit zoomChanged(zoom_);
    emit viewChanged();
}

// Stays in force until a zoom is set: resizing and loading fit again. zoom_ keeps the last
// percentage set. An empty diagram is shown as a 100 by 100 area.
void DiagramView::fitToWindow()
{
    fitted_ = true;
    QRectF r = scene_->itemsBoundingRect();
    if (r.isEmpty()) r = QRectF(0, 0, 100, 100);
    fitInView(r.adjusted(-10, -10, 10, 10), Qt::KeepAspectRatio);
    emit viewChanged();
}

// Any tool in hand is dropped, so none is still active when editing is allowed again.
void DiagramView::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    insertShape_ = -1;
    connect_ = false;
    setDragMode(readOnly ? QGraphicsView::ScrollHandDrag : QGraphicsView::RubberBandDrag);
}

// Inserting and connecting exclude each other: choosing a shape ends connect mode and the reverse.
// A negative shape means no insertion.
void DiagramView::setInsertShape(int shape)
{
    insertShape_ = readOnly_ ? -1 : shape;
    if (shape >= 0) connect_ = false;
}

void DiagramView::setConnectMode(bool on)
{
    connect_ = on && !readOnly_;
    if (connect_) insertShape_ = -1;
}

BlockItem* DiagramView::currentBlock() const
{
    return current_ ? scene_->block(current_) : nullptr;
}

void DiagramView::setCurrentBlock(BlockItem* block)
{
    current_ = block ? block->id() : 0;
}

// The way to make an undoable edit in one call. In a read-only view the action is not run at all.
void DiagramView::change(const std::function<void()>& action)
{
    if (readOnly_) return;
    const QByteArray before = scene_->save();
    action();
    pushSnapshot(before);
}

void DiagramView::pushSnapshot(const QByteArray& before)
{
    QByteArray after = scene_->save();
    // Equal bytes mean nothing changed, so a plain click or a block dragged back to its place
    // leaves no undo step.
    if (after == before) return;
    undo_->push(new SnapshotCommand(this, before, std::move(after)));
    emit scene_->diagramChanged();
}

bool DiagramView::loadDiagram(const QByteArray& bytes, bool keepView)
{
    const int current = current_;
    // Loading emits loaded(), which makes showOrigin() scroll away, so the position is read before
    // and put back after. Undo and redo use this to stay where the user was.
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    const bool ok = scene_->load(bytes);
    if (keepView) {
        horizontalScrollBar()->setValue(h);
        verticalScrollBar()->setValue(v);
    }
    current_ = scene_->block(current) ? current : 0;
    return ok;
}

BlockItem* DiagramView::blockAt(const QPoint& pos) const
{
    // Items come topmost first, so this finds the uppermost block even under a connector.
    for (auto* it : items(pos))
        if (it->type() == BlockItem::Type) return static_cast<BlockItem*>(it);
    return nullptr;
}

void DiagramView::mousePressEvent(QMouseEvent* event)
{
    BlockItem* b = blockAt(event->pos());
    if (b) {
        // Done for any button and in read-only views too, before a tool or gesture is considered.
        current_ = b->id();
        emit blockClicked(b);
    }
    emit clicked();
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPointF p = mapToScene(event->pos());
    pressScene_ = p;
    if (readOnly_) {
        // Selects what was clicked for the link to follow; nothing moves.
        scene_->clearSelection();
        if (b) {
            b->setSelected(true);
            // The base class never sees this press, so the flag keeps the matching moves and
            // release from it as well.
            shown_ = true;
            return;
        }
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (insertShape_ >= 0) {
        const auto shape = kivra::diagram::Shape(insertShape_);
        change([&] {
            scene_->clearSelection();
            // The new block is centred on the click: at (200, 100) its top left corner is (140,
            // 70). The tool is dropped after one block, whereas connect mode stays on.
            auto* nb = scene_->addBlock(shape, QRectF(p - QPointF(60, 30), QSizeF(120, 60)));
            nb->setSelected(true);
            current_ = nb->id();
        });
        insertShape_ = -1;
        emit toolFinished();
        return;
    }
    if (connect_) {
        gesture_ = Gesture::Connect;
        pressed_ = b;
        rubber_ = scene_->addLine(QLineF(p, p), QPen(Qt::darkGray, 1, Qt::DashLine));
        return;
    }
    // Moving and resizing span several events, so the state is saved here, before the base class
    // handles the press, and compared on release.
    before_ = scene_->save();
    // Resizing needs a block already selected and a press within 8 scene units of its bottom right
    // corner; at 50 per cent zoom that is 4 pixels.
    if (b && b->isSelected() && QLineF(p, b->sceneRectOfBlock().bottomRight()).length() < 8) {
        gesture_ = Gesture::Resize;
        pressed_ = b;
        return;
    }
    gesture_ = Gesture::Move;
    QGraphicsView::mousePressEvent(event);
}

void DiagramView::mouseMoveEvent(QMouseEvent* event)
{
    if (shown_) return;
    const QPointF p = mapToScene(event->pos());
    if (gesture_ == Gesture::Connect && rubber_) {
        rubber_->setLine(QLineF(pressScene_, p));
        return;
    }
    if (gesture_ == Gesture::Resize && pressed_) {
        const QRectF r = pressed_->sceneRectOfBlock();
        pressed_->setSize(QSizeF(p.x() - r.left(), p.y() - r.top()));
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    if (shown_) {
        shown_ = false;
        return;
    }
    const Gesture g = gesture_;
    gesture_ = Gesture::None;
    if (g == Gesture::Connect) {
        const QPointF p = mapToScene(event->pos());
        delete rubber_;
        rubber_ = nullptr;
        BlockItem* target = blockAt(event->pos());
        BlockItem* source = pressed_;
        pressed_ = nullptr;
        // Two different blocks are joined; a drag of more than 5 units between two empty spots
        // draws a free connector. A block to itself, or one end on empty ground, adds nothing.
        if (source && target && source != target)
            change([&] { scene_->addConnector(source, target); });
        else if (!source && !target && QLineF(pressScene_, p).length() > 5)
            change([&] { scene_->addFreeConnector(pressScene_, p); });
        return;
    }
    if (g == Gesture::Resize) {
        pressed_ = nullptr;
        pushSnapshot(before_);
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
    if (g == Gesture::Move && !readOnly_) {
        // Snapping comes before the snapshot, so move and snap are undone together. With a step of
        // 10, x = 47 would go to 50 and 44 to 40.
        if (scene_->gridVisible())
            for (auto* b : scene_->selectedBlocks()) {
                const qreal s = DiagramScene::GridStep;
                b->setPos(std::round(b->x() / s) * s, std::round(b->y() / s) * s);
            }
        pushSnapshot(before_);
    }
}

void DiagramView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (BlockItem* b = blockAt(event->pos())) {
        current_ = b->id();
        // A block that is already selected keeps the rest of the selection.
        if (!b->isSelected()) {
            scene_->clearSelection();
            b->setSelected(true);
        }
        emit blockDoubleClicked(b);
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void DiagramView::keyPressEvent(QKeyEvent* event)
{
    if (!readOnly_ && event->key() == Qt::Key_Delete && !scene_->selectedItems().isEmpty()) {
        change([&] { scene_->removeDiagramItems(scene_->selectedItems()); });
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void DiagramView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (fitted_) fitToWindow();
    emit viewChanged();
}

// Scroll bars, hand dragging and scrolling from code all pass through here, so one signal covers
// them.
void DiagramView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    emit viewChanged();
}

} // namespace kivra::diagram
