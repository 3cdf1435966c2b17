/*
 * Drives the list of documents in force and its companion lists through their real windows, then
 * checks the outcome in the database and in the recorded messages. Each test opens a list with
 * ac<>, whose lambda acts on it; for TfrmDokumanlar1 the number after the lambda picks the mode: 1
 * views, 0 revises freely, 4 deletes or cancels. Dialogs that come up on the way are answered by
 * handlers given to ui_->ekran, and questions by ui_->cevaplar. Both have to be in place before
 * the action, because the dialogs run inside it. Editors are replaced by plain forms whose opening
 * ends up in acilislar.
 */
#include "RevizyonTest.h"

#include "documents/workflow/DokumanKayit.h"
#include "documents/workflow/TfrmDokumanArsivListesi.h"
#include "documents/workflow/TfrmDokumanIptalListesi.h"
#include "documents/workflow/TfrmDokumanSilmeIptal1.h"
#include "documents/workflow/TfrmDokumanYazici.h"
#include "documents/workflow/TfrmDokumanYaziciListesi.h"
#include "documents/workflow/TfrmDokumanlar1.h"
#include "documents/workflow/TfrmRevizeDokuman1.h"
#include "documents/workflow/rules/EditorDevri.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "organisation/OrganisationKayit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace
{
// A stand-in for a window the lists open: records how it was opened.
struct Acilis {
    QString pencere;
    // The -1 of mod and kayit is just a default. The hook in SetUp fills both through
    // QVariant::toInt, so a property that was not set on the window arrives as 0.
    int mod = -1;
    int kayit = -1;
    QString kod;
};
} // namespace

// Adds to the revision fixture the registered windows, a recorder for the editors they open and a
// login with chosen rights. Tests start as P4; those that need a restricted user create one with
// kullanici().
class RevizyonListeTest : public RevizyonTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: everything below works on dmo_ and ui_.
        RevizyonTest::SetUp();
        organizasyonPencereleriniKaydet(dmo_->formlar());
        dokumanPencereleriniKaydet(dmo_->formlar());
        for (const char* ad : {"TEditForm1", "TFlowForm1", "TfrmFotoDokuman1", "TfrmCadDokuman1",
                               "TVideoForm", "TfrmExcel1", "TfrmDiagramI1", "TfrmPDF1", "TfrmFlowHyper",
                               "TfrmOleForm", "TfrmOleWordForm", "RaporPenceresi"}) {
            const QString isim = QLatin1String(ad);
            // The factory runs long after this loop has ended, so it captures its own copy of the
            // name. The object name is what later tells the windows apart, as they are all of the
            // class KivraForm.
            dmo_->formlar().add(isim, [isim] {
                auto* f = new KivraForm(0);
                f->setObjectName(isim);
                return f;
            });
        }
        // One hook under the class name catches every form made by the factories above. It reads
        // the properties at the moment of opening, so a list must have set GirisModu, KayitID or
        // DokumanKodu by then; an absent one reads as 0 or as an empty string.
        ui_->pencereler[QStringLiteral("KivraForm")] = [this](QDialog* d) {
            acilislar.append({d->objectName(), d->property("GirisModu").toInt(),
                              d->property("KayitID").toInt(), d->property("DokumanKodu").toString()});
            return 0;
        };
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P4");
    }
    // A user with rights rows (all granted), then the rights of `kisit` ("SIL = 0 WHERE FORMID = 25023")
    // taken away.
    void kullanici(const QString& sicil, const QString& kisit = {})
    {
        sql(QStringLiteral("INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('%1', '%1', 'x')")
                .arg(sicil));
        // An UPDATE reaches only rows that exist, so this must follow the insert of the user. It
        // grants everything first, which lets a test name just the right it takes away.
        sql(QStringLiteral(
                "UPDATE KIVRAMASTERYETKI SET OK = 1, EKLE = 1, DUZELT = 1, SIL = 1 WHERE SICILNO = '%1'")
                .arg(sicil));
        // kisit must bring its own WHERE, because the user is appended with AND. "SIL = 0 WHERE
        // FORMID = 25023" for U4 becomes "UPDATE KIVRAMASTERYETKI SET SIL = 0 WHERE FORMID = 25023
        // AND SICILNO = 'U4'".
        if (!kisit.isEmpty())
            sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET %1 AND SICILNO = '%2'").arg(kisit, sicil));
        dmo_->Oturum.KullaniciSicilNo = sicil;
        dmo_->Oturum.SuperKullanici = 0;
    }
    // Grows with each opened window, so a test clears it before the action whose openings it
    // counts.
    QList<Acilis> acilislar;
};

