/*
 * Keeps one zoom factor and one centre in drawing units and derives from them a single transform
 * that painting, snapping, the grid and the cursor report all use. A new drawing is turned into a
 * scene first and fitted second, because the fit reads the scene's extents. Before setZoom or
 * fitToView changes the view it can push the old zoom and centre onto a history, which previous()
 * pops. Wheel and drag change the view without touching that history, and clear fitted_ so that a
 * resize no longer refits.
 */
#include "DrawingView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kivra::cad
{

DrawingView::DrawingView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setMinimumSize(200, 150);
}

void DrawingView::setDrawing(std::shared_ptr<Drawing> drawing)
{
    drawing_ = std::move(drawing);
    history_.clear();
    sceneOptions_.layout = 0;
    // The fit on the next line needs the extents of the new scene, so the order matters.
    rebuild();
    fitToView(false);
}

void DrawingView::clear()
{
    drawing_.reset();
    scene_ = Scene();
    history_.clear();
    snapShown_ = false;
    update();
    emit viewChanged();
}

void DrawingView::rebuild()
{
    scene_ = drawing_ ? buildScene(*drawing_, sceneOptions_) : Scene();
    update();
}

double DrawingView::baseScale() const
{
    if (!drawing_) return 1;
    return trueScaleFactor(*drawing_, logicalDpiX());
}

QRectF DrawingView::drawingTarget(const QRectF& view) const
{
    if (borderBitmap.isNull()) return view;
    // A view of 800 by 600 gives a target of 400 by 300 at (200, 150).
    return QRectF(view.x() + view.width() / 4, view.y() + view.height() / 4, view.width() / 2,
                  view.height() / 2);
}

QTransform DrawingView::transform() const
{
    const QRectF target = drawingTarget(QRectF(rect()));
    const double s = zoom_ * baseScale();
    // The negative y scale turns the drawing's upward y into the widget's downward y, and the
    // offsets put center_ in the middle of the target. With s = 2, center_ (10, 5) and a target
    // centre of (100, 100) they are 80 and 110, so (10, 5) lands on (100, 100).
    return QTransform(s, 0, 0, -s, target.center().x() - s * center_.x(),
                      target.center().y() + s * center_.y());
}

void DrawingView::remember()
{
    history_.append({zoom_, center_});
    // The oldest view is dropped, which limits previous() to 50 steps.
    if (history_.size() > 50) history_.removeFirst();
}

void DrawingView::setZoom(double zoom, bool rememberIt)
{
    if (!drawing_ || zoom <= 0) return;
    if (rememberIt) remember();
    zoom_ = zoom;
    update();
    emit viewChanged();
}

void DrawingView::zoomAround(double factor)
{
    setZoom(zoom_ * factor);
}

void DrawingView::fitToView(bool rememberIt)
{
    if (!drawing_) return;
    if (rememberIt) remember();
    // The margin is equal on all sides, so this target has the same centre as the one transform()
    // uses.
    const QRectF target = drawingTarget(QRectF(rect()).adjusted(8, 8, -8, -8));
    const QRectF ext = scene_.extents;
    const double s = fitScale(target.size(), ext.size());
    // transform() multiplies by baseScale() again, so it is divided out here to end at a scale of
    // s.
    zoom_ = s / baseScale();
    center_ = ext.center();
    fitted_ = true;
    update();
    emit viewChanged();
}

void DrawingView::previous()
{
    if (history_.isEmpty()) return;
    const auto last = history_.takeLast();
    zoom_ = last.first;
    center_ = last.second;
    update();
    emit viewChanged();
}

void DrawingView::panBy(const QPointF& pixels)
{
    const double s = zoom_ * baseScale();
    // At a scale of 2, a drag of 10 pixels to the right moves the centre 5 units to the left.
    center_ -= QPointF(pixels.x() / s, -pixels.y() / s);
    update();
}

