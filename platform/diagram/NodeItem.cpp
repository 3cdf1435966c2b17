/*
 * Draws one node, decides where it can be hit and lets its label be edited in place. The setters
 * store a value and then schedule a repaint or a geometry change. Fold clicks and finished edits
 * leave as signals carrying the node's id; expanded_ and text_ stay as they are until the receiver
 * calls setExpanded or setText. editor_ is non-null just while an edit runs, and the editing
 * methods and paint() go by it.
 */
#include "NodeItem.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

namespace kivra::diagram
{

// Tries 8, 7.5 and so on down to 5.5 pt, measuring the text wrapped to the width of the rect. If
// even 5.5 pt is too tall, the font stays at 5.5.
QFont labelFont(QFont font, const QRectF& rect, const QString& text)
{
    // A label of several lines gets a smaller type until it fits the node, never cut at the top.
    for (qreal pt = 8; pt >= 5.5; pt -= 0.5) {
        font.setPointSizeF(pt);
        if (QFontMetricsF(font).boundingRect(rect, kLabelFlags, text).height() <= rect.height()) break;
    }
    return font;
}

namespace
{
constexpr qreal kShadow = 4;
constexpr qreal kButton = 12;
} // namespace

NodeItem::NodeItem(int id, QGraphicsItem* parent) : QGraphicsObject(parent), id_(id)
{
    setFlag(ItemIsSelectable);
    setFlag(ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void NodeItem::setShape(Shape shape)
{
    shape_ = shape;
    update();
}

void NodeItem::setSize(const QSizeF& size)
{
    // Has to come before the new size is stored, while boundingRect() still gives the old one, or
    // the scene's index goes stale.
    prepareGeometryChange();
    size_ = size;
}

void NodeItem::setFill(const QColor& colour)
{
    fill_ = colour.isValid() ? colour : QColor(Qt::white);
    update();
}

void NodeItem::setText(const QString& text)
{
    text_ = text;
    update();
}

void NodeItem::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

// boundingRect() keeps room for the shadow whether it is drawn or not, so a repaint is enough.
void NodeItem::setFrame3D(bool on)
{
    frame3D_ = on;
    update();
}

void NodeItem::setHasChildren(bool has)
{
    prepareGeometryChange();
    hasChildren_ = has;
}

void NodeItem::setExpanded(bool expanded)
{
    expanded_ = expanded;
    update();
}

QRectF NodeItem::buttonRect() const
{
    if (!hasChildren_) return {};
    return QRectF(size_.width() / 2 - kButton / 2, size_.height() - kButton / 2, kButton, kButton);
}

// A 120 by 60 node spans -1 to 125 across and -1 to 65 down. With children, the button reaches
// down to 66 and its margin takes the bottom to 67.
QRectF NodeItem::boundingRect() const
{
    QRectF r(QPointF(0, 0), size_);
    r.adjust(-1, -1, kShadow + 1, kShadow + 1);
    if (hasChildren_) r = r.united(buttonRect().adjusted(-1, -1, 1, 1));
    return r;
}

QPainterPath NodeItem::shape() const
{
    QPainterPath p = shapePath(shape_, QRectF(QPointF(0, 0), size_));
    if (hasChildren_) p.addEllipse(buttonRect());
    return p;
}

void NodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), size_);
    const QPainterPath outline = shapePath(shape_, r);
    if (frame3D_) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 70));
        painter->drawPath(outline.translated(kShadow, kShadow));
    }
    const bool selected = option->state & QStyle::State_Selected;
    painter->setPen(QPen(selected ? QColor(0, 90, 200) : QColor(60, 60, 60), selected ? 2.5 : 1));
    painter->setBrush(fill_);
    painter->drawPath(outline);
    QRectF textRect = r.adjusted(6, 4, -6, -4);
    if (!picture_.isNull()) {
        // In a 120 by 60 node the side is min(52, 40) = 40, so the picture ends at 44 and the text
        // starts at 48.
        const qreal side = std::min(r.height() - 8, r.width() / 3);
        const QRectF pic(r.left() + 4, r.top() + 4, side, side);
        painter->drawImage(
            pic, picture_.scaled(pic.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        textRect.setLeft(pic.right() + 4);
    }
    if (!editor_) {
        painter->setPen(fill_.lightness() < 110 ? Qt::white : Qt::black);
        painter->setFont(labelFont(painter->font(), textRect, text_));
        painter->drawText(textRect, kLabelFlags, text_);
    }
    if (hasChildren_) {
        const QRectF b = buttonRect();
        painter->setPen(QColor(60, 60, 60));
        painter->setBrush(Qt::white);
        painter->drawEllipse(b);
        painter->drawLine(QPointF(b.left() + 3, b.center().y()), QPointF(b.right() - 3, b.center().y()));
        // The upright stroke turns the minus into a plus on a folded node.
        if (!expanded_)
            painter->drawLine(QPointF(b.center().x(), b.top() + 3), QPointF(b.center().x(), b.bottom() - 3));
    }
}

void NodeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (hasChildren_ && buttonRect().contains(event->pos()) && event->button() == Qt::LeftButton) {
        // Returning after this keeps the base class from selecting the node on a fold click.
        emit toggleRequested(id_);
        event->accept();
        return;
    }
    QGraphicsObject::mousePressEvent(event);
}

void NodeItem::beginEdit()
{
    if (editor_) return;
    editor_ = new QGraphicsTextItem(this);
    // Only the first line of the label goes into the editor, so textEdited does not carry the
    // lines below it.
    editor_->setPlainText(text_.section(QLatin1Char('\n'), 0, 0));
    editor_->setTextInteractionFlags(Qt::TextEditorInteraction);
    editor_->setTextWidth(size_.width() - 8);
    editor_->setPos(4, 4);
    editor_->setDefaultTextColor(Qt::black);
    // The node must already be in a scene, as Qt installs scene event filters only there.
    editor_->installSceneEventFilter(this);
    editor_->setFocus();
    update();
}

void NodeItem::commitEdit()
{
    if (!editor_) return;
    const QString edited = editor_->toPlainText().trimmed();
    // Deleted later because this can run inside the editor's own event. editor_ is cleared before
    // the signal, so a focus loss of the old editor no longer matches in sceneEventFilter and
    // cannot commit twice.
    editor_->deleteLater();
    editor_ = nullptr;
    update();
    emit textEdited(id_, edited);
}

void NodeItem::cancelEdit()
{
    if (!editor_) return;
    // With editor_ null, a focus loss after Escape is not taken for a commit.
    editor_->deleteLater();
    editor_ = nullptr;
    update();
}

bool NodeItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    if (watched != editor_) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            commitEdit();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            cancelEdit();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        commitEdit();
        return true;
    }
    return false;
}

} // namespace kivra::diagram
