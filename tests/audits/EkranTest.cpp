/*
 * Seeds the database directly with one plan and the rows that hang on it, then opens window after
 * window modally, takes a picture of each and closes with a count. The plan's key links the data:
 * the auditor, the department question and the corrective action all carry it, and the audit file
 * is positioned on it. A handler is registered under the window's class name before showModal
 * runs, and the picture is taken inside that handler while the dialog is up.
 */
#include "DenetimTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "audits/TfrmAnketSoruBankasi.h"
#include "audits/TfrmDenetimKapsami.h"
#include "audits/TfrmSoruBankasi.h"
#include "audits/TfrmTetkikDOFListesi.h"
#include "audits/TfrmTetkikDOFu.h"
#include "audits/TfrmTetkikGenelSorulari.h"
#include "audits/TfrmTetkikHazirlik.h"
#include "audits/TfrmTetkikPlanHazirla.h"
#include "audits/TfrmTetkikciListesi.h"
#include "platform/db/DataSet.h"

#include <QTabWidget>

// Every audit window, and the pickers it opens, shown with a little data and kept as a picture.
TEST_F(DenetimTest, EveryAuditWindowOpensAndIsPictured)
{
    const int p = plan(QStringLiteral("URT"), QStringLiteral("P1"));
    sql(QStringLiteral(
            "INSERT INTO TETKIKCILER (TETKIKPLANID, SICILNO, GOREVI) VALUES (%1, 'P2', 'Baş Tetkikçi')")
            .arg(p));
    sql(QStringLiteral("INSERT INTO TETKIKCILISTESI (SICILNO, GOREVI) VALUES ('P2', 'Baş Tetkikçi')"));
    // The question gets the fixed ID 701 because the TETKIKDOF row below refers to it through
    // SORUID; BOLUMIX holds the plan's key in both rows.
    sql(QStringLiteral(
            "INSERT INTO TETKIKBOLUMBAZINDASORULAR (ID, BOLUMIX, STANDARTMADDESI, SORUNO, SORU) VALUES "
            "(701, %1, '7.5.3', 1, 'Dokümante edilmiş bilgiler kontrol ediliyor mu?')")
            .arg(p));
    sql(QStringLiteral(
            "INSERT INTO TETKIKDOF (BOLUMIX, SORUID, FALIYETTANIMI, TIP) VALUES (%1, 701, 'Düzeltici', "
            "'Minör')")
            .arg(p));
    sql(QStringLiteral(
        "INSERT INTO TETKIKSORULISTESI (SORUNO, STANDARTMADDESI, STANDARTTANIMI, SORU) VALUES (1, "
        "'4.1', 'Bağlam', 'Kuruluşun bağlamı belirlenmiş mi?')"));
    sql(QStringLiteral("INSERT INTO DENETIMKAPSAMI VALUES ('ISO9001', 'ISO 9001:2015')"));
    sql(QStringLiteral("INSERT INTO TETKIKTIPTANIMLARI VALUES ('IC', 'İç Tetkik')"));
    int n = 0;
    // The ASSERT_TRUE in this lambda leaves just the lambda, so a class that cannot be created
    // does not stop the later windows; it also leaves n one short.
    auto resim = [&](const QString& sinif, const QString& ad, int mod,
                     const std::function<void(QDialog*)>& act = {}) {
        auto* w = qobject_cast<KivraForm*>(dmo_->formlar().instance(sinif));
        ASSERT_TRUE(w) << sinif.toStdString();
        w->GirisModu = mod;
        ui_->ekran(sinif, [&](QDialog* d) {
            // An empty std::function throws when called, and calls without an action pass one.
            if (act) act(d);
            EXPECT_TRUE(ekranGoruntusu(d, ad));
            ++n;
        });
        dmo_->ui().showModal(w);
    };
    resim(QStringLiteral("TfrmTetkikPlanHazirla"), QStringLiteral("denetim-plan"), 1);
    resim(QStringLiteral("TfrmTetkikciListesi"), QStringLiteral("denetim-tetkikciler"), 1);
    resim(QStringLiteral("TfrmDenetimKapsami"), QStringLiteral("denetim-kapsam"), 0);
    for (int sekme = 0; sekme < 6; ++sekme)
        resim(QStringLiteral("TfrmTetkikHazirlik"), QStringLiteral("denetim-dosya-%1").arg(sekme), 0,
              [&](QDialog* d) {
                  auto* w = static_cast<TfrmTetkikHazirlik*>(d);
                  // The tab is chosen after the plan is located, so each of the six pictures shows
                  // the seeded plan's data.
                  w->dtPlanlar->locate(QStringLiteral("ID"), p);
                  w->sekmeler()->setCurrentIndex(sekme);
              });
    auto* dof = dmo_->form<TfrmTetkikDOFu>();
    // The insert above gave no ID, so the key is read back from the table's single row.
    dof->KayitID = deger(QStringLiteral("SELECT ID FROM TETKIKDOF")).toInt();
    ui_->ekran(QStringLiteral("TfrmTetkikDOFu"),
               [&](QDialog* d) { EXPECT_TRUE(ekranGoruntusu(d, QStringLiteral("denetim-dof"))); });
    dof->GirisModu = 2;
    dmo_->ui().showModal(dof);
    resim(QStringLiteral("TfrmTetkikDOFListesi"), QStringLiteral("denetim-dof-listesi"), 0);
    resim(QStringLiteral("TfrmSoruBankasi"), QStringLiteral("denetim-soru-bankasi"), 0);
    resim(QStringLiteral("TfrmTetkikGenelSorulari"), QStringLiteral("denetim-genel-sorular"), 1);
    resim(QStringLiteral("TfrmAnketSoruBankasi"), QStringLiteral("denetim-anket"), 0);
    resim(QStringLiteral("TfrmDuzelticiServis"), QStringLiteral("kod-listesi-tetkik-tipi"), 2324);
    resim(QStringLiteral("TfrmServisGirisleri"), QStringLiteral("kod-listesi-lokasyon"), 1);
    resim(QStringLiteral("TfrmHizmet_Tanim"), QStringLiteral("hizmet-tanim"), 1);
    resim(QStringLiteral("TfrmCariListe"), QStringLiteral("cari-liste"), 0);
    resim(QStringLiteral("TfrmStokListesi"), QStringLiteral("stok-listesi"), 0);
    // 3 windows before the loop, 6 tabs and 9 windows after the action make 18. The TfrmTetkikDOFu
    // picture is taken outside resim and is not counted.
    EXPECT_EQ(n, 18);
}
