#include "UretimTest.h"

#include "commercial/TfrmMusteriSiparisPlani.h"
#include "commercial/TfrmSiparisDetayi.h"
#include "commercial/rules/TopluSatinalma.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/TfrmKesinPlanlama.h"
#include "production/TfrmPlanlamadanSatinAl.h"
#include "production/TfrmSevkiyatPlani.h"
#include "production/TfrmUretimBakiye.h"
#include "production/TfrmUretimler.h"
#include "production/TfrmYMIhtiyacHesapla.h"
#include "production/TfrmYariMamulPlani.h"
#include "production/TfrmYariMamulPlanlama.h"
#include "quality/TfrmMakOpListe.h"
#include "shell/KivraListeForm.h"

#include <QCheckBox>

using kivra::db::DataSet;

// A1 (recipe 50) of 3 of bought-in A2 and 1 of semi-finished A3, operation KES at 120 an hour; A3 (recipe 1)
// of 2 of A5. Customer C1 with approved order 50 of three open lines (A1 x 10, A1 x 20, A2 x 5).
class PlanPencereTest : public UretimTest
{
protected:
    void SetUp() override
    {
        UretimTest::SetUp();
        const int a1 = recete(QStringLiteral("A1"), 50);
        const int a3 = recete(QStringLiteral("A3"), 1, 1);
        satir(a1, QStringLiteral("A2"), 3);
        satir(a1, QStringLiteral("A3"), 1);
        satir(a3, QStringLiteral("A5"), 2);
        for (const QString& s :
             {QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')"),
              QStringLiteral("INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR, BIRIMMALIYET, "
                             "PARABIRIMI) VALUES (%1, 'KES', 120, 3, 'TL')")
                  .arg(a1),
              QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')"),
              QStringLiteral(
                  "INSERT INTO SIPARIS (ID, SIPARISNO, MUSTERIKODU, SIPARISTARIHI, TARIH, SONTESLIMTARIHI, "
                  "PARABIRIMI, SIPARISSICILNO) VALUES (50, 'SP-1', 'C1', '2026-01-10', '2026-01-10', "
                  "'2026-03-01', 'TL', 'P1')"),
              QStringLiteral(
                  "INSERT INTO SIPARISLER (ID, SIPARISID, SIPARISNO, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) "
                  "VALUES (501, 50, 'SP-1', 'A1', 'AD', 10, 2)"),
              QStringLiteral(
                  "INSERT INTO SIPARISLER (ID, SIPARISID, SIPARISNO, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) "
                  "VALUES (502, 50, 'SP-1', 'A1', 'AD', 20, 2)"),
              QStringLiteral(
                  "INSERT INTO SIPARISLER (ID, SIPARISID, SIPARISNO, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) "
                  "VALUES (503, 50, 'SP-1', 'A2', 'AD', 5, 2)")})
            sql(s);
        ASSERT_TRUE(kivra::db::execInUnit(
            QStringLiteral("pData"), QStringLiteral("EXECUTE PROCEDURE SP_SIPARISONAYLA(50, 1, 'P1')"), {}));
    }

