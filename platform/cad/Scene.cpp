/*
 * Turns a drawing into a flat list of coloured items in drawing coordinates, then paints that list
 * or writes it as SVG. Builder resolves layer, colour and weight through a Context that is copied
 * at each level, and expands blocks by calling itself with a combined transform. buildScene must
 * set the curve tolerance before the first entity, and joins the items' bounds into the extents
 * afterwards. Both outputs take a transform from drawing to device, such as centredTransform
 * builds from a scale, and use the item bounds to skip what lies out of view.
 */
#include "Scene.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kivra::cad
{

namespace
{

// What an entity inherits from the insert around it. Each level works on its own copy, so what one
// entity sets does not reach its neighbours.
struct Context {
    QTransform t;
    QString layer = QStringLiteral("0");
    int color = 7;
    QRgb trueColor = 0;
    bool hasTrueColor = false;
    int lineWeight = 0;
    // Number of inserts around the entity; 0 for an entity placed directly in the layout.
    int depth = 0;
    int top = -1;
};

// Keeps references to the drawing, the options and the scene, so all three must outlive it.
class Builder
{
public:
    Builder(const Drawing& d, const SceneOptions& o, Scene& s) : d_(d), o_(o), s_(s) {}

    void entity(const Entity& e, const Context& ctx)
    {
        // Inside a block, layer 0 means the layer of the insert. The resolved name is stored in
        // the copied context below, so it carries through nested blocks.
        const QString layerName = (e.layer == QLatin1String("0") && ctx.depth > 0) ? ctx.layer : e.layer;
        const Layer* layer = d_.layer(layerName);
        // A hidden layer ends the work here, so an insert on it hides its whole block, even parts
        // on visible layers. A layer name the drawing does not know counts as visible.
        if (layer && (!layer->on || layer->frozen)) return;
        Context c = ctx;
        // Colour by layer, by block or of its own.
        if (e.hasTrueColor) {
            c.hasTrueColor = true;
            c.trueColor = e.trueColor;
        } else if (e.color == ColorByLayer) {
            c.hasTrueColor = layer && layer->hasTrueColor;
            c.trueColor = layer ? layer->trueColor : 0;
            c.color = layer ? layer->color : 7;
        } else if (e.color != ColorByBlock) {
            // Colour by block needs no branch: the copied context already holds the insert's
            // colour, or 7 outside blocks. The inherited true colour must be switched off here,
            // because add prefers it to the number.
            c.hasTrueColor = false;
            c.color = e.color;
        }
        // Weights are in hundredths of a millimetre. A negative value that matches neither named
        // case keeps the weight inherited from the insert.
        if (e.lineWeight == WeightByLayer)
            c.lineWeight = layer ? qMax(0, layer->lineWeight) : 0;
        else if (e.lineWeight >= 0)
            c.lineWeight = e.lineWeight;
        else if (e.lineWeight == WeightDefault)
            c.lineWeight = 0;
        c.layer = layerName;
        // Compared with the count at the end, so that an entity which produced no item is not
        // counted as drawn. Entities inside blocks are left out of that count, while attributes of
        // a top insert run at its own depth and count separately.
        const int before = s_.items.size();
        switch (e.kind) {
        case EntityKind::Line:
            lines(e.points, c);
            break;
        case EntityKind::Polyline: {
            if (e.points.isEmpty()) break;
            QVector<QPointF> pts{e.points[0]};
            pts.reserve(e.points.size() + 1);
            auto bulge = [&](const QPointF& a, const QPointF& b, double bu) {
                if (bu == 0) {
                    pts.append(b);
                    return;
                }
                // The radius is needed only to choose the number of segments. A bulge of 1 over a
                // chord of 10 is a half circle, and the formula gives 10 / (2 * 1) = 5.
                const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
                const double r = chord / (2 * std::sin(qAbs(2 * std::atan(bu))));
                appendBulge(pts, a, b, bu, arcSegments(r, c));
            };
            // Bulge i belongs to the segment that leaves point i. value() gives 0 past the end of
            // the list, so missing bulges mean straight segments.
            for (int i = 1; i < e.points.size(); ++i)
                bulge(e.points[i - 1], e.points[i], e.bulges.value(i - 1));
            if (e.closed && e.points.size() > 1)
                bulge(e.points.last(), e.points[0], e.bulges.value(e.points.size() - 1));
            lines(pts, c);
            break;
        }
        case EntityKind::Circle:
            // arcPoints turns the zero remainder of 360 degrees into a full circle.
            lines(arcPoints(e.center, e.radius, 0, 360, arcSegments(e.radius, c)), c);
            break;
        case EntityKind::Arc:
            lines(arcPoints(e.center, e.radius, e.startAngle, e.endAngle, arcSegments(e.radius, c)), c);
            break;
        case EntityKind::Ellipse:
            // Here the two angles are ellipse parameters in radians, while the arc above has them
            // in degrees.
            lines(ellipsePoints(e.center, e.majorAxis, e.ratio, e.startAngle, e.endAngle,
                                arcSegments(std::hypot(e.majorAxis.x(), e.majorAxis.y()), c)),
                  c);
            break;
        case EntityKind::Spline: {
            // Control points win over fit points, which are joined by straight lines only.
            if (e.points.size() >= 2)
                lines(splinePoints(e.degree, e.points, e.knots, {}, o_.splineSegments), c);
            else if (e.fitPoints.size() >= 2)
                lines(e.fitPoints, c);
            break;
        }
        case EntityKind::Text:
        case EntityKind::MText:
            text(e, c);
            break;
        case EntityKind::Insert:
        case EntityKind::Dimension: {
            const auto b = d_.blocks.constFind(e.block);
            // An unknown block draws nothing. The depth limit ends blocks that insert themselves,
            // directly or through others.
            if (b != d_.blocks.cend() && c.depth < kMaxInsertDepth) {
                Context inner = c;
                inner.depth = c.depth + 1;
                const QPointF at = e.points.value(0);
                // A dimension's block is drawn once and with no transform of its own, so its
                // geometry is taken to be in place already.
                const int cols = e.kind == EntityKind::Insert ? e.columns : 1;
                const int rows = e.kind == EntityKind::Insert ? e.rows : 1;
                for (int r = 0; r < rows; ++r)
                    for (int col = 0; col < cols; ++col) {
                        QTransform m;
                        // Each QTransform call acts before the earlier ones, so a point is first
                        // moved by the block's base, then scaled, shifted to its grid cell,
                        // rotated and moved to the insert point. The spacing is therefore rotated
                        // but not scaled. With base (1, 0), scale 2, rotation 90 and insert point
                        // (10, 0), the point (3, 0) goes to (2, 0), (4, 0), (0, 4) and at last
                        // (10, 4).
                        if (e.kind == EntityKind::Insert) {
                            m.translate(at.x(), at.y());
                            m.rotate(e.rotation);
                            m.translate(col * e.columnSpacing, r * e.rowSpacing);
                            m.scale(e.scale.x(), e.scale.y());
                            m.translate(-b->base.x(), -b->base.y());
                        }
                        // The left factor acts first: the block's own placement, then that of the
                        // inserts around it.
                        inner.t = m * c.t;
                        for (const Entity& child : b->entities)
                            entity(child, inner);
                    }
            }
            // Attributes use the insert's own context, without the block transform, as their
            // points are already placed. They are drawn even when the block is unknown.
            for (const Entity& attrib : e.children)
                entity(attrib, c);
            break;
        }
        case EntityKind::Solid: {
            QPolygonF poly;
            // Drops a corner equal to the one before it, so a triangle given as four corners with
            // the last repeated becomes three.
            for (const QPointF& p : e.points)
                if (poly.isEmpty() || poly.last() != p) poly << p;
            add(DrawItem::Fill, poly, c);
            break;
        }
        case EntityKind::Hatch:
            // Hatches show only as the outlines of their loops.
            for (const auto& loop : e.loops)
                lines(loop, c);
            break;
        case EntityKind::Point:
            add(DrawItem::Mark, QPolygonF{e.points.value(0)}, c);
            break;
        case EntityKind::Path:
            // Fills are appended before the outlines, since later items are painted over earlier
            // ones. They use the entity's fill colour, while the outlines keep the resolved one.
            if (e.filled) {
                QPolygonF all;
                Context f = c;
                f.trueColor = e.fillColor;
                f.hasTrueColor = true;
                for (const auto& loop : e.loops) {
                    DrawItem& it = add(DrawItem::Fill, QPolygonF(loop), f);
                    Q_UNUSED(it);
                }
            }
            if (!e.loops.isEmpty())
                for (const auto& loop : e.loops)
                    lines(loop, c);
            else
                lines(e.points, c);
            break;
        }
        if (s_.items.size() > before && ctx.depth == 0) ++s_.entitiesDrawn;
    }

    // Index of the drawing's entity being expanded. Each item is stamped with it, so all parts of
    // a block lead back to their insert; it stays -1 for entities taken from a layout's block.
    int top = -1;

private:
    // Segments of a whole circle: the number asked for when arcs are split, else as many as keep the
    // curve within a fine tolerance of the drawing's size.
    int arcSegments(double radius, const Context& c) const
    {
        if (o_.splitArcs) return qMax(2, o_.circleSegments);
        // The root of the determinant is the mean scale of the blocks around the curve: scaling by
        // 4 and 1 counts as 2.
        const double r = radius * std::sqrt(qAbs(c.t.determinant()));
        // Without a tolerance, or for a curve no larger than it, the formula below has no useful
        // value, so a fixed count is used.
        if (tolerance <= 0 || r <= tolerance) return 16;
        // With n segments the chords stray from the circle by r * (1 - cos(pi / n)), and this
        // solves for n. A tolerance of 0.02 and a radius of 100 give 158 segments; a radius of 1
        // gives 16. The upper bound limits the number of points in large curves.
        return qBound(16, int(std::ceil(M_PI / std::acos(1 - tolerance / r))), 256);
    }

public:
    // In drawing units after the blocks' transforms. It must be set before the first call of
    // entity, or unsplit curves all get 16 segments.
    double tolerance = 0;

private:
    // Maps the points out of the block and appends the item. The returned reference holds only
    // until the next item is appended, as the list may move.
    DrawItem& add(DrawItem::Kind kind, const QPolygonF& local, const Context& c)
    {
        DrawItem it;
        it.kind = kind;
        it.points = c.t.isIdentity() ? local : c.t.map(local);
        // A true colour wins over the number. Its alpha byte is set because the stored value may
        // have none.
        if (c.hasTrueColor)
            it.color = c.trueColor | 0xFF000000;
        else {
            // Colour 7 and numbers outside 1 to 255 have no fixed colour: itemColor later picks
            // black or white to suit the background.
            it.foreground = c.color == 7 || c.color <= 0 || c.color > 255;
            it.color = aciColor(c.color).rgb();
        }
        it.weightMm = c.lineWeight / 100.0;
        it.bounds = it.points.boundingRect();
        it.entity = top;
        s_.items.append(it);
        return s_.items.last();
    }

    void lines(const QVector<QPointF>& pts, const Context& c)
    {
        // Curves with unusable numbers arrive here as empty lists and are dropped.
        if (pts.size() >= 2) add(DrawItem::Lines, QPolygonF(pts), c);
    }

    // One item holds all the lines of a text; the outputs split them again. An empty text makes no
    // item.
    void text(const Entity& e, const Context& c)
    {
        if (e.text.isEmpty()) return;
        const QPointF at = e.points.value(0);
        DrawItem& it = add(DrawItem::Text, QPolygonF{at}, c);
        // Height and rotation follow the block's transform.
        const QPointF up = c.t.map(QPointF(0, e.height)) - c.t.map(QPointF(0, 0));
        const QPointF along = c.t.map(QPointF(1, 0)) - c.t.map(QPointF(0, 0));
        it.height = std::hypot(up.x(), up.y());
        it.rotation = e.rotation + qRadiansToDegrees(std::atan2(along.y(), along.x()));
        it.text = e.text;
        if (e.kind == EntityKind::MText) it.points[0] -= QPointF(0, it.height); // from the top line
        const QStringList lines = e.text.split(QLatin1Char('\n'));
        int longest = 0;
        for (const QString& l : lines)
            longest = qMax<int>(longest, l.size());
        // An estimate without font metrics: 0.6 of the height per character and 1.5 heights from
        // line to line. Three lines of height 2 with at most 10 characters give a width of 12 and
        // a height of 8.
        const double w = longest * it.height * 0.6, h = it.height * (1 + 1.5 * (lines.size() - 1));
        QTransform r;
        r.translate(it.points[0].x(), it.points[0].y());
        r.rotate(it.rotation);
        // With y pointing up, the box reaches one height above the first baseline and extends down
        // for the further lines. It is turned around the anchor, and its upright bounding box
        // serves for extents and for skipping.
        it.bounds = r.map(QPolygonF(QRectF(0, -h + it.height, w, h))).boundingRect();
    }

    const Drawing& d_;
    const SceneOptions& o_;
    Scene& s_;
};

} // namespace

Scene buildScene(const Drawing& drawing, const SceneOptions& options)
{
    Scene scene;
    // A picture has no entities to build; its extents are one unit per pixel.
    if (drawing.isPicture()) {
        scene.extents = QRectF(0, 0, drawing.picture.width(), drawing.picture.height());
        scene.picture = drawing.picture;
        return scene;
    }
    Builder b(drawing, options, scene);
    // A layout index out of range falls back to the model.
    const Layout layout = drawing.layouts.value(options.layout, Layout{QStringLiteral("Model"), true, {}, 0});
    Context root;
    scene.items.reserve(drawing.entities.size());
    // The size of the drawing from its entities' own points, for the smoothness of curves.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const Entity& e : drawing.entities) {
        // One point per entity is enough for this estimate; blocks are not opened, so an insert
        // counts only by where it stands.
        const QPointF p = e.points.isEmpty() ? e.center : e.points[0];
        if (first) x0 = x1 = p.x(), y0 = y1 = p.y(), first = false;
        x0 = qMin(x0, p.x()), x1 = qMax(x1, p.x()), y0 = qMin(y0, p.y()), y1 = qMax(y1, p.y());
    }
    // A drawing 1000 units across gets a tolerance of 0.02. The lower limit keeps it above zero
    // when all the points coincide.
    b.tolerance = qMax(1e-9, std::hypot(x1 - x0, y1 - y0) * 2e-5);
    if (layout.model || layout.block.isEmpty()) {
        for (int i = 0; i < drawing.entities.size(); ++i) {
            const Entity& e = drawing.entities[i];
            // The model takes the entities without the paper flag, and a paper layout that names
            // no block takes those with it.
            if (e.paperSpace == layout.model) continue;
            b.top = i;
            b.entity(e, root);
        }
    } else {
        // A paper layout with a block draws that block's entities directly, at depth 0. If the
        // block is missing, the scene has no items.
        const auto blk = drawing.blocks.constFind(layout.block);
        if (blk != drawing.blocks.cend())
            for (const Entity& e : blk->entities)
                b.entity(e, root);
    }
    QRectF ext;
    for (const DrawItem& it : scene.items)
        ext = ext.isNull() ? it.bounds : ext.united(it.bounds);
    // A single point or a straight line still has an area to show.
    if (ext.width() <= 0) ext.adjust(-0.5, 0, 0.5, 0);
    // A horizontal line at y = 5 then reaches from 4.5 to 5.5, which gives fitScale a real height
    // to divide by.
    if (ext.height() <= 0) ext.adjust(0, -0.5, 0, 0.5);
    scene.extents = ext;
    return scene;
}