// A double click in view mode opens the document by its format; without the read right nothing opens.
TEST_F(RevizyonListeTest, ViewModeOpensByFormat)
{
    // A report layout of form code 77001: the catalogue mirrors it into the register as format 11.
    dmo_->FormKodlari.ekle(77001, "RaporPenceresi");
    sql(QStringLiteral("INSERT INTO RAPORLISTESI (RAPORID, DOKUMANKODU, RAPORKODU, RAPORTANIMI, DOKUMANTIPI, "
                       "DOKUMANGRUBU) VALUES (77001, 'F-11', 'R1', 'Rapor', 'PR', 'KAL')"));
    struct Satir {
        int format;
        Acilis beklenen; // kayit -2: the document's id
    };
    // The editors open in mode 3, the two OLE windows in mode 1. Format 8 is found by its code F-8
    // and not by an id. A kayit of 0 is not compared below, and neither is the mode of format 11.
    const QList<Satir> tablo{
        {0, {QStringLiteral("TEditForm1"), 3, -2, {}}},
        {1, {QStringLiteral("TFlowForm1"), 3, -2, {}}},
        {2, {QStringLiteral("TfrmFotoDokuman1"), 3, -2, {}}},
        {3, {QStringLiteral("TfrmCadDokuman1"), 3, -2, {}}},
        {4, {QStringLiteral("TVideoForm"), 3, -2, {}}},
        {5, {QStringLiteral("TfrmExcel1"), 3, -2, {}}},
        {6, {QStringLiteral("TfrmDiagramI1"), 3, -2, {}}},
        {7, {QStringLiteral("TfrmPDF1"), 3, -2, {}}},
        {8, {QStringLiteral("TfrmFlowHyper"), 3, 0, QStringLiteral("F-8")}},
        {9, {QStringLiteral("TfrmOleForm"), 1, -2, {}}},
        {10, {QStringLiteral("TfrmOleWordForm"), 1, -2, {}}},
        {11, {QStringLiteral("RaporPenceresi"), 0, 0, {}}},
    };
    sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, OKUMA) VALUES ('P4', 1)"));
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.format);
        // Format 11 already has its register row from the insert into RAPORLISTESI, so its id is
        // looked up; the other formats get a new document on each pass.
        const int id = s.format == 11
                           ? sayi(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE DOKUMANKODU = 'F-11'"))
                           : yururlukteDokuman(QStringLiteral("F-%1").arg(s.format), s.format);
        acilislar.clear();
        ac<TfrmDokumanlar1>(
            [&](TfrmDokumanlar1* w) {
                EXPECT_EQ(w->formKodu(), 25001);
                EXPECT_FALSE(w->silmeCubugu()->isVisible());
                enter(w->izgara(), QStringLiteral("F-%1").arg(s.format), 1);
            },
            1);
        // An ASSERT, since the lines below index acilislar[0] and an empty list must end the test
        // here.
        ASSERT_EQ(acilislar.size(), 1);
        EXPECT_EQ(acilislar[0].pencere, s.beklenen.pencere);
        if (s.format != 11) {
            EXPECT_EQ(acilislar[0].mod, s.beklenen.mod);
        }
        if (s.beklenen.kayit == -2) {
            EXPECT_EQ(acilislar[0].kayit, id);
        }
        EXPECT_EQ(acilislar[0].kod, s.beklenen.kod);
    }
    // without the read right: the row is listed unticked and opens nothing
    sql(QStringLiteral("DELETE FROM DOKUMANTOPLUYETKILERI"));
    // The read right can come from the bulk table or from the rows per variation. Both are taken
    // away, otherwise the one left could still open the document.
    sql(QStringLiteral("UPDATE DOKUMANYETKILERI SET OKUMA = 0 WHERE SICILNO = 'P4'"));
    ui_->temizle();
    acilislar.clear();
    ac<TfrmDokumanlar1>(
        [&](TfrmDokumanlar1* w) {
            // Eleven documents made by the loop, F-0 to F-10, plus the mirrored report F-11. The
            // missing right does not shorten the list.
            EXPECT_EQ(w->liste()->rowCount(), 12);
            enter(w->izgara(), QStringLiteral("F-0"), 1);
            EXPECT_EQ(w->liste()->value(QStringLiteral("OK")).toInt(), 0);
        },
        1);
    EXPECT_TRUE(acilislar.isEmpty());
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Dokumanı İncelemek için Yetkiniz Yoktur...")});
}