    template <class W> void ekranda(const std::function<void(W*)>& act)
    {
        auto* w = dmo_->form<W>();
        ui_->ekran(QString::fromLatin1(W::staticMetaObject.className()), [&](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    }
    void calistir(const QString& s)
    {
        QString hata;
        EXPECT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"), s, {}, &hata)) << hata.toStdString();
    }
    int sayi(const QString& s) { return deger(s).toInt(); }
    // A new plan row typed into a plan window and saved.
    static void planYaz(DataSet* plan, const QList<QPair<QString, QVariant>>& degerler)
    {
        ASSERT_TRUE(plan->append());
        for (const auto& [alan, deger] : degerler)
            plan->setValue(alan, deger);
        ASSERT_TRUE(kivra::db::postAlone(plan)) << plan->lastError().toStdString();
    }
};

// Choosing a whole order adds one plan per open line with the order's customer, in one go; the saved plan
// shows its materials; "Üretimi Kapat" hands an unproduced plan's order side over and does nothing for a
// produced one.
TEST_F(PlanPencereTest, ShipmentPlansFromAWholeOrderAndClosingProduction)
{
    const QString no = deger(QStringLiteral("SELECT SIPARISNO FROM SIPARIS WHERE ID = 50")).toString();
    ekranda<TfrmKesinPlanlama>([&](TfrmKesinPlanlama* w) {
        w->cbStokKarti->setChecked(false);
        ui_->ekran(QStringLiteral("TfrmMusteriSiparisPlani"), [](QDialog* d) {
            auto* p = static_cast<TfrmMusteriSiparisPlani*>(d);
            ASSERT_TRUE(p->dtSiparis->locate(QStringLiteral("ID"), 50));
            p->tumSiparisiSec();
        });
        w->stokKoduSec();
        ASSERT_EQ(w->dtPlan->rowCount(), 3) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(w->dtPlan->locate(QStringLiteral("SIPARISID"), 502));
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("MUSTERIADI")), QStringLiteral("Acme Ltd."));
        EXPECT_EQ(w->dtMalzeme->rowCount(), 2);
        EXPECT_EQ(w->dtOperasyon->rowCount(), 1);

        const int plan = w->dtPlan->value(QStringLiteral("ID")).toInt();
        // The production window (mode 22) books the plan: its order side, then the plan's rows scaled.
        ui_->ekran(QStringLiteral("TfrmUretimler"), [&](QDialog* d) {
            auto* u = static_cast<TfrmUretimler*>(d);
            ASSERT_EQ(u->dtUretim->state(), DataSet::Insert);
            EXPECT_EQ(u->dtUretim->value(QStringLiteral("PLANID")).toInt(), plan);
            EXPECT_EQ(u->dtUretim->value(QStringLiteral("SIPARISLERID")).toInt(), 502);
            EXPECT_EQ(u->dtUretim->value(QStringLiteral("SIPARISID")).toInt(), 50);
            u->dtUretim->setValue(QStringLiteral("LOTNO"), QStringLiteral("L1"));
            u->dtUretim->setValue(QStringLiteral("MIKTAR"), 10);
            u->kaydetVeKullan();
        });
        w->uretimiKapat();
        EXPECT_EQ(w->PlanID, plan);
        EXPECT_EQ(w->StokKodu + '|' + w->SiparisNo + '|' + w->MusteriKodu,
                  QStringLiteral("A1|%1|C1").arg(no));
        EXPECT_EQ(w->Miktar, 20);
        EXPECT_EQ(w->SiparislerID, 502);
        EXPECT_EQ(w->SiparisIDsi, 50);
        ASSERT_TRUE(w->dtPlan->locate(QStringLiteral("ID"), plan));
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("URETIM")).toInt(), 1);
        // A produced plan is not handed over again.
        ui_->temizle();
        w->uretimiKapat();
        EXPECT_TRUE(ui_->gosterilenler.isEmpty()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    });
    // Half the plan produced: materials and the operation's target halved.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT M.STOKKODU, M.MIKTAR FROM URETIMMALZEMELERI M JOIN URETIM U ON U.ID = "
                  "M.URETIMID WHERE U.LOTNO = 'L1' ORDER BY M.ID")),
              (QStringList{QStringLiteral("A2|0.6"), QStringLiteral("A3|0.2")}));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT O.OPERASYONKODU, O.HEDEFSURE FROM URETIMOPERASYON O JOIN URETIM U ON "
                                "U.ID = O.URETIMID WHERE U.LOTNO = 'L1'")),
        QStringList{QStringLiteral("KES|5")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SIPARISID, STOKKODU, MIKTAR, MUSTERIKODU, SIPARISNO FROM "
                                      "SEVKIYATPLANLAMA ORDER BY SIPARISID")),
              (QStringList{QStringLiteral("501|A1|10|C1|") + no, QStringLiteral("502|A1|20|C1|") + no,
                           QStringLiteral("503|A2|5|C1|") + no}));
}

