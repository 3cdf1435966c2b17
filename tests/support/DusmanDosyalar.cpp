/*
 * Builds files in memory that push a reader to its limits, and passes each platform file to the
 * reader named in its `okuyucu`. Little-endian writers feed the container builders: `kayit`,
 * `calismaKitabi` and `bilesikDosya` nest to make a workbook, `zip` carries a sheet's XML, and
 * `kap` wraps rich text in JSON. Each payload function returns finished bytes, and the two list
 * functions pair them with a name and the expected outcome. Sizes and offsets are computed from
 * the bytes already built, so the order of appending matters almost everywhere.
 * `platformOkuyucusunaVer` turns the differing results of the readers into one answer: refused or
 * not.
 */
#include "DusmanDosyalar.h"

#include "platform/archive/TableFile.h"
#include "platform/cad/Drawing.h"
#include "platform/cad/Scene.h"
#include "platform/imaging/PictureFile.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextFormat>
#include <QtEndian>
#include <zlib.h>

namespace dusman
{

namespace
{

// Low byte first whatever the machine's own order, as BIFF, compound files and zip all need:
// 0x0600 is appended as 00 06.
void u16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
// The low half goes first, so the four bytes come out little-endian: 0x04034b50 becomes 50 4B 03
// 04.
void u32(QByteArray& b, quint32 v)
{
    u16(b, quint16(v & 0xFFFF));
    u16(b, quint16(v >> 16));
}
// Appends exactly 8 bytes. The record lengths and the block length in `resim` count on that width.
void f64(QByteArray& b, double v)
{
    char d[8];
    qToLittleEndian(v, d);
    b.append(d, 8);
}

// A zlib (or gzip) stream of `adet` copies of `parca`, compressed as it goes.
QByteArray sikistir(const QByteArray& parca, int adet, bool gzip = false)
{
    // Window bits of 15 give a zlib wrapper; adding 16, hence 31, gives a gzip wrapper instead.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, gzip ? 31 : 15, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    char buf[65536];
    // Runs `adet` + 1 times: the extra round supplies no input and only finishes the stream,
    // without which its end mark and checksum would be missing.
    for (int i = 0; i <= adet; ++i) {
        const bool son = i == adet;
        // zlib's input pointer is not const, hence the cast; deflate only reads from it. It is set
        // back to the start of `parca` each round, so one copy in memory serves for all of them.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parca.constData()));
        z.avail_in = son ? 0 : uInt(parca.size());
        // A full buffer means deflate may still hold output or unread input, so it is called
        // again. Once room is left over, the whole of `parca` has been taken and the next round
        // may replace the input pointer.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            deflate(&z, son ? Z_FINISH : Z_NO_FLUSH);
            out.append(buf, qsizetype(sizeof buf - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

// --- workbooks ---

QByteArray bof(quint16 tur)
{
    QByteArray b;
    u16(b, 0x0600);
    u16(b, tur);
    u32(b, 0);
    u32(b, 0);
    u32(b, 0);
    // `calismaKitabi` opens the workbook part with 0x0005 and the sheet part with 0x0010; both use
    // this same 16-byte body, 20 bytes with the record header.
    return kayit(0x0809, b);
}

// Row and column are cut to 16 bits, so a row above 65535 would wrap to a low one.
QByteArray sayi(int satir, int sutun, double v)
{
    QByteArray b;
    u16(b, quint16(satir));
    u16(b, quint16(sutun));
    u16(b, 0);
    f64(b, v);
    return kayit(0x0203, b);
}

// `simgeler` holds the formula's tokens in postfix order. Their length is stored in 16 bits, so
// they must stay under 65536 bytes. The stored result is 0, which leaves the real value to a
// recalculation.
QByteArray formul(int satir, int sutun, const QByteArray& simgeler)
{
    QByteArray b;
    u16(b, quint16(satir));
    u16(b, quint16(sutun));
    u16(b, 0);
    f64(b, 0);
    u16(b, 0);
    u32(b, 0);
    u16(b, quint16(simgeler.size()));
    b += simgeler;
    return kayit(0x0006, b);
}

QByteArray icIceFormul()
{
    // The explicit length keeps the trailing zero byte, which would otherwise end the string
    // early. The operand comes first because tokens are postfix: each sign then applies to the
    // result before it.
    QByteArray t("\x1E\x01\x00", 3); // 1
    t += QByteArray(30000, '\x13');  // - - - ... 30,000 signs deep
    // The formula body is 22 + 3 + 30,000 = 30,025 bytes, so `kayit` splits it into three parts of
    // 8224 bytes and one of 5353. The reader has to join them before it meets the depth.
    return calismaKitabi(formul(0, 0, t));
}

QByteArray formulZinciri()
{
    // Row 0 needs row 1, which needs row 2, down to the plain number 7 in row 10000. An evaluator
    // that recursed from the first cell would go 10,000 calls deep, though no cell refers back to
    // itself.
    QByteArray h;
    for (int r = 0; r < 10000; ++r) { // each cell reads the one below it
        QByteArray t("\x24", 1);
        u16(t, quint16(r + 1));
        u16(t, 0);
        h += formul(r, 0, t);
    }
    h += sayi(10000, 0, 7);
    return calismaKitabi(h);
}

QByteArray birlesimler()
{
    QByteArray h;
    const int toplam = 200000;
    // The outer loop has no step of its own; the inner one advances `i`. This gives 194 full
    // records and a last one of 956 areas.
    for (int i = 0; i < toplam;) {
        // 1026 areas take 2 + 1026 × 8 = 8210 bytes, below the 8224 at which `kayit` would start a
        // CONTINUE record, so each record stands whole with its own count.
        const int adet = qMin(1026, toplam - i);
        QByteArray b;
        u16(b, quint16(adet));
        for (int k = 0; k < adet; ++k, ++i) {
            // Each area is one row high and two columns wide, and no two overlap. After 65536 rows
            // the next pair of columns is used: i = 70000 gives row 4464, columns 2 and 3.
            u16(b, quint16(i % 65536));
            u16(b, quint16(i % 65536));
            u16(b, quint16(2 * (i / 65536)));
            u16(b, quint16(2 * (i / 65536) + 1));
        }
        h += kayit(0x00E5, b);
    }
    return calismaKitabi(h);
}

QByteArray devamSeli()
{
    QByteArray sst;
    u32(sst, 0);
    u32(sst, 0);
    // The flood follows an ordinary record with two zero counts, so the empty CONTINUE records
    // have something to continue.
    QByteArray akis = bof(0x0005) + kayit(0x00FC, sst);
    const QByteArray bos("\x3C\x00\x00\x00", 4);
    // Reserves the four million bytes of empty records at once, so the loop does not reallocate as
    // it grows.
    akis.reserve(akis.size() + 4000000 + 64);
    for (int i = 0; i < 1000000; ++i)
        akis += bos;
    akis += kayit(0x000A, {});
    return akis;
}

// --- drawings ---

QByteArray dxf(const QList<QPair<int, QByteArray>>& gruplar)
{
    // A group is two lines, code then value: (0, LINE) becomes "0", newline, "LINE", newline.
    // Values go in unchecked, which lets "nan" or "1e300" through to the reader.
    QByteArray d;
    for (const auto& [kod, deger] : gruplar)
        d += QByteArray::number(kod) + "\n" + deger + "\n";
    return d;
}

QByteArray dxfVarliklar(const QList<QPair<int, QByteArray>>& bloklar,
                        const QList<QPair<int, QByteArray>>& varliklar)
{
    // BLOCKS is written before ENTITIES, so a block is defined before an INSERT names it. With no
    // blocks the section is left out entirely.
    QList<QPair<int, QByteArray>> g;
    if (!bloklar.isEmpty()) {
        g << qMakePair(0, QByteArray("SECTION")) << qMakePair(2, QByteArray("BLOCKS"));
        g += bloklar;
        g << qMakePair(0, QByteArray("ENDSEC"));
    }
    g << qMakePair(0, QByteArray("SECTION")) << qMakePair(2, QByteArray("ENTITIES"));
    g += varliklar;
    g << qMakePair(0, QByteArray("ENDSEC")) << qMakePair(0, QByteArray("EOF"));
    return dxf(g);
}

using G = QList<QPair<int, QByteArray>>;

// --- table import ---

QByteArray zip(const QList<QPair<QByteArray, QByteArray>>& ogeler, quint32 sahteBoyut = 0)
{
    // `out` collects the local headers and data while `merkez` collects the central directory,
    // which can only be appended once the last member is in place.
    QByteArray out, merkez;
    for (const auto& [ad, veri] : ogeler) {
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(veri.constData()), uInt(veri.size())));
        // Only the sheet lies about its size, and only when `sahteBoyut` is not 0. The other
        // members are stored uncompressed with their true size.
        const bool yalan = sahteBoyut && ad.endsWith("sheet1.xml");
        // Dropping the first two bytes removes the zlib header, since a zip member holds bare
        // deflate data. The checksum left at the tail lies after the deflate end mark and is
        // counted in the packed size.
        const QByteArray paket = yalan ? sikistir(veri, 1).mid(2) : veri; // raw deflate when lying
        const quint16 yontem = yalan ? 8 : 0;
        const quint32 boyut = yalan ? sahteBoyut : quint32(veri.size());
        // Taken before the local header is appended, because the central entry must point at the
        // start of that header.
        const quint32 konum = quint32(out.size());
        // Writes both kinds of header so that their shared fields cannot differ. The central one
        // adds a version in front, and the fields that end with the member's offset just before
        // the name.
        auto baslik = [&](QByteArray& b, bool merkezi) {
            u32(b, merkezi ? 0x02014b50 : 0x04034b50);
            if (merkezi) u16(b, 20);
            u16(b, 20);
            u16(b, 0);
            u16(b, yontem);
            u16(b, 0);
            u16(b, 0x21);
            u32(b, crc);
            u32(b, quint32(paket.size()));
            u32(b, boyut);
            u16(b, quint16(ad.size()));
            u16(b, 0);
            if (merkezi) {
                u16(b, 0);
                u16(b, 0);
                u16(b, 0);
                u32(b, 0);
                u32(b, konum);
            }
            b += ad;
        };
        baslik(out, false);
        out += paket;
        baslik(merkez, true);
    }
    // Has to be read before `merkez` is appended: the closing record gives where the directory
    // starts, not where it ends.
    const quint32 merkezKonumu = quint32(out.size());
    out += merkez;
    u32(out, 0x06054b50);
    u16(out, 0);
    u16(out, 0);
    u16(out, quint16(ogeler.size()));
    u16(out, quint16(ogeler.size()));
    u32(out, quint32(merkez.size()));
    u32(out, merkezKonumu);
    u16(out, 0);
    return out;
}

// The sheet's member name must go on ending in "sheet1.xml", since `zip` applies `sahteBoyut` by
// that ending.
QByteArray xlsx(const QByteArray& sayfa, quint32 sahteBoyut = 0)
{
    return zip({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
                {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sayfa + "</sheetData></worksheet>"}},
               sahteBoyut);
}

// --- pictures and PDF ---

QByteArray kucukJpeg()
{
    QImage im(8, 8, QImage::Format_RGB32);
    im.fill(Qt::gray);
    QByteArray v;
    QBuffer b(&v);
    b.open(QIODevice::WriteOnly);
    im.save(&b, "JPG");
    return v;
}

// `nesneAkisi` is an already compressed object stream. It goes in a block placed after a valid
// little JPEG, so a reader gets past the picture and reaches the objects.
QByteArray resim(const QByteArray& nesneAkisi)
{
    const QByteArray j = kucukJpeg();
    QByteArray b("JFIF");
    u32(b, 0);
    u32(b, quint32(j.size()));
    b += j;
    QByteArray blok("IEVP");
    // The length covers the whole block: 4 bytes of tag (3 + 1), 4 for this field, 8 for the
    // double, 4 for the zero and then the stream, so 20 plus its size.
    u32(blok, quint32(3 + 1 + 4 + 8 + 4 + nesneAkisi.size()));
    f64(blok, 1.0);
    u32(blok, 0);
    blok += nesneAkisi;
    return b + blok;
}

QByteArray buyukSayfaPdf()
{
    // The page is 14400 points, or 200 inches, a side. At 300 dots per inch that would be 60,000 ×
    // 60,000, or 3.6 billion pixels, from a file of a few hundred bytes.
    QByteArray p("%PDF-1.4\n");
    QList<int> konumlar;
    const QByteArray nesneler[] = {"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
                                   "<</Type/Page/Parent 2 0 R/MediaBox[0 0 14400 14400]>>"};
    for (int i = 0; i < 3; ++i) {
        // Each object's offset is noted just before it is appended; the first is 9, the length of
        // the header line. The cross-reference table would point to wrong places if text were
        // inserted after this.
        konumlar << int(p.size());
        p += QByteArray::number(i + 1) + " 0 obj" + nesneler[i] + "endobj\n";
    }
    const int xref = int(p.size());
    p += "xref\n0 4\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes, ten of them the padded offset, so the space before the
    // newline is needed.
    for (int k : konumlar)
        p += QByteArray::number(k).rightJustified(10, '0') + " 00000 n \n";
    p += "trailer<</Size 4/Root 1 0 R>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return p;
}

// --- rich text ---

QJsonObject kap(const QJsonObject& govde, const QJsonObject& sayfa = {})
{
    QJsonObject s{{QStringLiteral("genislik"), 210}, {QStringLiteral("yukseklik"), 297},
                  {QStringLiteral("sol"), 25},       {QStringLiteral("sag"), 20},
                  {QStringLiteral("ust"), 25},       {QStringLiteral("alt"), 25}};
    // Entries of `sayfa` replace the A4 defaults of the same key and leave the others, so a caller
    // passes only the margins it wants to change.
    for (auto it = sayfa.begin(); it != sayfa.end(); ++it)
        s.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("bicim"), QStringLiteral("kivra-metin")},
                       {QStringLiteral("surum"), 1},
                       {QStringLiteral("sayfa"), s},
                       {QStringLiteral("govde"), govde}};
}

// The row and column counts are independent of `hucreler`: an empty array with 3000 × 3000 claims
// nine million cells in a few bytes.
QJsonObject tablo(int satir, int sutun, const QJsonArray& hucreler, const QJsonObject& bicim = {})
{
    return QJsonObject{{QStringLiteral("tablo"), bicim},
                       {QStringLiteral("satir"), satir},
                       {QStringLiteral("sutun"), sutun},
                       {QStringLiteral("hucreler"), hucreler}};
}

// The frame is empty, so the content in `ogeler` is all that varies between the test documents.
QJsonObject bolum(const QJsonArray& ogeler)
{
    return QJsonObject{{QStringLiteral("cerceve"), QJsonObject{}}, {QStringLiteral("ogeler"), ogeler}};
}

QByteArray json(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray kayit(quint16 id, const QByteArray& govde)
{
    QByteArray out;
    qsizetype at = 0;
    // The body runs once even for an empty `govde`, giving a bare 4-byte header; the end records
    // `kayit(0x000A, {})` rely on this. Parts after the first carry the id 0x003C, and a body of
    // exactly 8224 bytes stays one record.
    do {
        const QByteArray parca = govde.mid(at, 8224);
        u16(out, at == 0 ? id : 0x003C);
        u16(out, quint16(parca.size()));
        out += parca;
        at += parca.size();
    } while (at < govde.size());
    return out;
}

QByteArray calismaKitabi(const QByteArray& hucreler)
{
    QByteArray sayfaAdi;
    sayfaAdi.append(char(2)).append(char(0)).append("S1");
    // The sheet's entry must hold the offset of the sheet part, which starts where this part ends.
    // The offset field has a fixed width, so a first build with 0 measures the length and a second
    // writes it: 20 + 14 + 4 = 38 bytes.
    auto genel = [&](quint32 konum) {
        QByteArray bs;
        u32(bs, konum);
        u16(bs, 0);
        return bof(0x0005) + kayit(0x0085, bs + sayfaAdi) + kayit(0x000A, {});
    };
    const quint32 konum = quint32(genel(0).size());
    return genel(konum) + bof(0x0010) + hucreler + kayit(0x000A, {});
}

// Sectors are 512 bytes and laid out in order after the header: the FAT from sector 0, one
// directory sector at `fat`, then the stream from `fat` + 1. The numbers in the header, the FAT
// and the directory all depend on this order.
QByteArray bilesikDosya(const QByteArray& akis0)
{
    QByteArray akis = akis0;
    const qsizetype gercek = akis.size();
    // A stream under 4096 bytes would have to live in the mini stream, so a short one is filled up
    // with zeros and its directory entry then says 4096.
    if (akis.size() < 4096) akis.append(QByteArray(4096 - akis.size(), '\0')); // no mini stream
    const int veriSektoru = int((akis.size() + 511) / 512);
    akis.append(QByteArray(veriSektoru * 512 - akis.size(), '\0'));
    int fat = 1;
    // The FAT must also describe its own sectors and the directory, so its size is found by trial.
    // The flood of CONTINUE records needs 7813 data sectors: 61 × 128 = 7808 entries are too few
    // for 7875, while 62 × 128 = 7936 hold the 7876 needed.
    while (fat * 128 < fat + 1 + veriSektoru)
        ++fat;
    // The header has room for 109 FAT sector numbers and no further list is written, which limits
    // the stream to 13,842 sectors, about 7 MB.
    Q_ASSERT(fat <= 109);
    QByteArray b("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    b += QByteArray(16, '\0');
    u16(b, 0x3E);
    u16(b, 3);
    u16(b, 0xFFFE);
    u16(b, 9);
    u16(b, 6);
    b += QByteArray(6, '\0');
    u32(b, 0);
    u32(b, quint32(fat));
    u32(b, quint32(fat)); // the directory follows the FAT
    u32(b, 0);
    u32(b, 4096);
    u32(b, 0xFFFFFFFE);
    u32(b, 0);
    u32(b, 0xFFFFFFFE);
    u32(b, 0);
    // These 109 slots bring the header to exactly 512 bytes, so sector 0 starts right behind it.
    // Unused slots are marked free.
    for (int i = 0; i < 109; ++i)
        u32(b, i < fat ? quint32(i) : 0xFFFFFFFF);
    QByteArray tablo;
    // FAT sectors carry their own mark, the directory is a chain of one, and each data sector
    // points to the next until the last ends the chain. Entries past the data stay free.
    for (int i = 0; i < fat * 128; ++i) {
        quint32 v = 0xFFFFFFFF;
        if (i < fat)
            v = 0xFFFFFFFD;
        else if (i == fat)
            v = 0xFFFFFFFE;
        else if (i <= fat + veriSektoru)
            v = i == fat + veriSektoru ? 0xFFFFFFFE : quint32(i + 1);
        u32(tablo, v);
    }
    // Makes one 128-byte directory entry. The name field is 64 bytes with its closing zero, so a
    // name may have at most 31 characters; the length counts bytes with that zero, so "Workbook"
    // gives 2 × 9 = 18.
    auto girdi = [](const QString& ad, quint8 tur, quint32 cocuk, quint32 ilk, quint32 boyut) {
        QByteArray e;
        for (QChar c : ad)
            u16(e, c.unicode());
        u16(e, 0);
        e.append(QByteArray(64 - e.size(), '\0'));
        u16(e, quint16(2 * (ad.size() + 1)));
        e.append(char(tur)).append(char(1));
        u32(e, 0xFFFFFFFF);
        u32(e, 0xFFFFFFFF);
        u32(e, cocuk);
        e += QByteArray(16 + 4 + 16, '\0');
        u32(e, ilk);
        u32(e, boyut);
        u32(e, 0);
        return e;
    };
    // The root's child is 1, the index of the "Workbook" entry right after it. The stream starts
    // at `fat` + 1, behind the directory.
    QByteArray dizin = girdi(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0) +
                       girdi(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, quint32(fat + 1),
                             quint32(qMax<qsizetype>(gercek, 4096)));
    // Two empty entries fill the directory sector to 4 × 128 = 512 bytes. Bytes 68 to 79 are the
    // three links to other entries, and 0xFF there means none; zeros would point to the root.
    for (int i = 0; i < 2; ++i) {
        QByteArray bos(128, '\0');
        for (int k = 68; k < 80; ++k)
            bos[k] = char(0xFF);
        dizin += bos;
    }
    return b + tablo + dizin + akis;
}

QList<Dosya> platformDosyalari()
{
    QList<Dosya> l;
    // `red` says what the tests should expect: true for a refusal, false for a file that must be
    // read within bounds. It is stored with the entry and does not influence how the file is fed.
    auto ekle = [&l](const char* okuyucu, const char* ad, const char* uzanti, const QByteArray& veri,
                     bool red = true) {
        l.append(Dosya{QString::fromLatin1(okuyucu), QString::fromUtf8(ad), QString::fromLatin1(uzanti), veri,
                       red});
    };
    ekle("xls", "30.000 kat iç içe formül", "xls", bilesikDosya(icIceFormul()));
    ekle("xls", "birbirini okuyan 10.000 formül", "xls", bilesikDosya(formulZinciri()), false);
    ekle("xls", "200.000 birleşik alan", "xls", bilesikDosya(birlesimler()));
    ekle("xls", "bir milyon boş CONTINUE kaydı", "xls", bilesikDosya(devamSeli()));

    ekle("dxf", "dev, sonsuz ve tanımsız açılı yaylar ve elipsler", "dxf",
         dxfVarliklar({}, G{{0, "ARC"},    {8, "0"},       {10, "0"},   {20, "0"},   {40, "5"},
                            {50, "1e300"}, {51, "-1e300"}, {0, "ARC"},  {8, "0"},    {10, "0"},
                            {20, "0"},     {40, "5"},      {50, "inf"}, {51, "nan"}, {0, "ELLIPSE"},
                            {8, "0"},      {10, "0"},      {20, "0"},   {11, "5"},   {21, "0"},
                            {40, "0.5"},   {41, "1e300"},  {42, "-inf"}}),
         false);
    // Three control points and no knots come with a degree of 1,000,000,000, so memory sized from
    // the degree alone would be enormous.
    ekle("dxf", "derecesi bir milyar olan eğri", "dxf",
         dxfVarliklar({}, G{{0, "SPLINE"},
                            {8, "0"},
                            {71, "1000000000"},
                            {73, "3"},
                            {10, "0"},
                            {20, "0"},
                            {10, "1"},
                            {20, "1"},
                            {10, "2"},
                            {20, "0"}}));
    // One line inserted 32767 × 32767 times would make 1,073,676,289 copies.
    ekle("dxf", "32767 × 32767 dizi ekleme", "dxf",
         dxfVarliklar(
             G{{0, "BLOCK"},
               {2, "B"},
               {10, "0"},
               {20, "0"},
               {0, "LINE"},
               {8, "0"},
               {10, "0"},
               {20, "0"},
               {11, "1"},
               {21, "1"},
               {0, "ENDBLK"}},
             G{{0, "INSERT"}, {8, "0"}, {2, "B"}, {10, "0"}, {20, "0"}, {70, "32767"}, {71, "32767"}}));
    // Each level of block A asks for 10 × 10 more copies of itself, so following it grows a
    // hundredfold per level and has no natural end.
    ekle("dxf", "kendini ekleyen blok", "dxf",
         dxfVarliklar(G{{0, "BLOCK"},
                        {2, "A"},
                        {10, "0"},
                        {20, "0"},
                        {0, "INSERT"},
                        {8, "0"},
                        {2, "A"},
                        {10, "1"},
                        {20, "1"},
                        {70, "10"},
                        {71, "10"},
                        {0, "ENDBLK"}},
                      G{{0, "INSERT"}, {8, "0"}, {2, "A"}, {10, "0"}, {20, "0"}}));
    // An angle of 21 digits does not fit a 64-bit integer, which ends at 19 digits.
    ekle("hpgl", "21 basamaklı yay açısı", "plt", "IN;PA0,0;PD;AA100,100,123456789012345678901;", false);
    // 100 copies of 1 MiB of spaces unpack to 104,857,600 bytes, while `sikistir` never holds more
    // than one copy here.
    ekle("svgz", "100 MB'a açılan SVGZ", "svgz", sikistir(QByteArray(1 << 20, ' '), 100, true));
    {
        // The stream unpacks to just the 4 bytes of the count; none of the million objects
        // follows, so the count cannot be met by the data.
        QByteArray adet;
        u32(adet, 1000000);
        ekle("resim", "bir milyon nesne", "jpg", resim(sikistir(adet, 1)));
    }
    ekle("resim", "100 MB'a açılan nesne akışı", "jpg", resim(sikistir(QByteArray(1 << 20, '\0'), 100)));
    ekle("pdf", "200 inçlik sayfa", "pdf", buyukSayfaPdf(), false);
    ekle("xlsx", "2.000.000.000. satır", "xlsx",
         xlsx("<row r=\"2000000000\"><c r=\"A2000000000\" t=\"inlineStr\"><is><t>x</t></is></c></row>"));
    // Read as base-26 letters this column is number 321,272,406, so padding the row up to it would
    // need that many cells.
    ekle("xlsx", "ZZZZZZ sütunu", "xlsx", xlsx("<row r=\"1\"><c r=\"ZZZZZZ1\"><v>1</v></c></row>"));
    // The header claims 0xF0000000 = 4,026,531,840 bytes for a sheet of well under 200, so a
    // buffer sized from the header would be far too large.
    ekle("xlsx", "4 GB olduğunu söyleyen öğe", "xlsx",
         xlsx("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", 0xF0000000u));
    ekle("csv", "iki milyon alanlı satır", "csv", QByteArray(2000000, ';') + "\n");
    return l;
}

QList<Dosya> metinDosyalari()
{
    QList<Dosya> l;
    auto ekle = [&l](const char* okuyucu, const char* ad, const QByteArray& veri) {
        l.append(
            Dosya{QString::fromLatin1(okuyucu), QString::fromUtf8(ad), QStringLiteral("txt"), veri, true});
    };
    // Built from the inside out: the innermost table is empty, and each round puts the current one
    // into the only cell of a new table.
    QJsonObject ic = tablo(1, 1, {});
    for (int i = 0; i < 20; ++i)
        ic = tablo(1, 1,
                   QJsonArray{QJsonObject{{QStringLiteral("satir"), 0},
                                          {QStringLiteral("sutun"), 0},
                                          {QStringLiteral("ogeler"), QJsonArray{ic}}}});
    ekle("metin", "20 kat iç içe tablo", json(kap(bolum({ic}))));
    // The key is the number of the text format property written as a string. The spacing is the
    // largest 32-bit signed integer, so adding anything to it in an `int` would overflow.
    const QJsonObject aralik{
        {QString::number(QTextFormat::TableCellSpacing), QJsonArray{QStringLiteral("d"), 2147483647.0}}};
    ekle("metin", "2³¹−1 hücre aralığı", json(kap(bolum({tablo(2, 2, {}, aralik)}))));
    // The margins leave 210 − 2 × 104.99995 = 0.0001 mm of the page's width for text.
    ekle("metin", "0,0001 mm'lik sayfa gövdesi",
         json(kap(bolum({}),
                  QJsonObject{{QStringLiteral("sol"), 104.99995}, {QStringLiteral("sag"), 104.99995}})));
    ekle("metin", "3000 × 3000 tablo", json(kap(bolum({tablo(3000, 3000, {})}))));
    QByteArray html = "<html><body>";
    for (int i = 0; i < 20; ++i)
        html += "<table border=1><tr><td>";
    html += "x";
    for (int i = 0; i < 20; ++i)
        html += "</td></tr></table>";
    html += "</body></html>";
    ekle("html", "HTML'de 20 kat iç içe tablo", html);
    return l;
}

// True means refused. `mesaj` must point to a string; it is cleared first, so text found
// afterwards belongs to this file. `klasor` must be an existing writable folder for the readers
// that take a path.
bool platformOkuyucusunaVer(const Dosya& d, const QString& klasor, QString* mesaj)
{
    mesaj->clear();
    // Each call overwrites the same file name, so files fed at the same time need separate
    // folders. The QFile closes when the lambda returns, so the bytes are written out before the
    // reader opens the path.
    auto dosyaya = [&] {
        const QString yol = klasor + QStringLiteral("/dusman.") + d.uzanti;
        QFile f(yol);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(d.veri);
        return yol;
    };
    if (d.okuyucu == QLatin1String("xls")) {
        kivra::sheet::Workbook b;
        if (!kivra::sheet::readXls(d.veri, &b, mesaj)) return true;
        // Reading alone would not evaluate the formulas; the chain of 10,000 cells is put to the
        // test here.
        kivra::sheet::recalculate(b);
        return false;
    }
    if (d.okuyucu == QLatin1String("dxf") || d.okuyucu == QLatin1String("hpgl") ||
        d.okuyucu == QLatin1String("svgz")) {
        kivra::cad::Drawing c;
        if (!kivra::cad::loadDrawing(dosyaya(), c, mesaj)) return true;
        kivra::cad::buildScene(c, kivra::cad::SceneOptions{}); // what is read is drawn in bounded time too
        return false;
    }
    if (d.okuyucu == QLatin1String("resim")) return !kivra::imaging::decodePicture(d.veri, mesaj).has_value();
    if (d.okuyucu == QLatin1String("pdf")) {
        kivra::pdf::PdfDocument p;
        // The load result carries no text here, so the message is set by hand before true is
        // returned.
        if (!p.load(d.veri)) return *mesaj = QStringLiteral("PDF Dosyası Açılamadı."), true;
        const QImage im = p.render(1, 300);
        // A page over the pixel limit is not a refusal: the result is still false, and only the
        // filled `mesaj` shows it. The product is taken in 64 bits because 60,000 × 60,000 would
        // overflow an `int`.
        if (qint64(im.width()) * im.height() > kivra::pdf::kMaxPagePixels)
            *mesaj = QStringLiteral("sayfa %1 × %2 piksel").arg(im.width()).arg(im.height());
        return false;
    }
    // Whatever matched no branch above ends up here, which for `platformDosyalari` means xlsx and
    // csv. The rows read are dropped; only the refusal and its message count.
    QList<QStringList> satirlar;
    return !kivra::archive::readTableFile(dosyaya(), satirlar, mesaj);
}

} // namespace dusman
