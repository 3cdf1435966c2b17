#include "IcerikTest.h"
#include "tests/support/DusmanDosyalar.h"

#include "documents/content/AkisPenceresi.h"
#include "documents/content/BlokPenceresi.h"
#include "documents/content/CadPenceresi.h"
#include "documents/content/ExcelPenceresi.h"
#include "documents/content/MetinEditoru.h"
#include "documents/content/MetinPenceresi.h"
#include "documents/content/TfrmCadDokuman.h"
#include "documents/content/rules/EditorProtokolu.h"
#include "platform/cad/DrawingView.h"
#include "platform/diagram/DiagramEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextFrame>
#include <QTextTable>

using namespace kivra::diagram;

// Stored rich text and HTML taken in that pass the bounds of a page are refused quickly and leave the
// page empty; the editor says so and writes nothing over the stored text.
TEST_F(IcerikTest, HostileRichTextIsRefusedAndTheStoredTextIsNotWrittenOver)
{
    for (const dusman::Dosya& d : dusman::metinDosyalari()) {
        SCOPED_TRACE(d.ad.toStdString());
        MetinBelgesi b;
        QElapsedTimer sure;
        sure.start();
        EXPECT_FALSE(b.yukle(QString::fromUtf8(d.veri)));
        EXPECT_LT(sure.elapsed(), 20000);
        EXPECT_FALSE(b.okumaHatasi().isEmpty());
        EXPECT_TRUE(b.govde()->isEmpty());
        EXPECT_GE(b.sayfaSayisi(), 1); // laying out the empty page still ends
    }
    // Within the bounds: five nested tables and a real page read.
    const auto dosyalar = dusman::metinDosyalari();
    const QString derin = QString::fromUtf8(dosyalar.first().veri);
    MetinBelgesi bes;
    bes.govde()->setHtml(QStringLiteral("<table><tr><td><table><tr><td><table><tr><td><table><tr><td><table>"
                                        "<tr><td>x</td></tr></table></td></tr></table></td></tr></table></td>"
                                        "</tr></table></td></tr></table>"));
    EXPECT_TRUE(MetinBelgesi::sinirlarda(bes.govde()));
    EXPECT_TRUE(MetinBelgesi().yukle(bes.kaydet()));

    // The first-generation window in mode 41 stores on close: a refused text stays as it was stored.
    dokumanEkle(41, QStringLiteral("PR-041"), derin);
    auto* w = dmo_->form<TEditForm>();
    w->GirisModu = 41;
    w->KayitID = 41;
    ui_->ekran(QStringLiteral("TEditForm"), [&](QDialog* p) {
        EXPECT_TRUE(w->editor()->okunamadi());
        w->editor()->govdeAlani()->textCursor().insertText(QStringLiteral("üzerine"));
        p->reject();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(gosterildi(QStringLiteral("Dokumandaki Metin Okunamadı (tablolar çok derin iç içe).")));
    EXPECT_EQ(dokumanIcerigi(41), derin);
}

// The editor keeps the same bounds: a sixth nested table, a table past its rows and columns, pasted rich
// text nested too deep and a page without room for its body are refused with a message.
TEST_F(IcerikTest, TheEditorKeepsTablesAndPageWithinTheirBounds)
{
    MetinEditoru e;
    e.yukle(QString());
    auto enIcTablo = [&]() -> QTextTable* {
        QTextFrame* f = e.belge()->govde()->rootFrame();
        while (!f->childFrames().isEmpty())
            f = f->childFrames().first();
        return qobject_cast<QTextTable*>(f);
    };
    for (int i = 0; i < MetinBelgesi::kMaxTabloDerinligi; ++i) {
        e.tabloEkle(1, 1);
        ASSERT_NE(enIcTablo(), nullptr);
        e.govdeAlani()->setTextCursor(enIcTablo()->cellAt(0, 0).firstCursorPosition());
    }
    EXPECT_TRUE(ui_->gosterilenler.isEmpty());
    e.tabloEkle(1, 1);
    EXPECT_TRUE(gosterildi(QStringLiteral("Tablolar en çok 5 kat iç içe olabilir.")));
    EXPECT_EQ(MetinBelgesi::tabloDerinligi(enIcTablo()->cellAt(0, 0).firstCursorPosition()), 5);

    ui_->temizle();
    auto* mime = new QMimeData;
    mime->setHtml(QString::fromUtf8(dusman::metinDosyalari().last().veri));
    QApplication::clipboard()->setMimeData(mime);
    e.govdeAlani()->paste();
    EXPECT_TRUE(gosterildi(QStringLiteral("Yapıştırılan metin alınamadı: tablolar çok derin iç içe.")));
    EXPECT_TRUE(MetinBelgesi::sinirlarda(e.belge()->govde()));

    // A table grows no further than its bounds.
    MetinEditoru f;
    f.yukle(QString());
    f.tabloEkle(MetinBelgesi::kMaxTabloSatiri + 100, MetinBelgesi::kMaxTabloSutunu + 100);
    QTextTable* t = qobject_cast<QTextTable*>(f.belge()->govde()->rootFrame()->childFrames().first());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), MetinBelgesi::kMaxTabloSatiri);
    EXPECT_EQ(t->columns(), MetinBelgesi::kMaxTabloSutunu);
    f.govdeAlani()->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    ui_->temizle();
    f.eylem(QStringLiteral("satirAlta"))->trigger();
    f.eylem(QStringLiteral("sutunSaga"))->trigger();
    EXPECT_EQ(t->rows(), MetinBelgesi::kMaxTabloSatiri);
    EXPECT_EQ(t->columns(), MetinBelgesi::kMaxTabloSutunu);
    EXPECT_TRUE(gosterildi(QStringLiteral("Tablo en çok 500 satır ve 50 sütun olabilir.")));

    // Pages: margins that leave no body are refused.
    MetinBelgesi::Sayfa s;
    EXPECT_TRUE(MetinBelgesi::sayfaUygun(s));
    s.sol = s.sag = 100;
    EXPECT_FALSE(MetinBelgesi::sayfaUygun(s));
}

