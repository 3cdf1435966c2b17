/*
 * Draws and edits a diagram of blocks joined by connectors on a QGraphicsScene. Blocks own their
 * geometry and offer four anchor points; connectors hold plain pointers to their blocks and
 * compute their line from those anchors. When a block changes, it calls the scene's blockMoved(),
 * which has the attached connectors recompute their lines. The scene creates the items, gives them
 * ids and removes them, taking a block's connectors along with it. Image export and printing
 * render the same scene with selection and grid switched off for the time.
 */
#include "Diagram.h"

#include <QBuffer>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace kivra::diagram
{

QFont linkFont(QFont font)
{
    font.setUnderline(true);
    return font;
}

// Red sits in the lowest byte: (255, 128, 0) gives 255 + 128 * 256 = 33023. Alpha is not stored.
int colourNumber(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Reverses colourNumber(); bits above the lowest 24 are ignored and the colour comes back opaque.
QColor colourFromNumber(int n)
{
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}

// ---- BlockItem ----

BlockItem::BlockItem(int id, QGraphicsItem* parent) : QGraphicsItem(parent), id_(id)
{
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsScenePositionChanges);
    font.setPointSizeF(9);
}

void BlockItem::setBlockShape(Shape shape)
{
    shape_ = shape;
    update();
}

// Each side is held to at least 4 units, so a size of 0 x 50 becomes 4 x 50. A block not yet in a
// DiagramScene skips the connector update, which is the case while addBlock() builds it.
void BlockItem::setSize(const QSizeF& size)
{
    prepareGeometryChange();
    size_ = QSizeF(std::max<qreal>(size.width(), 4), std::max<qreal>(size.height(), 4));
    if (auto* s = qobject_cast<DiagramScene*>(scene())) s->blockMoved(this);
}

// Keeps the original bytes beside the decoded image. Bytes that cannot be decoded leave a null
// image, which paint() skips.
void BlockItem::setPicture(const QByteArray& bytes)
{
    pictureBytes_ = bytes;
    picture_ = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
    update();
}

void BlockItem::setLinkLook()
{
    font = linkFont(font);
    textColour = kLinkColour;
    update();
}

// Sides are numbered clockwise from the top: 0 top, 1 right, 2 bottom, and any other value is
// left. The point is the middle of that side in scene coordinates.
QPointF BlockItem::anchor(int side) const
{
    const QRectF r = sceneRectOfBlock();
    switch (side) {
    case 0:
        return QPointF(r.center().x(), r.top());
    case 1:
        return QPointF(r.right(), r.center().y());
    case 2:
        return QPointF(r.center().x(), r.bottom());
    default:
        return QPointF(r.left(), r.center().y());
    }
}

// Compares squared distances, which order the same as real ones. For a block from (0, 0) to (100,
// 40) and p = (200, 20), the right anchor gives 100² = 10000 and the top one 150² + 20² = 22900,
// so side 1 wins. On a tie the lower number stays.
int BlockItem::nearestSide(const QPointF& p) const
{
    int best = 0;
    qreal bestD = 1e18;
    for (int s = 0; s < 4; ++s) {
        const QPointF d = anchor(s) - p;
        const qreal dd = d.x() * d.x() + d.y() * d.y();
        if (dd < bestD) {
            bestD = dd;
            best = s;
        }
    }
    return best;
}

QRectF BlockItem::boundingRect() const
{
    // Half the outline lies outside the rectangle, and the selection handle sticks out by a unit;
    // the extra 3 covers it, so that moving a block leaves no traces behind.
    const qreal m = lineWidth / 2 + 3;
    return rect().adjusted(-m, -m, m, m);
}

// The whole rectangle takes clicks, whatever outline is drawn, so a block without fill or a text
// block can be grabbed anywhere inside.
QPainterPath BlockItem::shape() const
{
    QPainterPath p;
    p.addRect(rect());
    return p;
}

// Paints from back to front: shape, picture, text, selection frame. A text block has no fill or
// outline of its own.
void BlockItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    painter->setRenderHint(QPainter::Antialiasing);
    if (shape_ != Shape::Text) {
        QBrush brush(fill.isValid() ? fill : QColor(Qt::white));
        // A gradient wins over the fill colour. With neither, the block is left hollow and what
        // lies behind shows through.
        if (gradient.kind != Gradient::None) {
            if (gradient.kind == Gradient::Radial) {
                QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
                g.setColorAt(0, gradient.from);
                g.setColorAt(1, gradient.to);
                brush = QBrush(g);
            } else {
                QLinearGradient g(r.topLeft(), gradient.kind == Gradient::Horizontal ? r.topRight()
                                               : gradient.kind == Gradient::Vertical ? r.bottomLeft()
                                                                                     : r.bottomRight());
                g.setColorAt(0, gradient.from);
                g.setColorAt(1, gradient.to);
                brush = QBrush(g);
            }
        } else if (!fill.isValid()) {
            brush = Qt::NoBrush;
        }
        painter->setBrush(brush);
        painter->setPen(QPen(line, lineWidth));
        painter->drawPath(shapePath(shape_, r));
    }
    if (!picture_.isNull()) {
        // The picture keeps its proportions within 90% of the block: 200 x 100 pixels in a 100 x
        // 100 block are drawn 90 x 45, centred.
        const QSizeF ps = QSizeF(picture_.size()).scaled(r.size() * 0.9, Qt::KeepAspectRatio);
        painter->drawImage(
            QRectF(QPointF(r.center().x() - ps.width() / 2, r.center().y() - ps.height() / 2), ps), picture_);
    }
    if (!text.isEmpty()) {
        painter->setFont(font);
        painter->setPen(textColour);
        painter->drawText(r.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    if (isSelected()) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
        painter->drawRect(r);
        painter->setBrush(QColor(0, 120, 215));
        painter->drawRect(QRectF(r.bottomRight() - QPointF(5, 5), QSizeF(6, 6)));
    }
}

QVariant BlockItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged)
        if (auto* s = qobject_cast<DiagramScene*>(scene())) s->blockMoved(this);
    return QGraphicsItem::itemChange(change, value);
}

