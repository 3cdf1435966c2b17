#pragma once
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A technical drawing as the viewer keeps it: layers, blocks, layouts and the entities of each space,
// read from a DXF, HPGL or SVG file, or a plain picture. Entities keep the source lines they came from.
namespace kivra::cad
{

enum class DrawingType { None, Dxf, Dwg, Hpgl, Svg, Cgm };

// The drawing family of a file name by its extension; exact and case-sensitive (".DXF" is no drawing).
DrawingType drawingTypeForExtension(const QString& fileName);

enum class EntityKind {
    Line,
    Polyline, // LWPOLYLINE and POLYLINE, with bulges
    Circle,
    Arc,
    Ellipse,
    Spline,
    Text,
    MText,
    Insert, // a block reference; DIMENSION draws through its block the same way
    Solid,
    Hatch, // its boundary outlines
    Point,
    Dimension,
    Path, // an SVG or HPGL path already made of polylines
};

constexpr int ColorByBlock = 0;
constexpr int ColorByLayer = 256;
constexpr int WeightByLayer = -1;
constexpr int WeightByBlock = -2;
constexpr int WeightDefault = -3;

struct Entity {
    EntityKind kind = EntityKind::Line;
    QString type; // the name in the file ("LINE", "LWPOLYLINE", "circle", "PD", ...)
    QString layer = QStringLiteral("0");
    int color = ColorByLayer; // colour index; ColorByLayer / ColorByBlock
    QRgb trueColor = 0;       // a 24-bit colour when hasTrueColor
    bool hasTrueColor = false;
    int lineWeight = WeightByLayer; // hundredths of a millimetre
    bool paperSpace = false;

    QVector<QPointF> points; // line ends, polyline vertices, solid corners, spline control points
    QVector<double> bulges;  // per polyline vertex
    QVector<QPointF> fitPoints;
    QVector<double> knots;
    int degree = 3;
    bool closed = false;
    QVector<QVector<QPointF>> loops; // hatch outlines and SVG sub-paths, already flattened
    bool filled = false;             // SVG shapes with a fill
    QRgb fillColor = 0;
    QPointF center;
    double radius = 0;
    double startAngle = 0, endAngle = 360; // degrees for arcs, parameters (radians) for ellipses
    QPointF majorAxis;
    double ratio = 1;
    QString text;
    double height = 1;
    double rotation = 0; // degrees
    QString block;
    QPointF scale{1, 1};
    int columns = 1, rows = 1;
    double columnSpacing = 0, rowSpacing = 0;
    QVector<Entity> children; // POLYLINE vertices, shown in the structure tree

    int firstPair = 0; // the group pairs of the file the entity was read from
    int pairCount = 0;
};

// One group of a DXF file: its code and its value as text (binary files are turned into the same form).
struct GroupPair {
    int code = 0;
    QByteArray value;
};

struct Layer {
    QString name;
    int color = 7;
    QRgb trueColor = 0;
    bool hasTrueColor = false;
    bool on = true;
    bool frozen = false;
    bool plot = true;
    int lineWeight = WeightDefault;
};

struct Block {
    QString name;
    QPointF base;
    QVector<Entity> entities;
};

struct Layout {
    QString name;
    bool model = true;
    QString block; // the paper-space block; empty for the model and the active paper space
    int tabOrder = 0;
};

// The colour of a colour index (1-255) on a white or black background (7 follows the background).
QColor aciColor(int index, bool blackBackground = false);

class Drawing
{
public:
    DrawingType type = DrawingType::None;
    bool isPicture() const { return !picture.isNull(); }
    bool isCad() const { return type != DrawingType::None && picture.isNull(); }

    QString fileName;
    QHash<QString, Layer> layers;
    QStringList layerOrder;
    QHash<QString, Block> blocks;
    QVector<Entity> entities;
    QVector<Layout> layouts;
    int insUnits = 0; // 1 inches, 4 millimetres, ...
    bool metric = true;
    QImage picture;
    QByteArray raw;            // the file's bytes, which the groups of a text file point into
    QVector<GroupPair> source; // DXF files: every group, in order
    QStringList sourceText;    // HPGL and SVG files: the lines of the file

    // The source lines of an entity, each with its line number in the file.
    QStringList sourceLinesOf(const Entity& entity) const;

    bool isMillimetres() const;
    QString unitName() const;
    Layer* layer(const QString& name);
    const Layer* layer(const QString& name) const;
    // Layer "0" is in every drawing: a file that does not declare it gets it first, with the default look.
    void addDefaultLayer();
    int entityCount() const;
};

// Bounds of what a drawing may hold: the entities drawn with every block insert expanded, and the
// degree of a spline.
constexpr qint64 kMaxDrawnEntities = 2000000;
constexpr int kMaxSplineDegree = 25;
constexpr int kMaxInsertDepth = 16;              // blocks nested deeper are not drawn
constexpr qint64 kMaxSvgText = 32 * 1024 * 1024; // bytes of SVG text, unpacked
// The entities drawn when the drawing is shown, inserts (arrays, nesting) expanded as the scene does;
// stops counting past `limit` and answers limit + 1.
qint64 drawnEntityCount(const Drawing& drawing, qint64 limit = kMaxDrawnEntities);
// False, with `error` set, when the drawing passes one of the bounds above.
bool checkDrawingBounds(const Drawing& drawing, QString* error);

// Flattening of curves into points.
QVector<QPointF> arcPoints(const QPointF& center, double radius, double startDeg, double endDeg,
                           int segments);
QVector<QPointF> ellipsePoints(const QPointF& center, const QPointF& majorAxis, double ratio,
                               double startParam, double endParam, int segments);
// A bulge between two polyline vertices as points after `a` up to and including `b`.
void appendBulge(QVector<QPointF>& out, const QPointF& a, const QPointF& b, double bulge,
                 int segmentsPerCircle);
QVector<QPointF> splinePoints(int degree, const QVector<QPointF>& control, QVector<double> knots,
                              const QVector<double>& weights, int segments);

// Reads a file by its extension. The callback gets the percentage read and returns false to cancel;
// a cancelled or unreadable file leaves `error` set and returns false.
using Progress = std::function<bool(int percent)>;
bool loadDrawing(const QString& path, Drawing& drawing, QString* error, const Progress& progress = {});
bool readDxf(const QByteArray& data, Drawing& drawing, QString* error, const Progress& progress = {});
bool readHpgl(const QByteArray& data, Drawing& drawing, QString* error);
bool readSvg(const QByteArray& data, Drawing& drawing, QString* error);

// The name filter of every type the viewer opens, drawings and plain pictures.
QString openFilter();

} // namespace kivra::cad
