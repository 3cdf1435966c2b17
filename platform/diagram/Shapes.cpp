/*
 * Holds the table of block kinds and builds the outline of each shape. Lookups by shape, by key
 * and by category all walk the one list from shapeKinds(), so its order and its keys decide their
 * results. shapePath() is independent of that table: it picks the outline by enum value and places
 * its points as fractions of the given rectangle, so a shape stretches with its node. A new shape
 * therefore needs both an entry in the list and a case in shapePath().
 */
#include "Shapes.h"

#include <QPolygonF>
#include <QtMath>

namespace kivra::diagram
{

const QList<ShapeKind>& shapeKinds()
{
    // Built once, on the first call, and kept for the life of the program, so references handed
    // out by shapeKind() stay valid. Rectangle has to stay first, as shapeKind() falls back to the
    // first entry. The keys need not match the enum names (Parallelogram is "data", Circle is
    // "connector"), and a changed key would make shapeFromKey() miss the ones already stored.
    static const QList<ShapeKind> kinds = [] {
        const QString temel = QStringLiteral("Temel Şekiller");
        const QString akis = QStringLiteral("Akış Şeması");
        const QString geo = QStringLiteral("Geometrik");
        const QString ok = QStringLiteral("Oklar");
        return QList<ShapeKind>{
            {Shape::Rectangle, QStringLiteral("rectangle"), QStringLiteral("Dörtgen"), temel},
            {Shape::RoundedRectangle, QStringLiteral("rounded"), QStringLiteral("Yuvarlak Dörtgen"), temel},
            {Shape::Ellipse, QStringLiteral("ellipse"), QStringLiteral("Elips"), temel},
            {Shape::Diamond, QStringLiteral("diamond"), QStringLiteral("Baklava"), temel},
            {Shape::Text, QStringLiteral("text"), QStringLiteral("Yazı"), temel},
            {Shape::Note, QStringLiteral("note"), QStringLiteral("Not"), temel},
            {Shape::Terminator, QStringLiteral("terminator"), QStringLiteral("Başla/Bitir"), akis},
            {Shape::Parallelogram, QStringLiteral("data"), QStringLiteral("Veri"), akis},
            {Shape::Document, QStringLiteral("document"), QStringLiteral("Doküman"), akis},
            {Shape::PredefinedProcess, QStringLiteral("predefined"), QStringLiteral("Alt Süreç"), akis},
            {Shape::ManualInput, QStringLiteral("manualinput"), QStringLiteral("Elle Giriş"), akis},
            {Shape::Hexagon, QStringLiteral("preparation"), QStringLiteral("Hazırlık"), akis},
            {Shape::Circle, QStringLiteral("connector"), QStringLiteral("Bağlayıcı"), akis},
            {Shape::OffPage, QStringLiteral("offpage"), QStringLiteral("Sayfa Dışı Bağlayıcı"), akis},
            {Shape::Cylinder, QStringLiteral("database"), QStringLiteral("Veritabanı"), akis},
            {Shape::Delay, QStringLiteral("delay"), QStringLiteral("Gecikme"), akis},
            {Shape::Trapezoid, QStringLiteral("manualoperation"), QStringLiteral("Elle İşlem"), akis},
            {Shape::Triangle, QStringLiteral("triangle"), QStringLiteral("Üçgen"), geo},
            {Shape::Pentagon, QStringLiteral("pentagon"), QStringLiteral("Beşgen"), geo},
            {Shape::Octagon, QStringLiteral("octagon"), QStringLiteral("Sekizgen"), geo},
            {Shape::Star, QStringLiteral("star"), QStringLiteral("Yıldız"), geo},
            {Shape::Cross, QStringLiteral("cross"), QStringLiteral("Artı"), geo},
            {Shape::ArrowRight, QStringLiteral("arrowright"), QStringLiteral("Sağ Ok"), ok},
            {Shape::ArrowLeft, QStringLiteral("arrowleft"), QStringLiteral("Sol Ok"), ok},
            {Shape::ArrowUp, QStringLiteral("arrowup"), QStringLiteral("Yukarı Ok"), ok},
            {Shape::ArrowDown, QStringLiteral("arrowdown"), QStringLiteral("Aşağı Ok"), ok},
        };
    }();
    return kinds;
}

// A category is added when its first kind turns up, so the order of the list above is also the
// order of the categories.
QStringList shapeCategories()
{
    QStringList list;
    for (const auto& k : shapeKinds())
        if (!list.contains(k.category)) list << k.category;
    return list;
}

const ShapeKind& shapeKind(Shape shape)
{
    for (const auto& k : shapeKinds())
        if (k.shape == shape) return k;
    return shapeKinds().first();
}

// The comparison is exact, upper and lower case included. Without ok, a caller cannot tell an
// unknown key from a real rectangle.
Shape shapeFromKey(const QString& key, bool* ok)
{
    for (const auto& k : shapeKinds())
        if (k.key == key) {
            if (ok) *ok = true;
            return k.shape;
        }
    if (ok) *ok = false;
    return Shape::Rectangle;
}

namespace
{
// Repeats the first point at the end because addPolygon does not close the outline by itself. The
// list must not be empty.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    QPolygonF poly(points);
    poly << poly.first();
    path.addPolygon(poly);
    return path;
}

// Spreads the corners evenly in angle over the ellipse that fills r. As y grows downwards, angles
// run clockwise on screen and -90 is the top. In a 120 by 60 rectangle at the origin, a pentagon
// from -90 starts at (60, 0) and goes on at -18 degrees to about (117, 21).
QPainterPath regular(const QRectF& r, int corners, qreal startDeg)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDeg + 360.0 * i / corners);
        poly << QPointF(r.center().x() + r.width() / 2 * std::cos(a),
                        r.center().y() + r.height() / 2 * std::sin(a));
    }
    poly << poly.first();
    QPainterPath path;
    path.addPolygon(poly);
    return path;
}
} // namespace

