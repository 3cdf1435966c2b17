/*
 * Scans the bytes once for two-letter commands and applies each to a small plotter state of
 * position, pen and coordinate mode. Pen-down moves gather in one open path, which flush stores
 * when the pen lifts or changes, when a circle or rectangle comes between, or at the end of the
 * data. The reader around the parser sets the drawing's type, unit, source lines and layout, and
 * reports failure if no entity came out.
 */
#include "Drawing.h"

#include "platform/archive/ReadLimits.h"

#include <QtMath>

// Plotter files: pen moves, circles, arcs, rectangles and labels. Plotter units (1/40 mm) are turned into
// millimetres; each pen-down run is one entity, on the layer of its pen.
namespace kivra::cad
{

namespace
{

constexpr double kUnit = 0.025; // millimetres per plotter unit

// One parser serves one file: the pen state, label terminator and line counter start from the
// field defaults, and run does not reset them.
class HpglParser
{
public:
    explicit HpglParser(Drawing& d) : d_(d) {}

    void run(const QByteArray& data)
    {
        qsizetype i = 0;
        const qsizetype n = data.size();
        while (i < n) {
            const char c = data[i];
            // A command needs two letters in a row. Separators, digits and single letters are
            // stepped over one byte at a time.
            if (!(std::isalpha(uchar(c)) && i + 1 < n && std::isalpha(uchar(data[i + 1])))) {
                ++i;
                continue;
            }
            const QByteArray cmd = data.mid(i, 2).toUpper();
            const int line = lineOf(data, i);
            i += 2;
            // Label text may hold letters and semicolons, so it is cut out here before the
            // parameter scan can take it for commands. Without a terminator the label runs to the
            // end of the data.
            if (cmd == "LB") {
                const qsizetype e = data.indexOf(terminator_, i);
                const QByteArray label = data.mid(i, (e < 0 ? n : e) - i);
                i = e < 0 ? n : e + 1;
                Entity t = base(EntityKind::Text, "LB", line);
                t.points = {pos_};
                t.text = QString::fromLatin1(label);
                t.height = charHeight_;
                d_.entities.append(t);
                continue;
            }
            if (cmd == "DT") {
                // The byte right after DT is taken as it stands; a semicolon there keeps the
                // current terminator.
                if (i < n && data[i] != ';') terminator_ = data[i++];
                continue;
            }
            // Parameters up to the next command letter or terminator.
            qsizetype e = i;
            // A letter also ends the parameters, so PD10,20PU needs no semicolon.
            while (e < n && !std::isalpha(uchar(data[e])) && data[e] != ';' && data[e] != '\x1b')
                ++e;
            QVector<double> args;
            for (const QByteArray& part : data.mid(i, e - i).split(',')) {
                // Commas and blanks both separate numbers: "100 200,300" gives three. Anything
                // that is not a number is dropped.
                for (const QByteArray& tok : part.simplified().split(' ')) {
                    bool ok = false;
                    const double v = tok.toDouble(&ok);
                    if (ok) args.append(v);
                }
            }
            i = e;
            command(cmd, args, line);
        }
        flush();
    }

private:
    // Counts only the newlines since the last call, which keeps the whole scan linear; positions
    // must therefore never go backwards. The result starts at 0 and is an index into the drawing's
    // sourceText.
    int lineOf(const QByteArray& data, qsizetype pos)
    {
        lastLine_ += int(std::count(data.constData() + lastPos_, data.constData() + pos, '\n'));
        lastPos_ = pos;
        return lastLine_;
    }

    Entity base(EntityKind kind, const char* type, int line) const
    {
        Entity e;
        e.kind = kind;
        e.type = QString::fromLatin1(type);
        e.layer = QStringLiteral("PEN%1").arg(pen_);
        e.firstPair = line;
        e.pairCount = 1;
        return e;
    }

    // A run of fewer than two points is dropped. The emptied run_ tells moveTo that no path is
    // open.
    void flush()
    {
        if (run_.points.size() >= 2) d_.entities.append(run_);
        run_ = Entity();
    }

    // Takes millimetres. The first pen-down move also adds the old position: from the origin,
    // PD400,0 gives a path from (0, 0) to (10, 0).
    void moveTo(const QPointF& p, int line)
    {
        if (down_) {
            if (run_.points.isEmpty()) {
                run_ = base(EntityKind::Path, "PD", line);
                run_.points.append(pos_);
            }
            run_.points.append(p);
        } else
            flush();
        pos_ = p;
    }