// A person's minutes follow the operation picked for the plan's quantity; a capacity of 0 leaves them.
TEST_F(PlanPencereTest, PersonnelMinutesFollowTheOperation)
{
    ekranda<TfrmYariMamulPlanlama>([&](TfrmYariMamulPlanlama* w) {
        planYaz(w->dtPlan,
                {{QStringLiteral("STOKKODU"), QStringLiteral("A1")}, {QStringLiteral("MIKTAR"), 300}});
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("BIRIM")), QStringLiteral("AD"));
        ASSERT_TRUE(w->dtPersonel->append());
        ui_->ekran(QStringLiteral("TfrmMakOpListe"), [](QDialog* d) {
            auto* m = static_cast<TfrmMakOpListe*>(d);
            ASSERT_EQ(m->liste()->rowCount(), 1);
            emit m->izgara()->rowActivated(0);
        });
        w->makinaOperasyonSec();
        EXPECT_EQ(w->dtPersonel->text(QStringLiteral("OPERASYONKODU")), QStringLiteral("KES"));
        EXPECT_EQ(w->dtPersonel->value(QStringLiteral("MIKTAR")).toDouble(), 150);
        w->dtPersonel->setValue(QStringLiteral("SAATLIKKAPASITE"), 0);
        w->dtPersonel->setValue(QStringLiteral("OPERASYONKODU"), QStringLiteral("KES"));
        w->dtPersonel->setValue(QStringLiteral("MAKINAKODU"), QStringLiteral("M2"));
        EXPECT_EQ(w->dtPersonel->value(QStringLiteral("MIKTAR")).toDouble(), 150);
        ASSERT_TRUE(kivra::db::postAlone(w->dtPersonel));
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OPERASYONKODU, MAKINAKODU, MIKTAR FROM YARIPLANPERSONEL")),
              QStringList{QStringLiteral("KES|M2|150")});
}

// The requirement of a plan of 200: the recipe's material and semi-finished component; taking all of it
// into planning plans the semi-finished component once, and its own material then joins the requirement.
// Without the right to add plans nothing is taken.
TEST_F(PlanPencereTest, RequirementTakenIntoPlanningOnce)
{
    calistir(QStringLiteral(
        "INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI) VALUES ('A1', "
        "'AD', 200, CURRENT_DATE)"));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM YARIPLANLAMAMALZEME ORDER BY ID")),
              (QStringList{QStringLiteral("A2|12"), QStringLiteral("A3|4")}));
    const auto ihtiyac = [&] {
        return satirlar(
            QStringLiteral("SELECT STOKKODU, MIKTAR, COALESCE(TIP, '-'), KADEME FROM PLANIHTIYAC ORDER "
                           "BY ID"));
    };
    ekranda<TfrmYMIhtiyacHesapla>([&](TfrmYMIhtiyacHesapla* w) {
        EXPECT_EQ(ihtiyac(), (QStringList{QStringLiteral("A2|12|-|0.Kademe"),
                                          QStringLiteral("A3|4|Yarı Mamul|1.Kademe")}));
        ASSERT_TRUE(w->dtToplam->locate(QStringLiteral("STOKKODU"), QStringLiteral("A3")));
        w->tumunuPlanlamayaAl();
        w->tumunuPlanlamayaAl();
        EXPECT_EQ(w->dtTalep->rowCount(), 2);
        EXPECT_TRUE(ihtiyac().contains(QStringLiteral("A5|8|-|0.Kademe")));
    });
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT STOKKODU, BIRIM, MIKTAR FROM YARIMAMULPLANLAMA WHERE STOKKODU = 'A3'")),
              QStringList{QStringLiteral("A3|AD|4")});
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Planlamaya")),
              (QStringList{QStringLiteral("mesaj: 1 Yarı Mamul İhtiyacı Planlamaya Alınmıştır...||"),
                           QStringLiteral("mesaj: 0 Yarı Mamul İhtiyacı Planlamaya Alınmıştır...||")}));

    calistir(QStringLiteral("DELETE FROM YARIMAMULPLANLAMA WHERE STOKKODU = 'A3'"));
    kisitliKullanici(TfrmYariMamulPlanlama::FormKodu, "EKLE");
    ekranda<TfrmYMIhtiyacHesapla>([&](TfrmYMIhtiyacHesapla* w) { w->tumunuPlanlamayaAl(); });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM YARIMAMULPLANLAMA")), 1);
}

