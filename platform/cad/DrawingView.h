#pragma once
#include "Scene.h"

#include <QWidget>

#include <memory>

// The drawing view: shows a drawing or a picture, zooms and pans it, snaps the cursor to the drawing's
// points, draws a grid over it, and reports the cursor position in drawing units.
namespace kivra::cad
{

class DrawingView : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingView(QWidget* parent = nullptr);

    void setDrawing(std::shared_ptr<Drawing> drawing);
    void clear();
    const Drawing* drawing() const { return drawing_.get(); }
    Drawing* drawing() { return drawing_.get(); }
    bool hasDrawing() const { return drawing_ != nullptr; }
    bool isCad() const { return drawing_ && drawing_->isCad(); }
    const Scene& scene() const { return scene_; }

    // Layer states, layout or curve settings changed: the drawn items are made again.
    void rebuild();
    SceneOptions& sceneOptions() { return sceneOptions_; }
    PaintOptions& paintOptions() { return paintOptions_; }

    // Zoom 1 shows the drawing at its true size on the screen (a picture pixel for pixel).
    double zoom() const { return zoom_; }
    void setZoom(double zoom, bool remember = true);
    void zoomIn() { zoomAround(2.0); }
    void zoomOut() { zoomAround(0.5); }
    void fitToView(bool remember = true);
    bool hasPrevious() const { return !history_.isEmpty(); }
    void previous();
    void panBy(const QPointF& pixels);

    bool showBorder = true;
    bool snap = false;
    bool grid = false;
    int gridColumns = 10;
    bool drawingBox = false;
    QImage borderBitmap; // painted over the whole view, the drawing in its middle half

    // Drawing units to view pixels.
    QTransform transform() const;
    // The drawing units per true-size pixel of this screen.
    double baseScale() const;
    // The view pixel nearest to `pos` that lies on the drawing, within `radius` pixels.
    bool snapPoint(const QPointF& pos, QPointF* snapped, double radius = 10) const;
    // Grid lines over the drawn drawing, in view pixels.
    QVector<QLineF> gridLines() const;
    // Paints what the view shows onto another device of the same pixel size (export of the visible area).
    void paintVisible(QPainter& painter, const QRectF& target) const;

signals:
    void cursorMoved(const QPointF& drawingPoint);
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void zoomAround(double factor);
    void remember();
    QRectF drawingTarget(const QRectF& view) const;

    std::shared_ptr<Drawing> drawing_;
    Scene scene_;
    SceneOptions sceneOptions_;
    PaintOptions paintOptions_;
    double zoom_ = 1;
    QPointF center_;
    QVector<QPair<double, QPointF>> history_;
    QPoint dragFrom_;
    bool dragging_ = false;
    bool fitted_ = false;
    QPointF snapMark_;
    bool snapShown_ = false;
};

} // namespace kivra::cad
