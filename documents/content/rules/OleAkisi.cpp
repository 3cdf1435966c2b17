/*
 * Packs a document file behind a 12-byte header and unpacks it again. Both header layouts keep the
 * byte count at offset 8, and the reader tells them apart by the leading BDOC. The caller's result
 * is written only after the checks have passed, so a failed read leaves it untouched.
 */
#include "OleAkisi.h"

#include <QtEndian>

namespace icerik
{

QByteArray oleAkisiYaz(const QByteArray& dosya, OleBaslik baslik, const QRect& sinir, int gorunum)
{
    QByteArray out(12, '\0');
    char* d = out.data();
    if (baslik == OleBaslik::Bdoc) {
        memcpy(d, "BDOC", 4);
        qToLittleEndian(qint32(gorunum), d + 4);
    } else {
        qToLittleEndian(qint16(sinir.left()), d);
        qToLittleEndian(qint16(sinir.top()), d + 2);
        // QRect::right() is left + width - 1, while the header stores the edge past it: left 10
        // and width 100 give 109, stored as 110. The reader subtracts the one again.
        qToLittleEndian(qint16(sinir.right() + 1), d + 4);
        qToLittleEndian(qint16(sinir.bottom() + 1), d + 6);
    }
    qToLittleEndian(qint32(dosya.size()), d + 8);
    return out + dosya;
}

bool oleAkisiOku(const QByteArray& akis, bool sadeceBdoc, OleAkisi* sonuc, QString* hata)
{
    auto hatali = [&](const char* m) {
        if (hata) *hata = QString::fromLatin1(m);
        return false;
    };
    if (akis.size() < 12) return hatali("Stream read error");
    const char* d = akis.constData();
    OleAkisi s;
    if (akis.startsWith("BDOC")) {
        s.baslik = OleBaslik::Bdoc;
        s.gorunum = qFromLittleEndian<qint32>(d + 4);
    } else {
        if (sadeceBdoc) return hatali("Invalid stream format");
        s.baslik = OleBaslik::Sinir;
        const int l = qFromLittleEndian<qint16>(d), t = qFromLittleEndian<qint16>(d + 2);
        const int r = qFromLittleEndian<qint16>(d + 4), b = qFromLittleEndian<qint16>(d + 6);
        s.sinir = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    }
    const qint32 n = qFromLittleEndian<qint32>(d + 8);
    if (n <= 0 || qint64(n) != akis.size() - 12) return hatali("Stream read error");
    s.dosya = akis.mid(12);
    *sonuc = s;
    return true;
}

} // namespace icerik
