#pragma once
#include <QPainterPath>
#include <QRectF>

namespace kivra::diagram
{

// The node shapes of the diagrams.
enum class Shape { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, Diamond = 3 };

// Outline of a shape inside a rectangle.
QPainterPath shapePath(Shape shape, const QRectF& rect);

} // namespace kivra::diagram
