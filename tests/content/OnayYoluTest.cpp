#include "IcerikTest.h"

#include "documents/content/MetinBelgesi.h"
#include "documents/content/MetinEditoru.h"
#include "documents/content/MetinPenceresi.h"
#include "documents/content/rules/IcerikFormati.h"
#include "documents/workflow/TfrmBekleyen1.h"
#include "documents/workflow/TfrmDokumanArsivListesi.h"
#include "documents/workflow/TfrmDokumanYazici.h"
#include "documents/workflow/TfrmDokumanYaziciListesi.h"
#include "documents/workflow/TfrmDokumanYururluk.h"
#include "documents/workflow/TfrmDokumanlar1.h"
#include "documents/workflow/TfrmDokumnRevizyonSureci.h"
#include "documents/workflow/TfrmHistory.h"
#include "documents/workflow/TfrmKontrol.h"
#include "documents/workflow/TfrmOnayliListe.h"
#include "documents/workflow/TfrmRevizyonNo.h"
#include "documents/workflow/TfrmRevizyonTalep.h"
#include "documents/workflow/TfrmYeniDokuman1.h"
#include "organisation/OrganisationKayit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TwoLevelGrid.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace icerik;

class OnayYoluTest : public IcerikTest
{
protected:
    void SetUp() override
    {
        IcerikTest::SetUp();
        organizasyonPencereleriniKaydet(dmo_->formlar());
        gecerlilikAdimlariniKur();
    }
    void TearDown() override
    {
        dokuman::adimDiyaloglariniKur(nullptr);
        dokuman::yazdirmaKapisiniKur({});
        IcerikTest::TearDown();
    }
    // The step dialog answers with an action and a note.
    void diyalog(int secim, const QString& not_)
    {
        ui_->ekran(QStringLiteral("TfrmDokumanYururluk"), [secim, not_](QDialog* d) {
            auto* w = static_cast<TfrmDokumanYururluk*>(d);
            w->R->button(secim)->setChecked(true);
            w->aciklama()->setPlainText(not_);
            w->tamamDugmesi()->click();
        });
    }
    // The user closes the editor once, which hands the document to the step dialog.
    void editorKapanir()
    {
        ui_->ekran(QStringLiteral("TEditForm1"), [](QDialog* p) { p->reject(); });
    }
    // The pending person opens the document from the approval inbox and acts in the step dialog.
    void inboxtan(const QString& kim, int secim, const QString& not_)
    {
        dmo_->Oturum.KullaniciSicilNo = kim;
        editorKapanir();
        diyalog(secim, not_);
        auto* kontrol = dmo_->form<TfrmKontrol>();
        ui_->ekran(QStringLiteral("TfrmKontrol"),
                   [kontrol](QDialog*) { enter(kontrol->izgara(), QStringLiteral("PR-100")); });
        dmo_->ui().showModal(kontrol);
    }
    QString adimlar()
    {
        return deger(QStringLiteral(
                         "SELECT COALESCE(SURECNO, 0) || '/' || COALESCE(SURECSICILNO, '') || '/' || "
                         "COALESCE(SURECTANIMI, '') || '>' || SONRAKISURECNO || '/' || "
                         "COALESCE(SONRAKISICILNO, '') || '/' || COALESCE(SONRAKISURECTANIMI, '') || "
                         "' Y' || YURURLUK || ' I' || IPTAL FROM DOKUMANLAR WHERE DOKUMANKODU = "
                         "'PR-100'"))
            .toString();
    }
    QColor imza(int adim)
    {
        MetinBelgesi b;
        b.yukle(
            deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE DOKUMANKODU = 'PR-100'")).toString());
        return QImage::fromData(b.resim(imzaAdi(adim))).pixelColor(1, 1);
    }
    void revizyonYolu();
    void arsivVeYazdirma();
    // The messages since the last call.
    QStringList sonMesaj()
    {
        const QStringList m = mesajlar();
        ui_->temizle();
        return m;
    }
};

// Three users and a three-step variation whose page carries a signature place per step: the creator
// makes the document, the second step returns it, the creator sends it again, the second step holds and
// then forwards it, the last step puts it in force.
TEST_F(OnayYoluTest, ThreeUsersThroughTheRealWindows)
{
    yaz(QStringLiteral("UPDATE PERSONEL SET IMZA = ? WHERE SICILNO = 'P1'"), {png(Qt::blue)});
    yaz(QStringLiteral("UPDATE PERSONEL SET IMZA = ? WHERE SICILNO = 'P2'"), {png(Qt::red)});
    yaz(QStringLiteral("UPDATE PERSONEL SET IMZA = ? WHERE SICILNO = 'P3'"), {png(Qt::green)});
    MetinBelgesi sayfa;
    QTextCursor(sayfa.govde()).insertText(QStringLiteral("Prosedür gövdesi"));
    for (int adim : {10, 20, 35})
        sayfa.imzaYeriEkle(imzaAdi(adim), png(Qt::gray));
    yaz(QStringLiteral("UPDATE DOKUMANSUREC SET SAYFA = ? WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUBU = 'KAL'"),
        {sayfa.kaydet()});
    const QColor gri(Qt::gray);

    // P1 creates the document and forwards it from the editor.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    dmo_->Oturum.SuperKullanici = 1;
    editorKapanir();
    diyalog(0, QStringLiteral("ilk gönderim"));
    auto* yeni = dmo_->form<TfrmYeniDokuman1>();
    yeni->GirisModu = 0;
    ui_->ekran(QStringLiteral("TfrmYeniDokuman1"), [yeni](QDialog*) {
        auto* ds = yeni->dtDokuman();
        ds->setValue(QStringLiteral("DOKUMANTIPI"), QStringLiteral("PR"));
        ds->setValue(QStringLiteral("DOKUMANGRUBU"), QStringLiteral("KAL"));
        ds->setValue(QStringLiteral("DOKUMANKODU"), QStringLiteral("PR-100"));
        ds->setValue(QStringLiteral("DOKUMANADI"), QStringLiteral("Satın Alma Prosedürü"));
        yeni->formatSecimi()->button(0)->setChecked(true);
        yeni->tamam();
    });
    dmo_->ui().showModal(yeni);
    EXPECT_EQ(adimlar(), QStringLiteral("10/P1/Hazırlayan>20/P2/Kalite Kontrol Müdür Y0 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")});
    EXPECT_EQ(imza(10), QColor(Qt::blue));
    EXPECT_EQ(imza(20), gri);
    EXPECT_TRUE(
        duzMetin(
            deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE DOKUMANKODU = 'PR-100'")).toString())
            .contains(QStringLiteral("Prosedür gövdesi")));

    // P3 is not the pending person: the inbox refuses.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P3");
    auto* kontrol = dmo_->form<TfrmKontrol>();
    ui_->ekran(QStringLiteral("TfrmKontrol"),
               [kontrol](QDialog*) { enter(kontrol->izgara(), QStringLiteral("PR-100")); });
    dmo_->ui().showModal(kontrol);
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("Süreç Sorumlusu Tarafından İşleme Alınabilir...")});

    inboxtan(QStringLiteral("P2"), 1, QStringLiteral("eksik var"));
    EXPECT_EQ(adimlar(), QStringLiteral("0//>10/P1/Hazırlayan Y0 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("İşleminiz Önceki Sürece İade Edilmiştir...")});

    inboxtan(QStringLiteral("P1"), 0, QStringLiteral("düzelttim"));
    EXPECT_EQ(adimlar(), QStringLiteral("10/P1/Hazırlayan>20/P2/Kalite Kontrol Müdür Y0 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")});

    inboxtan(QStringLiteral("P2"), 2, QStringLiteral("bekliyor"));
    EXPECT_EQ(adimlar(), QStringLiteral("10/P1/Hazırlayan>20/P2/Kalite Kontrol Müdür Y0 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("Beklemeye Alınmıştır...")});
    EXPECT_EQ(imza(20), gri) << "a hold stamps nothing";

    inboxtan(QStringLiteral("P2"), 0, QStringLiteral("uygun"));
    EXPECT_EQ(adimlar(), QStringLiteral("20/P2/Kalite Kontrol Müdür>35/P3/Onaylayan Y0 I0"));
    EXPECT_EQ(imza(20), QColor(Qt::red));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")});

    inboxtan(QStringLiteral("P3"), 0, QStringLiteral("onaylandı"));
    EXPECT_EQ(adimlar(), QStringLiteral("35/P3/Onaylayan>-1// Y1 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("YÜRÜRLÜĞE GİRMİŞTİR...")});
    EXPECT_EQ(imza(10), QColor(Qt::blue));
    EXPECT_EQ(imza(20), QColor(Qt::red));
    EXPECT_EQ(imza(35), QColor(Qt::green));

    // The log, row by row: who, to whom, steps, line, flags, note, who acted; only the last row open.
    QSqlQuery q(dmo_->pData());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COALESCE(SICILNO, '') || '>' || COALESCE(SONRAKISICILNO, '') "
                                      "|| ' ' || COALESCE(SURECSIRANO, 0) || "
                                      "'>' || SONRAKISURECNO || ' ' || SURECACIKLAMA || ' B' || BEKLEME || "
                                      "'I' || IADE || 'K' || SURECOK || ' ' "
                                      "|| ACIKLAMA || ' ' || ISLEMYAPAN FROM DOKUMANHISTRORY ORDER BY ID")));
    QStringList log;
    while (q.next())
        log << q.value(0).toString();
    EXPECT_EQ(log,
              (QStringList{
                  "P1>P2 10>20 Kalite Kontrol Müdür SÜRECİNE İLETİLMİŞTİR... B0I0K1 ilk gönderim P1",
                  "P2>P1 20>10 Hazırlayan SÜRECİNE İADE EDİLMİŞTİR... B0I1K1 eksik var P2",
                  "P1>P2 10>20 Kalite Kontrol Müdür SÜRECİNE İLETİLMİŞTİR... B0I0K1 düzelttim P1",
                  "P1>P2 10>20 Kalite Kontrol Müdür SÜRECİNDE BEKELEMEYE ALINMIŞTIR... B1I0K1 bekliyor P2",
                  "P2>P3 20>35 Onaylayan SÜRECİNE İLETİLMİŞTİR... B0I0K1 uygun P2",
                  "P3> 35>-1  SÜREÇ TAMAMLANMIŞTIR ve YÜRÜRLÜĞE GİRMİŞTİR.... B0I0K0 onaylandı P3",
              }));

    // In force: listed among the documents in force, gone from the approval inbox.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SP_DOKUMANAKTIFLISTE('P1') WHERE DOKUMANKODU = "
                                   "'PR-100'"))
                  .toInt(),
              1);
    ui_->ekran(QStringLiteral("TfrmKontrol"),
               [kontrol](QDialog*) { EXPECT_EQ(kontrol->liste()->rowCount(), 0); });
    dmo_->ui().showModal(kontrol);

    // The revision road. Before it, the second step changes hands (P4 signs in yellow); the version in
    // force carries P2's red signature at step 20.
    revizyonYolu();
    arsivVeYazdirma();
}

