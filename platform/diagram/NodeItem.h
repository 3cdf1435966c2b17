#pragma once
#include "Shapes.h"

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QImage>

class QGraphicsTextItem;

namespace kivra::diagram
{

// How a node's label is laid out in its node.
constexpr int kLabelFlags = Qt::AlignCenter | Qt::TextWordWrap;
// The type of a label: 8 pt, smaller (down to 5.5 pt) while its wrapped lines are taller than the rect.
QFont labelFont(QFont font, const QRectF& rect, const QString& text);

// A node of a diagram: a shape with a fill colour, a picture at its top left, centred text lines, an
// optional 3D frame and, when it has children, a button that folds and unfolds them.
class NodeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit NodeItem(int id, QGraphicsItem* parent = nullptr);

    int id() const { return id_; }
    void setShape(Shape shape);
    Shape nodeShape() const { return shape_; }
    void setSize(const QSizeF& size);
    QSizeF size() const { return size_; }
    void setFill(const QColor& colour);
    QColor fill() const { return fill_; }
    void setText(const QString& text);
    QString text() const { return text_; }
    void setPicture(const QImage& picture);
    void setFrame3D(bool on);
    void setHasChildren(bool has);
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }

    // In-place editing of the text: starts an editor over the node; Enter or leaving it commits.
    void beginEdit();
    bool isEditing() const { return editor_ != nullptr; }
    void commitEdit();
    void cancelEdit();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The fold button's rectangle in item coordinates (empty without children).
    QRectF buttonRect() const;

signals:
    void toggleRequested(int id);
    void textEdited(int id, const QString& text);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    int id_;
    Shape shape_ = Shape::Rectangle;
    QSizeF size_{120, 60};
    QColor fill_{Qt::white};
    QString text_;
    QImage picture_;
    bool frame3D_ = true;
    bool hasChildren_ = false;
    bool expanded_ = true;
    QGraphicsTextItem* editor_ = nullptr;
};

} // namespace kivra::diagram
