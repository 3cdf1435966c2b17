// The stored form of a diagram: compact JSON with sorted keys, so that the same diagram always gives the
// same bytes. Pictures keep the bytes they were loaded from (base64).
//
// { "format": "kivra-diagram", "version": 1, "background": "#rrggbb", "autoNodes": bool, "grid": bool,
//   "page": { page settings }, "blocks": [ { "id", "shape", "x", "y", "w", "h", "z", "fill", "gradient":
//   { "kind", "from", "to" }, "line", "lineWidth", "text", "font": { "family", "size", "bold", "italic",
//   "underline", "strike" }, "textColour", "picture", "link" } ], "connectors": [ { "id", "from", "to",
//   "fromSide", "toSide", "p1", "p2", "line", "lineWidth", "sourceHead", "targetHead", "text", "z" } ] }
#include "Diagram.h"
#include "DiagramText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kivra::diagram
{

namespace
{
// Written into each document and compared by load() and paste() before they read anything else.
// DiagramText.cpp repeats the same literal, so the two must change together, and a new value would
// shut out diagrams already stored.
const QString kFormat = QStringLiteral("kivra-diagram");

// An invalid colour becomes an empty string, which colourOf() turns back into an invalid colour.
// Alpha is written only below 255: opaque red gives #ff0000, red at alpha 128 gives #80ff0000,
// with the alpha first.
QString colourText(const QColor& c)
{
    if (!c.isValid()) return {};
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

// A missing key, a value that is no string and an empty string all give an invalid colour.
QColor colourOf(const QJsonValue& v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QColor() : QColor(s);
}

// A font sized in pixels reports a point size of -1; that is stored as it stands, and fontOf()
// then falls back to 9 points.
QJsonObject fontObject(const QFont& f)
{
    return QJsonObject{
        {QStringLiteral("family"), f.family()},       {QStringLiteral("size"), f.pointSizeF()},
        {QStringLiteral("bold"), f.bold()},           {QStringLiteral("italic"), f.italic()},
        {QStringLiteral("underline"), f.underline()}, {QStringLiteral("strike"), f.strikeOut()}};
}

// Starts from the application's default font, so a missing family keeps that one. Missing style
// flags read as false.
QFont fontOf(const QJsonObject& o)
{
    QFont f;
    const QString family = o.value(QStringLiteral("family")).toString();
    if (!family.isEmpty()) f.setFamily(family);
    const qreal size = o.value(QStringLiteral("size")).toDouble();
    f.setPointSizeF(size > 0 ? size : 9);
    f.setBold(o.value(QStringLiteral("bold")).toBool());
    f.setItalic(o.value(QStringLiteral("italic")).toBool());
    f.setUnderline(o.value(QStringLiteral("underline")).toBool());
    f.setStrikeOut(o.value(QStringLiteral("strike")).toBool());
    return f;
}

QJsonArray pointArray(const QPointF& p)
{
    return QJsonArray{p.x(), p.y()};
}

// Anything but an array of two gives (0, 0). Connectors attached at both ends rely on this, as
// they are stored without points.
QPointF pointOf(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 ? QPointF(a[0].toDouble(), a[1].toDouble()) : QPointF();
}

// Gradient and picture are written only when the block has them; blockOf() takes a missing key as
// none.
QJsonObject blockObject(const BlockItem* b)
{
    QJsonObject o{{QStringLiteral("id"), b->id()},
                  {QStringLiteral("shape"), shapeKind(b->blockShape()).key},
                  {QStringLiteral("x"), b->pos().x()},
                  {QStringLiteral("y"), b->pos().y()},
                  {QStringLiteral("w"), b->size().width()},
                  {QStringLiteral("h"), b->size().height()},
                  {QStringLiteral("z"), b->zValue()},
                  {QStringLiteral("fill"), colourText(b->fill)},
                  {QStringLiteral("line"), colourText(b->line)},
                  {QStringLiteral("lineWidth"), b->lineWidth},
                  {QStringLiteral("text"), b->text},
                  {QStringLiteral("font"), fontObject(b->font)},
                  {QStringLiteral("textColour"), colourText(b->textColour)},
                  {QStringLiteral("link"), b->link}};
    if (b->gradient.kind != Gradient::None)
        o[QStringLiteral("gradient")] = QJsonObject{{QStringLiteral("kind"), int(b->gradient.kind)},
                                                    {QStringLiteral("from"), colourText(b->gradient.from)},
                                                    {QStringLiteral("to"), colourText(b->gradient.to)}};
    if (!b->pictureBytes().isEmpty())
        o[QStringLiteral("picture")] = QString::fromLatin1(b->pictureBytes().toBase64());
    return o;
}

// An end without a block is stored as id 0. Both points are written as soon as one end is loose,
// because readItems() then treats the whole connector as free and needs the two of them.
QJsonObject connectorObject(const ConnectorItem* c)
{
    QJsonObject o{{QStringLiteral("id"), c->id()},
                  {QStringLiteral("from"), c->from() ? c->from()->id() : 0},
                  {QStringLiteral("to"), c->to() ? c->to()->id() : 0},
                  {QStringLiteral("fromSide"), c->fromSide},
                  {QStringLiteral("toSide"), c->toSide},
                  {QStringLiteral("line"), colourText(c->line)},
                  {QStringLiteral("lineWidth"), c->lineWidth},
                  {QStringLiteral("sourceHead"), int(c->sourceHead)},
                  {QStringLiteral("targetHead"), int(c->targetHead)},
                  {QStringLiteral("text"), c->text},
                  {QStringLiteral("z"), c->zValue()}};
    if (!c->from() || !c->to()) {
        o[QStringLiteral("p1")] = pointArray(c->freeFrom);
        o[QStringLiteral("p2")] = pointArray(c->freeTo);
    }
    return o;
}

// The caller chooses the id and must add the block to a scene, which then owns it. Width and
// height fall back to 120 by 60 only when the key is missing or holds no number; a stored 0 is
// passed on as 0.
BlockItem* blockOf(const QJsonObject& o, int id)
{
    auto* b = new BlockItem(id);
    b->setBlockShape(shapeFromKey(o.value(QStringLiteral("shape")).toString()));
    b->setSize(QSizeF(o.value(QStringLiteral("w")).toDouble(120), o.value(QStringLiteral("h")).toDouble(60)));
    b->setPos(o.value(QStringLiteral("x")).toDouble(), o.value(QStringLiteral("y")).toDouble());
    b->setZValue(o.value(QStringLiteral("z")).toDouble());
    b->fill = colourOf(o.value(QStringLiteral("fill")));
    b->line = colourOf(o.value(QStringLiteral("line")));
    b->lineWidth = o.value(QStringLiteral("lineWidth")).toDouble(1);
    b->text = o.value(QStringLiteral("text")).toString();
    b->font = fontOf(o.value(QStringLiteral("font")).toObject());
    b->textColour = colourOf(o.value(QStringLiteral("textColour")));
    b->link = o.value(QStringLiteral("link")).toString();
    const QJsonObject g = o.value(QStringLiteral("gradient")).toObject();
    if (!g.isEmpty()) {
        // Limits the number to 0 to 4 before the cast, so a stored 9 becomes 4.
        b->gradient.kind = Gradient::Kind(std::clamp(g.value(QStringLiteral("kind")).toInt(), 0, 4));
        b->gradient.from = colourOf(g.value(QStringLiteral("from")));
        b->gradient.to = colourOf(g.value(QStringLiteral("to")));
    }
    const QString pic = o.value(QStringLiteral("picture")).toString();
    if (!pic.isEmpty()) b->setPicture(QByteArray::fromBase64(pic.toLatin1()));
    return b;
}

// The fallback covers a missing or non-numeric value and differs between the two ends of a
// connector. Numbers are limited to 0 to 5, so 7 becomes 5 and -1 becomes 0.
ArrowHead headOf(const QJsonValue& v, ArrowHead fallback)
{
    if (!v.isDouble()) return fallback;
    return ArrowHead(std::clamp(v.toInt(), 0, 5));
}

// The part that whole diagrams and copied selections share. save() adds background, grid,
// automatic nodes and page to it; saveItems() leaves them out.
QJsonObject documentObject(const QJsonArray& blocks, const QJsonArray& connectors)
{
    return QJsonObject{{QStringLiteral("format"), kFormat},
                       {QStringLiteral("version"), DiagramScene::FormatVersion},
                       {QStringLiteral("blocks"), blocks},
                       {QStringLiteral("connectors"), connectors}};
}

// Reads blocks and connectors into a scene; ids are kept when `newIds` is false.
QList<QGraphicsItem*> readItems(DiagramScene* scene, const QJsonObject& doc, const QPointF& offset,
                                bool newIds)
{
    QList<QGraphicsItem*> added;
    // Keyed by the stored id even when blocks get new ones, so connectors still find their ends:
    // if stored block 3 is pasted as 12, a connector from 3 is attached to 12. This is why blocks
    // are read before connectors.
    QHash<int, BlockItem*> byId;
    for (const QJsonValue& v : doc.value(QStringLiteral("blocks")).toArray()) {
        const QJsonObject o = v.toObject();
        const int stored = o.value(QStringLiteral("id")).toInt();
        auto* b = blockOf(o, newIds ? scene->nextId() : stored);
        b->moveBy(offset.x(), offset.y());
        scene->addItem(b);
        byId.insert(stored, b);
        added << b;
    }
    for (const QJsonValue& v : doc.value(QStringLiteral("connectors")).toArray()) {
        const QJsonObject o = v.toObject();
        BlockItem* from = byId.value(o.value(QStringLiteral("from")).toInt());
        BlockItem* to = byId.value(o.value(QStringLiteral("to")).toInt());
        // A connector is attached at both ends or at neither. If one block is not in the document,
        // the other end is dropped too and the stored points are used.
        if (!from || !to) from = to = nullptr;
        auto* c =
            new ConnectorItem(newIds ? scene->nextId() : o.value(QStringLiteral("id")).toInt(), from, to);
        c->fromSide = o.value(QStringLiteral("fromSide")).toInt(-1);
        c->toSide = o.value(QStringLiteral("toSide")).toInt(-1);
        // Blocks were moved by the offset already, so free ends get the same shift to keep their
        // place relative to them.
        c->freeFrom = pointOf(o.value(QStringLiteral("p1"))) + offset;
        c->freeTo = pointOf(o.value(QStringLiteral("p2"))) + offset;
        c->line = colourOf(o.value(QStringLiteral("line")));
        c->lineWidth = o.value(QStringLiteral("lineWidth")).toDouble(1);
        c->sourceHead = headOf(o.value(QStringLiteral("sourceHead")), ArrowHead::None);
        c->targetHead = headOf(o.value(QStringLiteral("targetHead")), ArrowHead::Filled);
        c->text = o.value(QStringLiteral("text")).toString();
        // Without a stored z a connector gets -1, which puts it behind blocks, whose own fallback
        // is 0.
        c->setZValue(o.value(QStringLiteral("z")).toDouble(-1));
        scene->addItem(c);
        // Called last, once the ends, sides and free points are set and the connector is in the
        // scene.
        c->adjust();
        added << c;
    }
    return added;
}
} // namespace

// The view compares the results of two calls to see whether an edit changed anything, so whatever
// should be undoable has to be written here and read back in load().
QByteArray DiagramScene::save() const
{
    QJsonArray blockList, connectorList;
    for (const auto* b : blocks())
        blockList << blockObject(b);
    for (const auto* c : connectors())
        connectorList << connectorObject(c);
    QJsonObject o = documentObject(blockList, connectorList);
    o[QStringLiteral("background")] = colourText(background_);
    o[QStringLiteral("autoNodes")] = autoNodes_;
    o[QStringLiteral("grid")] = grid_;
    // The page settings come as JSON bytes of their own; parsing them nests them as an object
    // instead of an escaped string.
    o[QStringLiteral("page")] = QJsonDocument::fromJson(pageSettings.toBytes()).object();
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The old content goes first, so a refused document leaves an emptied diagram, not the previous
// one. Empty bytes count as a new diagram and succeed. Each way out emits loaded(), on which the
// view resets its position.
bool DiagramScene::load(const QByteArray& bytes)
{
    clearDiagram();
    pageSettings = PageSettings();
    autoNodes_ = true;
    grid_ = false;
    if (bytes.isEmpty()) {
        emit loaded();
        return true;
    }
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // Bytes that are no JSON parse to an empty object and fail on the format. Only a higher
    // version is refused; a missing one reads as 0 and passes.
    if (o.value(QStringLiteral("format")).toString() != kFormat ||
        o.value(QStringLiteral("version")).toInt() > FormatVersion) {
        emit loaded();
        return false;
    }
    background_ = colourOf(o.value(QStringLiteral("background")));
    if (!background_.isValid()) background_ = Qt::white;
    autoNodes_ = o.value(QStringLiteral("autoNodes")).toBool(true);
    grid_ = o.value(QStringLiteral("grid")).toBool();
    // Without a page entry the default settings assigned above stay in force.
    if (o.contains(QStringLiteral("page")))
        pageSettings = PageSettings::fromBytes(
            QJsonDocument(o.value(QStringLiteral("page")).toObject()).toJson(QJsonDocument::Compact));
    const QList<QGraphicsItem*> items = readItems(this, o, {}, false);
    for (auto* it : items) {
        const int id = it->type() == BlockItem::Type ? static_cast<BlockItem*>(it)->id()
                                                     : static_cast<ConnectorItem*>(it)->id();
        // Stored ids are kept, so the counter has to reach the highest of them: after ids 1, 2 and
        // 7 it is at least 7. Otherwise a later item could be given an id already in use.
        lastId_ = std::max(lastId_, id);
    }
    const QRectF r = itemsBoundingRect();
    // The scene is at least 2000 by 1400 and leaves 200 units beyond the content: items reaching
    // to x = 2500 give a width of 2700.
    setSceneRect(QRectF(0, 0, std::max(2000.0, r.right() + 200), std::max(1400.0, r.bottom() + 200)));
    update();
    emit loaded();
    return true;
}

// Walks the scene's own lists instead of the given one, so the output does not depend on the order
// of selection.
QByteArray DiagramScene::saveItems(const QList<QGraphicsItem*>& items) const
{
    QJsonArray blockList, connectorList;
    QSet<const QGraphicsItem*> chosen(items.begin(), items.end());
    for (const auto* b : blocks())
        if (chosen.contains(b)) blockList << blockObject(b);
    for (const auto* c : connectors()) {
        const bool free = !c->from() || !c->to();
        // An attached connector goes along exactly when both its blocks are chosen, whether or not
        // it is selected itself. A free one has to be chosen.
        if ((free && chosen.contains(c)) || (!free && chosen.contains(c->from()) && chosen.contains(c->to())))
            connectorList << connectorObject(c);
    }
    return QJsonDocument(documentObject(blockList, connectorList)).toJson(QJsonDocument::Compact);
}

// Adds to the diagram without clearing it and gives each item a new id, so the same bytes can be
// pasted repeatedly. Returns the added items, or an empty list when the format does not match. No
// undo step is made here; the caller wraps the call for that.
QList<QGraphicsItem*> DiagramScene::paste(const QByteArray& bytes, const QPointF& offset)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (o.value(QStringLiteral("format")).toString() != kFormat) return {};
    return readItems(this, o, offset, true);
}

// Goes through the saved form, so an open diagram and a stored one give the same text.
QString DiagramScene::plainText() const
{
    return diagramPlainText(save());
}

} // namespace kivra::diagram
