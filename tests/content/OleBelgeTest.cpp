/*
 * Tests how files are stored inside documents: the stream format that wraps a file's bytes in a
 * 12-byte header, the two windows that add, show, print and save such files, and the conversion to
 * PDF. The stream test works on bytes alone. The window tests set GirisModu and KayitID, register
 * with ui_->ekran what is to happen while the window is open, then call showModal and check the
 * tables and the messages. Steps inside a test build on each other, since later showings read rows
 * that earlier ones stored.
 */
#include "IcerikTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "documents/content/OlePenceresi.h"
#include "documents/content/rules/OleAkisi.h"
#include "platform/pdf/OfficeConverter.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfView.h"
#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"
#include "tests/support/PdfText.h"

#include <QAction>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>

using namespace icerik;

namespace
{
// A small word-processing document (RTF, which the suite reads whatever the file is called).
QByteArray ornekYazi()
{
    // The text is written as code page 1254 escapes, where fd is ı and de is Ş, so the literal
    // stays plain ASCII and still tests Turkish letters. It reads "Kalite El Kitabı Şırnak
    // basımı", which the conversion test looks for in the PDF.
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 "
                             "Kalite El Kitab\\'fd \\'de\\'fdrnak bas\\'fdm\\'fd\\par}");
}

// A workbook with Turkish text and a SUM over two cells (4000 + 242).
kivra::sheet::Workbook ornekKitap()
{
    using namespace kivra::sheet;
    Workbook b;
    // A new workbook already holds a sheet. The reference points into the list, so adding a sheet
    // while it is in use could leave it dangling.
    Sheet& s = b.sheets.first();
    s.name = QStringLiteral("Ölçüm");
    Cell t;
    t.value = QStringLiteral("Ağırlık çizelgesi");
    s.setCell(0, 0, t);
    Cell a, c;
    a.value = 4000.0;
    c.value = 242.0;
    // Rows and columns count from zero, row first: (1, 1) is B2 and (2, 1) is B3, the range the
    // formula in B4 names.
    s.setCell(1, 1, a);
    s.setCell(2, 1, c);
    Cell f;
    f.formula = QStringLiteral("SUM(B2:B3)");
    s.setCell(3, 1, f);
    // Works out B4 from its formula, 4000 + 242 = 4242, so that the workbook holds a result and
    // not just the formula text.
    recalculate(b);
    return b;
}
} // namespace

// Writes the same bytes under both headers, reads them back, then feeds the reader streams it must
// refuse.
TEST(OleAkisi, BothHeadersBadHeaderAndBadLength)
{
    // The length is given by hand and must match the literal: 4 signature bytes, a space, "dosya",
    // a space and the 9 UTF-8 bytes of "içeriği" make 20. It reappears in both headers as 0x14.
    const QByteArray dosya("\xD0\xCF\x11\xE0 dosya içeriği", 20);
    const QByteArray sinir = oleAkisiYaz(dosya, OleBaslik::Sinir, QRect(0, 0, 200, 100));
    // The bounds header is four 16-bit numbers and a 32-bit length, low byte first: 0, 0, 200
    // (c800), 100 (6400), then 20 (14000000).
    EXPECT_EQ(sinir.left(12).toHex(), QByteArray("00000000c800640014000000"));
    const QByteArray bdoc = oleAkisiYaz(dosya, OleBaslik::Bdoc);
    // The tag is followed by two 32-bit numbers, the 1 read back below as gorunum and the length
    // 20. The explicit 12 keeps the zero bytes in the comparison.
    EXPECT_EQ(bdoc.left(12), QByteArray("BDOC\x01\x00\x00\x00\x14\x00\x00\x00", 12));
    OleAkisi a;
    ASSERT_TRUE(oleAkisiOku(sinir, false, &a));
    EXPECT_EQ(a.dosya, dosya);
    EXPECT_EQ(a.baslik, OleBaslik::Sinir);
    EXPECT_EQ(a.sinir, QRect(0, 0, 200, 100));
    // With true, the reader takes the BDOC header only; with false it takes both kinds.
    ASSERT_TRUE(oleAkisiOku(bdoc, true, &a));
    EXPECT_EQ(a.dosya, dosya);
    EXPECT_EQ(a.gorunum, 1);
    ASSERT_TRUE(oleAkisiOku(bdoc, false, &a)); // the spreadsheet window reads either

    QByteArray uzun = bdoc + "fazla";
    QByteArray kisa = bdoc.left(bdoc.size() - 1);
    QByteArray eksi = bdoc;
    // Bytes 8 to 11 hold the length, so four FF bytes make it -1 when read as a signed number.
    eksi[8] = char(0xFF), eksi[9] = char(0xFF), eksi[10] = char(0xFF), eksi[11] = char(0xFF);
    // A sound stream with the wrong kind of header is a format error. A header cut to 11 bytes, a
    // length that differs from the bytes that follow, in either direction, and a length of zero
    // are read errors.
    const struct {
        QByteArray akis;
        bool sadeceBdoc;
        const char* hata;
    } bozuklar[] = {
        {sinir, true, "Invalid stream format"},
        {{}, false, "Stream read error"},
        {bdoc.left(11), false, "Stream read error"},
        {uzun, true, "Stream read error"},
        {kisa, false, "Stream read error"},
        {eksi, true, "Stream read error"},
        {oleAkisiYaz({}, OleBaslik::Bdoc), true, "Stream read error"},
    };
    for (const auto& b : bozuklar) {
        OleAkisi s;
        // Filled beforehand to show that a failed read leaves the caller's result as it was.
        s.dosya = "önceki";
        QString hata;
        EXPECT_FALSE(oleAkisiOku(b.akis, b.sadeceBdoc, &s, &hata)) << b.hata;
        EXPECT_EQ(hata, QString::fromLatin1(b.hata));
        EXPECT_EQ(s.dosya, QByteArray("önceki"));
    }
}

