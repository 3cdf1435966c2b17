/*
 * Tests the word search over documents at three levels: the matcher on a single content, the
 * engine that walks the readable documents, and the list window with its find, progress and result
 * windows. The fixture seeds seven documents that differ in format, state and group, and gives P1
 * and P2 different reading rights, so the expected rows depend on who is logged in. The helper ara
 * scripts the windows that a search opens and returns the hits as text. It is called while the
 * list window is on screen, and the collected values are mostly compared after that window has
 * closed.
 */
#include "KayitTest.h"

#include "documents/registers/TfrmDokumanIslemleri.h"
#include "documents/registers/TfrmToplamDokumanListesi.h"
#include "documents/registers/rules/KelimeArama.h"
#include "platform/diagram/Diagram.h"
#include "platform/pdf/PdfView.h"
#include "platform/sheet/Biff8.h"
#include "platform/sheet/SheetView.h"
#include "shell/TfrmBulveDegistir.h"
#include "shell/TfrmProgress.h"
#include "tests/support/OrnekPdf.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace
{

// A stored diagram with blocks of the given texts and one connector of its own text between the first two.
QByteArray diyagram(const QStringList& bloklar, const QString& baglanti = {})
{
    kivra::diagram::DiagramScene s;
    QList<kivra::diagram::BlockItem*> b;
    int x = 0;
    for (const QString& t : bloklar) {
        // Blocks are 120 wide and start 200 apart (0, 200, 400), so neighbours keep a gap of 80
        // and never overlap.
        b << s.addBlock(kivra::diagram::Shape::Rectangle, QRectF(x, 0, 120, 60), t);
        x += 200;
    }
    // A connector needs two ends, so with fewer than two blocks the connector text is dropped.
    // With two or more, the connector is added even when its text is empty.
    if (b.size() >= 2) s.addConnector(b[0], b[1])->text = baglanti;
    return s.save();
}

} // namespace

// Format, content and word to hit count, the Turkish way, over the extractors alone.
TEST(KelimeAramaKurali, HitsByFormatContentAndWord)
{
    struct Durum {
        int format;
        QString metin;
        QByteArray veri;
        QString kelime;
        int sayi;
    };
    const Durum durumlar[] = {
        {0, QStringLiteral("Kalite el kitabı. kalite planı, KALİTE hedefi"), {}, QStringLiteral("kalite"), 3},
        {0, QStringLiteral("kaliteli ürün"), {}, QStringLiteral("kalite"), 0},
        {0, QStringLiteral("İzmir ve izmir"), {}, QStringLiteral("izmir"), 2},
        {0, QStringLiteral("Izmir"), {}, QStringLiteral("izmir"), 0}, // I is the capital of ı
        {0, QStringLiteral("IŞIK ışık Işık"), {}, QStringLiteral("ışık"), 3},
        {0, QStringLiteral("ilik"), {}, QStringLiteral("ılık"), 0},
        {0, QString(), {}, QStringLiteral("kalite"), 0},
        {1,
         {},
         diyagram({QStringLiteral("Satın Alma"), QStringLiteral("Onay Süreci")}, QStringLiteral("onaylı")),
         QStringLiteral("ONAY"),
         2},
        {1, {}, diyagram({QStringLiteral("Başla"), QStringLiteral("Bitir")}), QStringLiteral("onay"), 0},
        {6,
         {},
         diyagram({QStringLiteral("Müşteri şikayeti"), QStringLiteral("ŞİKAYET ANALİZİ")}),
         QStringLiteral("şikayet"),
         2},
        {6, {}, QByteArray("bozuk"), QStringLiteral("şikayet"), 0},
        {2, QStringLiteral("kalite"), QByteArray("kalite"), QStringLiteral("kalite"), 0},
        {5, QStringLiteral("kalite"), QByteArray("kalite"), QStringLiteral("kalite"), 0},
        {7, QStringLiteral("kalite"), ornekPdf(1), QStringLiteral("Sayfa"), 0},
    };
    // Both contents are passed each time, and the format decides which of them counts. The
    // streamed text names the failing row, since the loop carries no trace of its own.
    for (const auto& d : durumlar)
        EXPECT_EQ(kayitlar::icerikteAra(d.format, {d.metin, d.veri}, d.kelime), d.sayi)
            << d.format << " " << d.metin.toStdString() << " / " << d.kelime.toStdString();
}