// A revision of the document in force: P2 (who holds the request and read rights but is no first step's
// person) requests it and hands it on; P1, P4 (the second step's new person) and P3 carry it through the
// inbox; the last step confirms the number and the revision replaces the version in force, which the
// archive keeps byte for byte.
void OnayYoluTest::revizyonYolu()
{
    yaz(QStringLiteral("UPDATE PERSONEL SET IMZA = ? WHERE SICILNO = 'P4'"), {png(Qt::yellow)});
    sql(QStringLiteral(
        "UPDATE DOKUMANSURECLERI SET SICILNO = 'P4' WHERE DOKUMANTIPI = 'PR' AND DOKUMANGRUP = "
        "'KAL' AND SURECNO = 20"));
    sql(QStringLiteral(
        "INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, TALEP, OKUMA) VALUES ('PR', "
        "'KAL', 'P2', 1, 1)"));
    const QString eskiIcerik =
        deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE DOKUMANKODU = 'PR-100'")).toString();
    const int dokId = deger(QStringLiteral("SELECT ID FROM DOKUMANLAR WHERE DOKUMANKODU = 'PR-100'")).toInt();
    const auto revizyonDiyalogu = [this](int secim, const QString& not_) {
        ui_->ekran(QStringLiteral("TfrmDokumnRevizyonSureci"), [secim, not_](QDialog* d) {
            auto* w = static_cast<TfrmDokumnRevizyonSureci*>(d);
            w->R->button(secim)->setChecked(true);
            w->aciklama()->setPlainText(not_);
            w->tamamDugmesi()->click();
        });
    };
    const auto revizyonInboxtan = [this, &revizyonDiyalogu](const QString& kim, int secim,
                                                            const QString& not_) {
        dmo_->Oturum.KullaniciSicilNo = kim;
        editorKapanir();
        revizyonDiyalogu(secim, not_);
        auto* kutu = dmo_->form<TfrmBekleyen1>();
        ui_->ekran(QStringLiteral("TfrmBekleyen1"),
                   [kutu](QDialog*) { enter(kutu->izgara(), QStringLiteral("PR-100")); });
        dmo_->ui().showModal(kutu);
    };
    const auto revizyonAdimlari = [this] {
        return deger(QStringLiteral(
                         "SELECT COALESCE(SURECNO, 0) || '/' || COALESCE(SURECSICILNO, '') || '>' || "
                         "SONRAKISURECNO || '/' || COALESCE(SONRAKISICILNO, '') || ' Y' || YURURLUK "
                         "|| ' I' || IPTAL FROM DOKUMANREVIZYON"))
            .toString();
    };

    // P2 asks for the revision from the in-force list and hands it on from the editor.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P2");
    editorKapanir();
    revizyonDiyalogu(0, QStringLiteral("talep"));
    ui_->ekran(QStringLiteral("TfrmRevizyonTalep"), [](QDialog* d) {
        auto* w = static_cast<TfrmRevizyonTalep*>(d);
        w->alan(QStringLiteral("REVIZYONNEDENI"))->setText(QStringLiteral("Tedarikçi maddesi değişti"));
        w->tamamDugmesi()->click();
    });
    auto* liste = dmo_->form<TfrmOnayliListe>();
    liste->GirisModu = 2;
    ui_->ekran(QStringLiteral("TfrmOnayliListe"),
               [liste](QDialog*) { enter(liste->izgara(), QStringLiteral("KAL")); });
    dmo_->ui().showModal(liste);
    EXPECT_EQ(revizyonAdimlari(), QStringLiteral("0/P2>10/P1 Y0 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("İşleminiz Sonraki Sürece İletilmiştir..")});

    revizyonInboxtan(QStringLiteral("P1"), 0, QStringLiteral("hazırladım"));
    EXPECT_EQ(revizyonAdimlari(), QStringLiteral("10/P1>20/P4 Y0 I0"));
    revizyonInboxtan(QStringLiteral("P4"), 1, QStringLiteral("eksik"));
    EXPECT_EQ(revizyonAdimlari(), QStringLiteral("0/P2>10/P1 Y0 I0"));
    EXPECT_EQ(sonMesaj().value(1), QStringLiteral("İşleminiz Önceki Sürece İletilmiştir."));
    revizyonInboxtan(QStringLiteral("P1"), 0, QStringLiteral("tamamladım"));
    revizyonInboxtan(QStringLiteral("P4"), 0, QStringLiteral("uygun"));
    EXPECT_EQ(revizyonAdimlari(), QStringLiteral("20/P4>35/P3 Y0 I0"));
    // the version in force has not moved yet
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLAR WHERE ID = %1").arg(dokId)).toString(),
              eskiIcerik);
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmRevizyonNo"), [](QDialog* d) {
        auto* w = static_cast<TfrmRevizyonNo*>(d);
        EXPECT_EQ(w->noKutusu()->value(), 1);
        w->accept();
    });
    revizyonInboxtan(QStringLiteral("P3"), 0, QStringLiteral("yürürlükte"));
    EXPECT_EQ(revizyonAdimlari(), QStringLiteral("35/P3>-1/ Y1 I0"));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("YÜRÜRLÜĞE GİRMİŞTİR...")});

    // In force: this revision's signatures, the next number; the archive keeps the old version byte for byte.
    EXPECT_EQ(deger(QStringLiteral("SELECT ID || '/' || REVIZYONNO || '/' || YURURLUK FROM DOKUMANLAR WHERE "
                                   "DOKUMANKODU = 'PR-100'"))
                  .toString(),
              QStringLiteral("%1/1/1").arg(dokId));
    EXPECT_EQ(imza(10), QColor(Qt::blue));
    EXPECT_EQ(imza(20), QColor(Qt::yellow));
    EXPECT_EQ(imza(35), QColor(Qt::green));
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMAN FROM DOKUMANLREVIZE WHERE DOKUMANID = %1").arg(dokId))
                  .toString(),
              eskiIcerik);
    EXPECT_EQ(deger(QStringLiteral("SELECT REVIZYONNO FROM DOKUMANLREVIZE WHERE DOKUMANID = %1").arg(dokId))
                  .toInt(),
              0);

    // The revision's log names who really acted.
    QSqlQuery q(dmo_->pData());
    ASSERT_TRUE(
        q.exec(QStringLiteral("SELECT COALESCE(SICILNO, '') || '>' || COALESCE(SONRAKISICILNO, '') || ' ' "
                              "|| SURECACIKLAMA || ' ' || ISLEMYAPAN FROM DOKUMANHISTRORY WHERE REVIZYONID "
                              "IS NOT NULL ORDER BY ID")));
    QStringList log;
    while (q.next())
        log << q.value(0).toString();
    EXPECT_EQ(log, (QStringList{
                       "P2>P1 Hazırlayan SÜRECİNE İLETİLMİŞTİR... P2",
                       "P1>P4 Kalite Kontrol Müdür SÜRECİNE İLETİLMİŞTİR... P1",
                       "P4>P1 Hazırlayan SÜRECİNE İADE EDİLMİŞTİR... P4",
                       "P1>P4 Kalite Kontrol Müdür SÜRECİNE İLETİLMİŞTİR... P1",
                       "P4>P3 Onaylayan SÜRECİNE İLETİLMİŞTİR... P4",
                       "P3>  SÜREÇ TAMAMLANMIŞTIR ve YÜRÜRLÜĞE GİRMİŞTİR.... P3",
                   }));

    // The archive mode of the in-force list shows the old version under the document; the history lists
    // the request with its log.
    liste->GirisModu = 1;
    ui_->ekran(QStringLiteral("TfrmOnayliListe"), [liste](QDialog*) {
        auto* m = liste->arsivIzgarasi()->twoLevelModel();
        ASSERT_EQ(m->rowCount(), 1);
        EXPECT_EQ(m->detailCount(0), 1);
    });
    dmo_->ui().showModal(liste);
    auto* tarihce = dmo_->form<TfrmHistory>();
    ui_->ekran(QStringLiteral("TfrmHistory"), [tarihce](QDialog*) {
        ASSERT_EQ(tarihce->dtRevizyonlar()->rowCount(), 1);
        EXPECT_EQ(tarihce->dtRevizyonlar()->text(QStringLiteral("DOKUMANKODU")).trimmed(),
                  QStringLiteral("PR-100"));
        EXPECT_EQ(tarihce->dtRevizyonGecmisi()->rowCount(), 6);
    });
    dmo_->ui().showModal(tarihce);
}