class OleBelgeTest : public IcerikTest
{
protected:
    // A value that is missing or not a number also comes back as 0, so an expected 0 alone doesn't
    // prove that the query found something.
    int sayi(const QString& q) { return deger(q).toInt(); }
};

TEST_F(OleBelgeTest, AddingStoresOneRowReplacesItAndTheRecordsTableStaysApart)
{
    dokumanEkle(90, QStringLiteral("OL-090"), {}, 9);
    // A real workbook here and plain text in the second file: adding stores the bytes as they are,
    // without checking that they form a workbook.
    const QString birinci =
        dosyaYaz(evKlasoru() + QStringLiteral("/bir.xls"), kivra::sheet::writeXls(ornekKitap()));
    const QString ikinci = dosyaYaz(evKlasoru() + QStringLiteral("/iki.xls"), QByteArray("ikinci dosya"));
    auto* w = qobject_cast<TfrmOleForm*>(dmo_->formlar().instance(QStringLiteral("TfrmOleForm")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->formKodu(), 27888);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OLE Tablo Form"));

    // A new document closed without adding a file leaves no row.
    w->GirisModu = 0;
    // The mode and the document id are set before showModal, as the window acts on them when it
    // opens.
    w->KayitID = 90;
    ui_->ekran(QStringLiteral("TfrmOleForm"), [&](QDialog*) {
        EXPECT_TRUE(w->ekleDugmesi()->isVisible());
        EXPECT_FALSE(w->detayDugmesi()->isEnabled());
        EXPECT_FALSE(w->dosyaEkle(evKlasoru() + QStringLiteral("/yok.xls"))); // a file that is not there
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OLEDOKUMAN")), 0);

    // Adding writes one row; a second add replaces what it stored.
    ui_->ekran(QStringLiteral("TfrmOleForm"), [&](QDialog*) {
        ASSERT_TRUE(w->dosyaEkle(birinci));
        EXPECT_TRUE(w->detayDugmesi()->isEnabled());
        ASSERT_TRUE(w->dosyaEkle(ikinci));
    });
    // The window is shown again with mode 0 and document 90 still set from the first showing.
    dmo_->ui().showModal(w);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OLEDOKUMAN")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT OLETIP FROM OLEDOKUMAN")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT DOKUMANID FROM OLEDOKUMAN")), 90);
    OleAkisi a;
    ASSERT_TRUE(oleAkisiOku(deger(QStringLiteral("SELECT OLE FROM OLEDOKUMAN")).toByteArray(), false, &a));
    EXPECT_EQ(a.dosya, QByteArray("ikinci dosya"));
    EXPECT_EQ(a.baslik, OleBaslik::Sinir);

    // In force (mode 1): the stored file, said so, nothing to add; saved out byte for byte.
    w->GirisModu = 1;
    // Messages pile up over the showings, so they are cleared before each one whose messages are
    // checked.
    ui_->temizle();
    const QString kopya = evKlasoru() + QStringLiteral("/kopya.xls");
    ui_->ekran(QStringLiteral("TfrmOleForm"), [&](QDialog*) {
        EXPECT_FALSE(w->ekleDugmesi()->isVisible());
        // Mode 1 refuses the file in the call itself, not just by hiding the button, and the
        // stored file stays.
        EXPECT_FALSE(w->dosyaEkle(birinci));
        EXPECT_EQ(w->dosya(), QByteArray("ikinci dosya"));
        EXPECT_TRUE(w->farkliKaydet(kopya));
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("İlgili Dokumana Yönlendiriliyorsunuz...")));
    QFile k(kopya);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), QByteArray("ikinci dosya"));

    // The free revision (mode 2) replaces the stored file from a file, without the message.
    w->GirisModu = 2;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmOleForm"), [&](QDialog*) {
        EXPECT_TRUE(w->ekleDugmesi()->isVisible());
        EXPECT_TRUE(w->dosyaEkle(birinci));
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(gosterildi(QStringLiteral("Yönlendiriliyorsunuz")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OLEDOKUMAN")), 1);

    // A document without a stored row says so; every action is off.
    dokumanEkle(91, QStringLiteral("OL-091"), {}, 9);
    w->GirisModu = 1;
    w->KayitID = 91;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmOleForm"), [&](QDialog*) {
        for (QAction* x : {w->yaziciDugmesi(), w->detayDugmesi(), w->kaydetDugmesi(), w->kapatDugmesi()})
            EXPECT_FALSE(x->isEnabled());
        EXPECT_FALSE(w->detay());
        EXPECT_FALSE(w->farkliKaydet(kopya));
    });
    dmo_->ui().showModal(w);
    // The one error comes from opening the window; the refused detay and farkliKaydet add none.
    EXPECT_EQ(ui_->hatalar().size(), 1);

    // The word-processing window of a quality record writes OLEKAYITLAR with the BDOC header.
    auto* word = qobject_cast<TfrmOleWordForm*>(dmo_->formlar().instance(QStringLiteral("TfrmOleWordForm")));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->windowTitle(), QStringLiteral("OLE Dokuman"));
    const QString yazi = dosyaYaz(evKlasoru() + QStringLiteral("/yazi.doc"), ornekYazi());
    // Mode 10 sends the row to OLEKAYITLAR, with the record's id in DOKUMANID. The count of
    // OLEDOKUMAN below must therefore stay at 1.
    word->GirisModu = 10;
    word->KayitID = 5;
    ui_->ekran(QStringLiteral("TfrmOleWordForm"), [&](QDialog*) { EXPECT_TRUE(word->dosyaEkle(yazi)); });
    dmo_->ui().showModal(word);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OLEKAYITLAR WHERE DOKUMANID = 5 AND OLETIP = 2")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OLEDOKUMAN")), 1);
    EXPECT_TRUE(deger(QStringLiteral("SELECT OLE FROM OLEKAYITLAR")).toByteArray().startsWith("BDOC"));

    // The word-processing window refuses a stream with the bounds header.
    word->GirisModu = 1;
    // Document 90 still holds the workbook that the spreadsheet window stored with the bounds
    // header in the steps above.
    word->KayitID = 90;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmOleWordForm"),
               [&](QDialog*) { EXPECT_FALSE(word->detayDugmesi()->isEnabled()); });
    dmo_->ui().showModal(word);
    EXPECT_EQ(ui_->hatalar(), QStringList{QStringLiteral("Invalid stream format")});
}