// ---- ConnectorItem ----

ConnectorItem::ConnectorItem(int id, BlockItem* from, BlockItem* to, QGraphicsItem* parent)
    : QGraphicsItem(parent), id_(id), from_(from), to_(to)
{
    setFlags(ItemIsSelectable);
    // Blocks added by the scene take their id as z value, so -1 keeps lines beneath them.
    setZValue(-1);
}

// Recomputes the line from the current block positions. It must run after anything that moves an
// end, since painting and hit testing use the stored line. The result is in scene coordinates,
// which fits as long as the connector itself stays at the origin.
void ConnectorItem::adjust()
{
    prepareGeometryChange();
    QPointF a = freeFrom, b = freeTo;
    const auto* s = qobject_cast<DiagramScene*>(scene());
    // Automatic choice ignores the stored sides. With it off, a side of 0 or more is fixed, and a
    // negative one still picks the side nearest the other block's centre.
    const bool automatic = !s || s->autoNodes();
    // With either block missing, the free end points are used for both ends.
    if (from_ && to_) {
        const QPointF ca = from_->sceneRectOfBlock().center(), cb = to_->sceneRectOfBlock().center();
        const int fs = automatic || fromSide < 0 ? from_->nearestSide(cb) : fromSide;
        const int ts = automatic || toSide < 0 ? to_->nearestSide(ca) : toSide;
        a = from_->anchor(fs);
        b = to_->anchor(ts);
    }
    line_ = QLineF(a, b);
}

QRectF ConnectorItem::boundingRect() const
{
    // The margin leaves room for the arrow heads, and the 200 x 40 box is the one paint() writes
    // the text in; the two must change together.
    const qreal m = lineWidth + 12;
    QRectF r = QRectF(line_.p1(), line_.p2()).normalized().adjusted(-m, -m, m, m);
    if (!text.isEmpty()) r = r.united(QRectF(line_.center() - QPointF(100, 20), QSizeF(200, 40)));
    return r;
}

// Widens the line to a band of at least 8 units so that a thin one can be clicked: a width of 1
// gives 8, a width of 4 gives 10.
QPainterPath ConnectorItem::shape() const
{
    QPainterPath p(line_.p1());
    p.lineTo(line_.p2());
    QPainterPathStroker st;
    st.setWidth(std::max<qreal>(8, lineWidth + 6));
    return st.createStroke(p);
}

