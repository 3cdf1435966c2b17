/*
 * Shows one raster with vector objects over it in a graphics scene and turns the two back into
 * stored bytes. Loading decodes into local values first, then clears the scene, shows the raster
 * and adds one ObjectItem per object. Saving reads the objects back from the scene's items, which
 * hold the sole record of them. The raster is kept beside its JPEG bytes, and the two must be
 * changed together so that they describe the same pixels. A drawing runs through press, move and
 * release, which share drawn_ and drawStart_.
 */
#include "PictureView.h"

#include "platform/archive/ReadLimits.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace kivra::imaging
{

// One vector object on the picture; its box is kept in picture coordinates, moves shift the item.
class ObjectItem : public QGraphicsItem
{
public:
    // Z value 1 keeps objects above the raster, which showRaster() puts at 0.
    explicit ObjectItem(const VectorObject& o) : o_(o) { setZValue(1); }
    // The view finds objects among the scene's items by this number before it casts them, as the
    // raster's pixmap item lives in the same scene.
    enum { Type = UserType + 41 };
    int type() const override { return Type; }

    // Adds the item's shift to the box: a box at (10, 20) dragged by (5, -3) is returned at (15,
    // 17). raw() gives the box without the shift.
    VectorObject object() const
    {
        VectorObject o = o_;
        o.box.translate(pos().toPoint());
        return o;
    }
    void setBox(const QRect& box)
    {
        // Must come before the box changes: the scene indexes items by boundingRect() and would
        // otherwise keep the old area.
        prepareGeometryChange();
        o_.box = box;
    }
    void setRising(bool rising)
    {
        o_.risingLine = rising;
        update();
    }
    void setText(const QString& text)
    {
        o_.text = text;
        update();
    }
    const VectorObject& raw() const { return o_; }

    QRectF boundingRect() const override
    {
        // The margin covers pen, shadow and two spare pixels: pen 2, radius 3 and shadow shift (4,
        // -6) give 2 + 3 + 6 + 2 = 13. Painting outside it would leave trails when the item moves.
        const double m =
            o_.penWidth +
            (o_.shadow ? o_.shadowRadius + std::max(std::abs(o_.shadowDx), std::abs(o_.shadowDy)) : 0) + 2;
        return QRectF(o_.box.normalized()).adjusted(-m, -m, m, m);
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget*) override
    {
        const QRectF r = QRectF(o_.box.normalized());
        if (o_.shadow) {
            QColor c = o_.shadowColor;
            c.setAlphaF(std::clamp(o_.shadowOpacity, 0.0, 1.0));
            p->save();
            p->translate(o_.shadowDx, o_.shadowDy);
            // A line casts its shadow as a stroke, the other kinds as a filled shape without
            // outline, even when the object itself has no fill.
            p->setPen(o_.kind == ObjectKind::Line ? QPen(c, o_.penWidth) : Qt::NoPen);
            p->setBrush(o_.kind == ObjectKind::Line ? Qt::NoBrush : QBrush(c));
            shape(p, r);
            p->restore();
        }
        QPen pen(o_.penColor, o_.penWidth, Qt::PenStyle(o_.penStyle));
        p->setPen(pen);
        p->setBrush(o_.brushStyle ? QBrush(o_.brushColor, Qt::BrushStyle(o_.brushStyle)) : QBrush());
        shape(p, r);
        if (o_.kind == ObjectKind::TextBox) {
            QFont f(o_.fontFamily);
            // Turns points into pixels at 96 per inch: 12 gives 12 * 96 / 72 = 16. The lower bound
            // is there because Qt rejects a pixel size of zero or less.
            f.setPixelSize(std::max(1, o_.fontSize * 96 / 72));
            f.setBold(o_.bold);
            f.setItalic(o_.italic);
            p->setFont(f);
            p->setPen(o_.textColor);
            p->drawText(r.adjusted(3, 3, -3, -3), o_.alignment | Qt::TextWordWrap, o_.text);
        }
        if (option->state & QStyle::State_Selected) {
            // A pen of width 0 is cosmetic, so the frame stays one pixel wide at every zoom.
            p->setPen(QPen(Qt::blue, 0, Qt::DashLine));
            p->setBrush(Qt::NoBrush);
            p->drawRect(r);
        }
    }

private:
    void shape(QPainter* p, const QRectF& r) const
    {
        switch (o_.kind) {
        case ObjectKind::Line:
            // The normalized box has lost the line's direction, so this flag picks the diagonal.
            if (o_.risingLine)
                p->drawLine(r.bottomLeft(), r.topRight());
            else
                p->drawLine(r.topLeft(), r.bottomRight());
            break;
        case ObjectKind::Box:
        case ObjectKind::TextBox:
            p->drawRect(r);
            break;
        case ObjectKind::Ellipse:
            p->drawEllipse(r);
            break;
        }
    }

    VectorObject o_;
};

PictureView::PictureView(QWidget* parent) : QGraphicsView(parent), scene_(new QGraphicsScene(this))
{
    setScene(scene_);
    setBackgroundBrush(palette().color(QPalette::Dark));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
}

void PictureView::clear()
{
    // Deletes every item, the pixmap and an unfinished drawing included, so both pointers must be
    // reset with it; showRaster() then creates a new pixmap item. Zoom, tool and nextId_ are kept.
    scene_->clear();
    pixmap_ = nullptr;
    drawn_ = nullptr;
    raster_ = QImage();
    jpeg_.clear();
    bitmaps_.clear();
    scale_ = 1.0;
    undo_.clear();
    redo_.clear();
    scene_->setSceneRect(QRectF());
}

// Leaves jpeg_ alone: each caller has to set or clear it to match the new pixels.
void PictureView::showRaster(const QImage& image)
{
    raster_ = image;
    if (!pixmap_) {
        pixmap_ = scene_->addPixmap(QPixmap());
        pixmap_->setZValue(0);
    }
    pixmap_->setPixmap(QPixmap::fromImage(image));
    // Ties the scroll range to the raster, so objects reaching past its edge do not widen it.
    scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(image.size())));
}