// After the revision: the archive list shows the old version; the document in force is opened from the
// list of documents in force and printed through the print gate, which refuses a user without the print
// right and logs the print of one who holds it.
void OnayYoluTest::arsivVeYazdirma()
{
    auto* arsiv = dmo_->form<TfrmDokumanArsivListesi>();
    ui_->ekran(QStringLiteral("TfrmDokumanArsivListesi"), [arsiv](QDialog*) {
        ASSERT_EQ(arsiv->liste()->rowCount(), 1);
        EXPECT_EQ(arsiv->liste()->text(QStringLiteral("DOKUMANKODU")).trimmed(), QStringLiteral("PR-100"));
        EXPECT_EQ(arsiv->liste()->value(QStringLiteral("REVIZYONNO")).toInt(), 0);
        EXPECT_EQ(arsiv->liste()->text(QStringLiteral("FORMATTANIMI")).trimmed(), QStringLiteral("Dokuman"));
    });
    dmo_->ui().showModal(arsiv);

    yazdirmaKapisiniKurulu();
    dmo_->Oturum.SuperKullanici = 0;
    sql(QStringLiteral("INSERT INTO DOKUMANYETKILERI (DOKUMANTIPI, DOKUMANGRUP, SICILNO, OKUMA, YAZDIR) "
                       "VALUES ('PR', 'KAL', 'P3', 1, 1)"));
    sql(QStringLiteral("INSERT INTO DOKUMANTOPLUYETKILERI (SICILNO, OKUMA, YAZDIR) VALUES ('P1', 1, 0)"));
    const QString pdf = evKlasoru() + QStringLiteral("/PR-100.pdf");
    // Opens PR-100 read-only from the list of documents in force and tries to print it to a PDF file.
    const auto yazdir = [&](const QString& kim) {
        dmo_->Oturum.KullaniciSicilNo = kim;
        QFile::remove(pdf);
        auto* editor = dmo_->form<TEditForm1>();
        ui_->ekran(QStringLiteral("TEditForm1"), [editor, &pdf](QDialog*) {
            EXPECT_EQ(editor->GirisModu, 3);
            if (editor->editor()->yazdirmaOnayi()) editor->editor()->pdfeAktar(pdf);
        });
        auto* liste = dmo_->form<TfrmDokumanlar1>();
        liste->GirisModu = 1;
        ui_->ekran(QStringLiteral("TfrmDokumanlar1"),
                   [liste](QDialog*) { enter(liste->izgara(), QStringLiteral("PR-100"), 1); });
        dmo_->ui().showModal(liste);
    };
    const auto satirlar = [this] {
        return deger(QStringLiteral("SELECT COUNT(*) FROM DOKUMANYAZICI")).toInt();
    };

    // P1 reads every document but prints none: refused before the dialog, nothing printed.
    ui_->temizle();
    yazdir(QStringLiteral("P1"));
    EXPECT_FALSE(ui_->gosterilenler.contains(QStringLiteral("pencere: TfrmDokumanYazici")));
    EXPECT_EQ(sonMesaj(), QStringList{QStringLiteral("Bu Dokumanı Yazdırma Yetkiniz Bulunmamaktadır...")});
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(satirlar(), 0);

    // P3 cancels the print dialog once (nothing printed, nothing logged), then prints for signing.
    ui_->ekran(QStringLiteral("TfrmDokumanYazici"),
               [](QDialog* d) { static_cast<TfrmDokumanYazici*>(d)->iptalDugmesi()->click(); });
    yazdir(QStringLiteral("P3"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(satirlar(), 0);
    ui_->ekran(QStringLiteral("TfrmDokumanYazici"), [](QDialog* d) {
        auto* w = static_cast<TfrmDokumanYazici*>(d);
        EXPECT_EQ(w->gosterilen(QStringLiteral("REVNO")), QStringLiteral("1"));
        w->neden()->button(2)->setChecked(true);
        w->tamamDugmesi()->click();
    });
    yazdir(QStringLiteral("P3"));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(deger(QStringLiteral("SELECT DOKUMANKODU || '/' || REVNO || '/' || SICILNO || '/' || "
                                   "YAZDIRMANEDENI || '/' || KAYNAK FROM DOKUMANYAZICI"))
                  .toString(),
              QStringLiteral("PR-100/1/P3/2/Metin Tip Dokuman"));

    // The print log lists it with the document's name and the person's.
    dmo_->Oturum.SuperKullanici = 1;
    auto* kayit = dmo_->form<TfrmDokumanYaziciListesi>();
    ui_->ekran(QStringLiteral("TfrmDokumanYaziciListesi"), [kayit](QDialog*) {
        ASSERT_EQ(kayit->liste()->rowCount(), 1);
        EXPECT_EQ(kayit->liste()->text(QStringLiteral("DOKUMANADI")).trimmed(),
                  QStringLiteral("Satın Alma Prosedürü"));
        EXPECT_EQ(kayit->liste()->text(QStringLiteral("ADI")).trimmed(), QStringLiteral("Şükrü"));
        EXPECT_EQ(kayit->liste()->text(QStringLiteral("YAZDIRMANEDENIACIKLAMA")).trimmed(),
                  QStringLiteral("Orjinal İmza İçin"));
    });
    dmo_->ui().showModal(kayit);
}