// The production balance offers the semi-finished quantity still to make; a picked quantity that is not
// above 0 cannot become a plan.
TEST_F(PlanPencereTest, ProductionBalancePicksTheSemiFinishedQuantity)
{
    calistir(QStringLiteral(
        "INSERT INTO DEPODEVIR (STOKKODU, DEVIRMIKTARI, TARIH) VALUES ('A3', 40, CURRENT_DATE)"));
    ekranda<TfrmYariMamulPlanlama>([&](TfrmYariMamulPlanlama* w) {
        w->cbStokKarti->setChecked(false);
        ui_->ekran(QStringLiteral("TfrmUretimBakiye"), [](QDialog* d) {
            auto* b = static_cast<TfrmUretimBakiye*>(d);
            // Order balance of A1 is 30: 30 / 50 of A3 each, against 40 in stock.
            ASSERT_TRUE(b->dtToplam->locate(QStringLiteral("STOKKODU"), QStringLiteral("A3")));
            EXPECT_DOUBLE_EQ(b->dtToplam->value(QStringLiteral("MIKTAR")).toDouble(), 0.6);
            b->toplamSecildi(b->dtToplam->currentRow());
        });
        w->stokKoduSec();
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("STOKKODU")), QStringLiteral("A3"));
        EXPECT_DOUBLE_EQ(w->dtPlan->value(QStringLiteral("MIKTAR")).toDouble(), -39.4);
        EXPECT_DOUBLE_EQ(w->dtPlan->value(QStringLiteral("STOKMIKTARI")).toDouble(), 40);
        EXPECT_FALSE(kivra::db::postAlone(w->dtPlan));
        w->dtPlan->cancel();
    });
    EXPECT_TRUE(ui_->hatalar().join(QLatin1Char('\n')).contains(QStringLiteral("Miktar Alanı 0'dan büyük")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM YARIMAMULPLANLAMA")), 0);
}

// The worksheet of the bought-in requirement: an item with one price-list supplier takes it with its terms,
// one with two takes none, one covered by stock is left out. Rows of suppliers A and B open two orders
// numbered one after the other, approved only by a holder of the approval right; a row without a supplier
// is listed and left; what was ordered leaves the worksheet, so a last confirmation finds nothing; without
// the purchasing right nothing is opened.
TEST_F(PlanPencereTest, PurchaseWorksheetOpensOneOrderPerSupplier)
{
    const int r = recete(QStringLiteral("A9"), 1, 1);
    satir(r, QStringLiteral("A4"), 2);
    satir(r, QStringLiteral("A6"), 1);
    satir(r, QStringLiteral("A7"), 1);
    satir(r, QStringLiteral("A8"), 1);
    for (const QString& s :
         {QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('S1', 'Tedarik A')"),
          QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('S2', 'Tedarik B')"),
          QStringLiteral(
              "INSERT INTO DEPODEVIR (STOKKODU, DEVIRMIKTARI, TARIH) VALUES ('A8', 50, CURRENT_DATE)"),
          QStringLiteral(
              "INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI) VALUES ('A9', "
              "'AD', 10, CURRENT_DATE)")})
        sql(s);
    for (const char* f : {"S1|A4|2.5|7|3", "S1|A6|4|30|5", "S2|A6|4.5|30|5", "S2|A7|1|0|10"}) {
        const QStringList p = QString::fromLatin1(f).split(QLatin1Char('|'));
        sql(QStringLiteral(
                "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
                "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('%1', '%2', 'TL', %3, CURRENT_DATE, "
                "'AD', %4, %5)")
                .arg(p[0], p[1], p[2], p[3], p[4]));
    }
    // A2 of the plans of other tests is not here: only A9's bought-in lines.
    const QDate bugun = QDate::currentDate();
    const auto cizelge = [&] {
        return satirlar(
            QStringLiteral("SELECT STOKKODU, MIKTAR, COALESCE(TEDARIKCIKODU, '-'), COALESCE(BIRIMFIYAT, "
                           "0), COALESCE(TERMINTARIHI, CAST('2000-01-01' AS DATE)) FROM YMPLANSATINALMA "
                           "WHERE MIKTAR > 0 ORDER BY ID"));
    };
    ui_->cevaplar = {QMessageBox::Yes};
    const auto calisma = [&](const std::function<void(TfrmPlanlamadanSatinAl*)>& act) {
        ui_->ekran(QStringLiteral("TfrmPlanlamadanSatinAl"),
                   [&](QDialog* d) { act(static_cast<TfrmPlanlamadanSatinAl*>(d)); });
    };
    ekranda<TfrmYMIhtiyacHesapla>([&](TfrmYMIhtiyacHesapla* y) {
        calisma([&](TfrmPlanlamadanSatinAl* w) {
            EXPECT_EQ(w->dtIhtiyac->rowCount(), 4);
            EXPECT_EQ(cizelge(),
                      (QStringList{QStringLiteral("A4|20|S1|2.5|") + bugun.addDays(3).toString(Qt::ISODate),
                                   QStringLiteral("A6|10|-|0|2000-01-01"),
                                   QStringLiteral("A7|10|S2|1|") + bugun.addDays(10).toString(Qt::ISODate)}));
            EXPECT_EQ(w->dtCizelge->rowCount(), 3);
            // The row without a supplier is listed and left; the others are ordered, waiting for an
            // approver (P1 does not hold the right).
            w->emirleriAc();
        });
        y->satinalmaTalebiAc();
        // Opened again only A6 is left: what was ordered is awaited now. With a supplier, and ordered by a
        // holder of the approval right, it is opened approved.
        sql(QStringLiteral("INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, 'P1' FROM "
                           "KIVRAAKSIYON WHERE AKSIYONNO = 20"));
        calisma([&](TfrmPlanlamadanSatinAl* w) {
            EXPECT_EQ(cizelge(), QStringList{QStringLiteral("A6|10|-|0|2000-01-01")});
            ASSERT_TRUE(w->dtCizelge->locate(QStringLiteral("STOKKODU"), QStringLiteral("A6")));
            ASSERT_TRUE(w->dtCizelge->edit());
            w->dtCizelge->setValue(QStringLiteral("TEDARIKCIKODU"), QStringLiteral("S1"));
            EXPECT_EQ(w->dtCizelge->value(QStringLiteral("BIRIMFIYAT")).toDouble(), 4);
            ASSERT_TRUE(kivra::db::postAlone(w->dtCizelge));
            ui_->cevaplar = {QMessageBox::Yes};
            w->emirleriAc();
        });
        y->satinalmaTalebiAc();
        // A third confirmation finds nothing to order.
        calisma([&](TfrmPlanlamadanSatinAl* w) {
            EXPECT_EQ(w->dtCizelge->rowCount(), 0);
            ui_->cevaplar = {QMessageBox::Yes};
            w->emirleriAc();
        });
        y->satinalmaTalebiAc();
    });
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT T.TEDARIKCIKODU, T.OZELKOD, T.TALEPOK, COALESCE(T.ONAYSICILNO, '-'), "
                  "L.STOKKODU, L.MIKTAR, L.BIRIMFIYAT FROM TALEPLER L JOIN TALEP T ON T.ID = L.TALEPID "
                  "ORDER BY L.ID")),
              (QStringList{QStringLiteral("S1|YM.Pl.|0|-|A4|20|2.5"), QStringLiteral("S2|YM.Pl.|0|-|A7|10|1"),
                           QStringLiteral("S1|YM.Pl.|1|P1|A6|10|4")}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT EMIRNO) FROM TALEP")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 1")), 3);
    const QStringList mesajlar = ui_->gosterilenler.filter(QStringLiteral("mesaj: "));
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("mesaj: Satın Alma Talepleri Açılmıştır....||")))
        << mesajlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mesajlar.filter(QStringLiteral("Onayını Beklemektedir")).size() == 1 &&
                mesajlar.filter(QStringLiteral("Sipariş Edilmeyen Kalemler: A6")).size() == 1)
        << mesajlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        mesajlar.contains(QStringLiteral("mesaj: ") + satinalma::kAcilacakTalepYok + QStringLiteral("||")));

    kisitliKullanici(200, "EKLE");
    ekranda<TfrmPlanlamadanSatinAl>([&](TfrmPlanlamadanSatinAl* w) { w->emirleriAc(); });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TALEP")), 3);
}