bool PictureView::setPictureFile(const QByteArray& bytes, QString* error)
{
    return archive::guardedRead([&] { return loadPictureFile(bytes, error); }, error,
                                QStringLiteral("resim okunamıyor"));
}

bool PictureView::loadPictureFile(const QByteArray& bytes, QString* error)
{
    std::optional<PictureFile> p;
    // A bare JPEG starts with the bytes FF D8 and so takes the second branch. Empty input succeeds
    // and gives an empty picture.
    if (bytes.startsWith("JFIF")) {
        p = decodePicture(bytes, error);
    } else if (!bytes.isEmpty()) {
        // A plain image file stored as it was: a picture without objects.
        PictureFile f;
        f.jpeg = bytes;
        p = f;
    } else {
        p = PictureFile{};
    }
    QImage image;
    if (p && !p->jpeg.isEmpty()) {
        // Decoded before clear(), so a broken image leaves the current picture in place.
        image = QImage::fromData(p->jpeg);
        if (image.isNull()) {
            if (error) *error = QStringLiteral("resim okunamıyor");
            p.reset();
        }
    }
    if (!p) return false;
    clear();
    if (!image.isNull()) {
        showRaster(image);
        // Only a JPEG is kept as it was; any other stored image is written anew as a JPEG.
        if (p->jpeg.startsWith("\xff\xd8")) jpeg_ = p->jpeg;
    }
    // Set after clear(), which resets both. The scale does not affect the display; it is carried
    // through to pictureFile().
    scale_ = p->scale;
    bitmaps_ = p->bitmaps;
    for (const VectorObject& o : p->objects)
        addObject(o);
    applyTransform();
    return true;
}

QByteArray PictureView::jpegBytes() const
{
    if (raster_.isNull()) return {};
    if (!jpeg_.isEmpty()) return jpeg_;
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    // RGB32 has no alpha channel, which JPEG could not store.
    raster_.convertToFormat(QImage::Format_RGB32).save(&b, "JPG", 92);
    return out;
}

QByteArray PictureView::pictureFile() const
{
    PictureFile p;
    p.jpeg = jpegBytes();
    p.scale = scale_;
    p.bitmaps = bitmaps_;
    p.objects = objects();
    // Bitmaps left without objects set the flag too.
    p.hasVectorBlock = !p.objects.isEmpty() || !p.bitmaps.isEmpty();
    return encodePicture(p);
}

bool PictureView::loadImageFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) return false;
    clear();
    showRaster(image);
    if (bytes.startsWith("\xff\xd8")) jpeg_ = bytes;
    applyTransform();
    emit changed();
    return true;
}

