/*
 * Checks the picture file format from both ends: the bytes encodePicture writes are read by offset
 * and with zlib itself, then handed back to decodePicture and compared field by field. The layout
 * is a 12-byte header, the JPEG, then an optional vector block whose objects are compressed.
 * Damaged input must be refused with a reason. The PictureView tests build on the same two
 * functions, reading the view's state through pictureFile() after loads, turns, undo and redo. The
 * helpers supply a small JPEG and four objects with differing fields.
 */
#include "platform/imaging/PictureFile.h"
#include "platform/imaging/PictureView.h"
#include "tests/support/OrnekResim.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace kivra::imaging;

namespace
{
QByteArray jpeg(QColor renk, QSize boyut = {80, 40})
{
    QImage im(boyut, QImage::Format_RGB32);
    im.fill(renk);
    im.setPixelColor(0, 0, Qt::white);
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    im.save(&b, "JPG", 95);
    return veri;
}
// The cast to quint8 stops a byte of 0x80 or more from being sign-extended into the higher bytes.
// Bytes 2C 01 00 00 give 44 + 256 = 300. There is no range check, so at + 3 must lie inside the
// array.
quint32 le32(const QByteArray& b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(b[at + i])) << (8 * i);
    return v;
}
// The order matters: the zlib test reads the first record by offset and expects the line, with
// identifier 1 and a box starting at x = 2.
QList<VectorObject> dortNesne()
{
    VectorObject cizgi;
    cizgi.id = 1;
    cizgi.kind = ObjectKind::Line;
    cizgi.box = QRect(QPoint(2, 3), QPoint(40, 30));
    cizgi.risingLine = true;
    cizgi.penColor = QColor(10, 20, 30);
    cizgi.penWidth = 3;
    cizgi.penStyle = quint8(Qt::DashLine);
    VectorObject kutu;
    kutu.id = 2;
    kutu.kind = ObjectKind::Box;
    kutu.box = QRect(QPoint(5, 5), QPoint(20, 15));
    kutu.brushStyle = quint8(Qt::SolidPattern);
    kutu.brushColor = QColor(200, 100, 0);
    kutu.shadow = true;
    kutu.shadowOpacity = 0.25;
    kutu.shadowColor = QColor(1, 2, 3);
    kutu.name = QStringLiteral("Kutu");
    VectorObject elips;
    elips.id = 3;
    elips.kind = ObjectKind::Ellipse;
    // The negative left edge shows whether coordinates keep their sign in the file.
    elips.box = QRect(QPoint(-4, 6), QPoint(70, 39));
    VectorObject metin;
    metin.id = 4;
    metin.kind = ObjectKind::TextBox;
    metin.box = QRect(QPoint(1, 1), QPoint(60, 20));
    metin.text = QStringLiteral("Ölçüm noktası: ğüşıöç ĞÜŞİÖÇ");
    metin.fontSize = 14;
    metin.bold = true;
    metin.alignment = int(Qt::AlignCenter);
    return {cizgi, kutu, elips, metin};
}
} // namespace