// The shipment plan list of this month (mode 0) and the picker of a production date (mode 1, read only);
// the parameter row belongs to its plan. The semi-finished plan picker hands back the plan of a material.
TEST_F(PlanPencereTest, PlanListsAndPickers)
{
    const QDate bugun = QDate::currentDate();
    const QDate gecen = bugun.addMonths(-1);
    for (const QDate& d : {bugun, gecen})
        calistir(QStringLiteral("INSERT INTO SEVKIYATPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMRARIHI, "
                                "PLANSEVKTARIHI, SIPARISID) VALUES ('A1', 'AD', 5, '%1', '%1', 501)")
                     .arg(d.toString(Qt::ISODate)));
    ekranda<TfrmSevkiyatPlani>([&](TfrmSevkiyatPlani* w) {
        ASSERT_EQ(w->dtPlan->rowCount(), 1);
        EXPECT_EQ(w->dtMalzeme->rowCount(), 2);
        ASSERT_TRUE(w->dtParametre->append());
        w->dtParametre->setValue(QStringLiteral("ALAN_I"), QStringLiteral("x"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtParametre));
        EXPECT_FALSE(w->dtParametre->append());
    });
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM PLANURETIMEK E JOIN SEVKIYATPLANLAMA P ON P.ID = E.PLANID "
                            "WHERE P.PLANSEVKTARIHI = CURRENT_DATE")),
        1);
    auto* s = dmo_->form<TfrmSevkiyatPlani>();
    s->GirisModu = 1;
    s->PlanUretimTarihi = gecen;
    ekranda<TfrmSevkiyatPlani>([&](TfrmSevkiyatPlani* w) {
        ASSERT_EQ(w->dtPlan->rowCount(), 1);
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("PLANURETIMRARIHI")).toDate(), gecen);
        EXPECT_FALSE(w->dtParametre->append());
    });

    calistir(QStringLiteral(
        "INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI) VALUES ('A3', "
        "'AD', 7, CURRENT_DATE)"));
    auto* y = dmo_->form<TfrmYariMamulPlani>();
    y->GirisModu = 1;
    ekranda<TfrmYariMamulPlani>([&](TfrmYariMamulPlani* w) {
        ASSERT_EQ(w->dtMalzemeler->rowCount(), 1);
        w->malzemeSecildi(0);
    });
    EXPECT_EQ(y->SecimOK, 1);
    EXPECT_EQ(y->StokKodu + '|' + y->Birim + '|' + QString::number(y->Miktar), QStringLiteral("A3|AD|7"));
    EXPECT_EQ(y->PlanID, sayi(QStringLiteral("SELECT ID FROM YARIMAMULPLANLAMA")));
}