class KelimeAramaTest : public KayitTest
{
protected:
    void SetUp() override
    {
        KayitTest::SetUp();
        if (HasFatalFailure()) return;
        // A second group lets reading rights differ within one document type: B-01 below is in
        // GIZ, the other documents are in KAL.
        grupEkle(QStringLiteral("GIZ"), QStringLiteral("Gizli"));
        varyasyonEkle(QStringLiteral("PR"), QStringLiteral("GIZ"));
        belgeEkle(1, QStringLiteral("A-01"), 0, QStringLiteral("kalite kalite kalite"));
        belgeEkle(2, QStringLiteral("A-02"), 1, {},
                  diyagram({QStringLiteral("Kalite Kontrol"), QStringLiteral("Son")}));
        belgeEkle(3, QStringLiteral("A-03"), 6, {},
                  diyagram({QStringLiteral("KALİTE"), QStringLiteral("kalite")}));
        // A PDF is listed but never hit by the search. Its two pages are what the preview test
        // counts.
        belgeEkle(4, QStringLiteral("A-04"), 7, {}, ornekPdf(2));
        // This document and the next both contain the word, so if either slipped into a search it
        // would show up as an extra hit.
        belgeEkle(5, QStringLiteral("A-05"), 0, QStringLiteral("kalite"), {}, 0);    // not in force
        belgeEkle(6, QStringLiteral("A-06"), 0, QStringLiteral("kalite"), {}, 1, 1); // cancelled
        belgeEkle(7, QStringLiteral("B-01"), 0, QStringLiteral("gizli kalite"), {}, 1, 0,
                  QStringLiteral("PR"), QStringLiteral("GIZ"));
        // P1 may read both groups and P2 only KAL. P3 gets no right at all, which the empty list
        // in the rights test relies on.
        okumaYetkisi(QStringLiteral("P1"));
        okumaYetkisi(QStringLiteral("P1"), QStringLiteral("PR"), QStringLiteral("GIZ"));
        okumaYetkisi(QStringLiteral("P2"));
    }
    // Runs "Bul" in the window with a word; the rows of the result window, or none when it was not shown.
    QStringList ara(TfrmToplamDokumanListesi* w, const QString& kelime, bool iptal = false)
    {
        // Types the word into the find dialog and confirms it. The word is captured by value
        // because the callback stays registered after this call.
        ui_->pencereler[QStringLiteral("TfrmBulveDegistir")] = [kelime](QDialog* d) {
            auto* b = static_cast<TfrmBulveDegistir*>(d);
            d->show();
            b->bulAranan()->setText(kelime);
            b->Tamam();
            return 1;
        };
        QStringList satirlar;
        // Cleared for each search, so the flag tells about this one and not an earlier one.
        sonucGosterildi = false;
        // This callback refers to the local list of this call but stays registered afterwards.
        // Code that calls bul directly later must install its own callback first, as the cancel
        // test does.
        ui_->pencereler[QStringLiteral("TfrmDokumanIslemleri")] = [&](QDialog* d) {
            sonucGosterildi = true;
            auto* r = static_cast<TfrmDokumanIslemleri*>(d);
            // A hit becomes code, word and count, for example A-01:kalite:3.
            for (const auto& s : r->sonuclar())
                satirlar << QStringLiteral("%1:%2:%3")
                                .arg(s.belge.dokumanKodu, s.arananKelime)
                                .arg(s.bulunanKelimeSayisi);
            return 0;
        };
        // The click has to be queued beforehand because bul returns only when the search is over.
        // The zero timer fires as soon as events are processed while it runs.
        if (iptal) QTimer::singleShot(0, [this] { dmo_->form<TfrmProgress>()->iptalDugmesi()->click(); });
        w->bul();
        return satirlar;
    }
    // An empty result from ara can mean no hits or no result window. This flag tells the two
    // apart.
    bool sonucGosterildi = false;
};