// The first-generation rich-text window follows only document links, by the format word.
TEST_F(IcerikTest, FirstGenerationRichTextFollowsOnlyTheLinksOfItsTable)
{
    using H = icerik::BaglantiHedefi;
    const struct {
        const char* metin;
        const char* format;
        H::Tur tur;
        const char* pencere;
        int mod;
    } tablo[] = {
        {"PR-1", "0", H::Goruntuleyici, "TfrmHyper", 0},
        {"PR-1", "1", H::Goruntuleyici, "TFlowForm", 22},
        {"PR-1", "2", H::Goruntuleyici, "TfrmFotoDokuman", 22},
        {"PR-1", "3", H::Hicbiri, "", 0},
        {"PR-1", "4", H::Hicbiri, "", 0},
        {"PR-1", "5", H::Hicbiri, "", 0},
        {"PR-1", "6", H::Goruntuleyici, "TfrmDiagramLink", 0},
        {"PR-1", "7", H::Goruntuleyici, "TfrmPDF", 22},
        {"PR-1", "8", H::Goruntuleyici, "TfrmFlowHyper", 22},
        {"PR-1", "11", H::Rapor, "", 0},
        {"?*?1100", "", H::Hicbiri, "", 0},
        {"1100", "", H::Hicbiri, "", 0},
        {"PR-X", "", H::Hicbiri, "", 0},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(std::string(s.metin) + " " + s.format);
        const H h =
            icerik::metinIlkNesilBaglantiHedefi(QString::fromLatin1(s.metin), QString::fromLatin1(s.format));
        EXPECT_EQ(h.tur, s.tur);
        EXPECT_EQ(h.pencere, QString::fromLatin1(s.pencere));
        EXPECT_EQ(h.girisModu, s.mod);
        if (h.pencere == QLatin1String("TfrmFlowHyper")) {
            EXPECT_FALSE(h.dokumanKoduIle);
        }
    }
}