namespace
{
// Places the head's points by distance and angle from the tip, with angle 0 pointing back along
// the line.
void drawHead(QPainter* p, const QPointF& tip, const QPointF& from, ArrowHead head, const QColor& colour)
{
    if (head == ArrowHead::None) return;
    const QLineF l(tip, from);
    // A line this short has no usable direction, so the head is left out.
    if (l.length() < 1) return;
    // Scene y grows downward, so dy is negated here and the sine again in at(). For a tip at (100,
    // 0) and a line from (0, 0), at(10, ±π/7) gives about (91, ±4.3), behind the tip on both
    // sides.
    const qreal a = std::atan2(-l.dy(), l.dx());
    const qreal s = 10;
    auto at = [&](qreal dist, qreal ang) {
        return tip + QPointF(std::cos(a + ang) * dist, -std::sin(a + ang) * dist);
    };
    p->save();
    p->setBrush(colour);
    switch (head) {
    case ArrowHead::Filled:
        p->drawPolygon(QPolygonF({tip, at(s, M_PI / 7), at(s, -M_PI / 7)}));
        break;
    case ArrowHead::Line:
        p->drawLine(tip, at(s, M_PI / 7));
        p->drawLine(tip, at(s, -M_PI / 7));
        break;
    case ArrowHead::Ellipse:
        p->drawEllipse(at(s / 2, 0), s / 2, s / 2);
        break;
    case ArrowHead::Rectangle: {
        const QPointF c = at(s / 2, 0);
        p->drawRect(QRectF(c - QPointF(s / 2, s / 2), QSizeF(s, s)));
        break;
    }
    case ArrowHead::Diamond:
        p->drawPolygon(QPolygonF({tip, at(s / 1.4, M_PI / 5), at(s * 1.3, 0), at(s / 1.4, -M_PI / 5)}));
        break;
    case ArrowHead::None:
        break;
    }
    p->restore();
}
} // namespace

void ConnectorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(line, lineWidth);
    if (isSelected()) pen.setColor(QColor(0, 120, 215));
    painter->setPen(pen);
    painter->drawLine(line_);
    // Swapping the end points turns the head round for the source end. Passing the pen's colour
    // lets the heads follow the selection colour.
    drawHead(painter, line_.p2(), line_.p1(), targetHead, pen.color());
    drawHead(painter, line_.p1(), line_.p2(), sourceHead, pen.color());
    if (!text.isEmpty()) {
        painter->setPen(Qt::black);
        painter->drawText(QRectF(line_.center() - QPointF(100, 20), QSizeF(200, 40)), Qt::AlignCenter, text);
    }
}

// ---- DiagramScene ----

DiagramScene::DiagramScene(QObject* parent) : QGraphicsScene(parent)
{
    // Without an index there is nothing to maintain when items move, at the price of each lookup
    // going through all items.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    setSceneRect(0, 0, 2000, 1400);
}

BlockItem* DiagramScene::addBlock(Shape shape, const QRectF& r, const QString& text)
{
    auto* b = new BlockItem(nextId());
    b->setBlockShape(shape);
    b->setSize(r.size());
    b->setPos(r.topLeft());
    b->text = text;
    b->fill = shape == Shape::Text ? QColor() : QColor(Qt::white);
    addItem(b);
    // A block with a higher id is drawn over one with a lower id.
    b->setZValue(b->id());
    return b;
}

ConnectorItem* DiagramScene::addConnector(BlockItem* from, BlockItem* to)
{
    auto* c = new ConnectorItem(nextId(), from, to);
    addItem(c);
    // The sides that face each other now are stored, so the connector has fixed sides to use when
    // automatic choice is off.
    if (from && to) {
        c->fromSide = from->nearestSide(to->sceneRectOfBlock().center());
        c->toSide = to->nearestSide(from->sceneRectOfBlock().center());
    }
    // Comes after addItem(), because adjust() asks the scene whether sides are chosen
    // automatically.
    c->adjust();
    return c;
}

ConnectorItem* DiagramScene::addFreeConnector(const QPointF& from, const QPointF& to)
{
    auto* c = new ConnectorItem(nextId(), nullptr, nullptr);
    c->freeFrom = from;
    c->freeTo = to;
    addItem(c);
    c->adjust();
    return c;
}

void DiagramScene::removeDiagramItems(const QList<QGraphicsItem*>& items)
{
    // A set keeps an item that is both selected and attached to a removed block from being deleted
    // twice.
    QSet<QGraphicsItem*> gone(items.begin(), items.end());
    // Connectors of a removed block go with it.
    for (auto* c : connectors())
        if ((c->from() && gone.contains(c->from())) || (c->to() && gone.contains(c->to()))) gone.insert(c);
    for (auto* it : gone) {
        // Items of other types in the list are left in the scene.
        if (it->type() != BlockItem::Type && it->type() != ConnectorItem::Type) continue;
        removeItem(it);
        delete it;
    }
}

QList<BlockItem*> DiagramScene::blocks() const
{
    QList<BlockItem*> list;
    for (auto* it : items(Qt::AscendingOrder))
        if (it->type() == BlockItem::Type) list << static_cast<BlockItem*>(it);
    // Sorting by id makes the order independent of stacking.
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    return list;
}

