#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

// The stored form of a picture with its vector objects (integers little-endian):
//   "JFIF", a 32-bit zero, the byte count of the JPEG image, the JPEG image;
//   the vector block: "IEV" and the version byte 'P', the byte count of the whole block counted from its
//   first byte (32-bit), the view's measurement scale (64-bit float), the number of shared bitmaps (32-bit)
//   and for each its use count (32-bit) followed, when above 0, by the bitmap as a PNG image; then to the
//   end of the block a zlib stream holding the number of objects (32-bit) and each object's record.
// A picture that is not followed by a block beginning with "IEV" is a picture without objects.
//
// An object's record: identifier (32-bit), box (left, top, right, bottom: four 32-bit), kind (byte), a
// flags byte (bit 0: a line runs from the bottom-left to the top-right corner of its box), the soft shadow
// (on: byte, opacity: 64-bit float, radius, x and y offset: three 32-bit, colour: three bytes R G B), the
// name (32-bit byte count and its UTF-8 bytes); then the pen (colour R G B, width 32-bit, style byte), the
// brush (colour R G B, style byte), the text (32-bit byte count and UTF-8 bytes, font family the same way,
// point size 32-bit, bold and italic bytes, colour R G B, alignment 32-bit).
namespace kivra::imaging
{

enum class ObjectKind : quint8 {
    Line = 1,
    Box = 2,
    Ellipse = 3,
    TextBox = 4,
};

struct VectorObject {
    qint32 id = 0;
    QRect box;
    ObjectKind kind = ObjectKind::Box;
    bool risingLine = false; // a line from the bottom-left to the top-right corner
    bool shadow = false;
    double shadowOpacity = 0.5;
    qint32 shadowRadius = 3, shadowDx = 2, shadowDy = 2;
    QColor shadowColor = Qt::black;
    QString name;
    QColor penColor = Qt::red;
    qint32 penWidth = 2;
    quint8 penStyle = 1; // Qt::PenStyle
    QColor brushColor = Qt::white;
    quint8 brushStyle = 0; // Qt::BrushStyle (0: none)
    QString text;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    qint32 fontSize = 12;
    bool bold = false, italic = false;
    QColor textColor = Qt::black;
    qint32 alignment = 0x21; // Qt::AlignLeft | Qt::AlignTop

    bool operator==(const VectorObject&) const = default;
};

struct SharedBitmap {
    qint32 uses = 0;
    QByteArray png; // empty when uses is 0
    bool operator==(const SharedBitmap&) const = default;
};

struct PictureFile {
    QByteArray jpeg; // the raster picture, a JFIF image
    bool hasVectorBlock = false;
    double scale = 1.0;
    QList<SharedBitmap> bitmaps;
    QList<VectorObject> objects;
};

// Writes the stored form; an empty picture without objects gives empty bytes.
QByteArray encodePicture(const PictureFile& picture);
// Reads the stored form. Nothing (and a reason in `error`) when the bytes are cut short or damaged; the
// caller then keeps what it had.
std::optional<PictureFile> decodePicture(const QByteArray& bytes, QString* error = nullptr);

} // namespace kivra::imaging
