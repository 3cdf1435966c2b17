#include "Shapes.h"

#include <QPolygonF>

namespace kivra::diagram
{

QPainterPath shapePath(Shape shape, const QRectF& r)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Rectangle:
        path.addRect(r);
        break;
    case Shape::RoundedRectangle:
        path.addRoundedRect(r, std::min(r.width(), r.height()) / 4, std::min(r.width(), r.height()) / 4);
        break;
    case Shape::Ellipse:
        path.addEllipse(r);
        break;
    case Shape::Diamond:
        path.addPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                   QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y()),
                                   QPointF(r.center().x(), r.top())}));
        break;
    }
    return path;
}

} // namespace kivra::diagram
