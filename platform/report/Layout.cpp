/*
 * Converts a report layout to JSON and back, and decides whether its bands link up into something
 * printable. Bands refer to each other by name alone, so pairing, checking and naming new bands
 * rest on one case-insensitive lookup. Reading works on a local layout: values are decoded and
 * clamped, old layouts get names and parents from band positions, and the structural check runs
 * last. Only a layout that passes replaces the caller's, so a failed read leaves it as it was.
 * Writing does no such check, so a badly linked layout can be saved but will be refused when read.
 */
#include "Layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace kivra::report
{

namespace
{

// Indexed by Band::Type, so the order must follow the enum. The keys are stored in saved layouts:
// renaming one makes existing layouts unreadable.
const char* const bandKeys[] = {"title",      "pageHeader",  "groupHeader", "masterData",
                                "detailData", "groupFooter", "summary",     "pageFooter"};
// Follows Item::Kind in the same way: Picture is 4, and entry 4 is "picture". A new kind needs its
// key at the matching position.
const char* const itemKeys[] = {"text",     "field",    "line",    "rect",     "picture", "pageNumber",
                                "checkBox", "gradient", "barcode", "richText", "chart",   "crossTab"};

// Inverse of the key tables: the position found is the enum value. The match is case-sensitive,
// and a missing JSON value arrives as an empty string, which matches no key and gives -1.
template <size_t N> int keyIndex(const char* const (&keys)[N], const QString& key)
{
    for (size_t i = 0; i < N; ++i)
        if (key == QLatin1String(keys[i])) return int(i);
    return -1;
}

// Writes mostly what differs from a new Item, so itemFromJson must fall back to the same defaults
// for each key left out here.
QJsonObject itemToJson(const Item& item)
{
    // Comparing with a real Item keeps this in step with the initialisers in Layout.h. Changing
    // one of those defaults also changes how stored items without the key are read.
    static const Item defaults;
    QJsonObject o;
    o[QStringLiteral("kind")] = QLatin1String(itemKeys[item.kind]);
    o[QStringLiteral("rect")] =
        QJsonArray{item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height()};
    if (!item.text.isEmpty()) o[QStringLiteral("text")] = item.text;
    if (!item.format.isEmpty()) o[QStringLiteral("format")] = item.format;
    // Font and size are written even when they are the defaults, so stored items keep their look
    // if those defaults change.
    o[QStringLiteral("font")] = item.fontFamily;
    o[QStringLiteral("size")] = item.fontSize;
    if (item.bold) o[QStringLiteral("bold")] = true;
    if (item.italic) o[QStringLiteral("italic")] = true;
    if (item.underline) o[QStringLiteral("underline")] = true;
    if (item.align != defaults.align) o[QStringLiteral("align")] = item.align;
    if (item.wordWrap) o[QStringLiteral("wordWrap")] = true;
    if (item.stretch) o[QStringLiteral("stretch")] = true;
    // Colours are stored as "#rrggbb" text.
    if (item.color != defaults.color) o[QStringLiteral("color")] = item.color.name();
    if (item.fill.isValid()) o[QStringLiteral("fill")] = item.fill.name();
    if (item.borders) o[QStringLiteral("borders")] = item.borders;
    if (item.borderWidth != defaults.borderWidth) o[QStringLiteral("borderWidth")] = item.borderWidth;
    // JSON has no binary type, so the image bytes travel as base64, about a third longer than the
    // original.
    if (!item.picture.isEmpty()) o[QStringLiteral("picture")] = QString::fromLatin1(item.picture.toBase64());
    // The end colour and direction are saved for gradients only; on another kind, values set here
    // do not survive a save and reload.
    if (item.kind == Item::Gradient) {
        o[QStringLiteral("endColor")] = item.endColor.name();
        if (item.vertical) o[QStringLiteral("vertical")] = true;
    }
    if (item.kind == Item::Barcode) o[QStringLiteral("barcode")] = item.barcode;
    if (item.kind == Item::Chart) o[QStringLiteral("chartType")] = item.chartType;
    if (!item.dataSet.isEmpty()) o[QStringLiteral("dataSet")] = item.dataSet;
    if (!item.rowExpression.isEmpty()) o[QStringLiteral("rows")] = item.rowExpression;
    if (!item.columnExpression.isEmpty()) o[QStringLiteral("columns")] = item.columnExpression;
    if (!item.valueExpression.isEmpty()) o[QStringLiteral("value")] = item.valueExpression;
    return o;
}

// Fails only on an unknown kind; other missing or mistyped values fall back to a default. Several
// of those fallbacks are the values already in the item, so pass a newly constructed one.
bool itemFromJson(const QJsonObject& o, Item& item)
{
    const int kind = keyIndex(itemKeys, o.value(QStringLiteral("kind")).toString());
    if (kind < 0) return false;
    item.kind = Item::Kind(kind);
    const QJsonArray r = o.value(QStringLiteral("rect")).toArray();
    // An array without exactly four entries leaves the default rectangle of 40 by 6 mm at the
    // band's corner.
    if (r.size() == 4) item.rect = QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
    item.text = o.value(QStringLiteral("text")).toString();
    item.format = o.value(QStringLiteral("format")).toString();
    item.fontFamily = o.value(QStringLiteral("font")).toString(item.fontFamily);
    // Keeps the size printable: 0 becomes 1 point, 500 becomes 200, and a missing size stays at
    // 9.75.
    item.fontSize = qBound(1.0, o.value(QStringLiteral("size")).toDouble(item.fontSize), 200.0);
    item.bold = o.value(QStringLiteral("bold")).toBool();
    item.italic = o.value(QStringLiteral("italic")).toBool();
    item.underline = o.value(QStringLiteral("underline")).toBool();
    item.align = o.value(QStringLiteral("align")).toInt(item.align);
    item.wordWrap = o.value(QStringLiteral("wordWrap")).toBool();
    item.stretch = o.value(QStringLiteral("stretch")).toBool();
    // Without the contains() test, a missing key would give an empty name and so an invalid colour
    // in place of the default black.
    if (o.contains(QStringLiteral("color"))) item.color = QColor(o.value(QStringLiteral("color")).toString());
    if (o.contains(QStringLiteral("fill"))) item.fill = QColor(o.value(QStringLiteral("fill")).toString());
    // Drops bits that are not borders: 19 (16 + 2 + 1) becomes 3, which is left and top.
    item.borders = o.value(QStringLiteral("borders")).toInt() & Item::AllBorders;
    item.borderWidth = o.value(QStringLiteral("borderWidth")).toDouble(item.borderWidth);
    item.picture = QByteArray::fromBase64(o.value(QStringLiteral("picture")).toString().toLatin1());
    if (o.contains(QStringLiteral("endColor")))
        item.endColor = QColor(o.value(QStringLiteral("endColor")).toString());
    item.vertical = o.value(QStringLiteral("vertical")).toBool();
    item.barcode = o.value(QStringLiteral("barcode")).toString(item.barcode);
    // Clamped before it is used as a ChartType: 7 becomes PieChart (2), while -1 or a missing
    // value becomes BarChart (0).
    item.chartType = qBound(0, o.value(QStringLiteral("chartType")).toInt(), int(Item::PieChart));
    item.dataSet = o.value(QStringLiteral("dataSet")).toString();
    item.rowExpression = o.value(QStringLiteral("rows")).toString();
    item.columnExpression = o.value(QStringLiteral("columns")).toString();
    item.valueExpression = o.value(QStringLiteral("value")).toString();
    return true;
}

} // namespace

// Name shown to the user, as in the messages of check(); the stored key comes from bandKeys
// instead. The table follows the order of Band::Type and has no range check, so the type must be a
// real enum value.
QString bandTypeName(Band::Type type)
{
    static const char* const names[] = {"Rapor Başlığı", "Sayfa Başlığı", "Grup Başlığı", "Ana Veri",
                                        "Detay Veri",    "Grup Sonu",     "Rapor Özeti",  "Sayfa Sonu"};
    return QString::fromUtf8(names[type]);
}

// Display counterpart of itemKeys, with the same order and the same need for a valid kind.
QString itemKindName(Item::Kind kind)
{
    static const char* const names[] = {"Metin",  "Alan",         "Çizgi",       "Dikdörtgen",
                                        "Resim",  "Sayfa No",     "Onay Kutusu", "Renk Geçişi",
                                        "Barkod", "Zengin Metin", "Grafik",      "Çapraz Tablo"};
    return QString::fromUtf8(names[kind]);
}

// The two band types that repeat over rows. check() uses this to decide what groups, details and
// footers may hang on.
bool isDataBand(Band::Type type)
{
    return type == Band::MasterData || type == Band::DetailData;
}

// Resolves a parent name, ignoring case, and returns the first match. That is unambiguous only
// while names are unique, which check() verifies before it follows any link. An empty name gives
// -1, so a band without a parent is never tied to a band without a name.
int Layout::bandIndex(const QString& name) const
{
    if (name.isEmpty()) return -1;
    for (int i = 0; i < bands.size(); ++i)
        if (bands[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Takes the lowest free number for the type's stem: with "Ana1" and "ana2" present, a new master
// band becomes "Ana3". The loop ends because a finite list cannot occupy every number. The name is
// not reserved, so store it in a band before asking for another.
QString Layout::newBandName(Band::Type type) const
{
    static const char* const stems[] = {"Baslik", "SayfaBasi", "Grup", "Ana",
                                        "Detay",  "GrupSonu",  "Ozet", "SayfaSonu"};
    for (int n = 1;; ++n) {
        const QString name = QLatin1String(stems[type]) + QString::number(n);
        if (bandIndex(name) < 0) return name;
    }
}

// Returns the first problem found, as a message for the user. The passes build on each other:
// unique names first, then each band's direct parent, then whole detail chains.
QString Layout::check() const
{
    auto caption = [this](int i) {
        return QStringLiteral("\"%1\" (%2)").arg(bands[i].name, bandTypeName(bands[i].type));
    };
    // Each name is compared with those before it, so "Ana1" and "ANA1" count as duplicates, just
    // as bandIndex() would confuse them.
    for (int i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        if (b.name.isEmpty()) return QStringLiteral("%1 bandının adı yok.").arg(bandTypeName(b.type));
        for (int j = 0; j < i; ++j)
            if (bands[j].name.compare(b.name, Qt::CaseInsensitive) == 0)
                return QStringLiteral("\"%1\" adını iki bant taşıyor.").arg(b.name);
    }
    // Counted per parent, at the parent's index, to find a second group header or footer on the
    // same band.
    std::vector<int> groupChildren(size_t(bands.size()), 0), footers(size_t(bands.size()), 0);
    for (int i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        const bool needsParent =
            b.type == Band::GroupHeader || b.type == Band::GroupFooter || b.type == Band::DetailData;
        // The remaining types stand alone; a parent name set on one of them is ignored.
        if (!needsParent) continue;
        const int p = bandIndex(b.parent);
        if (p < 0)
            return b.parent.isEmpty() ? QStringLiteral("%1 hiçbir banda bağlı değil.").arg(caption(i))
                                      : QStringLiteral("%1 bandının bağlı olduğu \"%2\" bandı yok.")
                                            .arg(caption(i), b.parent);
        const Band::Type pt = bands[p].type;
        if (b.type == Band::DetailData && !isDataBand(pt))
            return QStringLiteral("%1 bir veri bandına bağlanmalı.").arg(caption(i));
        if (b.type == Band::GroupHeader) {
            if (!isDataBand(pt) && pt != Band::GroupHeader)
                return QStringLiteral("%1 bir veri bandına ya da dış grup başlığına bağlanmalı.")
                    .arg(caption(i));
            // One header per parent keeps nested groups in a single line: a second grouping level
            // must hang on the first header, not beside it on the data band.
            if (++groupChildren[size_t(p)] > 1)
                return QStringLiteral("%1 bandına iki grup başlığı bağlı.").arg(caption(p));
            // The chain of groups ends at a data band, without going round.
            int at = p, steps = 0;
            // The step count stops circular links. If two headers name each other, the walk gives
            // up while still on a header and the test below rejects it. A proper chain visits each
            // band at most once, so the limit never cuts one short.
            while (at >= 0 && bands[at].type == Band::GroupHeader && steps++ <= bands.size())
                at = bandIndex(bands[at].parent);
            if (at < 0 || !isDataBand(bands[at].type))
                return QStringLiteral("%1 bir veri bandına varmıyor.").arg(caption(i));
        }
        if (b.type == Band::GroupFooter) {
            if (!isDataBand(pt) && pt != Band::GroupHeader)
                return QStringLiteral("%1 bir grup başlığına ya da veri bandına bağlanmalı.").arg(caption(i));
            // A group header and the data band it groups are different parents, so each may have a
            // footer of its own.
            if (++footers[size_t(p)] > 1)
                return QStringLiteral("%1 bandına iki grup sonu bağlı.").arg(caption(p));
        }
    }
    // Detail chains end at a master band.
    for (int i = 0; i < bands.size(); ++i) {
        // Details may nest, as in Detay2 to Detay1 to Ana1. The walk must leave the detail bands
        // at a master; a circle runs out of steps on a detail band and fails the test.
        if (bands[i].type != Band::DetailData) continue;
        int at = i, steps = 0;
        while (at >= 0 && bands[at].type == Band::DetailData && steps++ <= bands.size())
            at = bandIndex(bands[at].parent);
        if (at < 0 || bands[at].type != Band::MasterData)
            return QStringLiteral("%1 bir ana veri bandına varmıyor.").arg(caption(i));
    }
    return {};
}

// Names are filled in before any pairing, because links are stored as names. For the order G1, G2,
// master, F1, F2, F3, G1 gets the master as parent and G2 gets G1, while F1 closes G2, F2 closes
// G1 and F3 goes to the master. Parents already set on these bands are overwritten.
void Layout::pairByPosition()
{
    // The first layouts paired bands by where they stood: the group headers right above a master band
    // group it (outermost first), the detail bands and group footers right below it follow it, the
    // footers innermost group first; footers beyond the groups close the master's rows.
    for (int i = 0; i < bands.size(); ++i)
        if (bands[i].name.isEmpty()) bands[i].name = newBandName(bands[i].type);
    for (int m = 0; m < bands.size(); ++m) {
        if (bands[m].type != Band::MasterData) continue;
        std::vector<int> headers;
        // Walks upwards from the master and inserts at the front, so the list ends up outermost
        // first. The test comes before the decrement, so a master at index 0 simply has no
        // headers.
        for (int i = m; i-- > 0 && bands[i].type == Band::GroupHeader;)
            headers.insert(headers.begin(), i);
        QString parent = bands[m].name;
        // Each header hangs on the one before it, and the first on the master.
        for (int h : headers) {
            bands[h].parent = parent;
            parent = bands[h].name;
        }
        size_t footer = 0;
        // Stops at the first band of another type, so the next master, or a group header above it,
        // starts its own set. Details under one master become siblings, never nested. A second
        // footer beyond the groups would share the master as parent, which check() refuses.
        for (int i = m + 1; i < bands.size(); ++i) {
            const Band::Type t = bands[i].type;
            if (t == Band::DetailData)
                bands[i].parent = bands[m].name;
            else if (t == Band::GroupFooter)
                bands[i].parent = footer < headers.size() ? bands[headers[headers.size() - 1 - footer++]].name
                                                          : bands[m].name;
            else
                break;
        }
    }
}

QByteArray Layout::toJson() const
{
    QJsonObject root;
    root[QStringLiteral("format")] = QStringLiteral("kivra-report");
    // The current version is written whatever the layout was read from, so an old layout is stored
    // with explicit names and parents once saved.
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
        b[QStringLiteral("name")] = band.name;
        if (!band.parent.isEmpty()) b[QStringLiteral("parent")] = band.parent;
        if (!band.dataSet.isEmpty()) b[QStringLiteral("dataSet")] = band.dataSet;
        if (!band.condition.isEmpty()) b[QStringLiteral("condition")] = band.condition;
        if (band.newPage) b[QStringLiteral("newPage")] = true;
        QJsonArray items;
        for (const Item& item : band.items)
            items.append(itemToJson(item));
        // The array keeps the items in list order, and the bands below likewise.
        b[QStringLiteral("items")] = items;
        bandArray.append(b);
    }
    root[QStringLiteral("bands")] = bandArray;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The layout is assigned only on success; the error text is set only on failure and may be left
// null.
bool Layout::fromJson(const QByteArray& data, Layout& layout, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error == QJsonParseError::DeepNesting)
        return fail(QStringLiteral("Rapor tasarımı okunamadı: iç içe yapılar çok derin."));
    // Covers two cases: text that does not parse, reported with its position, and valid JSON whose
    // top level is not an object.
    if (!doc.isObject())
        return fail(parseError.error == QJsonParseError::NoError
                        ? QStringLiteral("Rapor tasarımı okunamadı.")
                        : QStringLiteral("Rapor tasarımı okunamadı: dosya %1. karakterde bozuk.")
                              .arg(parseError.offset + 1));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("kivra-report"))
        return fail(QStringLiteral("Bu dosya bir rapor tasarımı değil."));
    // A missing or non-numeric version reads as 0 and is refused, as is one newer than this code
    // knows.
    const int version = root.value(QStringLiteral("version")).toInt();
    if (version < 1 || version > CurrentVersion)
        return fail(QStringLiteral("Rapor tasarımının sürümü (%1) bu programla okunamaz.").arg(version));
    Layout result;
    // A missing page object reads as an empty one, giving A4 portrait with 10 mm margins.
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
        // An unknown band, like an unknown item below, refuses the whole layout instead of being
        // skipped, so a report is not printed with parts silently absent.
        if (type < 0)
            return fail(QStringLiteral("Rapor tasarımında bilinmeyen bant: %1")
                            .arg(b.value(QStringLiteral("type")).toString()));
        Band band;
        band.type = Band::Type(type);
        band.height = qBound(0.0, b.value(QStringLiteral("height")).toDouble(8), 1000.0);
        band.dataSet = b.value(QStringLiteral("dataSet")).toString();
        band.condition = b.value(QStringLiteral("condition")).toString();
        band.newPage = b.value(QStringLiteral("newPage")).toBool();
        band.name = b.value(QStringLiteral("name")).toString();
        band.parent = b.value(QStringLiteral("parent")).toString();
        for (const QJsonValue& iv : b.value(QStringLiteral("items")).toArray()) {
            Item item;
            if (!itemFromJson(iv.toObject(), item))
                return fail(QStringLiteral("Rapor tasarımında bilinmeyen öğe: %1")
                                .arg(iv.toObject().value(QStringLiteral("kind")).toString()));
            band.items.append(item);
        }
        result.bands.append(band);
    }
    // The first version, and layouts written without band names, pair their bands by position.
    if (version == 1 || std::all_of(result.bands.cbegin(), result.bands.cend(),
                                    [](const Band& b) { return b.name.isEmpty(); }))
        result.pairByPosition();
    // Must follow the pairing, since bands from old layouts have no parents before it. A version 2
    // layout in which only some bands are named is not paired, so its unnamed bands are refused
    // here. A layout with no bands passes.
    if (const QString problem = result.check(); !problem.isEmpty())
        return fail(QStringLiteral("Rapor tasarımının bantları eşleşmiyor: %1").arg(problem));
    layout = std::move(result);
    return true;
}

} // namespace kivra::report
