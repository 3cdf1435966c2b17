#include "RevizyonTest.h"

#include "documents/workflow/DokumanKayit.h"
#include "documents/workflow/TfrmBekleyen1.h"
#include "documents/workflow/TfrmDokumanYururluk.h"
#include "documents/workflow/TfrmDokumnRevizyonSureci.h"
#include "documents/workflow/TfrmOnayliListe.h"
#include "documents/workflow/TfrmRevizyonNo.h"
#include "documents/workflow/TfrmRevizyonTalep.h"
#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "organisation/OrganisationKayit.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/TwoLevelGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

class RevizyonPencereTest : public RevizyonTest
{
protected:
    void SetUp() override
    {
        RevizyonTest::SetUp();
        organizasyonPencereleriniKaydet(dmo_->formlar());
        dokumanPencereleriniKaydet(dmo_->formlar());
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P4");
        editorYerine(editorModu, editorKaydi);
    }
    int talepSayisi() { return sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZYON")); }
    int editorModu = -1, editorKaydi = -1;
};

// The request window writes nothing until "Tamam"; leaving asks only when something was typed; an empty
// reason and a second open request are refused; "Tamam" opens the editor on the working copy.
TEST_F(RevizyonPencereTest, RequestWindow)
{
    const int dok = yururlukteDokuman();
    const auto talep = [&](std::function<void(TfrmRevizyonTalep*)> act) {
        auto* w = dmo_->form<TfrmRevizyonTalep>();
        w->KayitID = dok;
        ui_->ekran(QStringLiteral("TfrmRevizyonTalep"), [w, act](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    };
    // "İptal" at once
    talep([&](TfrmRevizyonTalep* w) {
        EXPECT_EQ(w->alan(QStringLiteral("DOKUMANKODU"))->text(), QStringLiteral("D-1"));
        EXPECT_EQ(w->alan(QStringLiteral("SICILNO"))->text(), QStringLiteral("P4"));
        EXPECT_EQ(w->alan(QStringLiteral("ADI"))->text(), QStringLiteral("Gül"));
        EXPECT_EQ(w->alan(QStringLiteral("REVIZYONNO"))->text(), QStringLiteral("3"));
        EXPECT_TRUE(w->alan(QStringLiteral("DOKUMANKODU"))->isReadOnly());
        EXPECT_EQ(w->tarih()->date(), QDate::currentDate());
        w->iptalDugmesi()->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(talepSayisi(), 0);
    EXPECT_FALSE(ui_->gosterilenler.join(u'\n').contains(QStringLiteral("soru:")));

    // Esc after typing asks; "No" keeps the window, "Yes" leaves without a row
    talep([&](TfrmRevizyonTalep* w) {
        QTest::keyClicks(w->alan(QStringLiteral("REVIZYONNEDENI")), QStringLiteral("neden"));
        ui_->cevaplar.push_back(QMessageBox::No);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        ui_->cevaplar.push_back(QMessageBox::Yes);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(talepSayisi(), 0);
    EXPECT_EQ(editorModu, -1);

    // an empty reason is refused; then "Tamam" writes the request and opens the editor in mode 4
    ui_->temizle();
    talep([&](TfrmRevizyonTalep* w) {
        EXPECT_TRUE(w->alan(QStringLiteral("REVIZYONNEDENI"))->text().isEmpty())
            << "every showing starts empty";
        w->tamamDugmesi()->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(talepSayisi(), 0);
        w->alan(QStringLiteral("DOKUMANADI"))->setText(QStringLiteral("Yeni Ad"));
        w->alan(QStringLiteral("REVIZYONNEDENI"))->setText(QStringLiteral("madde 4"));
        w->ozet()->setPlainText(QStringLiteral("özet"));
        w->tamamDugmesi()->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Lutfen Revizyon Nedeni Tanımlayınız...")});
    ASSERT_EQ(talepSayisi(), 1);
    const int rid = sayi(QStringLiteral("SELECT ID FROM DOKUMANREVIZYON"));
    EXPECT_EQ(editorModu, 4);
    EXPECT_EQ(editorKaydi, rid);
    EXPECT_EQ(deger(QStringLiteral("SELECT SICILNO || '|' || DOKUMANADI || '|' || REVIZYONNEDENI || '|' || "
                                   "REVIZYONOZETI || '|' || SONRAKISICILNO FROM DOKUMANREVIZYON"))
                  .toString(),
              QStringLiteral("P4|Yeni Ad|madde 4|özet|P1"));

    // a second request on the same document is refused and the window stays open
    ui_->temizle();
    editorModu = -1;
    talep([&](TfrmRevizyonTalep* w) {
        w->alan(QStringLiteral("REVIZYONNEDENI"))->setText(QStringLiteral("başka"));
        w->tamamDugmesi()->click();
        EXPECT_TRUE(w->isVisible());
        w->iptalDugmesi()->click();
    });
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral(
                              "Bu Dokuman İçin Tamamlanmamış Bir Revizyon Talebi Bulunmaktadır...")});
    EXPECT_EQ(talepSayisi(), 1);
    EXPECT_EQ(editorModu, -1);
}

// The in-force list: a request needs the request right (and the read right: the request's editor shows
// the content); archive mode shows the versions under their document and opens one read-only, under the
// read right.
TEST_F(RevizyonPencereTest, InForceListRequestAndArchiveModes)
{
    const int dok = yururlukteDokuman();
    sql(QStringLiteral("INSERT INTO DOKUMANLREVIZE (DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                       "REVIZYONNO, FORMAT, DOKUMANID) VALUES ('D-1', 'PR', 'KAL', 'Eski', 2, 0, %1)")
            .arg(dok));
    int talepKaydi = -1;
    ui_->pencereler[QStringLiteral("TfrmRevizyonTalep")] = [&](QDialog* d) {
        talepKaydi = static_cast<KivraForm*>(d)->KayitID;
        return 0;
    };
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    ac<TfrmOnayliListe>(
        [&](TfrmOnayliListe* w) {
            EXPECT_EQ(w->formKodu(), 25007);
            EXPECT_EQ(w->dtArsiv()->isOpen(), false) << "no versions in request mode";
            enter(w->izgara(), QStringLiteral("KAL"));
        },
        2);
    EXPECT_EQ(mesajlar(),
              QStringList{QStringLiteral("Bu Dokuman İçin Değişiklik Talebi Bulunmaya Yetkiniz Yoktur...")});
    EXPECT_EQ(talepKaydi, -1);

    // P4 with the request right only: neither a request nor an archived version shows him the content
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P4");
    sql(QStringLiteral("UPDATE DOKUMANYETKILERI SET OKUMA = 0 WHERE SICILNO = 'P4'"));
    ui_->temizle();
    ac<TfrmOnayliListe>([&](TfrmOnayliListe* w) { enter(w->izgara(), QStringLiteral("KAL")); }, 2);
    ac<TfrmOnayliListe>([&](TfrmOnayliListe* w) { w->arsivAc(0); }, 1);
    EXPECT_EQ(mesajlar(), (QStringList{dokuman::okumaYetkisiYokMesaji(), dokuman::okumaYetkisiYokMesaji()}));
    EXPECT_EQ(talepKaydi, -1);
    EXPECT_EQ(editorModu, -1);
    sql(QStringLiteral("UPDATE DOKUMANYETKILERI SET OKUMA = 1 WHERE SICILNO = 'P4'"));

    ac<TfrmOnayliListe>([&](TfrmOnayliListe* w) { enter(w->izgara(), QStringLiteral("KAL")); }, 2);
    EXPECT_EQ(talepKaydi, dok);

    ac<TfrmOnayliListe>(
        [&](TfrmOnayliListe* w) {
            EXPECT_EQ(w->formKodu(), 25010);
            auto* m = w->arsivIzgarasi()->twoLevelModel();
            ASSERT_EQ(m->rowCount(), 1);
            EXPECT_EQ(m->detailCount(0), 1);
            w->arsivAc(0);
        },
        1);
    EXPECT_EQ(editorModu, 7);
    EXPECT_EQ(editorKaydi, sayi(QStringLiteral("SELECT ID FROM DOKUMANLREVIZE")));
}

// The inbox lists every open request to everyone once its requester forwarded it (before that it is his
// alone); only the pending step's person opens one (mode 6); the requester deletes an untouched request,
// others need the delete right.
TEST_F(RevizyonPencereTest, InboxWhoOpensAndDeletes)
{
    const int dok = yururlukteDokuman();
    const int rid = talepAc(dok, QStringLiteral("P4"), QStringLiteral("neden"));
    const int iptal = yururlukteDokuman(QStringLiteral("D-2"));
    const int iptalRid = talepAc(iptal, QStringLiteral("P4"), QStringLiteral("neden"));
    sql(QStringLiteral("UPDATE DOKUMANREVIZYON SET IPTAL = 1 WHERE ID = %1").arg(iptalRid));

    // held by P4: the first step's person neither lists nor opens it
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    ac<TfrmBekleyen1>([&](TfrmBekleyen1* w) { EXPECT_EQ(w->liste()->rowCount(), 0); });
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P4");
    ac<TfrmBekleyen1>([&](TfrmBekleyen1* w) { EXPECT_EQ(w->liste()->rowCount(), 1); });
    dokuman::SurecIslemTalebi ilet;
    ilet.dokumanId = rid;
    ilet.revizyon = true;
    ilet.girisModu = 4;
    ilet.kullanici = QStringLiteral("P4");
    ASSERT_EQ(dokuman::SurecMotoru().islemYap(ilet).durum, dokuman::SurecIslemSonucu::Tamam);

    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    dmo_->Oturum.SuperKullanici = 0; // P2 holds no rights on the inbox
    ac<TfrmBekleyen1>([&](TfrmBekleyen1* w) {
        EXPECT_EQ(sutun(w->izgara(), 0), QStringList{QStringLiteral("D-1")});
        EXPECT_EQ(w->liste()->text(QStringLiteral("TALEPADI")).trimmed(), QStringLiteral("Gül"));
        EXPECT_EQ(w->liste()->text(QStringLiteral("SONRAKIADI")).trimmed(), QStringLiteral("Ali"));
        EXPECT_EQ(w->liste()->text(QStringLiteral("FORMATTANIMI")).trimmed(), QStringLiteral("Dokuman"));
        enter(w->izgara(), QStringLiteral("D-1"));
        // not the requester and no delete right: refused
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->talepSil();
    });
    EXPECT_EQ(mesajlar().value(0), QStringLiteral("Süreç Sorumlusu Tarafından İşleme Alınabilir..."));
    EXPECT_EQ(mesajlar().size(), 2);
    EXPECT_EQ(editorModu, -1);
    EXPECT_EQ(talepSayisi(), 2);

    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    ac<TfrmBekleyen1>([&](TfrmBekleyen1* w) { enter(w->izgara(), QStringLiteral("D-1")); });
    EXPECT_EQ(editorModu, 6);
    EXPECT_EQ(editorKaydi, rid);

    // the requester: "No" keeps it, "Yes" deletes it
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P4");
    ac<TfrmBekleyen1>([&](TfrmBekleyen1* w) {
        ui_->cevaplar.push_back(QMessageBox::No);
        w->talepSil();
        EXPECT_EQ(w->liste()->rowCount(), 1);
        ui_->cevaplar.push_back(QMessageBox::Yes);
        w->talepSil();
        EXPECT_EQ(w->liste()->rowCount(), 0);
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANREVIZYON WHERE ID = %1").arg(rid)), 0);
}

// The revision step dialog: Esc is "İptal"; a refused return keeps it open; the last forward asks the
// number and date and puts the revision in force with them.
TEST_F(RevizyonPencereTest, StepDialogAndCompletion)
{
    gecerlilikAdimlariniKur();
    const int dok = yururlukteDokuman();
    const int rid = talepAc(dok, QStringLiteral("P4"), QStringLiteral("neden"));
    dokuman::EditorDevri devri;
    devri.tablo = QStringLiteral("DOKUMANREVIZYON");
    devri.id = rid;
    devri.girisModu = 4;
    devri.format = 0;
    devri.icerik.insert(QStringLiteral("DOKUMAN"), QStringLiteral("revize metin"));

    // Esc: nothing written, OnayOK 0 (the editor stays open)
    ui_->ekran(QStringLiteral("TfrmDokumnRevizyonSureci"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumnRevizyonSureci*>(d);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Dokuman Revizyon Süreci"));
        EXPECT_EQ(w->tamamDugmesi()->objectName(), QStringLiteral("cxEdit"));
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(w->OnayOK, 0);
    });
    dokuman::DevirSonucu s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_FALSE(s.onaylandi);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANHISTRORY")), 0);

    // a return at step 0 is refused and the dialog stays open; the requester then hands it on
    ui_->ekran(QStringLiteral("TfrmDokumnRevizyonSureci"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumnRevizyonSureci*>(d);
        w->R->button(1)->setChecked(true);
        w->tamamDugmesi()->click();
        EXPECT_TRUE(w->isVisible());
        w->R->button(0)->setChecked(true);
        w->tamamDugmesi()->click();
        EXPECT_FALSE(w->isVisible());
    });
    s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_TRUE(s.onaylandi);
    EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("Ilk Süreç Olduğu İçin İade Edilemez...."),
                                       QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")}));
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANREVIZYON WHERE ID = %1").arg(rid)).toString(),
              QStringLiteral("revize metin"));

    // the last step: the number and date are asked first, then the revision comes into force
    sql(QStringLiteral("UPDATE DOKUMANREVIZYON SET SURECNO = 20, SURECSICILNO = 'P2', SONRAKISURECNO = 35, "
                       "SONRAKISICILNO = 'P3' WHERE ID = %1")
            .arg(rid));
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P3");
    devri.girisModu = 6;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmRevizyonNo"), [](QDialog* d) {
        auto* w = static_cast<TfrmRevizyonNo*>(d);
        EXPECT_EQ(w->noKutusu()->value(), 4);
        w->noKutusu()->setValue(9);
        w->tarihKutusu()->setDate(QDate(2026, 2, 1));
        QTest::keyClick(w, Qt::Key_Escape); // Esc keeps what is shown
    });
    ui_->ekran(QStringLiteral("TfrmDokumnRevizyonSureci"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumnRevizyonSureci*>(d);
        w->R->button(0)->setChecked(true);
        w->tamamDugmesi()->click();
    });
    s = dokuman::adimDiyaloglari()->devret(devri);
    EXPECT_TRUE(s.onaylandi);
    EXPECT_TRUE(s.iletildi);
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("YÜRÜRLÜĞE GİRMİŞTİR...")});
    EXPECT_EQ(
        deger(QStringLiteral("SELECT REVIZYONNO || '|' || REVIZYONTARIHI || '|' || DOKUMAN FROM DOKUMANLAR "
                             "WHERE ID = %1")
                  .arg(dok))
            .toString(),
        QStringLiteral("9|2026-02-01|revize metin"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM DOKUMANLREVIZE WHERE DOKUMANID = %1").arg(dok)), 1);
    dokuman::adimDiyaloglariniKur(nullptr);
}

// The revision step dialog names its one "Tamam" after the handing-over editor; the validity dialog
// keeps the plain caption. A format code outside the table leaves the last button shown.
TEST_F(RevizyonPencereTest, StepDialogButtonCaptions)
{
    const char* const basliklar[] = {"Edit Tamam",  "Flow Tamam",  "Foto Tamam",    "CAD Tamam",
                                     "Video Tamam", "Tablo Tamam", "Diagram Tamam", "PDF Tamam"};
    auto* w = dmo_->form<TfrmDokumnRevizyonSureci>();
    auto* y = dmo_->form<TfrmDokumanYururluk>();
    for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(f);
        const QString beklenen = QString::fromLatin1(basliklar[f == 9 ? 7 : f]);
        for (TfrmDokumanYururluk* d : {static_cast<TfrmDokumanYururluk*>(w), y}) {
            d->DokumanFormati = f;
            QString gorunen;
            ui_->ekran(QString::fromLatin1(d->metaObject()->className()), [&](QDialog*) {
                gorunen = d->tamamDugmesi() ? d->tamamDugmesi()->text() : QString();
                d->iptalDugmesi()->click();
            });
            dmo_->ui().showModal(d);
            EXPECT_EQ(gorunen, d == y ? QStringLiteral("Tamam") : beklenen);
            EXPECT_EQ(d->OnayOK, 0);
        }
    }
}
