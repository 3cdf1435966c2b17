#pragma once
#include "Drawing.h"

#include <QPolygonF>
#include <QTransform>

class QPainter;

// What is drawn of a drawing: its entities flattened into coloured polylines, fills and texts in
// drawing units, for the current layout, layer states and curve settings.
namespace kivra::cad
{

struct SceneOptions {
    int layout = 0;          // index into the drawing's layouts
    int circleSegments = 64; // segments of a whole circle when arcs are split
    int splineSegments = 32; // segments of a spline
    bool splitArcs = false;  // arcs as polylines of circleSegments, else smooth
};

struct DrawItem {
    enum Kind { Lines, Fill, Text, Mark } kind = Lines;
    QPolygonF points;
    QRgb color = 0;
    bool foreground = false; // colour 7: black on white, white on black
    double weightMm = 0;     // 0: the thinnest line
    QString text;
    double height = 0;
    double rotation = 0;
    QRectF bounds;
    int entity = -1; // the top-level entity drawn
};

struct Scene {
    QVector<DrawItem> items;
    QImage picture; // a plain picture, one drawing unit per pixel
    QRectF extents;
    int entitiesDrawn = 0; // entities that produced at least one item, inserts counted once
};

Scene buildScene(const Drawing& drawing, const SceneOptions& options);

struct PaintOptions {
    bool blackAndWhite = false;
    bool blackBackground = false;
    bool lineWeights = true;
    double dotsPerMm = 96 / 25.4; // for line weights
    double zeroWidth = 0;         // width of lines without a weight, in device pixels (0: cosmetic)
    QRectF clip;                  // device rectangle to paint; empty: everything
};

// Paints the scene through `toDevice` (drawing units to device pixels).
void paintScene(QPainter& painter, const Scene& scene, const QTransform& toDevice,
                const PaintOptions& options);

// The transform that puts `extents` into `target` centred at `scale` device units per drawing unit,
// y upwards.
QTransform centredTransform(const QRectF& extents, const QRectF& target, double scale);
// The largest scale at which `drawing` fits into `page`.
double fitScale(const QSizeF& page, const QSizeF& drawing);
// Device dots per drawing unit for printing at true size: the printer's dots per inch over the drawing's
// units per inch; pictures by their own resolution.
double trueScaleFactor(const Drawing& drawing, double printerDpi);

// Writes the scene's part inside `visible` (device pixels of `toDevice`) as an SVG file.
bool writeSvg(const QString& path, const Scene& scene, const QTransform& toDevice, const QSizeF& size,
              const PaintOptions& options, const QImage& picture = {});

} // namespace kivra::cad