QList<VectorObject> PictureView::objects() const
{
    QList<VectorObject> list;
    // Ascending order runs from bottom to top, so adding the objects again in list order restores
    // their stacking.
    const auto items = scene_->items(Qt::AscendingOrder);
    for (QGraphicsItem* i : items)
        if (i->type() == ObjectItem::Type) list << static_cast<ObjectItem*>(i)->object();
    return list;
}

void PictureView::addObject(const VectorObject& object)
{
    VectorObject o = object;
    // An id of zero or less asks for a new one. With nextId_ at 3, an object with id 0 gets 3 and
    // nextId_ becomes 4; one with id 7 keeps it and nextId_ becomes 8.
    if (o.id <= 0) o.id = nextId_;
    nextId_ = std::max(nextId_, o.id + 1);
    auto* item = new ObjectItem(o);
    item->setFlag(QGraphicsItem::ItemIsSelectable, editable_ && tool_ == Tool::Normal);
    item->setFlag(QGraphicsItem::ItemIsMovable, editable_ && tool_ == Tool::Normal);
    scene_->addItem(item);
}

void PictureView::removeObjects()
{
    const auto items = scene_->items();
    // Deleting an item also takes it out of the scene; the loop walks a separate list, which this
    // does not disturb.
    for (QGraphicsItem* i : items)
        if (i->type() == ObjectItem::Type) delete i;
}

void PictureView::rotate(int degrees)
{
    if (raster_.isNull()) return;
    // The JPEG bytes are stored with the pixels, so undoing back to the first state brings the
    // original file's bytes back as well.
    undo_ << RasterState{raster_, jpeg_};
    // A new turn starts a new branch, so the undone steps no longer apply.
    redo_.clear();
    jpeg_.clear(); // the raster changed: written anew
    showRaster(raster_.transformed(QTransform().rotate(degrees)));
    emit changed();
}

void PictureView::rotateLeft()
{
    rotate(-90);
}

void PictureView::rotateRight()
{
    rotate(90);
}

void PictureView::undo()
{
    if (undo_.isEmpty()) return;
    // The current state moves to the other stack before an older one is taken: after two turns
    // undo_ holds two states, and one undo leaves one in each list.
    redo_ << RasterState{raster_, jpeg_};
    const RasterState s = undo_.takeLast();
    jpeg_ = s.jpeg;
    showRaster(s.image);
    emit changed();
}

void PictureView::redo()
{
    if (redo_.isEmpty()) return;
    // Unlike rotate(), this keeps redo_, so further steps forward remain.
    undo_ << RasterState{raster_, jpeg_};
    const RasterState s = redo_.takeLast();
    jpeg_ = s.jpeg;
    showRaster(s.image);
    emit changed();
}

void PictureView::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 10, 7000);
    applyTransform();
}

void PictureView::applyTransform()
{
    // Replaces the matrix instead of multiplying onto it, so repeated calls do not add up; a zoom
    // of 250 gives the factor 2.5.
    setTransform(QTransform::fromScale(zoom_ / 100.0, zoom_ / 100.0));
}

void PictureView::setTool(Tool tool)
{
    tool_ = tool;
    setDragMode(tool == Tool::Normal ? QGraphicsView::RubberBandDrag : QGraphicsView::ScrollHandDrag);
    // addObject() applies the same rule to items that are added later.
    const bool edit = editable_ && tool == Tool::Normal;
    for (QGraphicsItem* i : scene_->items())
        if (i->type() == ObjectItem::Type) {
            i->setFlag(QGraphicsItem::ItemIsSelectable, edit);
            i->setFlag(QGraphicsItem::ItemIsMovable, edit);
        }
    viewport()->setCursor(tool == Tool::Normal ? Qt::ArrowCursor
                          : tool == Tool::Move ? Qt::OpenHandCursor
                                               : Qt::CrossCursor);
}

void PictureView::setDrawing(Drawing drawing)
{
    drawing_ = drawing;
    viewport()->setCursor(drawing == Drawing::Pixel  ? Qt::CrossCursor
                          : drawing == Drawing::None ? Qt::ArrowCursor
                                                     : Qt::CrossCursor);
}