TEST_F(KelimeAramaTest, ListsAndSearchesOnlyWhatTheUserMayRead)
{
    struct Durum {
        QString sicil;
        int super;
        QStringList liste;
        QStringList isabet;
    };
    // P1 lists five documents but gets four hits, because A-04 is a PDF. P2 lacks B-01 for want of
    // the GIZ right, and P3 sees nothing. The super user needs no rights rows and sees what P1
    // sees, still without A-05 and A-06, which are not in force or cancelled.
    const Durum durumlar[] = {
        {QStringLiteral("P1"),
         0,
         {QStringLiteral("A-01"), QStringLiteral("A-02"), QStringLiteral("A-03"), QStringLiteral("A-04"),
          QStringLiteral("B-01")},
         {QStringLiteral("A-01:kalite:3"), QStringLiteral("A-02:kalite:1"), QStringLiteral("A-03:kalite:2"),
          QStringLiteral("B-01:kalite:1")}},
        {QStringLiteral("P2"),
         0,
         {QStringLiteral("A-01"), QStringLiteral("A-02"), QStringLiteral("A-03"), QStringLiteral("A-04")},
         {QStringLiteral("A-01:kalite:3"), QStringLiteral("A-02:kalite:1"), QStringLiteral("A-03:kalite:2")}},
        {QStringLiteral("P3"), 0, {}, {}},
        {QString(),
         1,
         {QStringLiteral("A-01"), QStringLiteral("A-02"), QStringLiteral("A-03"), QStringLiteral("A-04"),
          QStringLiteral("B-01")},
         {QStringLiteral("A-01:kalite:3"), QStringLiteral("A-02:kalite:1"), QStringLiteral("A-03:kalite:2"),
          QStringLiteral("B-01:kalite:1")}},
    };
    for (const auto& d : durumlar) {
        girisYap(d.sicil, d.super);
        auto* w = dmo_->form<TfrmToplamDokumanListesi>();
        QStringList liste, isabet;
        // The function has to be registered before showModal, which blocks until the window is
        // closed.
        ui_->ekran(QStringLiteral("TfrmToplamDokumanListesi"), [&](QDialog*) {
            liste = sutun(w->izgara(), 3);
            isabet = ara(w, QStringLiteral("Kalite"));
        });
        dmo_->ui().showModal(w);
        EXPECT_EQ(liste, d.liste) << d.sicil.toStdString();
        // The result window is expected even for P3, who has nothing to search.
        EXPECT_TRUE(sonucGosterildi);
        // The hits repeat the word as the user typed it, so the lower case in the table is changed
        // to "Kalite" before comparing.
        QStringList beklenen = d.isabet;
        beklenen.replaceInStrings(QStringLiteral(":kalite:"), QStringLiteral(":Kalite:"));
        EXPECT_EQ(isabet, beklenen) << d.sicil.toStdString();
    }
}