QList<ConnectorItem*> DiagramScene::connectors() const
{
    QList<ConnectorItem*> list;
    for (auto* it : items(Qt::AscendingOrder))
        if (it->type() == ConnectorItem::Type) list << static_cast<ConnectorItem*>(it);
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    return list;
}

BlockItem* DiagramScene::block(int id) const
{
    for (auto* b : blocks())
        if (b->id() == id) return b;
    return nullptr;
}

QList<BlockItem*> DiagramScene::selectedBlocks() const
{
    QList<BlockItem*> list;
    for (auto* it : selectedItems())
        if (it->type() == BlockItem::Type) list << static_cast<BlockItem*>(it);
    return list;
}

QList<ConnectorItem*> DiagramScene::selectedConnectors() const
{
    QList<ConnectorItem*> list;
    for (auto* it : selectedItems())
        if (it->type() == ConnectorItem::Type) list << static_cast<ConnectorItem*>(it);
    return list;
}

// Deletes all items, so pointers to blocks and connectors held elsewhere become invalid. Numbering
// starts over, while the grid and automatic side settings stay.
void DiagramScene::clearDiagram()
{
    clear();
    lastId_ = 0;
    background_ = Qt::white;
    update();
}

void DiagramScene::setBackground(const QColor& colour)
{
    background_ = colour.isValid() ? colour : QColor(Qt::white);
    update();
}

void DiagramScene::setAutoNodes(bool on)
{
    autoNodes_ = on;
    for (auto* c : connectors())
        c->adjust();
    update();
}

void DiagramScene::setGridVisible(bool on)
{
    grid_ = on;
    update();
}

// Goes through all connectors on each call; one attached at both ends to the same block is
// adjusted once.
void DiagramScene::blockMoved(BlockItem* block)
{
    for (auto* c : connectors())
        if (c->from() == block || c->to() == block) c->adjust();
}

void DiagramScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, background_);
    if (!grid_) return;
    painter->setPen(QPen(QColor(0, 0, 0, 40), 0));
    // Starting on a multiple of the step keeps the dots in place when only part of the view is
    // repainted: a left edge at 2.5 steps starts at 2.
    const qreal left = std::floor(rect.left() / GridStep) * GridStep;
    const qreal top = std::floor(rect.top() / GridStep) * GridStep;
    QVector<QPointF> points;
    for (qreal x = left; x < rect.right(); x += GridStep)
        for (qreal y = top; y < rect.bottom(); y += GridStep)
            points << QPointF(x, y);
    painter->drawPoints(points.data(), int(points.size()));
}

// Takes in all items plus a margin of 10 units on each side: items covering 180 x 80 at scale 2
// give 400 x 200 pixels.
QImage DiagramScene::toImage(qreal scale) const
{
    QRectF source = itemsBoundingRect().adjusted(-10, -10, 10, 10);
    if (source.isEmpty()) source = QRectF(0, 0, 10, 10);
    QImage img((source.size() * scale).toSize(), QImage::Format_ARGB32);
    img.fill(background_);
    QPainter p(&img);
    const QList<QGraphicsItem*> selected = selectedItems();
    // Selection frames and the grid belong to the editor, so both are switched off for the
    // rendering and put back afterwards.
    for (auto* it : selected)
        it->setSelected(false);
    const bool g = grid_;
    const_cast<DiagramScene*>(this)->grid_ = false;
    const_cast<DiagramScene*>(this)->render(&p, QRectF(QPointF(0, 0), img.size()), source);
    const_cast<DiagramScene*>(this)->grid_ = g;
    for (auto* it : selected)
        it->setSelected(true);
    return img;
}

int DiagramScene::print(QPagedPaintDevice* device) const
{
    return print(device, pageSettings);
}

// Uses the given settings instead of the scene's own and returns the page count from printScene().
// The scene is const to callers, but its selection and grid change while printing runs and are
// restored before returning.
int DiagramScene::print(QPagedPaintDevice* device, const PageSettings& settings) const
{
    auto* self = const_cast<DiagramScene*>(this);
    const QList<QGraphicsItem*> selected = selectedItems();
    for (auto* it : selected)
        it->setSelected(false);
    const bool g = grid_;
    self->grid_ = false;
    const int pages = printScene(self, device, settings);
    self->grid_ = g;
    for (auto* it : selected)
        it->setSelected(true);
    return pages;
}

} // namespace kivra::diagram