void PictureView::setEditable(bool editable)
{
    editable_ = editable;
    // Setting the current tool again updates the flags of the objects already in the scene.
    setTool(tool_);
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    const bool draws = editable_ && tool_ == Tool::Normal && event->button() == Qt::LeftButton &&
                       drawing_ != Drawing::None && drawing_ != Drawing::Pixel && !raster_.isNull();
    if (draws) {
        drawStart_ = mapToScene(event->position().toPoint());
        VectorObject o;
        o.kind = drawing_ == Drawing::Line      ? ObjectKind::Line
                 : drawing_ == Drawing::Box     ? ObjectKind::Box
                 : drawing_ == Drawing::Ellipse ? ObjectKind::Ellipse
                                                : ObjectKind::TextBox;
        // Starts at one pixel; a release without a drag leaves it under the size limit in
        // mouseReleaseEvent(), which deletes it.
        o.box = QRect(drawStart_.toPoint(), QSize(1, 1));
        o.penColor = penColor;
        o.brushColor = brushColor;
        o.brushStyle = o.kind == ObjectKind::TextBox ? quint8(Qt::SolidPattern) : quint8(Qt::NoBrush);
        if (o.kind == ObjectKind::TextBox) o.text = QStringLiteral("Metin");
        o.id = nextId_++;
        drawn_ = new ObjectItem(o);
        scene_->addItem(drawn_);
        // Skipping the base class keeps a rubber-band selection from starting during the drawing.
        return;
    }
    if (tool_ == Tool::Zoom && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        // Integer halving takes 25 to 12; the next step gives 6, which setZoom() raises to 10.
        setZoom(event->button() == Qt::LeftButton ? zoom_ * 2 : zoom_ / 2);
        emit changed();
    }
    QGraphicsView::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (drawn_) {
        const QPointF at = mapToScene(event->position().toPoint());
        drawn_->setBox(QRectF(drawStart_, at).normalized().toRect());
        // Since y grows downwards, differing signs mean a rising line: from (10, 50) to (40, 20)
        // the product is 30 * -30, below zero.
        drawn_->setRising((at.x() - drawStart_.x()) * (at.y() - drawStart_.y()) < 0);
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (drawn_) {
        ObjectItem* item = drawn_;
        drawn_ = nullptr;
        const QRect box = item->raw().box;
        if (box.width() < 3 && box.height() < 3) {
            delete item; // a click, not a drag
            return;
        }
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        emit changed();
        return;
    }
    // Positions are not compared: a release with objects selected counts as a possible move.
    const bool moved = tool_ == Tool::Normal && !scene_->selectedItems().isEmpty();
    QGraphicsView::mouseReleaseEvent(event);
    if (moved) emit changed();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsItem* i = itemAt(event->position().toPoint());
    if (editable_ && i && i->type() == ObjectItem::Type) {
        auto* item = static_cast<ObjectItem*>(i);
        if (item->raw().kind == ObjectKind::TextBox) {
            bool ok = false;
            const QString text = QInputDialog::getMultiLineText(
                this, QStringLiteral("Metin Kutusu"), QStringLiteral("Metin:"), item->raw().text, &ok);
            // ok tells a dismissed dialog from a confirmed empty text, which is applied.
            if (ok) {
                item->setText(text);
                emit changed();
            }
            return;
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

QImage PictureView::composed(bool selectionOnly) const
{
    if (raster_.isNull()) return {};
    QRectF area(QPointF(0, 0), QSizeF(raster_.size()));
    if (selectionOnly) {
        const auto selected = scene_->selectedItems();
        // The first selected object counts, with its margin for pen and shadow, cut off at the
        // picture's edge.
        if (!selected.isEmpty()) area = selected.first()->sceneBoundingRect().intersected(area);
    }
    // An object wholly outside the raster leaves an empty area; one pixel keeps the image
    // paintable.
    QImage out(area.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    // Source and target have the same size, so the result does not depend on the view's zoom.
    scene_->render(&p, QRectF(QPointF(0, 0), area.size()), area);
    return out;
}

void PictureView::copyToClipboard() const
{
    if (raster_.isNull()) return;
    QApplication::clipboard()->setImage(composed(true));
}

void PictureView::printRaster(const QImage& raster, QPainter& painter)
{
    if (raster.isNull()) return;
    painter.drawImage(QRect(0, 0, raster.width() * 2, raster.height() * 2), raster);
}

} // namespace kivra::imaging