// Foreground items follow the background, and in black and white every item does.
static QColor itemColor(const DrawItem& it, const PaintOptions& o)
{
    const QColor fg = o.blackBackground ? Qt::white : Qt::black;
    if (o.blackAndWhite || it.foreground) return fg;
    return QColor::fromRgb(it.color);
}

// Works on top of the transform the painter arrives with, and restores the painter's state at the
// end. toDevice leads from drawing units to the painter's own coordinates.
void paintScene(QPainter& painter, const Scene& scene, const QTransform& toDevice, const PaintOptions& o)
{
    painter.save();
    const bool clip = !o.clip.isEmpty();
    // Set before the transform changes, so the clip is in the same device coordinates as the item
    // rectangles tested against it below.
    if (clip) painter.setClipRect(o.clip);
    const double scale = std::sqrt(qAbs(toDevice.determinant()));
    const QTransform base = painter.transform();
    if (!scene.picture.isNull()) {
        // The rectangle is mapped instead of the painter, because a transform that flips y would
        // turn the picture upside down.
        const QRectF target = toDevice.mapRect(QRectF(0, 0, scene.picture.width(), scene.picture.height()));
        painter.drawImage(target, scene.picture);
    }
    // Items go through the painter's transform; pens are cosmetic, in whole device pixels on screen.
    painter.setTransform(toDevice * base);
    QPen pen;
    pen.setCosmetic(true);
    QColor penColor;
    // No item asks for a negative width, so -1 forces the next usePen to set the pen. Any code
    // that gives the painter another pen must put -1 here again, as fills and text do below.
    double penWidth = -1;
    auto usePen = [&](const QColor& color, double width) {
        if (color == penColor && width == penWidth) return;
        penColor = color;
        penWidth = width;
        pen.setColor(color);
        pen.setWidthF(width);
        pen.setCapStyle(width > 1.5 ? Qt::RoundCap : Qt::SquareCap);
        painter.setPen(pen);
    };
    const bool wholePixels = o.zeroWidth <= 1;
    QFont font(QStringLiteral("DejaVu Sans"));
    for (const DrawItem& it : scene.items) {
        const QRectF dev = toDevice.mapRect(it.bounds);
        // The margin makes room for thick pens. It also gives a level or upright line some area,
        // since QRectF counts an empty rectangle as meeting nothing.
        if (clip && !dev.adjusted(-2, -2, 2, 2).intersects(o.clip)) continue;
        const QColor color = itemColor(it, o);
        double width = o.lineWeights && it.weightMm > 0 ? it.weightMm * o.dotsPerMm : o.zeroWidth;
        // On screen a width of 1.3 becomes 0, which Qt draws as one pixel, and 2.6 becomes 3. With
        // a larger zeroWidth the fractions are kept.
        if (wholePixels) width = width < 1.5 ? 0 : std::round(width);
        switch (it.kind) {
        case DrawItem::Lines:
            usePen(color, width);
            // An item smaller than a pixel in both directions becomes a single dot.
            if (dev.width() < 1 && dev.height() < 1)
                painter.drawPoint(it.points[0]);
            else
                painter.drawPolyline(it.points);
            break;
        case DrawItem::Fill:
            painter.setPen(Qt::NoPen);
            penWidth = -1;
            painter.setBrush(color);
            painter.drawPolygon(it.points, Qt::OddEvenFill);
            painter.setBrush(Qt::NoBrush);
            break;
        case DrawItem::Mark:
            // Points get at least two pixels so that they can be seen.
            usePen(color, qMax(width, 2.0));
            painter.drawPoint(it.points.value(0));
            break;
        case DrawItem::Text: {
            const double px = it.height * scale;
            if (px < 1.5) {
                // Too small to read: a line where the text runs.
                usePen(color, 0);
                painter.drawLine(it.bounds.bottomLeft(), it.bounds.bottomRight());
                break;
            }
            font.setPixelSize(qMax(1, qRound(px)));
            // Text is drawn without toDevice, whose flipped y would mirror the letters, so its
            // position is mapped by hand. The angle changes sign because device y points down.
            painter.setTransform(base);
            painter.setFont(font);
            painter.setPen(color);
            penWidth = -1;
            painter.translate(toDevice.map(it.points.value(0)));
            painter.rotate(-it.rotation);
            const QStringList lines = it.text.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                painter.drawText(QPointF(0, i * px * 1.5), lines[i]);
            // The items that follow are again in drawing coordinates.
            painter.setTransform(toDevice * base);
            break;
        }
        }
    }
    painter.restore();
}

