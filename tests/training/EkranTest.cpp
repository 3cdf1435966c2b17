/*
 * Opens the training windows one after another over a single set of rows and takes a picture of
 * each. The rows come first, then the local kaydet() queues a handler for a window, opens it by
 * class name and takes the picture while it is open. Inputs such as KayitID or PlanID are set on
 * the window object before kaydet() is called, because the window is opened here without the
 * caller that would normally supply them.
 */
#include "EgitimTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "shell/Uygulama.h"
#include "training/TfrmEgitimDegerlendirme.h"
#include "training/TfrmEgitimKalifikasyonKarsilatirma.h"
#include "training/TfrmEgitimKalifikasyonMaxHazirla.h"
#include "training/TfrmEgitimLokasyonBazli.h"
#include "training/TfrmEgitimPlanListesi.h"
#include "training/TfrmEgitimPlani.h"
#include "training/TfrmEgitimTalebi.h"
#include "training/TfrmEgitimTanimDetaylari.h"
#include "training/TfrmEgitimTanimlari.h"
#include "training/TfrmEgitmenDegistir.h"
#include "training/TfrmKatilimciAktar.h"

#include "platform/widgets/TwoLevelGrid.h"
#include <QApplication>
#include <QTabWidget>

// Pictures of the training windows as a user sees them, kept in the build folder's artifacts.
TEST_F(EgitimTest, Screenshots)
{
    // Runs before the first window opens, so all pictures are taken under the same application
    // set-up.
    uygulamayiHazirla(*qApp);
    sql(QStringLiteral("INSERT INTO EGITIMLOKPLANLAM (LOKASYONKODU, SICILNO) VALUES ('IST', 'P1')"));
    // The ID is a fixed 1 instead of a generator value, so the participants below can refer to it
    // directly.
    sql(QStringLiteral(
        "INSERT INTO EGITIMPLANI (ID, EGITIMKODU, SICILNO, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, "
        "EGITIMSURE, PERSONELDEGKRITERI, EGITMENDEGKRITERI) VALUES (1, 'ISG', 'P4', 2026, "
        "'2026-04-06', '2026-04-07', 16, 'SINAV', 'GOZLEM')"));
    for (const char* s : {"P1", "P2", "P3"})
        sql(QStringLiteral(
                "INSERT INTO EGITIMPERSONEL (EGITIMID, SICILNO, EGITMENDEGKRITERI, PERSONELDEGKRITERI) "
                "VALUES (1, '%1', 'GOZLEM', 'SINAV')")
                .arg(QLatin1String(s)));
    // The parent goes in before the child that names it in PARENTID; the matrix row further down
    // then ties position 2 to the ISO qualification.
    sql(QStringLiteral("INSERT INTO ORGANIGRAM (ID, NAME, SICILNO) VALUES (1, 'Genel Müdür', 'P1')"));
    sql(QStringLiteral(
        "INSERT INTO ORGANIGRAM (ID, PARENTID, NAME, SICILNO) VALUES (2, 1, 'Kalite Müdürü', 'P2')"));
    sql(QStringLiteral("INSERT INTO EGITIMKALIFIKASYONALANLARI VALUES ('ISO', 'ISO 9001 Bilgisi')"));
    sql(QStringLiteral(
        "INSERT INTO EGITIMKALIFIKEMATRIS (ORGID, KALIFIKASYONKODU, KARISLIYOR) VALUES (2, 'ISO', 1)"));
    // The request, its participant row and the plan made from it share the number 5, which is why
    // KayitID, PlanID and TalepID are all 5 below.
    sql(QStringLiteral(
        "INSERT INTO EGITIMTALEBI (ID, SICILNO, TALEPTARIHI, EGITIMKODU, LOKASYONKODU, EGITIMTIPI, "
        "TEKRAREGITIM, ONGORUBASLAMATARIHI, ONGORUBITISTARIHI, ONGORUSURE, ONAY, ONAYSICILNO, "
        "PLANBASLAMATARIHI) VALUES (5, 'P2', '2026-03-01', 'ISG', 'IST', 0, 1, '2026-03-10', "
        "'2026-03-10', 8, 1, 'P1', '2026-03-10')"));
    sql(QStringLiteral(
        "INSERT INTO EGITIMTALEPLISTESI (TALEPID, SICILNO, ACIKLAMA) VALUES (5, 'P3', 'Vardiya A')"));
    sql(QStringLiteral(
        "INSERT INTO EGITIMPLANII (ID, TALEPID, EGITIMKODU, EGITIMTIPI, PLANLANANBASLAMATARIH, "
        "EGITIMVERENSICILNO, SURE) VALUES (5, 5, 'ISG', 0, '2026-03-10 09:00', 'P4', 8)"));

    // Takes the window class, the last part of the picture's name and an optional step that brings
    // the window into the wanted state.
    auto kaydet = [&](const QString& sinif, const char* ad,
                      const std::function<void(QDialog*)>& hazirla = {}) {
        ui_->ekran(sinif, [&](QDialog* d) {
            // Runs once the window is open and right before the picture, so a page change or an
            // expanded grid shows in it. An empty function counts as false and is skipped.
            if (hazirla) hazirla(d);
            // "plan" becomes "egitim-plan". The joined text is a temporary, so the pointer is good
            // only for the length of this call.
            ekranVeGoruntusu(d, (QByteArray("egitim-") + ad).constData(), 80);
        });
        auto* w = qobject_cast<QDialog*>(dmo_->formlar().instance(sinif));
        // Stops before a null window is shown. ASSERT leaves only the lambda, so the remaining
        // windows still get their turn.
        ASSERT_NE(w, nullptr);
        dmo_->ui().showModal(w);
    };
    dmo_->form<TfrmEgitimTanimlari>()->GirisModu = TfrmEgitimTanimlari::Duzenleme;
    kaydet(QStringLiteral("TfrmEgitimTanimlari"), "tanimlar");
    dmo_->form<TfrmEgitimTanimDetaylari>()->EgitimKodu = QStringLiteral("ISG");
    kaydet(QStringLiteral("TfrmEgitimTanimDetaylari"), "detaylar");
    kaydet(QStringLiteral("TfrmEgitimDegerlendirme"), "parametreler");
    // The same window is opened again for another page and needs its own picture name; pages count
    // from 0, so 5 is the sixth.
    kaydet(QStringLiteral("TfrmEgitimDegerlendirme"), "parametreler-lokasyon",
           [](QDialog* d) { static_cast<TfrmEgitimDegerlendirme*>(d)->sayfalar->setCurrentIndex(5); });
    kaydet(QStringLiteral("TfrmEgitimPlani"), "plan");
    kaydet(QStringLiteral("TfrmEgitimPlani"), "plan-degerlendirme",
           [](QDialog* d) { static_cast<TfrmEgitimPlani*>(d)->sayfalar->setCurrentIndex(1); });
    kaydet(QStringLiteral("TfrmEgitimPlanListesi"), "plan-listesi",
           [](QDialog* d) { static_cast<TfrmEgitimPlanListesi*>(d)->izgara->expandAll(); });
    kaydet(QStringLiteral("TfrmEgitimKalifikasyonMaxHazirla"), "matris-hazirla");
    kaydet(QStringLiteral("TfrmEgitimKalifikasyonKarsilatirma"), "matris-karsilastirma");
    auto* talep = dmo_->form<TfrmEgitimTalebi>();
    talep->GirisModu = TfrmEgitimTalebi::Talep;
    talep->KayitID = 5;
    kaydet(QStringLiteral("TfrmEgitimTalebi"), "talep");
    // Relies on the mode and KayitID set above, as both calls open the same window object.
    kaydet(QStringLiteral("TfrmEgitimTalebi"), "talep-onay",
           [](QDialog* d) { static_cast<TfrmEgitimTalebi*>(d)->sayfalar->setCurrentIndex(1); });
    kaydet(QStringLiteral("TfrmEgitimLokasyonBazli"), "tazeleme", [](QDialog* d) {
        auto* w = static_cast<TfrmEgitimLokasyonBazli*>(d);
        // IST has to be the current location before the list is built for it.
        w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST"));
        w->listeyiOlustur();
    });
    // 5 is the plan in EGITIMPLANII; the one in EGITIMPLANI has ID 1.
    dmo_->form<TfrmEgitmenDegistir>()->PlanID = 5;
    kaydet(QStringLiteral("TfrmEgitmenDegistir"), "egitmen");
    dmo_->form<TfrmKatilimciAktar>()->TalepID = 5;
    kaydet(QStringLiteral("TfrmKatilimciAktar"), "aktar");
}
