#include "StokTest.h"

#include "tests/support/EkranGoruntusu.h"

#include "commercial/TfrmPlanSatinalma.h"
#include "commercial/TfrmPlanicinSatinalma.h"
#include "commercial/TfrmSatinAlmaPlanlama.h"
#include "commercial/TfrmStokTedarikci.h"
#include "commercial/rules/PlanSatinalma.h"

#include <QSqlError>
#include <QSqlRecord>

using namespace satinalma;

// A marked row without supplier, quantity or price stops the purchase, an unmarked one does not.
TEST(PlanSatinalmaKurallari, ChecksMarkedRows)
{
    EXPECT_EQ(eksikSatir({{true, "C1", 2, 5}, {false, "", 0, 0}, {true, "C2", 1, 3}}), -1);
    EXPECT_EQ(eksikSatir({{true, "C1", 2, 5}, {true, "C2", 1, 0}, {true, "", 1, 3}}), 1);
    EXPECT_EQ(eksikSatir({{true, " ", 2, 5}}), 0);
    EXPECT_EQ(eksikSatir({{true, "C1", 0, 5}}), 0);
}

// Plan 1 of P1; supplier C2; A1 listed by C1 alone (5 TL, 7 days), B1 by C1 and C2 (C2: 3 TL, 2 days).
class PlanSatinalmaTest : public StokTest
{
protected:
    void SetUp() override
    {
        StokTest::SetUp();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        for (const char* s :
             {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta A.Ş.')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('K1', 'Kapak', 'KG')",
              "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
              "SONFIYATTARIHI, BIRIM, "
              "VADEGUN, TESLIMATGUN) VALUES ('C1', 'A1', 'TL', 5, '2026-01-01', 'AD', 30, 7)",
              "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
              "SONFIYATTARIHI, BIRIM, "
              "VADEGUN, TESLIMATGUN) VALUES ('C1', 'B1', 'TL', 4, '2026-01-01', 'AD', 30, 7)",
              "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
              "SONFIYATTARIHI, BIRIM, "
              "VADEGUN, TESLIMATGUN) VALUES ('C2', 'B1', 'USD', 3, '2026-01-01', 'AD', 60, 2)",
              "INSERT INTO PLANANA (ID, TARIH, SICILNO) VALUES (1, CURRENT_TIMESTAMP, 'P1')"})
            sql(QString::fromUtf8(s));
    }
    // A worksheet row of plan 1.
    void satir(const char* stok, const char* tedarikci, double miktar, double fiyat,
               const char* para = "'TL'", int sat = 1)
    {
        sql(QStringLiteral(
                "INSERT INTO PLANAGORESATINALMA (PLANID, STOKKODU, TEDARIKCIKODU, BIRIM, TARIH, MIKTAR, "
                "PARABIRIMI, BIRIMFIYAT, SAT) VALUES (1, '%1', '%2', 'AD', '2026-03-02', %3, %4, %5, %6)")
                .arg(QLatin1String(stok), QLatin1String(tedarikci))
                .arg(miktar)
                .arg(QLatin1String(para))
                .arg(fiyat)
                .arg(sat));
    }
    // Rows of a query, columns joined with "|".
    QStringList satirlar(const QString& sorgu)
    {
        QSqlQuery q(dmo_->pData());
        QStringList sonuc;
        if (!q.exec(sorgu)) ADD_FAILURE() << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList s;
            for (int i = 0; i < q.record().count(); ++i)
                s << q.value(i).toString();
            sonuc << s.join(QLatin1Char('|'));
        }
        return sonuc;
    }
    int siparisSayisi()
    {
        return deger(QStringLiteral("SELECT COUNT(*) FROM TALEP WHERE PLANLAMADANGELENID = 1")).toInt();
    }
    int satinAlindi() { return deger(QStringLiteral("SELECT SATINALMA FROM PLANANA WHERE ID = 1")).toInt(); }
};