QPainterPath shapePath(Shape shape, const QRectF& r)
{
    QPainterPath path;
    const qreal w = r.width(), h = r.height(), l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    const QPointF c = r.center();
    // There is no default branch: a shape without a case would leave the path empty, with nothing
    // to draw or hit. The numbers in the comments below are for a rectangle of 120 by 60 at the
    // origin.
    switch (shape) {
    case Shape::Rectangle:
    // Text gets the same closed rectangle as Rectangle, so this function does not leave its
    // outline out.
    case Shape::Text:
        path.addRect(r);
        break;
    case Shape::RoundedRectangle:
        // The corner radius is a quarter of the shorter side, here 15.
        path.addRoundedRect(r, std::min(w, h) / 4, std::min(w, h) / 4);
        break;
    case Shape::Ellipse:
    case Shape::Circle:
        path.addEllipse(r);
        break;
    case Shape::Diamond:
        path = polygon({{c.x(), t}, {rt, c.y()}, {c.x(), b}, {l, c.y()}});
        break;
    case Shape::Parallelogram:
        // The slant is a fifth of the width: the top runs from 24 to 120 and the bottom from 0 to
        // 96.
        path = polygon({{l + w / 5, t}, {rt, t}, {rt - w / 5, b}, {l, b}});
        break;
    case Shape::Document:
        path.moveTo(l, t);
        path.lineTo(rt, t);
        path.lineTo(rt, b - h / 8);
        // The wavy lower edge, drawn from right to left between two ends at y = 52.5. The control
        // points at y = 36 and 69 pull it up on the right and down on the left. The second one
        // lies below the rectangle, but the curve itself gets only to about 57.
        path.cubicTo(QPointF(l + w * 0.75, b - h * 0.4), QPointF(l + w * 0.25, b + h * 0.15),
                     QPointF(l, b - h / 8));
        path.closeSubpath();
        break;
    case Shape::Terminator:
        // Radii of half the height, here 30, turn the left and right ends into half circles.
        path.addRoundedRect(r, h / 2, h / 2);
        break;
    case Shape::PredefinedProcess:
        path.addRect(r);
        // The two inner bars, at x = 12 and 108, are open lines of their own, so they add strokes
        // but no area.
        path.moveTo(l + w / 10, t);
        path.lineTo(l + w / 10, b);
        path.moveTo(rt - w / 10, t);
        path.lineTo(rt - w / 10, b);
        break;
    case Shape::ManualInput:
        path = polygon({{l, t + h / 4}, {rt, t}, {rt, b}, {l, b}});
        break;
    case Shape::Hexagon:
        path = polygon(
            {{l + w / 5, t}, {rt - w / 5, t}, {rt, c.y()}, {rt - w / 5, b}, {l + w / 5, b}, {l, c.y()}});
        break;
    case Shape::OffPage:
        // The sides end a quarter of the height above the bottom, at y = 45, and meet in a point
        // at (60, 60).
        path = polygon({{l, t}, {rt, t}, {rt, b - h / 4}, {c.x(), b}, {l, b - h / 4}});
        break;
    case Shape::Cylinder: {
        // Height of the ellipses at both ends, here 12; the straight sides run between their
        // middles, from y = 6 to y = 54.
        const qreal e = h / 5;
        path.moveTo(l, t + e / 2);
        // Qt counts arc angles counter-clockwise from three o'clock, so a sweep of -180 from 180
        // passes over the top to the right side. The bottom arc goes on from 0 through the lowest
        // point back to the left.
        path.arcTo(QRectF(l, t, w, e), 180, -180);
        path.lineTo(rt, b - e / 2);
        path.arcTo(QRectF(l, b - e, w, e), 0, -180);
        path.closeSubpath();
        // The front rim of the lid starts a new subpath at the left and sweeps +180, through the
        // lower half of the top ellipse.
        path.moveTo(l, t + e / 2);
        path.arcTo(QRectF(l, t, w, e), 180, 180);
        break;
    }
    case Shape::Delay:
        path.moveTo(l, t);
        path.lineTo(rt - w / 4, t);
        // The ellipse is half the width wide, so its topmost point is at x = 90, just where the
        // line before it ends. The arc leads over the right edge down to (90, 60).
        path.arcTo(QRectF(rt - w / 2, t, w / 2, h), 90, -180);
        path.lineTo(l, b);
        path.closeSubpath();
        break;
    case Shape::Trapezoid:
        path = polygon({{l, t}, {rt, t}, {rt - w / 6, b}, {l + w / 6, b}});
        break;
    case Shape::Triangle:
        path = polygon({{c.x(), t}, {rt, b}, {l, b}});
        break;
    case Shape::Pentagon:
        path = regular(r, 5, -90);
        break;
    case Shape::Octagon:
        // Starting at 22.5 degrees puts corners on both sides of each axis, which gives flat edges
        // at the top, bottom, left and right.
        path = regular(r, 8, 22.5);
        break;
    case Shape::Star: {
        QPolygonF poly;
        // Ten points 36 degrees apart, starting at the top. Even ones lie on the full ellipse and
        // odd ones at 0.4 of it: point 0 is (60, 0) and point 1 about (74, 20).
        for (int i = 0; i < 10; ++i) {
            const qreal a = qDegreesToRadians(-90 + 36.0 * i);
            const qreal f = i % 2 ? 0.4 : 1.0;
            poly << QPointF(c.x() + w / 2 * f * std::cos(a), c.y() + h / 2 * f * std::sin(a));
        }
        poly << poly.first();
        path.addPolygon(poly);
        break;
    }
    case Shape::ArrowRight:
        // The head takes the last third of the width, from x = 80, and the shaft the middle half
        // of the height, from 15 to 45. ArrowLeft mirrors this.
        path = polygon({{l, t + h / 4},
                        {rt - w / 3, t + h / 4},
                        {rt - w / 3, t},
                        {rt, c.y()},
                        {rt - w / 3, b},
                        {rt - w / 3, b - h / 4},
                        {l, b - h / 4}});
        break;
    case Shape::ArrowLeft:
        path = polygon({{rt, t + h / 4},
                        {l + w / 3, t + h / 4},
                        {l + w / 3, t},
                        {l, c.y()},
                        {l + w / 3, b},
                        {l + w / 3, b - h / 4},
                        {rt, b - h / 4}});
        break;
    case Shape::ArrowUp:
        // For the upright arrows the fractions change axes: the head is a third of the height,
        // here 20, and the shaft half the width, from 30 to 90.
        path = polygon({{l + w / 4, b},
                        {l + w / 4, t + h / 3},
                        {l, t + h / 3},
                        {c.x(), t},
                        {rt, t + h / 3},
                        {rt - w / 4, t + h / 3},
                        {rt - w / 4, b}});
        break;
    case Shape::ArrowDown:
        path = polygon({{l + w / 4, t},
                        {l + w / 4, b - h / 3},
                        {l, b - h / 3},
                        {c.x(), b},
                        {rt, b - h / 3},
                        {rt - w / 4, b - h / 3},
                        {rt - w / 4, t}});
        break;
    case Shape::Cross:
        // Both arms are a third of the rectangle thick, so they cross in its middle ninth.
        path = polygon({{l + w / 3, t},
                        {rt - w / 3, t},
                        {rt - w / 3, t + h / 3},
                        {rt, t + h / 3},
                        {rt, b - h / 3},
                        {rt - w / 3, b - h / 3},
                        {rt - w / 3, b},
                        {l + w / 3, b},
                        {l + w / 3, b - h / 3},
                        {l, b - h / 3},
                        {l, t + h / 3},
                        {l + w / 3, t + h / 3}});
        break;
    case Shape::Note:
        // The cut corner uses w / 6 on both axes, which keeps it at 45 degrees whatever the
        // height: from (100, 0) to (120, 20).
        path = polygon({{l, t}, {rt - w / 6, t}, {rt, t + w / 6}, {rt, b}, {l, b}});
        break;
    }
    return path;
}

} // namespace kivra::diagram