// The free revision: the row as it was goes to the archive with the save, or neither; refusals write
// nothing.
TEST_F(RevizyonListeTest, FreeRevision)
{
    sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, OKUMA) VALUES ('P4', 1)"));
    const int dok = yururlukteDokuman();
    const int ole = yururlukteDokuman(QStringLiteral("O-9"), 9);
    const auto revize = [&](const QString& kod, std::function<void(TfrmRevizeDokuman1*)> act) {
        // The handler is registered before the list is opened: Enter on the row brings up the
        // revision window inside ac<>, and act has to run while it is showing.
        ui_->ekran(QStringLiteral("TfrmRevizeDokuman1"),
                   [this, act](QDialog*) { act(dmo_->form<TfrmRevizeDokuman1>()); });
        ac<TfrmDokumanlar1>([&](TfrmDokumanlar1* w) { enter(w->izgara(), kod, 1); }, 0);
    };
    // Types into the edit field as a user would. Without selectAll the keys would be added to the
    // old name instead of replacing it.
    const auto adDegistir = [](TfrmRevizeDokuman1* w, const QString& ad) {
        auto* e = w->findChild<QLineEdit*>(QStringLiteral("DOKUMANADI"));
        e->selectAll();
        QTest::keyClicks(e, ad);
    };
    struct Durum {
        const char* ad;
        QString kisit; // rights taken from P4
        QString kod;
        bool bosKod; // empties the code
        bool kaydedilir;
        QString mesaj;
    };
    // The saved case has to stay last. The refused ones before it expect an empty DOKUMANREVIZE
    // and the name "Eski Ad", which no longer hold once a save has gone through. The OLE case
    // leaves the code filled in and is still refused with the message for empty fields.
    const QList<Durum> durumlar{
        {"without the edit right", QStringLiteral("DUZELT = 0 WHERE FORMID = 25009"), QStringLiteral("D-1"),
         false, false, QStringLiteral("Kayıt Üzerinde Değişiklik Yapma Hakkına Sahip Değilsiniz...")},
        {"a required field empty",
         {},
         QStringLiteral("D-1"),
         true,
         false,
         QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz.")},
        {"an OLE document",
         {},
         QStringLiteral("O-9"),
         false,
         false,
         QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz.")},
        {"saved", {}, QStringLiteral("D-1"), false, true, {}},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case logs in as a user of its own, U1 to U4, and kisit is applied to that user. The
        // edit right missing in the first case therefore does not carry over to the next.
        const QString sicil = QStringLiteral("U%1").arg(++n);
        kisiEkle(sicil, QStringLiteral("Ad"), QStringLiteral("Soyad"));
        sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, OKUMA) VALUES ('%1', 1)").arg(sicil));
        kullanici(sicil, d.kisit);
        ui_->temizle();
        acilislar.clear();
        revize(d.kod, [&](TfrmRevizeDokuman1* w) {
            adDegistir(w, QStringLiteral("Serbest Ad"));
            // A null value written straight into the dataset stands for a required field left
            // empty.
            if (d.bosKod) w->dtDokuman()->setValue(QStringLiteral("DOKUMANKODU"), QVariant());
            w->tamamDugmesi()->click();
            EXPECT_EQ(w->isVisible(), !d.kaydedilir);
        });
        if (!d.kaydedilir) {
            EXPECT_TRUE(mesajlar().contains(d.mesaj)) << mesajlar().join(u'\n').toStdString();
            EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")), 0);
            EXPECT_EQ(
                deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR WHERE ID = %1").arg(dok)).toString(),
                QStringLiteral("Eski Ad"));
            EXPECT_TRUE(acilislar.isEmpty());
        }
    }
    // the archive row holds the row as it was before the edit, content byte for byte; the editor opens in
    // its free-revision mode
    EXPECT_EQ(
        deger(QStringLiteral("SELECT DOKUMANADI || '|' || REVIZEID || '|' || DOKUMAN FROM DOKUMANREVIZE"))
            .toString(),
        QStringLiteral("Eski Ad|%1|eski metin İÇERİK").arg(dok));
    EXPECT_EQ(bayt(QStringLiteral("SELECT DIAGRAM FROM DOKUMANREVIZE")), ikili(1));
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR WHERE ID = %1").arg(dok)).toString(),
              QStringLiteral("Serbest Ad"));
    // acilislar was cleared at the start of each pass, so the single entry comes from the saved
    // case, the last one.
    ASSERT_EQ(acilislar.size(), 1);
    EXPECT_EQ(acilislar[0].pencere, QStringLiteral("TEditForm1"));
    EXPECT_EQ(acilislar[0].mod, 8);
    EXPECT_EQ(acilislar[0].kayit, dok);

    // the save refused by the database: no archive row either
    sql(QStringLiteral("CREATE EXCEPTION E_DENEME 'deneme hatası'"));
    // The trigger fails just the update that sets the name 'Red', so the archive insert itself has
    // no reason to fail. If the two were not one unit, an archive row would remain. The exception
    // must exist before the trigger that names it.
    sql(QStringLiteral("CREATE TRIGGER DENEME_BU FOR DOKUMANLAR BEFORE UPDATE AS BEGIN IF (NEW.DOKUMANADI = "
                       "'Red') THEN EXCEPTION E_DENEME; END"));
    revize(QStringLiteral("D-1"), [&](TfrmRevizeDokuman1* w) {
        adDegistir(w, QStringLiteral("Red"));
        w->tamamDugmesi()->click();
        EXPECT_TRUE(w->isVisible());
        // The failed save leaves the window open, so the test closes it to let the list behind it
        // finish.
        w->reject();
    });
    // The one row is that of the saved case above; the failed save added none.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZE")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANADI FROM DOKUMANLAR WHERE ID = %1").arg(dok)).toString(),
              QStringLiteral("Serbest Ad"));
    Q_UNUSED(ole);
}

