/*
 * Turns SVG text into the entities of a drawing. An XML pull loop keeps a stack of inherited
 * styles, one per open element, and each shape it meets becomes point loops that go through the
 * accumulated transform and then have their y negated. Curves and arcs are split into short
 * straight segments on the way, so no curve data is kept. Paths have their own command
 * interpreter, while the other shapes build their loops directly from attributes. The entry point
 * at the end wraps the whole read in a guard.
 */
#include "Drawing.h"

#include "platform/archive/ReadLimits.h"

#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtMath>

// Vector pictures: shapes, paths and texts with their transforms, strokes and fills, flattened into
// outlines in drawing coordinates (y upwards).
namespace kivra::cad
{

namespace
{

// The drawing state an element hands down to its children. The defaults apply to the root: filled
// black, no stroke.
struct Style {
    QTransform transform;
    QString stroke = QStringLiteral("none");
    QString fill = QStringLiteral("black");
    double strokeWidth = 1;
};

// Folds a transform list into one matrix. Functions with an unknown name or too few arguments
// leave x as the identity, so they change nothing.
QTransform parseTransform(const QString& text)
{
    QTransform t;
    static const QRegularExpression re(QStringLiteral("(\\w+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        QVector<double> a;
        for (const QString& s : m.captured(2).split(sep, Qt::SkipEmptyParts))
            a.append(s.toDouble());
        const QString f = m.captured(1);
        QTransform x;
        if (f == QLatin1String("matrix") && a.size() == 6)
            x = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        else if (f == QLatin1String("translate") && !a.isEmpty())
            x.translate(a[0], a.value(1));
        else if (f == QLatin1String("scale") && !a.isEmpty())
            x.scale(a[0], a.size() > 1 ? a[1] : a[0]);
        else if (f == QLatin1String("rotate") && !a.isEmpty()) {
            // QTransform calls prepend, so the last one acts first: the centre is moved to the
            // origin, the rotation is applied and the centre is moved back. With rotate(90 10 0)
            // the point (10, 0) therefore stays where it is.
            if (a.size() == 3) x.translate(a[1], a[2]);
            x.rotate(a[0]);
            if (a.size() == 3) x.translate(-a[1], -a[2]);
        } else if (f == QLatin1String("skewX") && !a.isEmpty())
            x.shear(std::tan(qDegreesToRadians(a[0])), 0);
        else if (f == QLatin1String("skewY") && !a.isEmpty())
            x.shear(0, std::tan(qDegreesToRadians(a[0])));
        // Qt maps points as row vectors, so x * t applies x before what came earlier in the list,
        // as SVG wants. For "translate(10) scale(2)" the x value 1 is first doubled to 2 and then
        // moved to 12; t * x would give 22.
        t = x * t;
    }
    return t;
}

// Extracts numbers by pattern instead of splitting at separators, because SVG lets them touch:
// "10-5" gives 10 and -5, and "0.5.5" gives 0.5 and 0.5.
QVector<double> numbers(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QVector<double> out;
    auto it = re.globalMatch(s);
    while (it.hasNext())
        out.append(it.next().captured().toDouble());
    return out;
}

// Appends 16 points of a Bezier curve but not p0, which the caller must already have in the list.
// At i = 16 the weight u is 0, so the last point is exactly p3.
void cubic(QVector<QPointF>& out, QPointF p0, QPointF c1, QPointF c2, QPointF p3)
{
    for (int i = 1; i <= 16; ++i) {
        const double t = i / 16.0, u = 1 - t;
        out.append(u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3);
    }
}

// Converts an arc given by its two end points into centre, start angle and sweep, then appends
// points along it. Like cubic, it leaves out p0.
void arcTo(QVector<QPointF>& out, QPointF p0, double rx, double ry, double phiDeg, bool large, bool sweep,
           QPointF p1)
{
    // A zero radius would be divided by below, and equal end points define no arc, so both cases
    // become a straight step to p1.
    if (rx == 0 || ry == 0 || p0 == p1) {
        out.append(p1);
        return;
    }
    rx = qAbs(rx);
    ry = qAbs(ry);
    const double phi = qDegreesToRadians(phiDeg);
    const double c = std::cos(phi), s = std::sin(phi);
    const double dx = (p0.x() - p1.x()) / 2, dy = (p0.y() - p1.y()) / 2;
    // Half the chord, turned into the ellipse's own axes; from here to the centre the ellipse can
    // be treated as unrotated.
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Above 1 the radii are too short to span the chord, so both grow by the same factor until
    // they just reach. From (0, 0) to (10, 0) with radii 2, x1 is -5, lambda is 25 / 4 = 6.25 and
    // the radii become 2 * 2.5 = 5.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // The numerator can fall slightly below zero through rounding, above all after the radii were
    // enlarged; qMax keeps the square root from giving NaN.
    double k = den > 0 ? std::sqrt(qMax(0.0, num / den)) : 0;
    // Two centres fit, mirrored across the chord. The sign of k picks the one that matches the two
    // flags.
    if (large == sweep) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const QPointF center(c * cx1 - s * cy1 + (p0.x() + p1.x()) / 2,
                         s * cx1 + c * cy1 + (p0.y() + p1.y()) / 2);
    const double t1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double dt = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - t1;
    // The difference of two atan2 results may run the wrong way round. A full turn is added or
    // taken off so that dt is positive with sweep and negative without it.
    if (sweep && dt < 0) dt += 2 * M_PI;
    if (!sweep && dt > 0) dt -= 2 * M_PI;
    // One segment for every 5 degrees or part of it, and at least two, so even a tiny arc keeps a
    // point between its ends.
    const int n = qMax(2, int(std::ceil(qAbs(dt) / (2 * M_PI) * 72)));
    for (int i = 1; i <= n; ++i) {
        const double t = t1 + dt * i / n;
        const double ex = rx * std::cos(t), ey = ry * std::sin(t);
        // The last point is p1 itself and not the computed one, so rounding leaves no gap before
        // the next segment.
        out.append(i == n ? p1 : QPointF(c * ex - s * ey + center.x(), s * ex + c * ey + center.y()));
    }
}

// Interprets path data with a current point (pos), the start of the subpath and the loop being
// collected (cur). Each subpath becomes a loop of its own. Argument groups that are cut short at
// the end of a command are ignored by the loop bounds.
QVector<QVector<QPointF>> parsePath(const QString& d)
{
    QVector<QVector<QPointF>> loops;
    QVector<QPointF> cur;
    QPointF pos, start, lastCtrl;
    QChar prev;
    // A command letter and everything up to the next one. The letter e is in neither set, so
    // exponents such as 1e-3 stay within the arguments.
    static const QRegularExpression tokens(
        QStringLiteral("([MmLlHhVvCcSsQqTtAaZz])([^MmLlHhVvCcSsQqTtAaZz]*)"));
    auto it = tokens.globalMatch(d);
    auto finish = [&] {
        // A subpath with a single point has nothing to draw and is dropped.
        if (cur.size() >= 2) loops.append(cur);
        cur.clear();
    };
    while (it.hasNext()) {
        const auto m = it.next();
        const QChar cmd = m.captured(1)[0];
        const bool rel = cmd.isLower();
        const QChar up = cmd.toUpper();
        const QVector<double> a = numbers(m.captured(2));
        // Reads pos by reference, so relative coordinates count from the current point at the
        // moment of the call. The curve branches must therefore work out all points of a segment
        // before they move pos.
        auto P = [&](double x, double y) { return rel ? pos + QPointF(x, y) : QPointF(x, y); };
        if (up == QLatin1Char('Z')) {
            // Repeating the start point makes the loop close itself; later code needs no separate
            // closing edge.
            if (!cur.isEmpty()) cur.append(start);
            finish();
            pos = start;
        } else if (up == QLatin1Char('M')) {
            // Only the first pair starts a subpath; further pairs are line ends. "m 10 10 5 0"
            // gives (10, 10) and then (15, 10), since pos moves with each pair.
            for (int k = 0; k + 1 < a.size(); k += 2) {
                const QPointF p = P(a[k], a[k + 1]);
                if (k == 0) {
                    finish();
                    start = p;
                    cur.append(p);
                } else
                    cur.append(p);
                pos = p;
            }
        } else {
            // After Z the list is empty though drawing may go on without a new M. The next subpath
            // then begins at pos, which Z set back to the start.
            if (cur.isEmpty()) cur.append(pos);
            if (up == QLatin1Char('L') || up == QLatin1Char('T')) {
                for (int k = 0; k + 1 < a.size(); k += 2)
                    cur.append(pos = P(a[k], a[k + 1]));
            } else if (up == QLatin1Char('H')) {
                for (double x : a)
                    cur.append(pos = QPointF(rel ? pos.x() + x : x, pos.y()));
            } else if (up == QLatin1Char('V')) {
                for (double y : a)
                    cur.append(pos = QPointF(pos.x(), rel ? pos.y() + y : y));
            } else if (up == QLatin1Char('C')) {
                for (int k = 0; k + 5 < a.size(); k += 6) {
                    const QPointF c1 = P(a[k], a[k + 1]), c2 = P(a[k + 2], a[k + 3]),
                                  e = P(a[k + 4], a[k + 5]);
                    cubic(cur, pos, c1, c2, e);
                    // Kept for a following S, which mirrors it at the current point: with pos (10,
                    // 0) and lastCtrl (8, 3) its first control point is 2 * pos - lastCtrl = (12,
                    // -3).
                    lastCtrl = c2;
                    pos = e;
                }
            } else if (up == QLatin1Char('S')) {
                for (int k = 0; k + 3 < a.size(); k += 4) {
                    const QPointF c1 =
                        (prev.toUpper() == QLatin1Char('C') || prev.toUpper() == QLatin1Char('S'))
                            ? 2 * pos - lastCtrl
                            : pos;
                    const QPointF c2 = P(a[k], a[k + 1]), e = P(a[k + 2], a[k + 3]);
                    cubic(cur, pos, c1, c2, e);
                    lastCtrl = c2;
                    pos = e;
                }
            } else if (up == QLatin1Char('Q')) {
                for (int k = 0; k + 3 < a.size(); k += 4) {
                    const QPointF q = P(a[k], a[k + 1]), e = P(a[k + 2], a[k + 3]);
                    // Raises the quadratic curve to the same curve as a cubic, with control points
                    // two thirds of the way from each end to q. For (0, 0), q (3, 3) and e (6, 0)
                    // they are (2, 2) and (4, 2).
                    cubic(cur, pos, pos + 2.0 / 3 * (q - pos), e + 2.0 / 3 * (q - e), e);
                    pos = e;
                }
            } else if (up == QLatin1Char('A')) {
                for (int k = 0; k + 6 < a.size(); k += 7) {
                    const QPointF e = P(a[k + 5], a[k + 6]);
                    arcTo(cur, pos, a[k], a[k + 1], a[k + 2], a[k + 3] != 0, a[k + 4] != 0, e);
                    pos = e;
                }
            }
        }
        prev = cmd;
    }
    // A last subpath without Z is still in cur and would be lost here.
    finish();
    return loops;
}

// Gives the colour without its alpha byte. Text that names no valid colour yields black with *none
// false, so the shape is still painted; *none is true only for an empty value, "none" or
// "transparent".
QRgb parseColor(const QString& s, bool* none)
{
    *none = s.isEmpty() || s == QLatin1String("none") || s == QLatin1String("transparent");
    if (*none) return 0;
    const QColor c = QColor::fromString(s.trimmed());
    if (!c.isValid()) return 0;
    return c.rgb() & 0xFFFFFF;
}

} // namespace

namespace
{

bool readSvgData(const QByteArray& data, Drawing& drawing, QString* error)
{
    drawing.type = DrawingType::Svg;
    // Checked before the text is split into lines and parsed, since both take memory in proportion
    // to the data.
    if (data.size() > kMaxSvgText) {
        *error = QStringLiteral("SVG dosyası okunamadı: %1 bayttan büyük.").arg(kMaxSvgText);
        return false;
    }
    drawing.sourceText = QString::fromUtf8(data).split(QLatin1Char('\n'));
    QXmlStreamReader xml(data);
    // Holds the default style plus one entry per open element. Whoever consumes an end tag must
    // also remove the entry, or later siblings would inherit a wrong style.
    QVector<Style> stack{Style()};
    bool sawSvg = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // The default at the bottom is never removed, so stack.last() below always has an
            // element to read.
            if (stack.size() > 1) stack.removeLast();
            continue;
        }
        if (!xml.isStartElement()) continue;
        const QString name = xml.name().toString();
        const auto attrs = xml.attributes();
        Style st = stack.last();
        // The element's own transform acts first and the inherited one after it.
        if (attrs.hasAttribute(QStringLiteral("transform")))
            st.transform = parseTransform(attrs.value(QStringLiteral("transform")).toString()) * st.transform;
        auto attr = [&](const QString& key) { return attrs.value(key).toString(); };
        if (attrs.hasAttribute(QStringLiteral("stroke"))) st.stroke = attr(QStringLiteral("stroke"));
        if (attrs.hasAttribute(QStringLiteral("fill"))) st.fill = attr(QStringLiteral("fill"));
        if (attrs.hasAttribute(QStringLiteral("stroke-width")))
            st.strokeWidth = attr(QStringLiteral("stroke-width")).toDouble();
        // Declarations in the style attribute are read after the plain attributes and so override
        // them: fill="red" with style="fill:blue" ends up blue.
        for (const QString& decl :
             attr(QStringLiteral("style")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = decl.section(QLatin1Char(':'), 0, 0).trimmed();
            const QString value = decl.section(QLatin1Char(':'), 1).trimmed();
            if (key == QLatin1String("stroke"))
                st.stroke = value;
            else if (key == QLatin1String("fill"))
                st.fill = value;
            else if (key == QLatin1String("stroke-width"))
                st.strokeWidth = value.toDouble();
        }
        // Pushed before the element name is looked at, so that a group, which draws nothing
        // itself, still passes its style to its children.
        stack.append(st);
        if (name == QLatin1String("svg")) {
            sawSvg = true;
            continue;
        }
        if (name == QLatin1String("defs") || name == QLatin1String("clipPath") ||
            name == QLatin1String("symbol") || name == QLatin1String("marker") ||
            name == QLatin1String("pattern") || name == QLatin1String("mask")) {
            // These hold definitions that are not drawn in place. The skip also consumes the end
            // tag, so the loop won't see it and the style has to be removed by hand.
            xml.skipCurrentElement();
            stack.removeLast();
            continue;
        }
        auto d = [&](const QString& key) { return attr(key).toDouble(); };
        QVector<QVector<QPointF>> loops;
        bool closed = false;
        if (name == QLatin1String("line")) {
            loops = {{QPointF(d(QStringLiteral("x1")), d(QStringLiteral("y1"))),
                      QPointF(d(QStringLiteral("x2")), d(QStringLiteral("y2")))}};
        } else if (name == QLatin1String("rect")) {
            const double x = d(QStringLiteral("x")), y = d(QStringLiteral("y"));
            const double w = d(QStringLiteral("width")), h = d(QStringLiteral("height"));
            loops = {
                {QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h), QPointF(x, y)}};
            closed = true;
        } else if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
            const double rx =
                name == QLatin1String("circle") ? d(QStringLiteral("r")) : d(QStringLiteral("rx"));
            const double ry = name == QLatin1String("circle") ? rx : d(QStringLiteral("ry"));
            // The second radius goes in as a ratio of the first: rx 4 and ry 2 give 0.5. A radius
            // that isn't positive takes 1 instead, which avoids a division by zero.
            loops = {ellipsePoints(QPointF(d(QStringLiteral("cx")), d(QStringLiteral("cy"))), QPointF(rx, 0),
                                   rx > 0 ? ry / rx : 1, 0, 2 * M_PI, 72)};
            closed = true;
        } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
            const QVector<double> a = numbers(attr(QStringLiteral("points")));
            QVector<QPointF> pts;
            for (int k = 0; k + 1 < a.size(); k += 2)
                pts.append(QPointF(a[k], a[k + 1]));
            if (name == QLatin1String("polygon") && !pts.isEmpty()) {
                pts.append(pts.first());
                closed = true;
            }
            loops = {pts};
        } else if (name == QLatin1String("path")) {
            loops = parsePath(attr(QStringLiteral("d")));
            closed = attr(QStringLiteral("d")).contains(QLatin1Char('z'), Qt::CaseInsensitive);
        } else if (name == QLatin1String("text")) {
            Entity t;
            t.kind = EntityKind::Text;
            t.type = name;
            // The zero-based index into sourceText, taken before readElementText moves the reader
            // on.
            t.firstPair = int(xml.lineNumber()) - 1;
            t.pairCount = 1;
            const QPointF p = st.transform.map(QPointF(d(QStringLiteral("x")), d(QStringLiteral("y"))));
            t.points = {QPointF(p.x(), -p.y())};
            QString size = attr(QStringLiteral("font-size"));
            t.height = size.isEmpty() ? 16 : numbers(size).value(0, 16) * 0.7;
            bool none = false;
            t.trueColor = parseColor(st.fill, &none);
            t.hasTrueColor = !none;
            // Includes the text of nested elements and collapses white space. It reads past the
            // end tag, hence the manual removal from the stack that follows.
            t.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            stack.removeLast();
            drawing.entities.append(t);
            continue;
        } else
            continue;
        Entity e;
        e.kind = EntityKind::Path;
        e.type = name;
        e.firstPair = int(xml.lineNumber()) - 1;
        e.pairCount = 1;
        for (auto& loop : loops) {
            for (QPointF& p : loop) {
                // The transform is meant for SVG's downward y, so it must come before the flip.
                // With translate(0 10), (3, 5) becomes (3, 15) and then (3, -15).
                p = st.transform.map(p);
                p.setY(-p.y());
            }
            if (loop.size() >= 2) e.loops.append(loop);
        }
        if (e.loops.isEmpty()) continue;
        bool noStroke = false, noFill = false;
        e.trueColor = parseColor(st.stroke, &noStroke);
        e.fillColor = parseColor(st.fill, &noFill);
        // Paths are filled even when open; a line or an open polyline isn't.
        e.filled = !noFill && (closed || name == QLatin1String("path"));
        e.hasTrueColor = !noStroke;
        // Neither outline nor fill is left, as with a line that has no stroke set.
        if (noStroke && !e.filled) continue;
        // A shape with only a fill takes the fill colour for its outline too.
        if (noStroke) e.trueColor = e.fillColor, e.hasTrueColor = true;
        e.closed = closed;
        drawing.entities.append(e);
    }
    // Well-formed XML without an svg element is refused as well. Entities read before an error
    // stay in the drawing, so the result counts only when true is returned.
    if (xml.hasError() || !sawSvg) {
        *error = QStringLiteral("SVG dosyası okunamadı: %1")
                     .arg(xml.hasError() ? xml.errorString() : QStringLiteral("svg öğesi yok"));
        return false;
    }
    // The reader takes no layers or layouts from the SVG, so the drawing gets one of each; layout
    // index 0, the default in SceneOptions, then points at an existing entry.
    Layer l;
    l.name = QStringLiteral("0");
    drawing.layers.insert(l.name, l);
    drawing.layerOrder = {l.name};
    drawing.layouts = {Layout{QStringLiteral("Model"), true, {}, 0}};
    return true;
}

} // namespace

bool readSvg(const QByteArray& data, Drawing& drawing, QString* error)
{
    // The last argument is the message for running out of memory, separate from the parse errors
    // that readSvgData writes itself.
    return archive::guardedRead([&] { return readSvgData(data, drawing, error); }, error,
                                QStringLiteral("SVG dosyası okunamadı: bellek yetmedi."));
}

} // namespace kivra::cad
