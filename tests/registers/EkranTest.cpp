/*
 * Seeds a small set of documents, rights and register rows, then opens the register windows one
 * after another and saves a picture of each. All rows go in before the first window opens. Every
 * picture goes through the resim lambda, which registers a handler for the window's class and then
 * shows it modally, so the picture is taken while the window is up. Fields that choose a mode or
 * record are set on the form just before its picture.
 */
#include "KayitTest.h"

#include "documents/registers/TfrmDisKaynak.h"
#include "documents/registers/TfrmDokRevizyonTakip.h"
#include "documents/registers/TfrmDokumanDagitim.h"
#include "documents/registers/TfrmDokumanIslemleri.h"
#include "documents/registers/TfrmDokumanlar.h"
#include "documents/registers/TfrmExtraDokuman.h"
#include "documents/registers/TfrmExtraYeniDokuman.h"
#include "documents/registers/TfrmKaliteKaydiTanimlama.h"
#include "documents/registers/TfrmKaliteKayitlari.h"
#include "documents/registers/TfrmRevizeDokuman.h"
#include "documents/registers/TfrmTaslkaGorus.h"
#include "documents/registers/TfrmToplamDokumanListesi.h"
#include "documents/registers/TfrmYeniDokuman.h"
#include "platform/sheet/Biff8.h"
#include "tests/support/EkranGoruntusu.h"
#include "tests/support/OrnekPdf.h"

#include <QTabWidget>

// Pictures of every window of the registers with a little data, kept in the build folder's artifacts.
TEST_F(KayitTest, EveryWindowAsTheUserSeesIt)
{
    // The third argument goes with the kind of content: 0 carries plain text, 7 the bytes of a
    // two-page PDF and 5 the bytes of an XLS workbook. The {} leaves the text empty where the
    // content is bytes.
    belgeEkle(1, QStringLiteral("PR-KAL-001"), 0,
              QStringLiteral("Kalite el kitabı: kalite politikası ve hedefleri"));
    belgeEkle(2, QStringLiteral("PR-KAL-002"), 7, {}, ornekPdf(2));
    belgeEkle(3, QStringLiteral("PR-KAL-003"), 5, {},
              kivra::sheet::writeXls(kivra::sheet::tableWorkbook(
                  QStringLiteral("Hedefler"), {QStringLiteral("Hedef"), QStringLiteral("Gerçekleşen")},
                  {{QStringLiteral("Müşteri şikâyeti ≤ 5"), 3}, {QStringLiteral("Zamanında teslim %"), 97}},
                  {170, 110})));
    // Without the read right, windows that show a document's content answer with a refusal
    // message, and the picture would show no content.
    okumaYetkisi(QStringLiteral("P1"));
    kullanici(QStringLiteral("P1"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANDAGITIMLISTESI (DOKUMANKODU, DAGITIMTARIHI, REVIZYONNO, YAYINTARIHI, "
        "SICILNO) VALUES ('PR-KAL-001', '2026-02-01', 2, '2026-01-05', 'P1')"));
    // The ID is fixed at 9 because the extra document window is later pointed at it through
    // KayitID.
    sql(QStringLiteral(
        "INSERT INTO DOKUMANEXTRALISTESI (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
        "YAYINTARIHI, SORUMLU) VALUES (9, 'EX-001', 'PR', 'KAL', 'Müşteri Şartnamesi', '2026-01-01', "
        "'P2')"));
    sql(QStringLiteral(
        "INSERT INTO TASLAKDOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI) "
        "VALUES (5, 'T-01', 'PR', 'KAL', 'Taslak')"));
    sql(QStringLiteral("INSERT INTO TASLAKDOKUMAN (TASLAKDOKUMANID, SICILNO) VALUES (5, 'P1')"));

    // The handler must be registered before showModal, which looks it up by class name. It
    // captures the arguments by reference, so it may run only while this call is active. A picture
    // that fails is reported by EXPECT and the remaining windows are still taken.
    auto resim = [this](KivraForm* w, const QString& ad, const std::function<void()>& once = {}) {
        ui_->ekran(QString::fromLatin1(w->metaObject()->className()), [&](QDialog*) {
            if (once) once();
            EXPECT_TRUE(ekranGoruntusu(w, ad));
        });
        dmo_->ui().showModal(w);
    };
    auto* arama = dmo_->form<TfrmToplamDokumanListesi>();
    resim(arama, QStringLiteral("kayit-arama"));
    resim(arama, QStringLiteral("kayit-arama-tablo"),
          [&] { satiraGit(arama->izgara(), QStringLiteral("PR-KAL-003"), 3); });
    auto* sonuc = dmo_->form<TfrmDokumanIslemleri>();
    // The result window is filled by hand with one row, so this picture doesn't depend on a search
    // being run.
    sonuc->sonuclariYaz({{{1, QStringLiteral("PR"), QStringLiteral("KAL"), QStringLiteral("PR-KAL-001"),
                           QStringLiteral("Kalite El Kitabı"), QDate(2026, 1, 5), QDate(), 2, 0},
                          QStringLiteral("kalite"),
                          2}});
    resim(sonuc, QStringLiteral("kayit-arama-sonuc"));
    auto* liste = dmo_->form<TfrmDokumanlar>();
    liste->GirisModu = 1;
    resim(liste, QStringLiteral("kayit-ilk-nesil-liste"));
    auto* revize = dmo_->form<TfrmRevizeDokuman>();
    revize->DokumanKodu = QStringLiteral("PR-KAL-001");
    revize->GirisModu = 2;
    resim(revize, QStringLiteral("kayit-revize"));
    resim(dmo_->form<TfrmDokRevizyonTakip>(), QStringLiteral("kayit-revizyon-takip"));
    resim(dmo_->form<TfrmDisKaynak>(), QStringLiteral("kayit-dis-kaynak"));
    auto* yeni = dmo_->form<TfrmYeniDokuman>();
    // 0 asks for a new record; another value would open the stored row with that ID.
    yeni->KayitID = 0;
    resim(yeni, QStringLiteral("kayit-org-dokuman"));
    auto* dagitim = dmo_->form<TfrmDokumanDagitim>();
    resim(dagitim, QStringLiteral("kayit-dagitim"),
          [&] { dagitim->dtPersonel->locate(QStringLiteral("SICILNO"), QStringLiteral("P1")); });
    auto* kalite = dmo_->form<TfrmKaliteKayitlari>();
    resim(kalite, QStringLiteral("kayit-kalite-1"));
    // The same form is shown a second time, and the handler switches to the second tab before the
    // picture.
    resim(kalite, QStringLiteral("kayit-kalite-2"), [&] { kalite->sayfalar->setCurrentIndex(1); });
    resim(dmo_->form<TfrmKaliteKaydiTanimlama>(), QStringLiteral("kayit-kalite-tanim"));
    resim(dmo_->form<TfrmExtraDokuman>(), QStringLiteral("kayit-extra-liste"));
    auto* extra = dmo_->form<TfrmExtraYeniDokuman>();
    extra->GirisModu = 2;
    extra->KayitID = 9;
    resim(extra, QStringLiteral("kayit-extra-1"));
    resim(extra, QStringLiteral("kayit-extra-2"), [&] { extra->sayfalar->setCurrentIndex(1); });
    auto* taslak = dmo_->form<TfrmTaslkaGorus>();
    // Matches the draft inserted above with ID 5, whose TASLAKDOKUMAN row names P1.
    taslak->KayitID = 5;
    resim(taslak, QStringLiteral("kayit-taslak"));
}