// A semi-finished plan booked through the production window (mode 11): its mix split, its people; the
// stock production's plan button picks an unproduced plan of its own.
TEST_F(PlanPencereTest, SemiFinishedPlanBookedWithItsMixAndPeople)
{
    calistir(
        QStringLiteral("UPDATE URETIMLISTESI SET KARISIMKODU = 'A4', KARISIMORANI = 20, ORANDAHIL = 1 WHERE "
                       "STOKKODU = 'A2'"));
    ekranda<TfrmYariMamulPlanlama>([&](TfrmYariMamulPlanlama* w) {
        planYaz(w->dtPlan,
                {{QStringLiteral("STOKKODU"), QStringLiteral("A1")}, {QStringLiteral("MIKTAR"), 100}});
        ASSERT_TRUE(w->dtPersonel->append());
        w->dtPersonel->setValue(QStringLiteral("SICILNO"), QStringLiteral("P1"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtPersonel));
        ui_->ekran(QStringLiteral("TfrmUretimler"), [&](QDialog* d) {
            auto* u = static_cast<TfrmUretimler*>(d);
            ASSERT_EQ(u->dtUretim->state(), DataSet::Insert);
            EXPECT_EQ(u->dtUretim->value(QStringLiteral("MIKTAR")).toDouble(), 100);
            u->dtUretim->setValue(QStringLiteral("LOTNO"), QStringLiteral("L2"));
            u->kaydetVeKullan();
        });
        w->uretimiKapat();
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("URETIM")).toInt(), 1);
    });
    const QString uretim = QStringLiteral("(SELECT ID FROM URETIM WHERE LOTNO = 'L2')");
    EXPECT_EQ(
        satirlar(
            QStringLiteral(
                "SELECT STOKKODU, ROUND(MIKTAR, 6) FROM URETIMMALZEMELERI WHERE URETIMID = %1 ORDER BY ID")
                .arg(uretim)),
        (QStringList{QStringLiteral("A2|4.8"), QStringLiteral("A4|1.2"), QStringLiteral("A3|2")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO FROM URETIMPERSONEL WHERE URETIMID = %1").arg(uretim)),
              QStringList{QStringLiteral("P1")});

    calistir(QStringLiteral(
        "INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI) VALUES ('A3', "
        "'AD', 5, CURRENT_DATE)"));
    auto* u = dmo_->form<TfrmUretimler>();
    u->GirisModu = TfrmUretimler::StokIcin;
    ekranda<TfrmUretimler>([&](TfrmUretimler* w) {
        ASSERT_TRUE(w->dtUretim->append());
        ui_->ekran(QStringLiteral("TfrmYariMamulPlani"), [](QDialog* d) {
            auto* p = static_cast<TfrmYariMamulPlani*>(d);
            ASSERT_EQ(p->dtPlan->rowCount(), 1); // the produced plan is not offered
            p->malzemeSecildi(0);
        });
        w->yariMamulPlaniSec();
        EXPECT_EQ(w->dtUretim->text(QStringLiteral("URUNKODU")), QStringLiteral("A3"));
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("MIKTAR")).toDouble(), 5);
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("YARIMAMULPLANID")),
                  deger(QStringLiteral("SELECT ID FROM YARIMAMULPLANLAMA WHERE STOKKODU = 'A3'")));
        w->dtUretim->cancel();
    });
}

