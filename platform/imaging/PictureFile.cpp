/*
 * Converts a picture and its vector objects to and from one byte string. encodePicture appends
 * fields through Writer, compresses the object records separately and adds them at the end of the
 * vector block. decodePicture goes the same way back with a Reader for each layer: the whole
 * input, the block within its stated length, and the unpacked records. A Reader remembers its
 * first failure, so a run of fields can be read before checking once. Fields carry no tags, which
 * makes their order the contract between the two directions.
 */
#include "PictureFile.h"

#include "platform/archive/ReadLimits.h"

#include <cstring>
#include <zlib.h>

namespace kivra::imaging
{

namespace
{

// More objects than any drawing on a picture needs; each becomes an item of the view.
constexpr qint32 kMaxObjects = 10000;
constexpr qint64 kMaxObjectBytes = 16 * 1024 * 1024; // their records, unpacked

// Integers are split by shifting, lowest byte first, so the output is the same whatever the byte
// order of the machine.
class Writer
{
public:
    QByteArray out;
    void u8(quint8 v) { out.append(char(v)); }
    void i32(qint32 v)
    {
        const quint32 u = quint32(v);
        for (int i = 0; i < 4; ++i)
            out.append(char((u >> (8 * i)) & 0xff));
    }
    void f64(double v)
    {
        // Copies the bit pattern, so the value comes back exactly, without rounding through text.
        quint64 u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i)
            out.append(char((u >> (8 * i)) & 0xff));
    }
    void rgb(const QColor& c)
    {
        u8(quint8(c.red()));
        u8(quint8(c.green()));
        u8(quint8(c.blue()));
    }
    void text(const QString& s)
    {
        const QByteArray b = s.toUtf8();
        // Counts UTF-8 bytes, not characters: "aş" is written with a count of 3.
        i32(qint32(b.size()));
        out.append(b);
    }
    void bytes(const QByteArray& b) { out.append(b); }
};

// Reads the range from `from` up to `end` and keeps a reference to the bytes, which must outlive
// it. After a failed read ok() stays false and later reads return zero or empty values without
// moving on.
class Reader
{
public:
    explicit Reader(const QByteArray& b, qsizetype from = 0, qsizetype end = -1)
        : data_(b), pos_(from), end_(end < 0 ? b.size() : end)
    {
    }
    bool ok() const { return ok_; }
    qsizetype pos() const { return pos_; }
    qsizetype left() const { return end_ - pos_; }
    // Every read passes through here before touching the data. A negative count fails as well,
    // which covers damaged length fields and lets readObject reject a record on purpose.
    bool need(qsizetype n)
    {
        if (!ok_ || n < 0 || left() < n) ok_ = false;
        return ok_;
    }
    quint8 u8()
    {
        if (!need(1)) return 0;
        return quint8(data_[pos_++]);
    }
    qint32 i32()
    {
        if (!need(4)) return 0;
        quint32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= quint32(quint8(data_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return qint32(u);
    }
    double f64()
    {
        if (!need(8)) return 0;
        quint64 u = 0;
        for (int i = 0; i < 8; ++i)
            u |= quint64(quint8(data_[pos_ + i])) << (8 * i);
        pos_ += 8;
        double v;
        std::memcpy(&v, &u, 8);
        return v;
    }
    QColor rgb()
    {
        // Separate declarators are evaluated from left to right; as arguments of one call the
        // three reads would have no fixed order.
        const int r = u8(), g = u8(), b = u8();
        return QColor(r, g, b);
    }
    QByteArray bytes(qsizetype n)
    {
        if (!need(n)) return {};
        const QByteArray b = data_.mid(pos_, n);
        pos_ += n;
        return b;
    }
    QString text()
    {
        const qint32 n = i32();
        return QString::fromUtf8(bytes(n));
    }

private:
    const QByteArray& data_;
    qsizetype pos_;
    qsizetype end_;
    bool ok_ = true;
};

// The length of the PNG image starting at `from` (its chunks up to IEND), or -1.
qsizetype pngLength(const QByteArray& b, qsizetype from, qsizetype end)
{
    // The block stores no length for a bitmap, so its end has to be found by walking the chunks.
    static const char sig[] = "\x89PNG\r\n\x1a\n";
    if (end - from < 8 || std::memcmp(b.constData() + from, sig, 8) != 0) return -1;
    qsizetype p = from + 8;
    while (end - p >= 12) {
        // Unlike the rest of the format, PNG lengths are big-endian. A chunk has 12 bytes around
        // its data (length, type and checksum), so an empty IEND advances p by 12. Checksums are
        // not verified.
        const quint32 len = (quint32(quint8(b[p])) << 24) | (quint32(quint8(b[p + 1])) << 16) |
                            (quint32(quint8(b[p + 2])) << 8) | quint32(quint8(b[p + 3]));
        if (qsizetype(len) > end - p - 12) return -1;
        const bool last = std::memcmp(b.constData() + p + 4, "IEND", 4) == 0;
        p += 12 + qsizetype(len);
        if (last) return p - from;
    }
    return -1;
}

QByteArray deflate(const QByteArray& in)
{
    // compress2 takes the buffer's capacity in size and puts the real length there, to which the
    // buffer is then cut.
    uLongf size = compressBound(uLong(in.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.constData()),
                  uLong(in.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

// Must list the same fields in the same order and widths as readObject; a change in one alone
// shifts everything after it.
void writeObject(Writer& w, const VectorObject& o)
{
    w.i32(o.id);
    w.i32(o.box.left());
    w.i32(o.box.top());
    // QRect's right and bottom are inclusive: a box at 10, 20 sized 30 by 40 is stored as 10, 20,
    // 39, 59. readObject rebuilds it from the two corners, which restores the same size.
    w.i32(o.box.right());
    w.i32(o.box.bottom());
    w.u8(quint8(o.kind));
    w.u8(o.risingLine ? 1 : 0);
    w.u8(o.shadow ? 1 : 0);
    w.f64(o.shadowOpacity);
    w.i32(o.shadowRadius);
    w.i32(o.shadowDx);
    w.i32(o.shadowDy);
    w.rgb(o.shadowColor);
    w.text(o.name);
    w.rgb(o.penColor);
    w.i32(o.penWidth);
    w.u8(o.penStyle);
    w.rgb(o.brushColor);
    w.u8(o.brushStyle);
    w.text(o.text);
    w.text(o.fontFamily);
    w.i32(o.fontSize);
    w.u8(o.bold ? 1 : 0);
    w.u8(o.italic ? 1 : 0);
    w.rgb(o.textColor);
    w.i32(o.alignment);
}

VectorObject readObject(Reader& r)
{
    VectorObject o;
    o.id = r.i32();
    const int l = r.i32(), t = r.i32(), rt = r.i32(), b = r.i32();
    o.box = QRect(QPoint(l, t), QPoint(rt, b));
    const quint8 kind = r.u8();
    // The failure is sticky, so the remaining fields read as zero and decodePicture discards the
    // result through its ok() check.
    if (kind < 1 || kind > 4) r.need(-1); // an unknown kind: the record cannot be read on
    o.kind = ObjectKind(kind);
    o.risingLine = r.u8() & 1;
    o.shadow = r.u8() != 0;
    o.shadowOpacity = r.f64();
    o.shadowRadius = r.i32();
    o.shadowDx = r.i32();
    o.shadowDy = r.i32();
    o.shadowColor = r.rgb();
    o.name = r.text();
    o.penColor = r.rgb();
    o.penWidth = r.i32();
    o.penStyle = r.u8();
    o.brushColor = r.rgb();
    o.brushStyle = r.u8();
    o.text = r.text();
    o.fontFamily = r.text();
    o.fontSize = r.i32();
    o.bold = r.u8() != 0;
    o.italic = r.u8() != 0;
    o.textColor = r.rgb();
    o.alignment = r.i32();
    return o;
}

bool fail(QString* error, const QString& why)
{
    if (error) *error = why;
    return false;
}

} // namespace

QByteArray encodePicture(const PictureFile& p)
{
    // The flag alone is enough to write a block, so a picture read with an empty block keeps it
    // when written again.
    const bool vectors = p.hasVectorBlock || !p.objects.isEmpty() || !p.bitmaps.isEmpty();
    if (p.jpeg.isEmpty() && !vectors) return {};
    Writer w;
    w.bytes(QByteArrayLiteral("JFIF"));
    w.i32(0);
    w.i32(qint32(p.jpeg.size()));
    w.bytes(p.jpeg);
    if (!vectors) return w.out;

    Writer objects;
    objects.i32(qint32(p.objects.size()));
    for (const VectorObject& o : p.objects)
        writeObject(objects, o);
    Writer block;
    block.bytes(QByteArrayLiteral("IEVP"));
    block.i32(0); // the block's length, filled in below
    block.f64(p.scale);
    block.i32(qint32(p.bitmaps.size()));
    for (const SharedBitmap& b : p.bitmaps) {
        block.i32(b.uses);
        // An unused bitmap consists of its count alone; the reader applies the same test to know
        // whether an image follows.
        if (b.uses > 0) block.bytes(b.png);
    }
    block.bytes(deflate(objects.out));
    // The length covers the tag and itself, and lies at offset 4, right after "IEVP". Without
    // bitmaps, a compressed part of 12 bytes gives 4 + 4 + 8 + 4 + 12 = 32.
    const quint32 len = quint32(block.out.size());
    for (int i = 0; i < 4; ++i)
        block.out[4 + i] = char((len >> (8 * i)) & 0xff);
    w.bytes(block.out);
    return w.out;
}

// Empty input is a valid empty picture, matching what encodePicture writes for one. On failure the
// partly filled picture is dropped, not returned.
std::optional<PictureFile> decodePicture(const QByteArray& bytes, QString* error)
{
    PictureFile p;
    if (bytes.isEmpty()) return p;
    Reader r(bytes);
    if (r.bytes(4) != "JFIF" || r.i32() != 0 || !r.ok()) {
        fail(error, QStringLiteral("resim başlığı yok"));
        return std::nullopt;
    }
    const qint32 jpegSize = r.i32();
    p.jpeg = r.bytes(jpegSize);
    if (!r.ok() || jpegSize < 0) {
        fail(error, QStringLiteral("resim eksik"));
        return std::nullopt;
    }
    const qsizetype start = r.pos();
    const QByteArray rest = bytes.mid(start, 3);
    // Nothing after the JPEG, or bytes such as "XYZ", means there are no objects. A lone "IE"
    // could only be the start of a block that was cut off, so it is an error below.
    if (!QByteArray("IEV").startsWith(rest) || rest.isEmpty()) return p; // a picture without objects
    if (rest.size() < 3) {
        fail(error, QStringLiteral("vektör bloğu eksik"));
        return std::nullopt;
    }
    p.hasVectorBlock = true;
    r.bytes(3);
    const quint8 version = r.u8();
    const qint32 blockSize = r.i32();
    // 20 is the fixed part of a block: tag 4, length 4, scale 8 and bitmap count 4. The length is
    // measured from start, so it may not exceed the bytes from there on.
    if (!r.ok() || version != 'P' || blockSize < 20 || blockSize > bytes.size() - start) {
        fail(error, QStringLiteral("vektör bloğu bozuk ya da eksik"));
        return std::nullopt;
    }
    const qsizetype end = start + blockSize;
    // Bounded by the block's end, so neither a bitmap nor the compressed part can run into bytes
    // that follow the block.
    Reader b(bytes, r.pos(), end);
    p.scale = b.f64();
    const qint32 count = b.i32();
    if (!b.ok() || count < 0 || count > 100000) {
        fail(error, QStringLiteral("vektör bloğu bozuk"));
        return std::nullopt;
    }
    for (qint32 i = 0; i < count && b.ok(); ++i) {
        SharedBitmap bm;
        bm.uses = b.i32();
        if (bm.uses > 0) {
            const qsizetype n = pngLength(bytes, b.pos(), end);
            if (n < 0) {
                fail(error, QStringLiteral("ortak bir bit eşlem bozuk"));
                return std::nullopt;
            }
            bm.png = b.bytes(n);
        }
        p.bitmaps << bm;
    }
    QByteArray plain;
    // ok() comes first because the loop above also stops on a failed read. What is left after the
    // last bitmap is the compressed part, which has no length of its own.
    if (!b.ok() || !archive::inflateBounded(b.bytes(b.left()), kMaxObjectBytes, &plain)) {
        fail(error, QStringLiteral("vektör nesneleri bozuk ya da eksik"));
        return std::nullopt;
    }
    Reader o(plain);
    const qint32 objects = o.i32();
    // Checked before the loop, so a damaged count cannot make it build an excessive number of
    // objects.
    if (!o.ok() || objects < 0 || objects > kMaxObjects) {
        fail(error, QStringLiteral("vektör nesneleri bozuk"));
        return std::nullopt;
    }
    for (qint32 i = 0; i < objects && o.ok(); ++i)
        p.objects << readObject(o);
    // A record cut short or of unknown kind rejects the whole picture, including the objects read
    // before it.
    if (!o.ok()) {
        fail(error, QStringLiteral("vektör nesneleri bozuk"));
        return std::nullopt;
    }
    return p;
}

} // namespace kivra::imaging
