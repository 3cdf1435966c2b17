/*
 * Opens a drawing or picture file into a Drawing and answers questions about one: its unit,
 * layers, index colours and how much it would draw. loadDrawing runs loadDrawingFile inside
 * guardedRead; that resets the Drawing, picks a reader by the extension and hands it the bytes of
 * the file, or else decodes them as a picture. Separately, checkDrawingBounds tests a filled
 * Drawing against the limits in the header, using DrawnCounter to work out what its block inserts
 * amount to without expanding them.
 */
#include "Drawing.h"

#include "platform/archive/ReadLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtMath>

namespace kivra::cad
{

DrawingType drawingTypeForExtension(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A slash after the last dot means the dot belongs to a folder, as in "/a.b/plan", and the
    // file has no extension.
    if (dot < 0 || fileName.indexOf(QLatin1Char('/'), dot) >= 0) return DrawingType::None;
    const QString ext = fileName.mid(dot);
    static const QHash<QString, DrawingType> table = [] {
        QHash<QString, DrawingType> t;
        t.insert(QStringLiteral(".dxf"), DrawingType::Dxf);
        t.insert(QStringLiteral(".dwg"), DrawingType::Dwg);
        for (const char* e : {".plt", ".hgl", ".rtl", ".hg", ".plo", ".hp", ".hp1", ".hp2", ".hpg", ".hpgl",
                              ".hpgl2", ".gl2", ".prn", ".spl"})
            t.insert(QString::fromLatin1(e), DrawingType::Hpgl);
        t.insert(QStringLiteral(".svg"), DrawingType::Svg);
        t.insert(QStringLiteral(".svgz"), DrawingType::Svg);
        t.insert(QStringLiteral(".cgm"), DrawingType::Cgm);
        return t;
    }();
    return table.value(ext, DrawingType::None);
}

QColor aciColor(int index, bool blackBackground)
{
    // The values carry no alpha; QColor built from a QRgb ignores it and is opaque.
    static const QRgb basic[10] = {0,        0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                   0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    // Also catches the ByBlock (0) and ByLayer (256) markers when they arrive unresolved, and
    // keeps the table lookups below in range.
    if (index == 7 || index <= 0 || index > 255) return blackBackground ? Qt::white : Qt::black;
    if (index < 10) return QColor(basic[index]);
    if (index >= 250) {
        // Greys run from 51 at 250 to 255 at 255. Multiplying before the integer division keeps
        // the steps even: 251 gives 51 + 40 = 91.
        const int g = 51 + (index - 250) * 204 / 5;
        return QColor(g, g, g);
    }
    // 24 hues of 15 degrees, each in five shades, full and pale.
    const int hue = (index - 10) / 10 * 15;
    // Index 95 gives hue 8 * 15 = 120 and variant 5: values[2] is a brightness of 0.5, and the odd
    // variant halves the saturation.
    const int variant = (index - 10) % 10;
    static const double values[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double v = values[variant / 2];
    const double s = (variant % 2) ? 0.5 : 1.0;
    return QColor::fromHsvF(hue / 360.0, s, v);
}

// The metric flag decides only when the file names no unit (insUnits 0); any other unit but 4
// answers false, except for HPGL.
bool Drawing::isMillimetres() const
{
    if (type == DrawingType::Hpgl) return true;
    if (insUnits == 4) return true;
    if (insUnits == 0) return metric;
    return false;
}

QString Drawing::unitName() const
{
    switch (insUnits) {
    case 1:
        return QStringLiteral("Inches");
    case 2:
        return QStringLiteral("Feet");
    case 4:
        return QStringLiteral("Millimeters");
    case 5:
        return QStringLiteral("Centimeters");
    case 6:
        return QStringLiteral("Meters");
    default:
        // Reached for 0 and for units without a name here, where the file type decides. The metric
        // flag is not asked, so a DXF without a unit is "Unitless" even if isMillimetres answers
        // true.
        if (type == DrawingType::Hpgl) return QStringLiteral("Millimeters");
        if (type == DrawingType::Svg) return QStringLiteral("Pixels");
        return QStringLiteral("Unitless");
    }
}

// The pointer leads into the hash, so it must not be kept across inserting or removing layers.
Layer* Drawing::layer(const QString& name)
{
    auto it = layers.find(name);
    return it == layers.end() ? nullptr : &it.value();
}

void Drawing::addDefaultLayer()
{
    if (layers.contains(QStringLiteral("0"))) return;
    Layer l;
    l.name = QStringLiteral("0");
    layers.insert(l.name, l);
    // The hash has no order of its own; a layer put into it needs its name in layerOrder as well.
    layerOrder.prepend(l.name);
}

const Layer* Drawing::layer(const QString& name) const
{
    auto it = layers.constFind(name);
    return it == layers.cend() ? nullptr : &it.value();
}

// Counts what is stored: a block's entities once, however often it is inserted or even if it never
// is. drawnEntityCount gives the expanded number.
int Drawing::entityCount() const
{
    int n = entities.size();
    for (const Block& b : blocks)
        n += b.entities.size();
    return n;
}

QString openFilter()
{
    QStringList pictures;
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        pictures << QStringLiteral("*.") + QString::fromLatin1(f);
    const QString drawings = QStringLiteral(
        "*.dxf *.dwg *.plt *.hgl *.rtl *.hg *.plo *.hp *.hp1 *.hp2 *.hpg *.hpgl *.hpgl2 *.gl2 *.prn *.spl "
        "*.svg *.svgz *.cgm");
    return QStringLiteral("Tüm Çizimler ve Resimler (%1 %2);;DXF (*.dxf);;HPGL (*.plt *.hgl *.rtl *.hg *.plo "
                          "*.hp *.hp1 *.hp2 *.hpg *.hpgl *.hpgl2 *.gl2 *.prn *.spl);;SVG (*.svg *.svgz);;"
                          "Resimler (%2);;Tüm Dosyalar (*)")
        .arg(drawings, pictures.join(QLatin1Char(' ')));
}

namespace
{

// Counts with saturation at limit + 1; blocks by name and depth are counted once.
class DrawnCounter
{
public:
    DrawnCounter(const Drawing& d, qint64 limit) : d_(d), limit_(limit) {}

    // An entity counts as one plus its children, and an insert adds its block once per array cell:
    // 3 rows by 4 columns of a block with 5 lines make 1 + 12 * 5 = 61.
    qint64 count(const QVector<Entity>& entities, int depth)
    {
        qint64 total = 0;
        for (const Entity& e : entities) {
            total = add(total, 1 + qint64(e.children.size()));
            if ((e.kind == EntityKind::Insert || e.kind == EntityKind::Dimension) &&
                depth < kMaxInsertDepth) {
                // Zero or negative rows and columns count as one, and the product is taken in 64
                // bits because both factors are ints from the file.
                const qint64 copies =
                    e.kind == EntityKind::Insert ? qint64(qMax(1, e.rows)) * qMax(1, e.columns) : 1;
                const qint64 each = block(e.block, depth + 1);
                // Dividing the limit avoids a product that could overflow: with a limit of 2000000
                // and 5 entities each, more than 400000 copies go straight to limit + 1. An empty
                // block is answered first, since it would divide by zero.
                total = add(total, each == 0 ? 0 : copies > limit_ / each ? limit_ + 1 : copies * each);
            }
            if (total > limit_) break;
        }
        return total;
    }

private:
    const Drawing& d_;
    qint64 limit_;
    // The depth is part of the key because the same block counts for less near kMaxInsertDepth,
    // where its own inserts are cut off.
    QHash<QPair<QString, int>, qint64> done_;

    qint64 add(qint64 a, qint64 b) const { return qMin(limit_ + 1, a + b); }
    // A block that inserts itself ends at the depth limit, as each level asks with a higher depth.
    // Remembering results keeps nested blocks cheap: ten inserts per level over 16 levels need one
    // count per level, not 10^16. An unknown block counts as 0.
    qint64 block(const QString& name, int depth)
    {
        const auto key = qMakePair(name, depth);
        if (auto it = done_.constFind(key); it != done_.cend()) return it.value();
        const auto b = d_.blocks.constFind(name);
        const qint64 n = b == d_.blocks.cend() ? 0 : count(b->entities, depth);
        done_.insert(key, n);
        return n;
    }
};

// Looks only at the entities directly in the list, so blocks have to be passed in one by one.
bool splineTooHigh(const QVector<Entity>& entities)
{
    return std::any_of(entities.cbegin(), entities.cend(), [](const Entity& e) {
        return e.kind == EntityKind::Spline && (e.degree < 0 || e.degree > kMaxSplineDegree);
    });
}

} // namespace

qint64 drawnEntityCount(const Drawing& drawing, qint64 limit)
{
    DrawnCounter counter(drawing, limit);
    qint64 total = counter.count(drawing.entities, 0);
    // A paper layout shows its block directly and not through an insert, so its contents start at
    // depth 0. The shared counter reuses block counts found for the model.
    for (const Layout& l : drawing.layouts)
        if (!l.block.isEmpty() && total <= limit) {
            const auto b = drawing.blocks.constFind(l.block);
            if (b != drawing.blocks.cend()) total = qMin(limit + 1, total + counter.count(b->entities, 0));
        }
    return total;
}

// Degrees are checked in every block, inserted or not. `error` must not be null, as it is written
// without a test when a bound is passed.
bool checkDrawingBounds(const Drawing& drawing, QString* error)
{
    bool high = splineTooHigh(drawing.entities);
    for (auto it = drawing.blocks.cbegin(); !high && it != drawing.blocks.cend(); ++it)
        high = splineTooHigh(it->entities);
    if (high) {
        *error = QStringLiteral("Çizim okunamadı: eğrinin derecesi %1'den büyük.").arg(kMaxSplineDegree);
        return false;
    }
    if (drawnEntityCount(drawing) > kMaxDrawnEntities) {
        *error = QStringLiteral("Çizim okunamadı: blok eklemeleriyle %1 nesneden fazlası çizilecek.")
                     .arg(kMaxDrawnEntities);
        return false;
    }
    return true;
}

namespace
{

bool loadDrawingFile(const QString& path, Drawing& drawing, QString* error, const Progress& progress)
{
    // The old contents go before anything is checked, so a failed or cancelled load does not bring
    // back the earlier drawing.
    drawing = Drawing();
    drawing.fileName = path;
    const DrawingType type = drawingTypeForExtension(path);
    const QString lower = QFileInfo(path).suffix().toLower();
    // Refused before the file is opened; the lower-case suffix also catches ".DWG", for which the
    // type is None.
    if (type == DrawingType::Dwg || type == DrawingType::Cgm || lower == QLatin1String("dwg") ||
        lower == QLatin1String("cgm")) {
        *error = QStringLiteral("%1 çizimleri bu sistemde okunamaz; lütfen çizimi DXF olarak kaydedip "
                                "o dosyayı açın.")
                     .arg(lower.toUpper());
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Dosya açılamadı: %1").arg(path);
        return false;
    }
    QByteArray data = f.readAll();
    if (progress && !progress(5)) {
        *error = QStringLiteral("Aktarım iptal edildi.");
        return false;
    }
    // Picture or drawing by content first where the extension says nothing (".DXF" in capitals too).
    DrawingType byName = type;
    if (byName == DrawingType::None) {
        if (lower == QLatin1String("dxf"))
            byName = DrawingType::Dxf;
        else if (lower == QLatin1String("svg") || lower == QLatin1String("svgz"))
            byName = DrawingType::Svg;
        else if (drawingTypeForExtension(QStringLiteral(".") + lower) == DrawingType::Hpgl)
            byName = DrawingType::Hpgl;
    }
    bool ok = false;
    switch (byName) {
    case DrawingType::Dxf:
        ok = readDxf(data, drawing, error, progress);
        break;
    case DrawingType::Hpgl:
        ok = readHpgl(data, drawing, error);
        break;
    case DrawingType::Svg:
        // The gzip signature decides, not the suffix: a packed ".svg" is unpacked and a ".svgz"
        // holding plain text is read as it is. kMaxSvgText bounds the unpacked size.
        if (data.startsWith("\x1f\x8b")) {
            QByteArray unpacked;
            const bool unzipped = archive::inflateBounded(data, kMaxSvgText, &unpacked, true);
            data = unpacked;
            if (!unzipped) {
                *error = QStringLiteral("Sıkıştırılmış SVG dosyası açılamadı: %1").arg(path);
                return false;
            }
        }
        ok = readSvg(data, drawing, error);
        break;
    // Whatever is left must be a picture, its format recognised from the bytes. The type stays
    // None here, so isPicture and isCad go by the picture itself.
    default: {
        QImage image;
        if (!image.loadFromData(data)) {
            *error = QStringLiteral("Dosya tanınan bir çizim ya da resim değil: %1").arg(path);
            return false;
        }
        drawing.picture = image;
        ok = true;
    }
    }
    drawing.fileName = path;
    // The answer is ignored: at 100 percent it is too late to cancel.
    if (ok && progress) progress(100);
    return ok;
}

} // namespace

// `error` must not be null, because the failure paths inside write to it without a test.
bool loadDrawing(const QString& path, Drawing& drawing, QString* error, const Progress& progress)
{
    return archive::guardedRead([&] { return loadDrawingFile(path, drawing, error, progress); }, error,
                                QStringLiteral("Çizim dosyası okunamadı: %1").arg(path));
}

} // namespace kivra::cad