// The whole road: the worksheet is built once from the plan's quantities (the only supplier proposed,
// nothing for an item two suppliers list), a row without supplier or price stops the purchase, the
// supplier is picked, prices and deadlines come from the price lists, the preview opens one unapproved
// order per supplier and the plan is marked purchased.
TEST_F(PlanSatinalmaTest, WorksheetToOrders)
{
    const QVariantList kalemler{QVariantMap{{"STOKKODU", "A1"}, {"ACILACAKMIKTAR", 10}},
                                QVariantMap{{"STOKKODU", "B1"}, {"ACILACAKMIKTAR", 4}},
                                QVariantMap{{"STOKKODU", "K1"}, {"ACILACAKMIKTAR", 0}}};
    auto* w = dmo_->form<TfrmPlanSatinalma>();
    w->PlanID = 1;
    w->Kalemler = kalemler;
    ui_->pencereler[QStringLiteral("TfrmStokTedarikci")] = [](QDialog* d) {
        auto* t = static_cast<TfrmStokTedarikci*>(d);
        t->TedarikciKodu = QStringLiteral("C2");
        t->SecimOK = 1;
        return 1;
    };
    ui_->pencereler[QStringLiteral("TfrmPlanicinSatinalma")] = [&](QDialog* d) {
        auto* p = static_cast<TfrmPlanicinSatinalma*>(d);
        p->dtSiparisler->setParam(QStringLiteral("PLANID"), p->PlanID);
        p->dtSiparisler->open();
        EXPECT_EQ(p->dtSiparisler->rowCount(), 2);
        p->show();
        ekranVeGoruntusu(p, "PlanicinSatinalma", 80);
        ui_->cevaplar = {QMessageBox::Yes};
        p->siparisleriAc();
        return 1;
    };
    ui_->ekran(QStringLiteral("TfrmPlanSatinalma"), [&](QDialog*) {
        ASSERT_EQ(w->dtSatirlar->rowCount(), 2);
        w->grupla();
        EXPECT_EQ(w->SecimOK, 0);
        ASSERT_TRUE(w->dtSatirlar->locate(QStringLiteral("STOKKODU"), QStringLiteral("B1")));
        EXPECT_TRUE(w->dtSatirlar->value(QStringLiteral("TEDARIKCIKODU")).isNull());
        w->tedarikciSec();
        w->fiyatlariAktar();
        ekranVeGoruntusu(w, "PlanSatinalma", 80);
        w->grupla();
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(w->SecimOK, 1);
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("mesaj:")),
              (QStringList{QStringLiteral("mesaj: Doldurulmamış Eksik Bölümler Vardır.|Lütfen Eksiklikleri "
                                          "Tamamlayarak Yeniden Deneyiniz...|"),
                           QStringLiteral("mesaj: Satın Alma Talepleri Açılmıştır....||")}));
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT STOKKODU, TEDARIKCIKODU, BIRIM, MIKTAR, PARABIRIMI, BIRIMFIYAT, VADE, "
                  "TERMINGUN, DATEDIFF(DAY FROM TARIH TO TERMINTARIHI), TARIH - CURRENT_DATE "
                  "FROM PLANAGORESATINALMA ORDER BY STOKKODU")),
              (QStringList{QStringLiteral("A1|C1|AD|10|TL|5|30|7|7|0"),
                           QStringLiteral("B1|C2|AD|4|USD|3|60|2|2|0")}));
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT T.TEDARIKCIKODU, T.OZELKOD, T.TALEPOK, T.SICILNO, L.STOKKODU, L.MIKTAR, "
                  "L.BIRIMFIYAT, L.PARABIRIMI, L.CARIKOD, L.PLANLAMADANGELENID, "
                  "IIF(L.EMIRNO = T.EMIRNO AND T.EMIRNO IS NOT NULL, 1, 0) FROM TALEP T JOIN "
                  "TALEPLER L ON L.TALEPID = T.ID WHERE T.PLANLAMADANGELENID = 1 ORDER BY "
                  "T.TEDARIKCIKODU")),
              (QStringList{QStringLiteral("C1|Planlama|0|P1|A1|10|5|TL|C1|1|1"),
                           QStringLiteral("C2|Planlama|0|P1|B1|4|3|USD|C2|1|1")}));
    EXPECT_EQ(satinAlindi(), 1);

    // A later opening shows the worksheet as saved and adds nothing.
    w->Kalemler = {QVariantMap{{"STOKKODU", "K1"}, {"ACILACAKMIKTAR", 3}}};
    ui_->ekran(QStringLiteral("TfrmPlanSatinalma"),
               [&](QDialog*) { EXPECT_EQ(w->dtSatirlar->rowCount(), 2); });
    dmo_->ui().showModal(w);
}