// In mode 2 a block diagram is stored when the step dialog is cancelled, and the window stays open; a
// first-generation window whose row is missing stays open on no row and stores nothing.
TEST_F(IcerikTest, BlockDiagramKeepsItsChangeOnACancelledStepAndMissingRowsShowNothing)
{
    DiagramScene sema;
    sema.addBlock(Shape::Rectangle, QRectF(20, 20, 120, 50), QStringLiteral("Adım"));
    yaz(QStringLiteral("INSERT INTO DOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                       "YAYINTARIHI, FORMAT, DIAGRAM, IPTAL) VALUES (7, 'BD-7', 'PR', 'KAL', 'Blok', "
                       "'2026-01-05', 6, ?, 0)"),
        {sema.save()});
    AdimYerine adim;
    adim.sonuc = {false, false};
    auto* w = dmo_->form<TfrmDiagramI1>();
    w->GirisModu = 2;
    w->KayitID = 7;
    bool acikKaldi = false;
    ui_->ekran(QStringLiteral("TfrmDiagramI1"), [&](QDialog* p) {
        auto* e = w->editor();
        e->view()->change(
            [&] { e->diagram()->addBlock(Shape::Star, QRectF(300, 20, 60, 60), QStringLiteral("Yeni")); });
        p->reject();
        acikKaldi = p->isVisible();
        adim.sonuc = {true, false};
        if (acikKaldi) p->reject();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(acikKaldi);
    ASSERT_FALSE(adim.devirler.isEmpty());
    DiagramScene okunan;
    ASSERT_TRUE(
        okunan.load(deger(QStringLiteral("SELECT DIAGRAM FROM DOKUMANLAR WHERE ID = 7")).toByteArray()));
    EXPECT_EQ(okunan.blocks().size(), 2);

    // Rows that are not there: the first-generation windows stay open without a row; the drawing
    // window shows nothing at all, the flow chart its message.
    auto* cad = dmo_->form<TfrmCadDokuman>();
    cad->GirisModu = 22;
    cad->KayitID = 999;
    ui_->temizle();
    bool cadAcik = false;
    ui_->ekran(QStringLiteral("TfrmCadDokuman"), [&](QDialog* p) {
        QCoreApplication::processEvents();
        cadAcik = p->isVisible();
        EXPECT_FALSE(cad->kayitAcik());
        p->reject();
    });
    dmo_->ui().showModal(cad);
    EXPECT_TRUE(cadAcik);
    for (const QString& s : ui_->gosterilenler) // the window itself, no message
        EXPECT_FALSE(s.startsWith(QStringLiteral("mesaj:"))) << s.toStdString();

    auto* akis = dmo_->form<TFlowForm>();
    akis->GirisModu = 41;
    akis->KayitID = 999;
    bool akisAcik = false;
    ui_->ekran(QStringLiteral("TFlowForm"), [&](QDialog* p) {
        QCoreApplication::processEvents();
        akisAcik = p->isVisible();
        p->reject();
    });
    dmo_->ui().showModal(akis);
    EXPECT_TRUE(akisAcik);
    EXPECT_TRUE(gosterildi(QStringLiteral("Kayıt Bulunamadı...")));
    EXPECT_FALSE(gosterildi(QStringLiteral("Düzenlemeler Kayıt Edilmiştir...")));
}

// A stored workbook past the reader's bounds is reported as unreadable by the spreadsheet window.
TEST_F(IcerikTest, SpreadsheetWindowReportsAStoredHostileWorkbook)
{
    const dusman::Dosya derin = dusman::platformDosyalari().first(); // a formula nested 30,000 deep
    yaz(QStringLiteral("INSERT INTO DOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                       "YAYINTARIHI, FORMAT, DIAGRAM, IPTAL) VALUES (8, 'TB-8', 'PR', 'KAL', 'Tablo', "
                       "'2026-01-05', 5, ?, 0)"),
        {derin.veri});
    auto* w = dmo_->form<TfrmExcel1>();
    w->GirisModu = 3;
    w->KayitID = 8;
    QElapsedTimer sure;
    sure.start();
    ui_->ekran(QStringLiteral("TfrmExcel1"), [&](QDialog* p) { p->reject(); });
    dmo_->ui().showModal(w);
    EXPECT_LT(sure.elapsed(), 10000);
    EXPECT_TRUE(gosterildi(QStringLiteral("Invalid data in file TB-8")));
}
