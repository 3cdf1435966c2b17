#include "Layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kivra::report
{

namespace
{

const char* const bandKeys[] = {"title",      "pageHeader",  "groupHeader", "masterData",
                                "detailData", "groupFooter", "summary",     "pageFooter"};
const char* const itemKeys[] = {"text", "field", "line", "rect", "picture", "pageNumber"};

template <size_t N> int keyIndex(const char* const (&keys)[N], const QString& key)
{
    for (size_t i = 0; i < N; ++i)
        if (key == QLatin1String(keys[i])) return int(i);
    return -1;
}

QJsonObject itemToJson(const Item& item)
{
    static const Item defaults;
    QJsonObject o;
    o[QStringLiteral("kind")] = QLatin1String(itemKeys[item.kind]);
    o[QStringLiteral("rect")] =
        QJsonArray{item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height()};
    if (!item.text.isEmpty()) o[QStringLiteral("text")] = item.text;
    if (!item.format.isEmpty()) o[QStringLiteral("format")] = item.format;
    o[QStringLiteral("font")] = item.fontFamily;
    o[QStringLiteral("size")] = item.fontSize;
    if (item.bold) o[QStringLiteral("bold")] = true;
    if (item.italic) o[QStringLiteral("italic")] = true;
    if (item.underline) o[QStringLiteral("underline")] = true;
    if (item.align != defaults.align) o[QStringLiteral("align")] = item.align;
    if (item.wordWrap) o[QStringLiteral("wordWrap")] = true;
    if (item.stretch) o[QStringLiteral("stretch")] = true;
    if (item.color != defaults.color) o[QStringLiteral("color")] = item.color.name();
    if (item.fill.isValid()) o[QStringLiteral("fill")] = item.fill.name();
    if (item.borders) o[QStringLiteral("borders")] = item.borders;
    if (item.borderWidth != defaults.borderWidth) o[QStringLiteral("borderWidth")] = item.borderWidth;
    if (!item.picture.isEmpty()) o[QStringLiteral("picture")] = QString::fromLatin1(item.picture.toBase64());
    return o;
}

bool itemFromJson(const QJsonObject& o, Item& item)
{
    const int kind = keyIndex(itemKeys, o.value(QStringLiteral("kind")).toString());
    if (kind < 0) return false;
    item.kind = Item::Kind(kind);
    const QJsonArray r = o.value(QStringLiteral("rect")).toArray();
    if (r.size() == 4) item.rect = QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
    item.text = o.value(QStringLiteral("text")).toString();
    item.format = o.value(QStringLiteral("format")).toString();
    item.fontFamily = o.value(QStringLiteral("font")).toString(item.fontFamily);
    item.fontSize = qBound(1.0, o.value(QStringLiteral("size")).toDouble(item.fontSize), 200.0);
    item.bold = o.value(QStringLiteral("bold")).toBool();
    item.italic = o.value(QStringLiteral("italic")).toBool();
    item.underline = o.value(QStringLiteral("underline")).toBool();
    item.align = o.value(QStringLiteral("align")).toInt(item.align);
    item.wordWrap = o.value(QStringLiteral("wordWrap")).toBool();
    item.stretch = o.value(QStringLiteral("stretch")).toBool();
    if (o.contains(QStringLiteral("color"))) item.color = QColor(o.value(QStringLiteral("color")).toString());
    if (o.contains(QStringLiteral("fill"))) item.fill = QColor(o.value(QStringLiteral("fill")).toString());
    item.borders = o.value(QStringLiteral("borders")).toInt() & Item::AllBorders;
    item.borderWidth = o.value(QStringLiteral("borderWidth")).toDouble(item.borderWidth);
    item.picture = QByteArray::fromBase64(o.value(QStringLiteral("picture")).toString().toLatin1());
    return true;
}

} // namespace

QString bandTypeName(Band::Type type)
{
    static const char* const names[] = {"Rapor Başlığı", "Sayfa Başlığı", "Grup Başlığı", "Ana Veri",
                                        "Detay Veri",    "Grup Sonu",     "Rapor Özeti",  "Sayfa Sonu"};
    return QString::fromUtf8(names[type]);
}

QString itemKindName(Item::Kind kind)
{
    static const char* const names[] = {"Metin", "Alan", "Çizgi", "Dikdörtgen", "Resim", "Sayfa No"};
    return QString::fromUtf8(names[kind]);
}

QByteArray Layout::toJson() const
{
    QJsonObject root;
    root[QStringLiteral("format")] = QStringLiteral("kivra-report");
    root[QStringLiteral("version")] = CurrentVersion;
    root[QStringLiteral("page")] = QJsonObject{
        {QStringLiteral("width"), pageWidth},         {QStringLiteral("height"), pageHeight},
        {QStringLiteral("marginLeft"), marginLeft},   {QStringLiteral("marginTop"), marginTop},
        {QStringLiteral("marginRight"), marginRight}, {QStringLiteral("marginBottom"), marginBottom}};
    QJsonArray bandArray;
    for (const Band& band : bands) {
        QJsonObject b;
        b[QStringLiteral("type")] = QLatin1String(bandKeys[band.type]);
        b[QStringLiteral("height")] = band.height;
        if (!band.dataSet.isEmpty()) b[QStringLiteral("dataSet")] = band.dataSet;
        if (!band.condition.isEmpty()) b[QStringLiteral("condition")] = band.condition;
        if (band.newPage) b[QStringLiteral("newPage")] = true;
        QJsonArray items;
        for (const Item& item : band.items)
            items.append(itemToJson(item));
        b[QStringLiteral("items")] = items;
        bandArray.append(b);
    }
    root[QStringLiteral("bands")] = bandArray;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool Layout::fromJson(const QByteArray& data, Layout& layout, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (!doc.isObject())
        return fail(QStringLiteral("Rapor tasarımı okunamadı: %1").arg(parseError.errorString()));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("kivra-report"))
        return fail(QStringLiteral("Bu dosya bir rapor tasarımı değil."));
    const int version = root.value(QStringLiteral("version")).toInt();
    if (version < 1 || version > CurrentVersion)
        return fail(QStringLiteral("Rapor tasarımının sürümü (%1) bu programla okunamaz.").arg(version));
    Layout result;
    const QJsonObject page = root.value(QStringLiteral("page")).toObject();
    result.pageWidth = qBound(20.0, page.value(QStringLiteral("width")).toDouble(210), 2000.0);
    result.pageHeight = qBound(20.0, page.value(QStringLiteral("height")).toDouble(297), 2000.0);
    result.marginLeft = qBound(0.0, page.value(QStringLiteral("marginLeft")).toDouble(10), 100.0);
    result.marginTop = qBound(0.0, page.value(QStringLiteral("marginTop")).toDouble(10), 100.0);
    result.marginRight = qBound(0.0, page.value(QStringLiteral("marginRight")).toDouble(10), 100.0);
    result.marginBottom = qBound(0.0, page.value(QStringLiteral("marginBottom")).toDouble(10), 100.0);
    for (const QJsonValue& value : root.value(QStringLiteral("bands")).toArray()) {
        const QJsonObject b = value.toObject();
        const int type = keyIndex(bandKeys, b.value(QStringLiteral("type")).toString());
        if (type < 0)
            return fail(QStringLiteral("Rapor tasarımında bilinmeyen bant: %1")
                            .arg(b.value(QStringLiteral("type")).toString()));
        Band band;
        band.type = Band::Type(type);
        band.height = qBound(0.0, b.value(QStringLiteral("height")).toDouble(8), 1000.0);
        band.dataSet = b.value(QStringLiteral("dataSet")).toString();
        band.condition = b.value(QStringLiteral("condition")).toString();
        band.newPage = b.value(QStringLiteral("newPage")).toBool();
        for (const QJsonValue& iv : b.value(QStringLiteral("items")).toArray()) {
            Item item;
            if (!itemFromJson(iv.toObject(), item))
                return fail(QStringLiteral("Rapor tasarımında bilinmeyen öğe: %1")
                                .arg(iv.toObject().value(QStringLiteral("kind")).toString()));
            band.items.append(item);
        }
        result.bands.append(band);
    }
    layout = std::move(result);
    return true;
}

} // namespace kivra::report
