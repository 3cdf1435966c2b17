#pragma once
#include "DiagramText.h"
#include "PageSettings.h"
#include "Shapes.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>

namespace kivra::diagram
{

// Arrow heads at the ends of a connector.
enum class ArrowHead { None = 0, Filled = 1, Line = 2, Ellipse = 3, Rectangle = 4, Diamond = 5 };

// A two-colour fill of a block.
struct Gradient {
    enum Kind { None = 0, Horizontal = 1, Vertical = 2, Diagonal = 3, Radial = 4 };
    Kind kind = None;
    QColor from{Qt::white};
    QColor to{Qt::lightGray};
    bool operator==(const Gradient& o) const { return kind == o.kind && from == o.from && to == o.to; }
};

// The blue, underlined look of a text that leads somewhere.
QFont linkFont(QFont font);
inline const QColor kLinkColour{Qt::blue};

// A block of a diagram: a shape with a fill (plain or gradient), an outline, centred text in its own font
// and colour, an optional picture and a link text that a double click follows.
class BlockItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 41 };
    explicit BlockItem(int id, QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    int id() const { return id_; }
    Shape blockShape() const { return shape_; }
    void setBlockShape(Shape shape);
    QSizeF size() const { return size_; }
    void setSize(const QSizeF& size);
    QRectF rect() const { return QRectF(QPointF(0, 0), size_); }
    QRectF sceneRectOfBlock() const { return mapRectToScene(rect()); }

    QColor fill;
    Gradient gradient;
    QColor line{Qt::black};
    qreal lineWidth = 1;
    QString text;
    QFont font;
    QColor textColour{Qt::black};
    QString link;
    void setPicture(const QByteArray& bytes);
    QByteArray pictureBytes() const { return pictureBytes_; }

    // Marks the block as a link: blue, underlined text.
    void setLinkLook();
    // Where a connector meets the block: the middle of a side (0 top, 1 right, 2 bottom, 3 left), in scene
    // coordinates.
    QPointF anchor(int side) const;
    // The side whose middle is nearest to a point.
    int nearestSide(const QPointF& scenePoint) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int id_;
    Shape shape_ = Shape::Rectangle;
    QSizeF size_{120, 60};
    QByteArray pictureBytes_;
    QImage picture_;
};

// A line between two blocks (or between two free points) with arrow heads at both ends and a text.
class ConnectorItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 42 };
    ConnectorItem(int id, BlockItem* from, BlockItem* to, QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }

    int id() const { return id_; }
    BlockItem* from() const { return from_; }
    BlockItem* to() const { return to_; }
    QColor line{Qt::black};
    qreal lineWidth = 1;
    ArrowHead sourceHead = ArrowHead::None;
    ArrowHead targetHead = ArrowHead::Filled;
    QString text;
    // Sides the connector is fixed to while automatic link nodes are off.
    int fromSide = -1;
    int toSide = -1;
    // Ends of a connector without blocks, in scene coordinates.
    QPointF freeFrom, freeTo;

    // Recomputes the ends from the blocks (after a move or a change of the automatic nodes).
    void adjust();
    QLineF lineF() const { return line_; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int id_;
    BlockItem* from_;
    BlockItem* to_;
    QLineF line_;
};

// A diagram: blocks and connectors on a scene with its background colour, grid, automatic link nodes and
// page settings, saved into and loaded from one versioned format of our own.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit DiagramScene(QObject* parent = nullptr);

    static constexpr int FormatVersion = 1;

    BlockItem* addBlock(Shape shape, const QRectF& rect, const QString& text = {});
    ConnectorItem* addConnector(BlockItem* from, BlockItem* to);
    ConnectorItem* addFreeConnector(const QPointF& from, const QPointF& to);
    void removeDiagramItems(const QList<QGraphicsItem*>& items);
    QList<BlockItem*> blocks() const;
    QList<ConnectorItem*> connectors() const;
    BlockItem* block(int id) const;
    QList<BlockItem*> selectedBlocks() const;
    QList<ConnectorItem*> selectedConnectors() const;

    void clearDiagram();
    bool isEmptyDiagram() const { return blocks().isEmpty() && connectors().isEmpty(); }

    QColor background() const { return background_; }
    void setBackground(const QColor& colour);
    bool autoNodes() const { return autoNodes_; }
    void setAutoNodes(bool on);
    bool gridVisible() const { return grid_; }
    void setGridVisible(bool on);
    static constexpr qreal GridStep = 10;
    PageSettings pageSettings;

    // The whole diagram in our format; byte for byte the same for the same diagram.
    QByteArray save() const;
    // Replaces the diagram; false (and an empty diagram) for bytes that are no diagram of ours or of a
    // later version. Empty bytes give an empty diagram.
    bool load(const QByteArray& bytes);
    // Only a part: the given items (connectors whose blocks are both among them).
    QByteArray saveItems(const QList<QGraphicsItem*>& items) const;
    // Adds the items of saved bytes, moved by an offset, with new ids; returns them.
    QList<QGraphicsItem*> paste(const QByteArray& bytes, const QPointF& offset);

    // The texts and links of the diagram as plain text, one block per line (for word search).
    QString plainText() const;
    // The diagram as a picture (selection marks left out).
    QImage toImage(qreal scale = 1.0) const;
    // Renders the diagram onto a paged device with the page settings; returns the pages written.
    int print(class QPagedPaintDevice* device) const;
    int print(QPagedPaintDevice* device, const PageSettings& settings) const;

    // Tells the connectors of a block to follow it.
    void blockMoved(BlockItem* block);
    int nextId() { return ++lastId_; }

signals:
    // Something the user sees changed (emitted by the editing tools, not by loading).
    void diagramChanged();
    // A diagram was loaded (or cleared by loading empty bytes).
    void loaded();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    QColor background_{Qt::white};
    bool autoNodes_ = true;
    bool grid_ = false;
    int lastId_ = 0;
};

// Our colour number (0x00BBGGRR, as RENK columns keep it) and back.
int colourNumber(const QColor& colour);
QColor colourFromNumber(int number);

} // namespace kivra::diagram
