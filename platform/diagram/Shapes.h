#pragma once
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kivra::diagram
{

// The shapes of the diagrams' nodes and blocks. The first four are those of the tree diagrams; their
// numbers stay as they are.
enum class Shape {
    Rectangle = 0,
    RoundedRectangle = 1,
    Ellipse = 2,
    Diamond = 3,
    Text = 4, // a text without an outline
    Parallelogram = 5,
    Document = 6,
    Terminator = 7,
    PredefinedProcess = 8,
    ManualInput = 9,
    Hexagon = 10,
    Circle = 11,
    OffPage = 12,
    Cylinder = 13,
    Delay = 14,
    Trapezoid = 15,
    Triangle = 16,
    Pentagon = 17,
    Octagon = 18,
    Star = 19,
    ArrowRight = 20,
    ArrowLeft = 21,
    ArrowUp = 22,
    ArrowDown = 23,
    Cross = 24,
    Note = 25,
};

// One registered block kind: its shape, the key it is stored under, its caption and its category.
struct ShapeKind {
    Shape shape;
    QString key;
    QString caption;
    QString category;
};

// Every block kind in registration order.
const QList<ShapeKind>& shapeKinds();
// The distinct categories of the block kinds, in registration order.
QStringList shapeCategories();
const ShapeKind& shapeKind(Shape shape);
// The shape stored under a key; false in *ok for an unknown key (the shape is then a rectangle).
Shape shapeFromKey(const QString& key, bool* ok = nullptr);

// Outline of a shape inside a rectangle.
QPainterPath shapePath(Shape shape, const QRectF& rect);

} // namespace kivra::diagram