TEST_F(KelimeAramaTest, SecondSearchReplacesTheFirstAndNoHitShowsAnEmptyList)
{
    girisYap(QStringLiteral("P1"));
    auto* w = dmo_->form<TfrmToplamDokumanListesi>();
    QStringList birinci, ikinci, ucuncu;
    bool ucuncuGosterildi = false;
    ui_->ekran(QStringLiteral("TfrmToplamDokumanListesi"), [&](QDialog*) {
        // Each word occurs in one document only, so a row left over from the first search would
        // show up in the second.
        birinci = ara(w, QStringLiteral("gizli"));
        ikinci = ara(w, QStringLiteral("kontrol"));
        ucuncu = ara(w, QStringLiteral("yok"));
        // Read right after the third search, since the flag is shared by all of them.
        ucuncuGosterildi = sonucGosterildi;
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(birinci, QStringList{QStringLiteral("B-01:gizli:1")});
    EXPECT_EQ(ikinci, QStringList{QStringLiteral("A-02:kontrol:1")});
    EXPECT_TRUE(ucuncu.isEmpty());
    EXPECT_TRUE(ucuncuGosterildi);
}

TEST_F(KelimeAramaTest, CancelledFindDialogOrProgressShowsNothingAndChangesNothing)
{
    girisYap(QStringLiteral("P1"));
    auto* w = dmo_->form<TfrmToplamDokumanListesi>();
    // IDs and texts joined into one value serve as a snapshot, compared again after both cancelled
    // runs.
    const QVariant once = deger(QStringLiteral("SELECT LIST(ID || DOKUMAN) FROM DOKUMANLAR"));
    // Both start as true, so the test also fails if the function below never runs.
    bool iptalSonrasi = true, diyalogSonrasi = true;
    ui_->ekran(QStringLiteral("TfrmToplamDokumanListesi"), [&](QDialog*) {
        ara(w, QStringLiteral("kalite"), true);
        iptalSonrasi = sonucGosterildi;
        // The find dialog closed without "Tamam".
        ui_->pencereler[QStringLiteral("TfrmBulveDegistir")] = [](QDialog*) { return 0; };
        sonucGosterildi = false;
        // Replaces the callback left by ara, whose captured list no longer exists at this point.
        ui_->pencereler[QStringLiteral("TfrmDokumanIslemleri")] = [&](QDialog*) {
            sonucGosterildi = true;
            return 0;
        };
        w->bul();
        diyalogSonrasi = sonucGosterildi;
    });
    dmo_->ui().showModal(w);
    EXPECT_FALSE(iptalSonrasi);
    EXPECT_FALSE(diyalogSonrasi);
    EXPECT_FALSE(dmo_->form<TfrmProgress>()->isVisible());
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(ID || DOKUMAN) FROM DOKUMANLAR")), once);

    // The engine stops where it is told to.
    int okunan = 0;
    // Calls the engine without windows. The function gets the number of documents read so far and
    // returns whether to go on: 1 continues, 2 stops.
    const auto rapor = kayitlar::kelimeAra(kayitlar::listeyiOku({QStringLiteral("P1"), false}),
                                           QStringLiteral("kalite"), [&](int n) {
                                               okunan = n;
                                               return n < 2;
                                           });
    EXPECT_TRUE(rapor.iptal);
    EXPECT_EQ(okunan, 2);
    // Hits found before the stop stay in the report, here from A-01 and A-02. Showing nothing
    // after a cancel is therefore up to the window.
    EXPECT_EQ(rapor.sonuclar.size(), 2);
}

TEST_F(KelimeAramaTest, PreviewFollowsTheRowAndAHitOpensItsViewer)
{
    // Spreadsheets: one workbook, one empty, one whose content is not a workbook.
    belgeEkle(8, QStringLiteral("C-01"), 5, {},
              kivra::sheet::writeXls(kivra::sheet::tableWorkbook(
                  QStringLiteral("Plan"), {QStringLiteral("Kalite Planı")}, {{QStringLiteral("Ölçüm")}})));
    belgeEkle(9, QStringLiteral("C-02"), 5);
    belgeEkle(10, QStringLiteral("C-03"), 5, {}, QByteArray("bu bir tablo değil"));
    girisYap(QStringLiteral("P1"));
    auto* w = dmo_->form<TfrmToplamDokumanListesi>();
    QList<int> sekmeler;
    int pdfSayfa = 0;
    int blokSayisi = 0;
    QStringList tablolar;
    // Sums up the active sheet as its name and the first column, such as "Plan:Kalite
    // Planı/Ölçüm". A sheet without rows leaves only "Sayfa1:".
    auto tabloOzeti = [w] {
        const auto& sayfa = w->tablo()->activeSheet();
        QStringList hucreler;
        for (int r = 0; r < sayfa.rowCount(); ++r)
            hucreler << sayfa.cellOrDefault(r, 0).value.toString();
        return sayfa.name + QLatin1Char(':') + hucreler.join(QLatin1Char('/'));
    };
    ui_->ekran(QStringLiteral("TfrmToplamDokumanListesi"), [&](QDialog*) {
        // One document for each previewed format, so every step has to switch to another tab.
        for (const QString& kod : {QStringLiteral("A-01"), QStringLiteral("A-02"), QStringLiteral("A-03"),
                                   QStringLiteral("A-04"), QStringLiteral("C-01")}) {
            satiraGit(w->izgara(), kod, 3);
            sekmeler << w->sayfalar()->currentIndex();
        }
        // Read while C-01 is the current row: the PDF and the block diagram keep what was loaded
        // for earlier rows.
        pdfSayfa = w->pdf()->pageCount();
        blokSayisi = int(w->blokSemasi()->blocks().size());
        // C-01 comes before both the empty and the unreadable workbook, so cells left over from it
        // would show up in the summary. Both must fall back to a blank sheet.
        for (const QString& kod : {QStringLiteral("C-01"), QStringLiteral("C-02"), QStringLiteral("C-01"),
                                   QStringLiteral("C-03")}) {
            satiraGit(w->izgara(), kod, 3);
            tablolar << tabloOzeti();
        }
        // Shown only: nothing is typed into it and no cell is selected.
        EXPECT_TRUE(w->tablo()->isReadOnly());
        EXPECT_EQ(w->tablo()->table()->selectionMode(), QAbstractItemView::NoSelection);
        EXPECT_FALSE(w->tablo()->table()->selectionModel()->hasSelection());
        EXPECT_FALSE(w->tablo()->setCellInput(0, 0, QStringLiteral("x")));
        // Fills the result window, whose first row is examined after the list has closed.
        ara(w, QStringLiteral("kalite"));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(sekmeler,
              (QList<int>{TfrmToplamDokumanListesi::SekmeDokuman, TfrmToplamDokumanListesi::SekmeDiagram,
                          TfrmToplamDokumanListesi::SekmeFlow, TfrmToplamDokumanListesi::SekmePdf,
                          TfrmToplamDokumanListesi::SekmeTablo}));
    EXPECT_EQ(tablolar, (QStringList{QStringLiteral("Plan:Kalite Planı/Ölçüm"), QStringLiteral("Sayfa1:"),
                                     QStringLiteral("Plan:Kalite Planı/Ölçüm"), QStringLiteral("Sayfa1:")}));
    EXPECT_EQ(pdfSayfa, 2);
    EXPECT_EQ(blokSayisi, 2);
    EXPECT_EQ(w->sayfalar()->tabText(1), QStringLiteral("Flow"));

    // The result window's captions name their columns; a double click opens the viewer read-only.
    auto* r = dmo_->form<TfrmDokumanIslemleri>();
    EXPECT_EQ(r->izgara()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Dokuman Tipi"));
    EXPECT_EQ(r->izgara()->model()->index(0, 0).data().toString(), QStringLiteral("PR"));
    EXPECT_EQ(r->izgara()->model()->index(0, 1).data().toString(), QStringLiteral("KAL"));
    // Starting at -1 shows whether the viewer was opened at all.
    int mod = -1, kayit = -1;
    ui_->pencereler[QStringLiteral("TEditForm1")] = [&](QDialog* d) {
        mod = d->property("GirisModu").toInt();
        kayit = d->property("KayitID").toInt();
        return 0;
    };
    // Opens the first hit, which is A-01 with ID 1.
    r->ac(0);
    EXPECT_EQ(mod, 3);
    EXPECT_EQ(kayit, 1);
}