// One supplier's rows are lines of one order, an unmarked row is not ordered; the plan is purchased once.
TEST_F(PlanSatinalmaTest, PlanIsPurchasedOnce)
{
    satir("A1", "C1", 2, 5);
    satir("B1", "C1", 3, 4);
    satir("K1", "C2", 1, 9, "'TL'", 0);
    QString hata;
    EXPECT_EQ(planSiparisleriniAc(QStringLiteral("pData"), 1, QStringLiteral("P1"), &hata), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TALEPLER WHERE PLANLAMADANGELENID = 1")).toInt(), 2);
    EXPECT_EQ(planSiparisleriniAc(QStringLiteral("pData"), 1, QStringLiteral("P1"), &hata), -1);
    EXPECT_EQ(hata, kPlanSatinAlinmis);
    EXPECT_EQ(siparisSayisi(), 1);
}

// A failure on the second order takes back the first one and the plan's mark; a worksheet with nothing
// to order opens nothing and leaves the plan open.
TEST_F(PlanSatinalmaTest, FailureOrNothingToOrderCreatesNothing)
{
    satir("A1", "C1", 2, 5);
    satir("B1", "C2", 3, 4, "NULL");
    QString hata;
    EXPECT_EQ(planSiparisleriniAc(QStringLiteral("pData"), 1, QStringLiteral("P1"), &hata), -1);
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(siparisSayisi(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TALEP")).toInt(), 1); // the fixture's own
    EXPECT_EQ(satinAlindi(), 0);

    sql(QStringLiteral("UPDATE PLANAGORESATINALMA SET SAT = 0"));
    EXPECT_EQ(planSiparisleriniAc(QStringLiteral("pData"), 1, QStringLiteral("P1"), &hata), 0);
    EXPECT_EQ(hata, kAcilacakTalepYok);
    EXPECT_EQ(satinAlindi(), 0);
}

// Two workstations purchasing one plan: the one that marks it first wins, the other opens nothing.
TEST_F(PlanSatinalmaTest, SecondWorkstationFindsThePlanTaken)
{
    satir("A1", "C1", 2, 5);
    int ikinci = 0;
    QString hata;
    ASSERT_NO_FATAL_FAILURE(ikiIstasyon(
        [&](QSqlDatabase a) {
            QSqlQuery q(a);
            ASSERT_TRUE(
                q.exec(QStringLiteral("UPDATE PLANANA SET SATINALMA = 1 WHERE ID = 1 AND SATINALMA = 0")))
                << q.lastError().text().toStdString();
        },
        [&](QSqlDatabase b) {
            ikinci = planSiparisleriniAc(b.connectionName(), 1, QStringLiteral("P1"), &hata);
        }));
    EXPECT_EQ(ikinci, -1);
    EXPECT_EQ(hata, kPlanSatinAlinmis);
    EXPECT_EQ(siparisSayisi(), 0);
}

// A new run is stamped with the user and opens the requirement calculation on itself (entry mode 1); a
// double click opens the requirement view of the run under the cursor (entry mode 0).
TEST_F(PlanSatinalmaTest, PlanningRunsOpenTheRequirementWindowsOnTheirRun)
{
    sql(QStringLiteral("INSERT INTO SATPLANLAMA (SICILNO) VALUES ('P1')"));
    const int ilk = deger(QStringLiteral("SELECT MAX(ID) FROM SATPLANLAMA")).toInt();
    QList<QPair<int, int>> hesap, gorunum; // (GirisModu, KayitID) each window was opened with
    const auto kaydet = [](QList<QPair<int, int>>& l) {
        return [&l](QDialog* d) {
            l.append({d->property("GirisModu").toInt(), d->property("KayitID").toInt()});
            d->close();
        };
    };
    ui_->ekran(QStringLiteral("TfrmMalzemeIhtitaci"), kaydet(hesap));
    ui_->ekran(QStringLiteral("TfrmUretimPlanlama"), kaydet(gorunum));
    auto* w = dmo_->form<TfrmSatinAlmaPlanlama>();
    ui_->ekran(QStringLiteral("TfrmSatinAlmaPlanlama"), [&](QDialog*) {
        ASSERT_EQ(w->dtCalismalar->rowCount(), 1);
        EXPECT_EQ(w->dtCalismalar->text(QStringLiteral("ADI")), QStringLiteral("Ayşe"));
        w->yeniPlanlama();
        ASSERT_EQ(w->dtCalismalar->rowCount(), 2);
        ASSERT_TRUE(w->dtCalismalar->locate(QStringLiteral("ID"), ilk));
        EXPECT_TRUE(w->calismayiAc());
    });
    dmo_->ui().showModal(w);
    const int yeni = deger(QStringLiteral("SELECT MAX(ID) FROM SATPLANLAMA")).toInt();
    EXPECT_GT(yeni, ilk);
    EXPECT_EQ(deger(QStringLiteral("SELECT SICILNO FROM SATPLANLAMA WHERE ID = %1").arg(yeni)).toString(),
              QStringLiteral("P1"));
    EXPECT_EQ(hesap, (QList<QPair<int, int>>{{1, yeni}}));
    EXPECT_EQ(gorunum, (QList<QPair<int, int>>{{0, ilk}}));
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}