// Puts the centre of the extents on the centre of the target and turns y downwards. With centres
// (50, 20) and (100, 100) and scale 2, the offsets are 0 and 140, so y = 20 lands on -40 + 140 =
// 100.
QTransform centredTransform(const QRectF& extents, const QRectF& target, double scale)
{
    const QPointF c = extents.center();
    return QTransform(scale, 0, 0, -scale, target.center().x() - scale * c.x(),
                      target.center().y() + scale * c.y());
}

// The smaller ratio lets both sides fit: a 50 by 50 drawing on a 200 by 100 page gives 2, not 4.
// An empty drawing gives 1.
double fitScale(const QSizeF& page, const QSizeF& drawing)
{
    if (drawing.width() <= 0 || drawing.height() <= 0) return 1;
    return qMin(page.width() / drawing.width(), page.height() / drawing.height());
}

// Device dots per drawing unit for a print at real size. Millimetres at 300 dpi give 300 / 25.4,
// about 11.8.
double trueScaleFactor(const Drawing& drawing, double printerDpi)
{
    if (drawing.isPicture()) {
        const int dpm = drawing.picture.dotsPerMeterX();
        // Dots per metre times 0.0254 is dots per inch. A picture that states no resolution is
        // taken as 96 dpi.
        const double pictureDpi = dpm > 0 ? dpm * 0.0254 : 96.0;
        return printerDpi / pictureDpi;
    }
    double unitsPerInch = 1;
    switch (drawing.insUnits) {
    case 1:
        unitsPerInch = 1;
        break;
    case 2:
        unitsPerInch = 1.0 / 12;
        break;
    case 4:
        unitsPerInch = 25.4;
        break;
    case 5:
        unitsPerInch = 2.54;
        break;
    case 6:
        unitsPerInch = 0.0254;
        break;
    default:
        // With no unit code handled above, the drawing's own judgement decides between millimetres
        // and inches.
        unitsPerInch = drawing.isMillimetres() ? 25.4 : 1;
    }
    return printerDpi / unitsPerInch;
}

