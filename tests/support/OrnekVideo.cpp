/*
 * Assembles an AVI file in memory from nested RIFF chunks and writes it out in one go. Each colour
 * becomes a JPEG; headers, frame list and index are built as separate byte arrays, and parca and
 * liste wrap them with their lengths, so inner parts must be finished before outer ones.
 */
#include "OrnekVideo.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace
{
void u32(QByteArray& b, quint32 v)
{
    // Low byte first, as RIFF requires: 0x10 becomes 10 00 00 00.
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}
void u16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
QByteArray parca(const char* ad, const QByteArray& icerik)
{
    QByteArray b(ad, 4);
    u32(b, quint32(icerik.size()));
    b.append(icerik);
    // Chunks start on even offsets; the padding byte is not counted in the stored size.
    if (icerik.size() % 2) b.append('\0');
    return b;
}
QByteArray liste(const char* tur, const QByteArray& icerik)
{
    return parca("LIST", QByteArray(tur, 4) + icerik);
}
} // namespace

bool ornekVideoYaz(const QString& dosya, const QList<QColor>& kareler, int w, int h, int fps)
{
    QList<QByteArray> jpegler;
    for (const QColor& c : kareler) {
        QImage im(w, h, QImage::Format_RGB32);
        im.fill(c);
        QByteArray j;
        QBuffer b(&j);
        b.open(QIODevice::WriteOnly);
        im.save(&b, "JPG", 95);
        jpegler << j;
    }
    const quint32 n = quint32(kareler.size());
    QByteArray avih;
    // Microseconds per frame: 100000 at 10 fps. fps must not be 0.
    u32(avih, 1000000 / fps);
    u32(avih, 0);
    u32(avih, 0);
    u32(avih, 0x10); // has an index
    u32(avih, n);
    u32(avih, 0);
    u32(avih, 1);
    u32(avih, 0);
    u32(avih, quint32(w));
    u32(avih, quint32(h));
    for (int i = 0; i < 4; ++i)
        u32(avih, 0);
    QByteArray strh("vidsMJPG", 8);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u32(strh, 0);
    u32(strh, 1);
    u32(strh, quint32(fps));
    u32(strh, 0);
    u32(strh, n);
    u32(strh, 0);
    u32(strh, 0xffffffff);
    u32(strh, 0);
    u16(strh, 0);
    u16(strh, 0);
    u16(strh, quint16(w));
    u16(strh, quint16(h));
    QByteArray strf;
    // The length in bytes of this block itself, the four closing zeros included.
    u32(strf, 40);
    u32(strf, quint32(w));
    u32(strf, quint32(h));
    u16(strf, 1);
    u16(strf, 24);
    strf.append("MJPG", 4);
    u32(strf, quint32(w * h * 3));
    for (int i = 0; i < 4; ++i)
        u32(strf, 0);
    const QByteArray hdrl =
        liste("hdrl", parca("avih", avih) + liste("strl", parca("strh", strh) + parca("strf", strf)));
    QByteArray movi;
    QByteArray idx;
    for (const QByteArray& j : jpegler) {
        u32(idx, 0x63643030); // "00dc"
        u32(idx, 0x10);       // a key frame
        // Offset counted from the "movi" tag, hence the 4: after a first frame of 700 bytes the
        // second is at 4 + 8 + 700 = 712.
        u32(idx, quint32(4 + movi.size()));
        u32(idx, quint32(j.size()));
        movi.append(parca("00dc", j));
    }
    const QByteArray govde = QByteArray("AVI ", 4) + hdrl + liste("movi", movi) + parca("idx1", idx);
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(parca("RIFF", govde)) > 0;
}