    // A command that is unknown or has too few numbers matches no branch and changes nothing.
    void command(const QByteArray& cmd, const QVector<double>& a, int line)
    {
        if (cmd == "IN" || cmd == "DF") {
            // The path so far is stored before the state is reset. Pen number and character height
            // survive the reset.
            flush();
            down_ = false;
            absolute_ = true;
            pos_ = {};
        } else if (cmd == "SP") {
            flush();
            pen_ = a.isEmpty() ? 0 : int(a[0]);
            if (!d_.layers.contains(QStringLiteral("PEN%1").arg(pen_))) {
                static const int colors[] = {7, 7, 1, 3, 2, 5, 6, 4, 8};
                Layer l;
                l.name = QStringLiteral("PEN%1").arg(pen_);
                // Pens above 8 take the last colour and negative ones the first.
                l.color = colors[qBound(0, pen_, 8)];
                d_.layers.insert(l.name, l);
                d_.layerOrder.append(l.name);
            }
        } else if (cmd == "PU" || cmd == "PD" || cmd == "PA" || cmd == "PR") {
            // The pen state changes before the coordinates are read, so the pairs after PD draw
            // and those after PU only move.
            if (cmd == "PU") {
                down_ = false;
                flush();
            } else if (cmd == "PD")
                down_ = true;
            if (cmd == "PA") absolute_ = true;
            if (cmd == "PR") absolute_ = false;
            for (int k = 0; k + 1 < a.size(); k += 2) {
                const QPointF p(a[k] * kUnit, a[k + 1] * kUnit);
                // Each relative pair starts from where the one before it ended: PR40,0,40,0 moves
                // 2 mm in all.
                moveTo(absolute_ ? p : pos_ + p, line);
            }
        } else if (cmd == "CI" && !a.isEmpty()) {
            flush();
            Entity c = base(EntityKind::Circle, "CI", line);
            c.center = pos_;
            c.radius = qAbs(a[0]) * kUnit;
            d_.entities.append(c);
        } else if ((cmd == "AA" || cmd == "AR") && a.size() >= 3) {
            const QPointF c = cmd == "AA" ? QPointF(a[0] * kUnit, a[1] * kUnit)
                                          : pos_ + QPointF(a[0] * kUnit, a[1] * kUnit);
            // The arc starts at the pen, so radius and start angle come from the pen's distance
            // and direction to the centre.
            const double r = std::hypot(pos_.x() - c.x(), pos_.y() - c.y());
            const double start = qRadiansToDegrees(std::atan2(pos_.y() - c.y(), pos_.x() - c.x()));
            if (!std::isfinite(a[2])) return;
            const double sweep = qBound(-360.0, a[2], 360.0); // more than a turn draws the whole circle
            // arcPoints runs counterclockwise only. A sweep of -30 from 90 degrees is built from
            // 60 to 90 and then reversed, so that it starts at the pen.
            QVector<QPointF> pts = sweep >= 0 ? arcPoints(c, r, start, start + sweep, 72)
                                              : arcPoints(c, r, start + sweep, start, 72);
            if (sweep < 0) std::reverse(pts.begin(), pts.end());
            // The first point is the pen's own position, which moveTo adds itself when it opens a
            // path.
            for (int k = 1; k < pts.size(); ++k)
                moveTo(pts[k], line);
        } else if ((cmd == "EA" || cmd == "ER" || cmd == "RA" || cmd == "RR") && a.size() >= 2) {
            flush();
            const QPointF o = pos_;
            const QPointF p = cmd == "EA" || cmd == "RA" ? QPointF(a[0] * kUnit, a[1] * kUnit)
                                                         : o + QPointF(a[0] * kUnit, a[1] * kUnit);
            Entity r =
                base(cmd.startsWith('R') ? EntityKind::Solid : EntityKind::Path, cmd.constData(), line);
            // The first corner is repeated to close the outline. The pen stays at that corner, as
            // pos_ is not changed.
            r.points = {o, QPointF(p.x(), o.y()), p, QPointF(o.x(), p.y()), o};
            r.closed = true;
            d_.entities.append(r);
        } else if (cmd == "SI" && a.size() >= 2) {
            charHeight_ = a[1] * 10; // centimetres
        }
    }

    Drawing& d_;
    Entity run_;
    // Held in millimetres, like the entities' points, not in plotter units.
    QPointF pos_;
    bool down_ = false;
    bool absolute_ = true;
    int pen_ = 1;
    char terminator_ = '\x03';
    double charHeight_ = 3.75;
    qsizetype lastPos_ = 0;
    int lastLine_ = 0;
};

} // namespace

namespace
{

bool readHpglData(const QByteArray& data, Drawing& drawing, QString* error)
{
    drawing.type = DrawingType::Hpgl;
    // Unit code 4 stands for millimetres, which trueScaleFactor counts as 25.4 to the inch.
    drawing.insUnits = 4;
    drawing.sourceText = QString::fromLatin1(data).split(QLatin1Char('\n'));
    HpglParser(drawing).run(data);
    if (drawing.entities.isEmpty()) {
        *error = QStringLiteral("HPGL dosyasında çizilecek bir şey bulunamadı.");
        return false;
    }
    drawing.addDefaultLayer();
    drawing.layouts = {Layout{QStringLiteral("Model"), true, {}, 0}};
    return true;
}

} // namespace

bool readHpgl(const QByteArray& data, Drawing& drawing, QString* error)
{
    return archive::guardedRead([&] { return readHpglData(data, drawing, error); }, error,
                                QStringLiteral("HPGL dosyası okunamadı: bellek yetmedi."));
}

} // namespace kivra::cad