static QString hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

static QString esc(QString s)
{
    // The ampersand must go first, or the one in "&lt;" would be escaped a second time.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return s;
}

// Writes the scene with its points already in device coordinates, so only text needs a transform.
// Returns false if the file cannot be opened or nothing is written.
bool writeSvg(const QString& path, const Scene& scene, const QTransform& toDevice, const QSizeF& size,
              const PaintOptions& o, const QImage& picture)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QRectF visible(QPointF(0, 0), size);
    const double scale = std::sqrt(qAbs(toDevice.determinant()));
    QString out;
    out.reserve(1 << 20);
    // Each arg fills every place that has the lowest number left, so one width serves both the
    // attribute and the viewBox.
    out += QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 "
               "%2\">\n")
               .arg(size.width())
               .arg(size.height());
    out += QStringLiteral("<defs><clipPath id=\"gorunen\"><rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\"/>"
                          "</clipPath></defs>\n<rect width=\"%1\" height=\"%2\" fill=\"%3\"/>\n"
                          "<g clip-path=\"url(#gorunen)\">\n")
               .arg(size.width())
               .arg(size.height())
               .arg(o.blackBackground ? QStringLiteral("#000000") : QStringLiteral("#ffffff"));
    // A picture passed in takes the place of the scene's own. It is embedded as PNG data, so the
    // SVG needs no second file.
    const QImage pic = picture.isNull() ? scene.picture : picture;
    if (!pic.isNull()) {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        pic.save(&buf, "PNG");
        const QRectF r = toDevice.mapRect(QRectF(0, 0, pic.width(), pic.height()));
        out +=
            QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" xlink:href=\"data:image/png;"
                           "base64,%5\"/>\n")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(QString::fromLatin1(png.toBase64()));
    }
    auto pts = [&](const QPolygonF& p) {
        QString s;
        // Two decimals, a hundredth of a device unit, keep the file short.
        for (const QPointF& q : p)
            s += QStringLiteral("%1,%2 ").arg(q.x(), 0, 'f', 2).arg(q.y(), 0, 'f', 2);
        return s.trimmed();
    };
    for (const DrawItem& it : scene.items) {
        // The same test and margin as in paintScene, against the whole page.
        if (!toDevice.mapRect(it.bounds).adjusted(-2, -2, 2, 2).intersects(visible)) continue;
        const QString color = hex(itemColor(it, o));
        const double width = o.lineWeights && it.weightMm > 0 ? it.weightMm * o.dotsPerMm : 1;
        switch (it.kind) {
        case DrawItem::Lines:
            out +=
                QStringLiteral("<polyline fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" points=\"%3\"/>\n")
                    .arg(color)
                    .arg(width)
                    .arg(pts(toDevice.map(it.points)));
            break;
        case DrawItem::Fill:
            out +=
                QStringLiteral("<polygon fill=\"%1\" fill-rule=\"evenodd\" stroke=\"none\" points=\"%2\"/>\n")
                    .arg(color, pts(toDevice.map(it.points)));
            break;
        case DrawItem::Mark: {
            const QPointF p = toDevice.map(it.points.value(0));
            out += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"1\" fill=\"%3\"/>\n")
                       .arg(p.x())
                       .arg(p.y())
                       .arg(color);
            break;
        }
        case DrawItem::Text: {
            const QPointF p = toDevice.map(it.points.value(0));
            const double px = it.height * scale;
            const QStringList lines = it.text.split(QLatin1Char('\n'));
            // Each line is its own element. The offset applies before the rotation, so lines of 10
            // pixels stay 15 apart across the text's direction at any angle. The text is put in
            // last, so a "%1" in it is not taken for a placeholder.
            for (int i = 0; i < lines.size(); ++i)
                out += QStringLiteral(
                           "<text x=\"0\" y=\"%1\" font-family=\"DejaVu Sans\" font-size=\"%2\" fill=\"%3\" "
                           "transform=\"translate(%4 %5) rotate(%6)\">%7</text>\n")
                           .arg(i * px * 1.5)
                           .arg(px)
                           .arg(color)
                           .arg(p.x())
                           .arg(p.y())
                           .arg(-it.rotation)
                           .arg(esc(lines[i]));
            break;
        }
        }
    }
    out += QStringLiteral("</g>\n</svg>\n");
    return f.write(out.toUtf8()) > 0;
}

} // namespace kivra::cad
