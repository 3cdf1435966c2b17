#pragma once
#include <QByteArray>
#include <QRect>
#include <QString>

// The stored form of an Office document (the OLE column): a 12-byte header, then the document file.
// Integers are little-endian. The spreadsheet window writes its container's bounds (four signed 16-bit
// integers: left, top, right, bottom) and the file's byte count (32-bit); the word-processing window
// writes "BDOC", the draw aspect (32-bit) and the byte count (32-bit).
namespace icerik
{

enum class OleBaslik { Sinir, Bdoc };

QByteArray oleAkisiYaz(const QByteArray& dosya, OleBaslik baslik, const QRect& sinir = {}, int gorunum = 1);

struct OleAkisi {
    QByteArray dosya;
    OleBaslik baslik = OleBaslik::Bdoc;
    QRect sinir;
    int gorunum = 0;
};

// Reads the stored form. `sadeceBdoc` refuses the bounds header ("Invalid stream format"); an empty or
// short stream, or one whose byte count does not match what follows, gives "Stream read error".
bool oleAkisiOku(const QByteArray& akis, bool sadeceBdoc, OleAkisi* sonuc, QString* hata = nullptr);

} // namespace icerik