// Deleting and cancelling: the delete right of 25023, two confirmations, process forms and reports
// refused, a document with an open request refused, and a refusal by the database in the middle leaves
// nothing written.
TEST_F(RevizyonListeTest, DeleteAndCancel)
{
    struct Durum {
        const char* ad;
        int format;
        bool iptal;
        QString kisit;
        // Answers to the confirmations, in the order they are asked. The list is empty where the
        // refusal is expected before any question.
        QList<QMessageBox::StandardButton> cevaplar;
        bool acikTalep, stokKarti;
        bool silinir;
        QString mesaj;
    };
    // Case n works on document X-n as user Un. Only the first two go through, which is why the
    // list at the end holds exactly X-1 and X-2. The stock card case has no message to compare; it
    // is judged by the rows alone.
    const QList<Durum> durumlar{
        {"deleted", 0, false, {}, {QMessageBox::Yes, QMessageBox::Yes}, false, false, true, {}},
        {"cancelled", 5, true, {}, {QMessageBox::Yes, QMessageBox::Yes}, false, false, true, {}},
        {"second question answered no",
         0,
         false,
         {},
         {QMessageBox::Yes, QMessageBox::No},
         false,
         false,
         false,
         {}},
        {"without the delete right",
         0,
         false,
         QStringLiteral("SIL = 0 WHERE FORMID = 25023"),
         {},
         false,
         false,
         false,
         QStringLiteral("Kayıt Silme Hakkına Sahip Değilsiniz....")},
        {"a process form",
         8,
         false,
         {},
         {QMessageBox::Yes, QMessageBox::Yes},
         false,
         false,
         false,
         QStringLiteral("Süreç ve Rapor Dokumanları Bu Bölümden Silinemez/İptal Edilemez...")},
        {"an open revision request",
         0,
         true,
         {},
         {QMessageBox::Yes, QMessageBox::Yes},
         true,
         false,
         false,
         QStringLiteral(
             "Bu Dokuman İçin Tamamlanmamış Bir Revizyon Talebi Bulunmaktadır. Dokuman Silinemez/İptal "
             "Edilemez...")},
        {"a stock card refuses the delete",
         0,
         false,
         {},
         {QMessageBox::Yes, QMessageBox::Yes},
         false,
         true,
         false,
         {}},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kod = QStringLiteral("X-%1").arg(++n);
        const int dok = yururlukteDokuman(kod, d.format);
        // Gives each document an archived version as well, so the checks below can see that old
        // versions go together with the document, or stay with it.
        sql(QStringLiteral("INSERT INTO DOKUMANLREVIZE (DOKUMANKODU, DOKUMANID) VALUES ('%1', %2)")
                .arg(kod)
                .arg(dok));
        // The request is opened through the same rule the program uses, so it counts as an open
        // one for the delete check.
        if (d.acikTalep) {
            dokuman::RevizyonTalebi t;
            t.dokumanId = dok;
            t.sicilNo = QStringLiteral("P4");
            t.revizyonNedeni = QStringLiteral("x");
            ASSERT_TRUE(dokuman::revizyonTalebiAc(t).tamam);
        }
        if (d.stokKarti) {
            // UPDATE OR INSERT makes sure the unit TST exists for the card without failing when it
            // is already there.
            sql(QStringLiteral(
                "UPDATE OR INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('TST') MATCHING (BIRIM)"));
            sql(QStringLiteral(
                    "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, DOKUMANKODU) VALUES ('S-%1', "
                    "'Stok', 'TST', '%2')")
                    .arg(n)
                    .arg(kod));
        }
        const QString sicil = QStringLiteral("U%1").arg(n);
        kisiEkle(sicil, QStringLiteral("Ad"), QStringLiteral("Soyad"));
        kullanici(sicil, d.kisit);
        ui_->temizle();
        // Queued before the list is opened. For the third case the first question gets Yes and the
        // second No, and nothing may have been written by then.
        for (auto c : d.cevaplar)
            ui_->cevaplar.push_back(c);
        ui_->ekran(QStringLiteral("TfrmDokumanSilmeIptal1"), [&](QDialog* p) {
            auto* w = static_cast<TfrmDokumanSilmeIptal1*>(p);
            w->aciklama()->setText(QStringLiteral("eskidi"));
            w->neden()->setPlainText(QStringLiteral("yeni süreç"));
            w->tamamDugmesi()->click();
            // The window closes only when the action succeeded. After a refusal it stays with its
            // entries, and the test leaves it by its cancel button.
            EXPECT_EQ(w->isVisible(), !d.silinir);
            if (w->isVisible()) w->iptalDugmesi()->click();
        });
        ac<TfrmDokumanlar1>(
            [&](TfrmDokumanlar1* w) {
                EXPECT_EQ(w->formKodu(), 25023);
                // isHidden asks whether the bar itself was hidden; unlike isVisible it does not
                // depend on its parents being shown.
                EXPECT_FALSE(w->silmeCubugu()->isHidden());
                // Moves to the row without pressing Enter; silIptal then acts on the current row,
                // deleting for false and cancelling for true.
                satiraGit(w->izgara(), kod, 1);
                w->silIptal(d.iptal);
            },
            4);
        if (!d.mesaj.isEmpty()) {
            EXPECT_TRUE(mesajlar().contains(d.mesaj)) << mesajlar().join(u'\n').toStdString();
        }
        // The three counts move together: on success the document and its archived versions are
        // gone and one row stands in DOKUMANIPTAL, on a refusal all is as before.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLAR WHERE ID = %1").arg(dok)),
                  d.silinir ? 0 : 1);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE WHERE DOKUMANID = %1").arg(dok)),
                  d.silinir ? 0 : 1);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANIPTAL WHERE DOKUMANKODU = '%1'").arg(kod)),
                  d.silinir ? 1 : 0);
        if (d.silinir) {
            // SILME and IPTAL read side by side give "10" for a delete and "01" for a cancel. X-2
            // gives "01|Yürürlükteki Dokuman İptal Edilmiştir.|eskidi|yeni süreç|U2|eski metin
            // İÇERİK". A null in any of the columns would make the whole SQL string null, so this
            // also proves that each is filled.
            EXPECT_EQ(deger(QStringLiteral(
                                "SELECT SILME || IPTAL || '|' || ASAMA || '|' || IPTALACIKLAMA || '|' || "
                                "NEDENI || '|' || SICILNO || '|' || DOKUMAN FROM DOKUMANIPTAL WHERE "
                                "DOKUMANKODU = '%1'")
                                .arg(kod))
                          .toString(),
                      QStringLiteral("%1|%2|eskidi|yeni süreç|%3|eski metin İÇERİK")
                          .arg(d.iptal ? QStringLiteral("01") : QStringLiteral("10"),
                               d.iptal ? QStringLiteral("Yürürlükteki Dokuman İptal Edilmiştir.")
                                       : QStringLiteral("Yürürlükteki Dokuman Silinmiştir."),
                               sicil));
        }
    }
    // the deleted and cancelled list tells them apart
    dmo_->Oturum.SuperKullanici = 1;
    ac<TfrmDokumanIptalListesi>([&](TfrmDokumanIptalListesi* w) {
        EXPECT_EQ(sutun(w->izgara(), 0), (QStringList{QStringLiteral("X-1"), QStringLiteral("X-2")}));
        EXPECT_EQ(w->liste()->text(QStringLiteral("FORMATTANIMI")).trimmed(), QStringLiteral("Dokuman"));
        EXPECT_EQ(w->liste()->text(QStringLiteral("ADI")).trimmed(), QStringLiteral("Ad"));
    });
}

