/*
 * Flattens arcs, ellipses, bulged polyline segments and B-splines into points meant to be joined
 * by straight lines. The functions share no state: the caller sets the fineness, as segments per
 * full turn for arcs, ellipses and bulges and as steps over the whole curve for splines. Curves
 * include both ends, except that appendBulge leaves out its start, which the caller must already
 * have in the list.
 */
#include "Drawing.h"

#include <QtMath>

namespace kivra::cad
{

QVector<QPointF> arcPoints(const QPointF& center, double radius, double startDeg, double endDeg, int segments)
{
    if (!std::isfinite(startDeg) || !std::isfinite(endDeg) || !std::isfinite(radius)) return {};
    // Angles far from zero lose their fraction; the sweep is taken modulo a turn all the same.
    double sweep = std::fmod(endDeg - startDeg, 360.0);
    // fmod keeps the sign, so 350 to 10 gives -340 and then 20. Equal angles, and 0 to 360, give 0
    // and become a full turn.
    if (!(sweep > 0)) sweep += 360;
    startDeg = std::fmod(startDeg, 360.0);
    const int n = qMax(1, int(std::ceil(segments * sweep / 360.0)));
    QVector<QPointF> out;
    out.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = qDegreesToRadians(startDeg + sweep * i / n);
        out.append(center + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return out;
}

QVector<QPointF> ellipsePoints(const QPointF& center, const QPointF& majorAxis, double ratio,
                               double startParam, double endParam, int segments)
{
    if (!std::isfinite(startParam) || !std::isfinite(endParam) || !std::isfinite(ratio)) return {};
    double sweep = std::fmod(endParam - startParam, 2 * M_PI);
    // A remainder this small is rounding left over from a whole turn, so it counts as a full
    // ellipse.
    if (!(sweep > 1e-9)) sweep += 2 * M_PI;
    startParam = std::fmod(startParam, 2 * M_PI);
    // The major axis turned a quarter counterclockwise and scaled: (10, 0) with ratio 0.5 gives
    // (0, 5).
    const QPointF minor(-majorAxis.y() * ratio, majorAxis.x() * ratio);
    const int n = qMax(2, int(std::ceil(segments * sweep / (2 * M_PI))));
    QVector<QPointF> out;
    out.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = startParam + sweep * i / n;
        out.append(center + majorAxis * std::cos(t) + minor * std::sin(t));
    }
    return out;
}

void appendBulge(QVector<QPointF>& out, const QPointF& a, const QPointF& b, double bulge,
                 int segmentsPerCircle)
{
    // Equal ends would divide by a zero chord length below, and a tiny bulge would push the radius
    // towards infinity.
    if (!std::isfinite(bulge) || qAbs(bulge) < 1e-9 || a == b) {
        out.append(b);
        return;
    }
    // The bulge is the tangent of a quarter of the included angle; negative bulges turn clockwise.
    const double theta = 4 * std::atan(bulge);
    const QPointF chord = b - a;
    const double c = std::hypot(chord.x(), chord.y());
    // The radius takes the sign of theta, which puts the centre left of the chord for a
    // counterclockwise quarter turn and right of it for a clockwise one.
    const double r = c / (2 * std::sin(theta / 2));
    const QPointF mid = (a + b) / 2;
    const QPointF normal(-chord.y() / c, chord.x() / c);
    const double h = r * std::cos(theta / 2);
    const QPointF center = mid + normal * h;
    const double start = std::atan2(a.y() - center.y(), a.x() - center.x());
    const int n = qMax(2, int(std::ceil(segmentsPerCircle * qAbs(theta) / (2 * M_PI))));
    const double radius = std::hypot(a.x() - center.x(), a.y() - center.y());
    for (int i = 1; i <= n; ++i) {
        const double t = start + theta * i / n;
        // The last point is b itself, so rounding leaves no gap before the next segment.
        out.append(i == n ? b : center + QPointF(radius * std::cos(t), radius * std::sin(t)));
    }
}

QVector<QPointF> splinePoints(int degree, const QVector<QPointF>& control, QVector<double> knots,
                              const QVector<double>& weights, int segments)
{
    const int n = control.size();
    if (n < 2) return control;
    const int p = qBound(1, degree, qMin(n - 1, kMaxSplineDegree));
    if (knots.size() != n + p + 1) {
        // A clamped uniform knot vector where the file gives none that fits.
        knots.clear();
        // Four control points of degree 2 get 0 0 0 1 2 2 2.
        for (int i = 0; i <= n + p; ++i)
            knots.append(i <= p ? 0.0 : i >= n ? double(n - p) : double(i - p));
    }
    const double t0 = knots[p], t1 = knots[n];
    if (!(t1 > t0)) return control;
    const bool rational = weights.size() == n;
    const int steps = qMax(2, segments);
    QVector<QPointF> out;
    out.reserve(steps + 1);
    QVector<double> wx(p + 1), wy(p + 1), ww(p + 1);
    for (int s = 0; s <= steps; ++s) {
        const double t = s == steps ? t1 : t0 + (t1 - t0) * s / steps;
        int k = p;
        // The search stops at the last span, so t1 is evaluated there and not past the end.
        while (k < n - 1 && t >= knots[k + 1])
            ++k;
        // de Boor on homogeneous coordinates.
        for (int j = 0; j <= p; ++j) {
            const int idx = qBound(0, k - p + j, n - 1);
            const double w = rational ? weights[idx] : 1.0;
            wx[j] = control[idx].x() * w;
            wy[j] = control[idx].y() * w;
            ww[j] = w;
        }
        // j runs downwards because each step still needs the previous round's value at j - 1.
        // Repeated knots make den zero, and a becomes 0 instead of 0/0.
        for (int r = 1; r <= p; ++r)
            for (int j = p; j >= r; --j) {
                const int i = k - p + j;
                const double den = knots[i + p - r + 1] - knots[i];
                const double a = den > 0 ? (t - knots[i]) / den : 0;
                wx[j] = (1 - a) * wx[j - 1] + a * wx[j];
                wy[j] = (1 - a) * wy[j - 1] + a * wy[j];
                ww[j] = (1 - a) * ww[j - 1] + a * ww[j];
            }
        out.append(QPointF(wx[p] / ww[p], wy[p] / ww[p]));
    }
    return out;
}

} // namespace kivra::cad