TEST(PictureFile, RoundTripsTheLayout)
{
    struct Durum {
        const char* ad;
        bool vektor;
        QList<VectorObject> nesneler;
        QList<SharedBitmap> resimler;
    };
    const Durum durumlar[] = {
        {"picture only", false, {}, {}},
        {"empty vector block", true, {}, {}},
        {"four kinds", true, dortNesne(), {}},
        {"shared bitmaps",
         true,
         dortNesne(),
         {{2, png(Qt::green, QSize(4, 4), QImage::Format_ARGB32)}, {0, {}}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        PictureFile p;
        p.jpeg = jpeg(Qt::blue);
        p.hasVectorBlock = d.vektor;
        p.scale = 2.5;
        p.objects = d.nesneler;
        p.bitmaps = d.resimler;
        const QByteArray veri = encodePicture(p);
        // The header, the JPEG as it was, then the block.
        EXPECT_EQ(veri.left(4), QByteArray("JFIF"));
        EXPECT_EQ(le32(veri, 4), 0u);
        EXPECT_EQ(le32(veri, 8), quint32(p.jpeg.size()));
        EXPECT_EQ(veri.mid(12, p.jpeg.size()), p.jpeg);
        const QByteArray blok = veri.mid(12 + p.jpeg.size());
        if (!d.vektor) {
            EXPECT_TRUE(blok.isEmpty());
        } else {
            EXPECT_EQ(blok.left(4), QByteArray("IEVP"));
            // The stored length covers the whole block, its tag and the length field included.
            EXPECT_EQ(le32(blok, 4), quint32(blok.size()));
        }
        const auto geri = decodePicture(veri);
        ASSERT_TRUE(geri.has_value());
        EXPECT_EQ(geri->jpeg, p.jpeg);
        EXPECT_EQ(geri->hasVectorBlock, d.vektor);
        EXPECT_EQ(geri->objects, p.objects);
        EXPECT_EQ(geri->bitmaps, p.bitmaps);
        // Without a block the file ends after the JPEG, so there is no place the scale could come
        // back from.
        if (d.vektor) {
            EXPECT_EQ(geri->scale, 2.5);
        }
        EXPECT_EQ(encodePicture(*geri), veri); // stable
    }
}

TEST(PictureFile, TheObjectsAreAZlibStreamOfTheirCountAndRecords)
{
    PictureFile p;
    p.jpeg = jpeg(Qt::red);
    p.objects = dortNesne();
    const QByteArray veri = encodePicture(p);
    const QByteArray blok = veri.mid(12 + p.jpeg.size());
    EXPECT_EQ(le32(blok, 16), 0u); // no shared bitmaps
    // With a bitmap count of zero at offset 16, the compressed stream follows the count directly,
    // at 20.
    const QByteArray akim = blok.mid(20);
    QByteArray acik(1 << 16, Qt::Uninitialized);
    // On entry boy is the room in acik; uncompress overwrites it with the size it produced, and
    // fails if 65536 bytes are not enough.
    uLongf boy = uLongf(acik.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(acik.data()), &boy,
                         reinterpret_cast<const Bytef*>(akim.constData()), uLong(akim.size())),
              Z_OK);
    EXPECT_EQ(le32(acik, 0), 4u);
    EXPECT_EQ(le32(acik, 4), 1u); // the first object's identifier, then its box
    EXPECT_EQ(le32(acik, 8), 2u);
    // Offset 24: the count (4), the identifier (4) and four 32-bit box coordinates (16). The kind
    // is a single byte.
    EXPECT_EQ(acik[4 + 4 + 16], char(ObjectKind::Line));
}

TEST(PictureFile, DamagedOrCutBlocksAreRefused)
{
    PictureFile p;
    p.jpeg = jpeg(Qt::red);
    p.objects = dortNesne();
    const QByteArray veri = encodePicture(p);
    const int blok = 12 + int(p.jpeg.size());
    QString neden;
    // The cuts fall inside the tag (1, 3), after the tag and length (8), where the object stream
    // starts (20), and two bytes before the end.
    for (int kes : {1, 3, 8, 20, int(veri.size()) - blok - 2}) {
        SCOPED_TRACE(kes);
        // Cleared each time, so that the message of an earlier cut cannot satisfy the check.
        neden.clear();
        EXPECT_FALSE(decodePicture(veri.left(blok + kes), &neden).has_value());
        EXPECT_FALSE(neden.isEmpty());
    }
    EXPECT_FALSE(decodePicture(veri.left(blok - 5)).has_value()); // the JPEG itself cut short
    QByteArray bozuk = veri;
    bozuk[bozuk.size() - 6] = char(bozuk[bozuk.size() - 6] ^ 0x5a); // the zlib stream's check fails
    EXPECT_FALSE(decodePicture(bozuk).has_value());
    // Something after the picture that is no vector block: a picture without objects.
    const auto yabanci = decodePicture(veri.left(blok) + QByteArray("XYZ garbage"));
    ASSERT_TRUE(yabanci.has_value());
    EXPECT_TRUE(yabanci->objects.isEmpty());
    EXPECT_EQ(yabanci->jpeg, p.jpeg);
}

TEST(PictureView, KeepsTheJpegUntilTheRasterChangesAndUndoesTurns)
{
    QTemporaryDir dir;
    const QByteArray j = jpeg(Qt::blue, {60, 30});
    const QString dosya = dir.filePath(QStringLiteral("a.jpg"));
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(j);
    }
    PictureView v;
    ASSERT_TRUE(v.loadImageFile(dosya));
    for (const VectorObject& o : dortNesne())
        v.addObject(o);
    auto p = decodePicture(v.pictureFile());
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->jpeg, j); // the file's own bytes
    EXPECT_EQ(p->objects.size(), 4);

    v.rotateRight();
    EXPECT_EQ(v.raster().size(), QSize(30, 60));
    p = decodePicture(v.pictureFile());
    EXPECT_NE(p->jpeg, j);
    EXPECT_EQ(QImage::fromData(p->jpeg).size(), QSize(30, 60));
    // After two turns the size is 60 by 30 again, so size alone cannot prove the undo; the byte
    // comparison below does.
    v.rotateRight();
    v.undo();
    v.undo();
    EXPECT_EQ(v.raster().size(), QSize(60, 30));
    EXPECT_EQ(decodePicture(v.pictureFile())->jpeg, j); // back where it started: the original bytes
    // Two undos for two turns empty the list, so loading and the four addObject calls are no undo
    // steps.
    EXPECT_FALSE(v.canUndo());
    v.redo();
    EXPECT_EQ(v.raster().size(), QSize(30, 60));
    // A new turn after a redo drops the second turn, which was still waiting to be redone.
    v.rotateLeft();
    EXPECT_EQ(v.raster().size(), QSize(60, 30));
    EXPECT_FALSE(v.canRedo());

    // A file that is not a picture leaves everything as it was.
    const QString bozuk = dir.filePath(QStringLiteral("b.jpg"));
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("resim degil");
    }
    const QByteArray once = v.pictureFile();
    EXPECT_FALSE(v.loadImageFile(bozuk));
    EXPECT_EQ(v.pictureFile(), once);
    EXPECT_FALSE(v.setPictureFile(once.left(once.size() - 3)));
    EXPECT_EQ(v.pictureFile(), once);

    v.setZoom(7000);
    EXPECT_EQ(v.zoom(), 7000);
    EXPECT_DOUBLE_EQ(v.transform().m11(), 70.0);
    // Zoom is in percent with a floor of 10, so 1 is raised to 10.
    v.setZoom(1);
    EXPECT_EQ(v.zoom(), 10);
}

TEST(PictureView, PrintsTheRasterAtTwiceItsSizeFromTheCorner)
{
    QImage im(100, 50, QImage::Format_RGB32);
    im.fill(Qt::red);
    QImage kagit(800, 1100, QImage::Format_RGB32); // the same drawing on a picture, to measure it
    kagit.fill(Qt::white);
    QPainter p(&kagit);
    PictureView::printRaster(im, p);
    p.end();
    // At twice its size the 100 by 50 picture covers x 0-199 and y 0-99. This is its last pixel;
    // the white samples lie just past the right and bottom edges.
    EXPECT_EQ(kagit.pixelColor(199, 99), QColor(Qt::red));
    EXPECT_EQ(kagit.pixelColor(201, 50), QColor(Qt::white));
    EXPECT_EQ(kagit.pixelColor(100, 101), QColor(Qt::white));
}