// The print gate: without the print right nothing is shown or written; cancelling writes nothing; a
// confirmed print is logged once, in the name of the login, with the workstation's clock.
TEST_F(RevizyonListeTest, PrintGate)
{
    yazdirmaKapisiniKurulu();
    dmo_->Oturum.SuperKullanici = 0;
    dokuman::YazdirmaBilgisi b;
    // The code has 27 characters, longer than what is kept: the dialog and the log both show its
    // first 20, "D-123456789012345678".
    b.dokumanKodu = QStringLiteral("D-1234567890123456789012345");
    b.revizyonNo = 3;
    b.revizyonTarihi = QDate(2025, 6, 1);
    b.yayinTarihi = QDate(2025, 1, 1);
    b.sicilNo = QStringLiteral("P1"); // what an editor filled in: the gate takes the login instead
    b.tarih = QDate(2026, 12, 17);
    b.saat = QStringLiteral("10:20:30");
    b.dokumanTipi = QStringLiteral("PR");
    b.dokumanGrubu = QStringLiteral("KAL");
    b.dokumanAdi = QStringLiteral("Prosedür");
    b.format = QStringLiteral("0");
    b.tur = QStringLiteral("Metin Tip Dokuman");
    const auto satirlar = [this] { return sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANYAZICI")); };

    // no print right: refused before the dialog
    bool gosterildi = false;
    // The handler does nothing but note that the dialog came up, which must not happen without the
    // right.
    ui_->ekran(QStringLiteral("TfrmDokumanYazici"), [&](QDialog*) { gosterildi = true; });
    EXPECT_FALSE(dokuman::yazdirmayaIzinVar(b));
    EXPECT_FALSE(gosterildi);
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Bu Dokumanı Yazdırma Yetkiniz Bulunmamaktadır...")});

    // the print right of the variation; "İptal" and Esc write nothing
    sql(QStringLiteral("UPDATE DOKUMANYETKILERI SET YAZDIR = 1 WHERE SICILNO = 'P4'"));
    for (int yol = 0; yol < 2; ++yol) {
        ui_->ekran(QStringLiteral("TfrmDokumanYazici"), [yol](QDialog* d) {
            auto* w = static_cast<TfrmDokumanYazici*>(d);
            // A reason is chosen first, so that it is the cancelling, and not a missing reason,
            // that keeps the log empty.
            w->neden()->button(1)->setChecked(true);
            if (yol == 0)
                w->iptalDugmesi()->click();
            else
                QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_FALSE(dokuman::yazdirmayaIzinVar(b));
        EXPECT_EQ(satirlar(), 0);
    }

    // no reason: the dialog stays; "Dağıtım" (0) counts as a reason
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmDokumanYazici"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYazici*>(d);
        EXPECT_EQ(w->neden()->checkedId(), -1) << "every showing starts without a reason";
        EXPECT_EQ(w->gosterilen(QStringLiteral("YAZDIRAN")), QStringLiteral("P4 Gül İnce"));
        EXPECT_EQ(w->gosterilen(QStringLiteral("DOKUMANKODU")), QStringLiteral("D-123456789012345678"));
        // The first click comes with no reason chosen: checkedId() is -1, the dialog stays and a
        // message is recorded. The button with id 0 then has to be accepted, so the check must
        // tell 0 from -1.
        w->tamamDugmesi()->click();
        EXPECT_TRUE(w->isVisible());
        w->neden()->button(0)->setChecked(true);
        w->aciklama()->setPlainText(QStringLiteral("şube için"));
        w->tamamDugmesi()->click();
    });
    EXPECT_TRUE(dokuman::yazdirmayaIzinVar(b));
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("bilgi: Lütfen Yazdırma Nedenini Belirtiniz...")))
        << ui_->gosterilenler.join(u'\n').toStdString();
    // One string covers the whole log row. SICILNO is P4, the login, although b.sicilNo says P1.
    // TARIH and ZAMAN come from b; ZAMAN carries just the time of day, with 1899-12-30 as its date
    // part.
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT DOKUMANKODU || '|' || SICILNO || '|' || YAZDIRMANEDENI || '|' || "
                        "ACIKLAMA || '|' || TARIH || '|' || ZAMAN || '|' || KAYNAK || '|' || FORMAT FROM "
                        "DOKUMANYAZICI"))
                  .toString(),
              QStringLiteral("D-123456789012345678|P4|0|şube için|2026-12-17 00:00:00.0000|1899-12-30 "
                             "10:20:30.0000|Metin Tip Dokuman|0"));
    // the log keeps its rows
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("pData")));
    // Run directly on the connection, because here failure is the expected result.
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM DOKUMANYAZICI")));

    // the bulk print right serves every variation; the list shows the texts
    sql(QStringLiteral("UPDATE DOKUMANYETKILERI SET YAZDIR = 0"));
    // The statement above cleared YAZDIR in every row per variation, so this bulk row is what lets
    // P4 print.
    sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, YAZDIR) VALUES ('P4', 1)"));
    b.format = QStringLiteral("8");
    ui_->ekran(QStringLiteral("TfrmDokumanYazici"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYazici*>(d);
        w->neden()->button(3)->setChecked(true);
        w->tamamDugmesi()->click();
    });
    EXPECT_TRUE(dokuman::yazdirmayaIzinVar(b));
    EXPECT_EQ(satirlar(), 2);
    dmo_->Oturum.SuperKullanici = 1;
    ac<TfrmDokumanYaziciListesi>([&](TfrmDokumanYaziciListesi* w) {
        ASSERT_EQ(w->liste()->rowCount(), 2);
        QStringList metinler;
        for (int r = 0; r < 2; ++r) {
            // text() reads the current row, so each row is made current before its columns are
            // taken.
            w->liste()->setCurrentRow(r);
            metinler << w->liste()->text(QStringLiteral("FORMATTANIMI")).trimmed() + QLatin1Char('/') +
                            w->liste()->text(QStringLiteral("YAZDIRMANEDENIACIKLAMA")).trimmed() +
                            QLatin1Char('/') + w->liste()->text(QStringLiteral("ADI")).trimmed();
        }
        // Sorted so that the order of the list does not matter; "/" comes before "D". Format 0
        // with reason 0 gives "Dokuman/Dağıtım/Gül", while format 8 with reason 3 has no format
        // text and begins with the slash.
        metinler.sort();
        EXPECT_EQ(metinler,
                  (QStringList{QStringLiteral("/Calışma İçin/Gül"), QStringLiteral("Dokuman/Dağıtım/Gül")}));
        // the remarks drop down whole from the button at the end of their cell
        auto* g = w->izgara();
        const int sutunNo = w->izgara()->dataModel()->columnOf(QStringLiteral("ACIKLAMA"));
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QModelIndex i = g->model()->index(r, sutunNo);
            // The second print was confirmed without remarks, so just the row of the first one is
            // clicked.
            if (i.data().toString().isEmpty()) continue;
            // A cell outside the viewport has a rectangle the click could not reach, so it is
            // scrolled into view before visualRect is asked.
            g->scrollTo(i);
            const QRect hucre = g->visualRect(i);
            // Four pixels inside the right edge lands on the button, not on the text of the cell.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                              QPoint(hucre.right() - 4, hucre.center().y()));
            auto* kutu = QApplication::activePopupWidget();
            ASSERT_NE(kutu, nullptr);
            EXPECT_EQ(kutu->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("şube için"));
            kutu->close();
        }
    });
    // The gate is installed outside the fixture, so the test takes it out again with an empty one.
    // The ASSERTs above sit in lambdas and leave only those, so this line is still reached when
    // one fails.
    dokuman::yazdirmaKapisiniKur({});
}