TEST_F(OleBelgeTest, DocumentsAreConvertedWithTheUncontrolledCopyLineAndPrinted)
{
    // The test needs an installed office converter and stops here without one.
    ASSERT_FALSE(kivra::pdf::officeConverterProgram().isEmpty());
    dokumanEkle(92, QStringLiteral("OL-092"), {}, 10);
    // The row is written directly, so the test doesn't depend on the window's own adding.
    yaz(QStringLiteral("INSERT INTO OLEDOKUMAN (DOKUMANID, OLE, OLETIP) VALUES (92, ?, 2)"),
        {oleAkisiYaz(ornekYazi(), OleBaslik::Bdoc)});
    auto* w = dmo_->form<TfrmOleWordForm>();
    w->GirisModu = 1;
    w->KayitID = 92;
    const QString baski = evKlasoru() + QStringLiteral("/baski.pdf");
    // Answers the print dialog by turning its printer to a PDF file, so the printed result can be
    // opened afterwards without a real printer.
    ui_->pencereler[QStringLiteral("QPrintDialog")] = [&](QDialog* d) {
        QPrinter* p = static_cast<QPrintDialog*>(d)->printer();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(baski);
        return int(QDialog::Accepted);
    };
    QString gosterilen;
    QByteArray donusen; // the converter's PDF before the line is drawn on it
    // Runs the real converter but keeps its output, so the plain conversion can be checked apart
    // from the page with the line on it.
    w->donustur = [&](const QByteArray& d, const QString& u, QString* h) {
        donusen = kivra::pdf::convertOfficeToPdf(d, u, h);
        return donusen;
    };
    ui_->ekran(QStringLiteral("TfrmOleWordForm"), [&](QDialog*) {
        ASSERT_TRUE(w->detay());
        ASSERT_TRUE(w->gorunum()->hasDocument());
        // The bytes are taken while the document is open, because the close action further down
        // empties the view.
        gosterilen =
            dosyaYaz(evKlasoru() + QStringLiteral("/gosterilen.pdf"), w->gorunum()->document().bytes());
        w->resize(1000, 760);
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("icerik-ole-word")));
        EXPECT_TRUE(w->yazdir());
        w->kapatDugmesi()->trigger();
        EXPECT_FALSE(w->gorunum()->hasDocument());
    });
    dmo_->ui().showModal(w);
    const QString belge = pdfText(dosyaYaz(evKlasoru() + QStringLiteral("/donusen.pdf"), donusen));
    EXPECT_TRUE(belge.contains(QStringLiteral("Kalite El Kitabı Şırnak basımı"))) << belge.toStdString();
    // What is shown carries the line and the server's time on its page.
    const QString metin = pdfText(gosterilen).simplified();
    // simplified() above turns line breaks and runs of spaces into single spaces, so the sentence
    // matches even where the page wraps it.
    EXPECT_TRUE(metin.contains(QStringLiteral(
        "ORJİNAL Dokuman Norva yazılımı üzerindedir - KONTROLSÜZ KOPYA - Baskı/Görüntüleme Zamanı:")))
        << metin.toStdString();
    // The server's date follows the line.
    const QString bugun = QLocale().toString(dmo_->SunucuZamani().date(), QLocale::ShortFormat);
    EXPECT_TRUE(metin.contains(QStringLiteral("Zamanı:") + bugun)) << metin.toStdString();
    kivra::pdf::PdfDocument basilan;
    ASSERT_TRUE(basilan.loadFile(baski));
    // The number of printed pages depends on the printer setup, so at least one is enough.
    EXPECT_GE(basilan.pageCount(), 1);

    // A workbook of the engine: the suite reads its formula and shows the result.
    const QByteArray xls = kivra::sheet::writeXls(ornekKitap());
    QString hata;
    const QByteArray pdf = kivra::pdf::convertOfficeToPdf(xls, QStringLiteral("xls"), &hata);
    ASSERT_FALSE(pdf.isEmpty()) << hata.toStdString();
    const QString tablo = pdfText(dosyaYaz(evKlasoru() + QStringLiteral("/tablo.pdf"), pdf));
    EXPECT_TRUE(tablo.contains(QStringLiteral("Ağırlık çizelgesi"))) << tablo.toStdString();
    // Neither input cell contains 4242, so finding it shows that the sum itself reached the page.
    EXPECT_TRUE(tablo.contains(QStringLiteral("4242"))) << tablo.toStdString();

    // The workbook as the suite writes it back reads into the engine with its formula.
    const QByteArray geri =
        kivra::pdf::convertOffice(xls, QStringLiteral("xls"), QStringLiteral("xls"), &hata);
    ASSERT_FALSE(geri.isEmpty()) << hata.toStdString();
    kivra::sheet::Workbook okunan;
    ASSERT_TRUE(kivra::sheet::readXls(geri, &okunan, &hata)) << hata.toStdString();
    const kivra::sheet::Sheet& s = okunan.sheets.first();
    EXPECT_EQ(s.name, QStringLiteral("Ölçüm"));
    EXPECT_EQ(s.cell(0, 0)->value.toString(), QStringLiteral("Ağırlık çizelgesi"));
    EXPECT_EQ(s.cell(1, 1)->value, QVariant(4000.0));
    EXPECT_EQ(s.cell(3, 1)->formula, QStringLiteral("SUM(B2:B3)"));
    // The value is compared as a double next to the formula, so the round trip must keep both.
    EXPECT_EQ(s.cell(3, 1)->value, QVariant(4242.0));

    // A converter that fails or runs too long is reported; nothing is shown.
    EXPECT_TRUE(
        kivra::pdf::convertOffice(xls, QStringLiteral("xls"), QStringLiteral("pdf"), &hata, 1).isEmpty());
    // The last argument is the time limit, and 1 is too short for any conversion to finish.
    EXPECT_EQ(hata, QStringLiteral("Dönüştürme zaman aşımına uğradı."));
    // Replaces the converter with one that always fails, while the stored row of document 92 stays
    // readable.
    w->donustur = [](const QByteArray&, const QString&, QString* h) {
        *h = QStringLiteral("Dokuman PDF'e dönüştürülemedi.");
        return QByteArray();
    };
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmOleWordForm"), [&](QDialog*) {
        EXPECT_FALSE(w->detay());
        EXPECT_FALSE(w->yazdir());
        EXPECT_FALSE(w->gorunum()->hasDocument());
    });
    dmo_->ui().showModal(w);
    // One error from detay and one from yazdir: each reports its own failed conversion, and
    // opening the window adds none.
    EXPECT_EQ(ui_->hatalar().size(), 2);
}