bool DrawingView::snapPoint(const QPointF& pos, QPointF* snapped, double radius) const
{
    if (!isCad()) return false;
    const QTransform t = transform();
    const QRectF near(pos - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    double best = radius * radius;
    bool found = false;
    for (const DrawItem& it : scene_.items) {
        // The extra pixel gives flat bounds, such as those of a horizontal line, some area;
        // QRectF::intersects is false for a rectangle without any.
        if (!t.mapRect(it.bounds).adjusted(-1, -1, 1, 1).intersects(near)) continue;
        for (const QPointF& p : it.points) {
            const QPointF d = t.map(p) - pos;
            const double dd = d.x() * d.x() + d.y() * d.y();
            // Squared distances are compared, and of two equally near points the later one wins.
            if (dd <= best) {
                best = dd;
                *snapped = t.map(p);
                found = true;
            }
        }
    }
    return found;
}

QVector<QLineF> DrawingView::gridLines() const
{
    QVector<QLineF> out;
    if (!isCad()) return out;
    const QRectF r = transform().mapRect(scene_.extents);
    // Rows use the same side as columns, so cells are square: a width of 500 pixels and 10 columns
    // give cells of 50.
    const double side = qMax(1.0, r.width() / qMax(1, gridColumns));
    // The slack of 0.01 keeps the last line when the repeated additions end a little past the
    // edge.
    for (double x = r.left(); x <= r.right() + 0.01; x += side)
        out.append(QLineF(x, r.top(), x, r.bottom()));
    for (double y = r.top(); y <= r.bottom() + 0.01; y += side)
        out.append(QLineF(r.left(), y, r.right(), y));
    return out;
}

void DrawingView::paintVisible(QPainter& p, const QRectF& target) const
{
    const QColor bg = !drawing_                       ? palette().color(QPalette::Button)
                      : paintOptions_.blackBackground ? QColor(Qt::black)
                                                      : QColor(Qt::white);
    p.fillRect(target, bg);
    if (!drawing_) return;
    if (!borderBitmap.isNull()) p.drawImage(target, borderBitmap);
    const QTransform t = transform();
    const QRectF drawn = t.mapRect(scene_.extents);
    if (grid || !borderBitmap.isNull()) p.fillRect(drawn, bg); // opaque under the grid
    PaintOptions o = paintOptions_;
    o.dotsPerMm = logicalDpiX() / 25.4;
    o.clip = drawingBox ? drawn.intersected(target) : target;
    paintScene(p, scene_, t, o);
    if (showBorder && isCad()) {
        p.setPen(QPen(QColor(0x808080), 0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(drawn);
    }
    if (grid) {
        p.setPen(QPen(QColor(0x808080), 0));
        p.drawLines(gridLines());
    }
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintVisible(p, QRectF(rect()));
    if (snapShown_ && snap) {
        p.setPen(QPen(Qt::red, 0));
        p.drawRect(QRectF(snapMark_ - QPointF(4, 4), QSizeF(8, 8)));
    }
}

void DrawingView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (drawing_ && fitted_ && history_.isEmpty()) fitToView(false);
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    if (!drawing_) return;
    const QPointF at = event->position();
    // The drawing point under the cursor is taken before and after the scale changes; moving the
    // centre by the difference keeps that point under the cursor.
    const QPointF before = transform().inverted().map(at);
    zoom_ *= event->angleDelta().y() > 0 ? 1.25 : 0.8;
    const QPointF after = transform().inverted().map(at);
    center_ += before - after;
    fitted_ = false;
    update();
    emit viewChanged();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        dragging_ = true;
        dragFrom_ = event->pos();
        setCursor(Qt::ClosedHandCursor);
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        panBy(event->pos() - dragFrom_);
        dragFrom_ = event->pos();
        fitted_ = false;
    }
    if (!isCad()) return;
    QPointF at = event->position();
    QPointF snapped;
    snapShown_ = snap && snapPoint(at, &snapped);
    if (snapShown_) {
        at = snapped;
        snapMark_ = snapped;
    }
    // Repaints even when no point was hit, so that an old mark disappears.
    if (snap) update();
    emit cursorMoved(transform().inverted().map(at));
}

void DrawingView::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
    unsetCursor();
}

} // namespace kivra::cad