// The layout of the in-force list is kept per user; the archive list shows every version.
TEST_F(RevizyonListeTest, LayoutPerUserAndArchiveList)
{
    const int dok = yururlukteDokuman();
    // The archived version has format 11 while the document in force opens as a text. The archive
    // list must therefore take the format text from the archive row, which gives "Rapor" below.
    sql(QStringLiteral(
            "INSERT INTO DOKUMANLREVIZE (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, REVIZYONNO, FORMAT, "
            "DOKUMANID) VALUES ('D-1', 'PR', 'KAL', 2, 11, %1)")
            .arg(dok));
    // The width 333 is set as P4, must not show up for P1 and must be back for P4. The middle step
    // proves that the layout belongs to the user, the last one that it was stored at all.
    ac<TfrmDokumanlar1>([](TfrmDokumanlar1* w) { w->izgara()->horizontalHeader()->resizeSection(4, 333); },
                        1);
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    ac<TfrmDokumanlar1>(
        [](TfrmDokumanlar1* w) { EXPECT_NE(w->izgara()->horizontalHeader()->sectionSize(4), 333); }, 1);
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P4");
    ac<TfrmDokumanlar1>(
        [](TfrmDokumanlar1* w) { EXPECT_EQ(w->izgara()->horizontalHeader()->sectionSize(4), 333); }, 1);
    ac<TfrmDokumanArsivListesi>([](TfrmDokumanArsivListesi* w) {
        EXPECT_EQ(sutun(w->izgara(), 1), QStringList{QStringLiteral("D-1")});
        EXPECT_EQ(w->liste()->text(QStringLiteral("FORMATTANIMI")).trimmed(), QStringLiteral("Rapor"));
        EXPECT_EQ(w->liste()->value(QStringLiteral("OK")).toInt(), 1);
    });
    // OK is the login's read right: P2 holds none
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    // The missing right changes the OK column and not the rows: P2 still sees the version,
    // unticked.
    ac<TfrmDokumanArsivListesi>([](TfrmDokumanArsivListesi* w) {
        ASSERT_EQ(w->liste()->rowCount(), 1);
        EXPECT_EQ(w->liste()->value(QStringLiteral("OK")).toInt(), 0);
    });
}
