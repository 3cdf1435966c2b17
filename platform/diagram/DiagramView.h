#pragma once
#include "Diagram.h"

#include <QGraphicsView>
#include <functional>

class QUndoStack;

namespace kivra::diagram
{

// A diagram on screen: zoom in per cent or fitted to the window, selection, moving and resizing blocks,
// drawing new blocks and connectors, undo and redo of every change. Read-only views select and scroll but
// change nothing.
class DiagramView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DiagramView(DiagramScene* scene, QWidget* parent = nullptr);

    DiagramScene* diagram() const { return scene_; }
    QUndoStack* undoStack() const { return undo_; }

    int zoomPercent() const { return zoom_; }
    // Shows the diagram at a zoom in per cent (at least 1).
    void setZoomPercent(int percent);
    // Fits the whole diagram into the window (and keeps it fitted as the window changes).
    void fitToWindow();
    bool isFitted() const { return fitted_; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // The next click on the diagram places a block of this shape (-1: the selection tool).
    void setInsertShape(int shape);
    int insertShape() const { return insertShape_; }
    // Drags from block to block draw connectors.
    void setConnectMode(bool on);
    bool connectMode() const { return connect_; }

    // The block last clicked.
    BlockItem* currentBlock() const;
    void setCurrentBlock(BlockItem* block);

    // Runs a change of the diagram as one step of undo.
    void change(const std::function<void()>& action);
    // Replaces the diagram with saved bytes without an undo step (loading, new diagram).
    // With `keepView` the view stays where it was (undo and redo).
    bool loadDiagram(const QByteArray& bytes, bool keepView = false);

signals:
    void blockDoubleClicked(kivra::diagram::BlockItem* block);
    void blockClicked(kivra::diagram::BlockItem* block);
    void clicked();
    void zoomChanged(int percent);
    void toolFinished();
    void viewChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;

private:
    BlockItem* blockAt(const QPoint& pos) const;
    // Shows the diagram from its top left corner (or fitted, when the view fits).
    void showOrigin();
    void pushSnapshot(const QByteArray& before);

    DiagramScene* scene_;
    QUndoStack* undo_;
    int zoom_ = 100;
    bool fitted_ = false;
    bool readOnly_ = false;
    int insertShape_ = -1;
    bool connect_ = false;
    int current_ = 0;
    // A gesture in progress: the diagram before it, what it does and where it started.
    enum class Gesture { None, Move, Resize, Connect } gesture_ = Gesture::None;
    QByteArray before_;
    QPointF pressScene_;
    BlockItem* pressed_ = nullptr;
    QGraphicsLineItem* rubber_ = nullptr;
    bool shown_ = false; // a read-only view's press on a block: the rest of the gesture is ignored
};

} // namespace kivra::diagram