// The order production's plan button: the shipment plans of the production date, the chosen plan's order
// line confirmed in its detail window; the production takes the line and books the plan.
TEST_F(PlanPencereTest, OrderProductionPicksAShipmentPlanOfItsDate)
{
    calistir(QStringLiteral(
        "INSERT INTO SEVKIYATPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMRARIHI, PLANSEVKTARIHI, "
        "SIPARISID) VALUES ('A1', 'AD', 10, CURRENT_DATE, CURRENT_DATE, 501)"));
    const int plan = sayi(QStringLiteral("SELECT ID FROM SEVKIYATPLANLAMA"));
    auto* u = dmo_->form<TfrmUretimler>();
    u->GirisModu = TfrmUretimler::SiparisIcin;
    ekranda<TfrmUretimler>([&](TfrmUretimler* w) {
        ASSERT_TRUE(w->dtUretim->append());
        w->dtUretim->setValue(QStringLiteral("TARIH"), QDate::currentDate());
        ui_->ekran(QStringLiteral("TfrmSevkiyatPlani"), [&](QDialog* d) {
            auto* p = static_cast<TfrmSevkiyatPlani*>(d);
            ASSERT_EQ(p->dtPlan->rowCount(), 1);
            ui_->ekran(QStringLiteral("TfrmSiparisDetayi"),
                       [](QDialog* s) { static_cast<TfrmSiparisDetayi*>(s)->tamam(); });
            p->planSecildi(0);
        });
        w->sevkiyatPlaniSec();
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("SIPARISLERID")).toInt(), 501);
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("SIPARISID")).toInt(), 50);
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("PLANID")).toInt(), plan);
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("MIKTAR")).toDouble(), 10);
        w->dtUretim->setValue(QStringLiteral("LOTNO"), QStringLiteral("L3"));
        ASSERT_TRUE(kivra::db::postAlone(w->dtUretim));
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT URETIM FROM SEVKIYATPLANLAMA")), 1);
}
