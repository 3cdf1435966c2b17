#include "UretimTest.h"

#include "commercial/TfrmSiparisListesi.h"
#include "commercial/TfrmStokHareket.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/TfrmLotNo.h"
#include "production/TfrmUretimRaporu.h"
#include "production/TfrmUretimler.h"
#include "production/TfrmUrunListesi.h"
#include "tests/support/TestIzgara.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using kivra::db::DataSet;

namespace
{
// Product A1 (recipe of 10: A2 4 kg with by-product A4 2, A3 1; operation OP1 at 120 an hour; batch series
// 20; process warehouse D2; 10 pieces of scrap convert into 2 of A9), an order 61 of customer C1 with a
// line 71 of 10 A1.
class UretimPencereTest : public UretimTest, public TestIzgara
{
protected:
    void SetUp() override
    {
        UretimTest::SetUp();
        const int r = recete(QStringLiteral("A1"), 10, 0, {}, QStringLiteral("D2"));
        sql(QStringLiteral(
                "UPDATE URETIMRECETESI SET LOTNOKODU = 20, HURDADONUSUMKODU = 'A9', DONUSUMMIKTARI = 2 "
                "WHERE ID = %1")
                .arg(r));
        sql(QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR, YANURUNSTOKKODU, "
                           "YANURUNMIKTARI, YANURUNDEPOKODU) VALUES (%1, 'A2', 'KG', 4, 'A4', 2, 'D1')")
                .arg(r));
        satir(r, QStringLiteral("A3"), 1);
        for (const char* s : {"INSERT INTO OPERASYONTANIM VALUES ('OP1', 'Kesim')",
                              "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')",
                              "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI, SIPARISNO, KABULEDILDI) "
                              "VALUES (61, 'C1', "
                              "'2026-01-01', 'S-61', 1)",
                              "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (71, "
                              "61, 'A1', 'AD', 10)"})
            sql(QString::fromUtf8(s));
        sql(QStringLiteral(
                "INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR) VALUES (%1, 'OP1', 120)")
                .arg(r));
    }
    // Opens the production window in a mode and lets `act` work in it.
    void uretimAc(int mod, const std::function<void(TfrmUretimler*)>& act, int kayit = 0)
    {
        auto* w = dmo_->form<TfrmUretimler>();
        w->GirisModu = mod;
        w->KayitID = kayit;
        ui_->ekran(QStringLiteral("TfrmUretimler"), [&](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
    }
    // The recipe picker answers with `kod`.
    void urunSecilir(const QString& kod)
    {
        ui_->pencereler[QStringLiteral("TfrmUrunListesi")] = [kod](QDialog* d) {
            auto* u = static_cast<TfrmUrunListesi*>(d);
            u->show();
            TestIzgara::enter(u->izgara(), kod);
            return 1;
        };
    }
    // A new stock production of A1, typed as a user does.
    void yeniUretim(TfrmUretimler* w, double miktar)
    {
        ASSERT_TRUE(w->dtUretim->append());
        urunSecilir(QStringLiteral("A1"));
        w->urunSec();
        w->dtUretim->setValue(QStringLiteral("MIKTAR"), miktar);
    }
    // A saved production of A1 into warehouse D1 with batch "L<id>".
    void uretimKaydi(int id, double miktar)
    {
        sql(QStringLiteral(
                "INSERT INTO URETIM (ID, LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU) VALUES (%1, "
                "'L%1', '2026-02-01', 'A1', 'AD', %2, 'D1')")
                .arg(id)
                .arg(miktar));
    }
    QStringList defter()
    {
        return satirlar(
            QStringLiteral("SELECT KAYNAK, ISLEM, STOKKODU, DEPOKODU, GIRENMIKTAR + CIKANMIKTAR FROM "
                           "STOKHAREKET ORDER BY KAYNAK, STOKKODU"));
    }
};
} // namespace

// A stock production: the product brings its batch series, warehouse and unit; the times give the
// minutes; saving and using fills materials, operations and by-products once, and the ledger follows.
TEST_F(UretimPencereTest, StockProductionIsSavedAndFilledFromItsRecipe)
{
    const QString onizleme = dmo_->OtomatikNo(20);
    uretimAc(TfrmUretimler::StokIcin, [&](TfrmUretimler* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Stok için Üretim"));
        EXPECT_EQ(w->sekmeler->currentIndex(), 1);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Yazıcı")) {
                EXPECT_FALSE(a->isEnabled());
            }
        EXPECT_FALSE(w->baslikSayfasi->isEnabled());
        yeniUretim(w, 25);
        EXPECT_TRUE(w->baslikSayfasi->isEnabled());
        EXPECT_TRUE(w->btnUrun->isEnabled());
        EXPECT_FALSE(w->btnSiparis->isEnabled());
        EXPECT_EQ(w->dtUretim->text(QStringLiteral("LOTNO")), onizleme);
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("OTOLOTNO")).toInt(), 20);
        EXPECT_EQ(w->dtUretim->text(QStringLiteral("DEPOKODU")), QStringLiteral("D2"));
        EXPECT_EQ(w->dtUretim->text(QStringLiteral("BIRIM")), QStringLiteral("AD"));
        EXPECT_EQ(w->dtUretim->text(QStringLiteral("VARDIYANO")), QStringLiteral("1"));
        w->dtUretim->setValue(QStringLiteral("BASLAMA"), QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
        w->dtUretim->setValue(QStringLiteral("BITIS"), QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("NETSURE")).toInt(), 150);
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("BRUTSURE")).toInt(), 150);
        w->kaydetVeKullan();
        EXPECT_EQ(w->dtUretim->state(), DataSet::Browse);
        EXPECT_FALSE(w->baslikSayfasi->isEnabled());
        EXPECT_EQ(w->dtMalzeme->rowCount(), 2);
        EXPECT_EQ(w->dtOperasyon->rowCount(), 1);
        EXPECT_DOUBLE_EQ(w->dtOperasyon->value(QStringLiteral("HEDEFSURE")).toDouble(), 12.5);
        EXPECT_EQ(w->dtYanUrun->rowCount(), 1);
        w->kaydetVeKullan();
        EXPECT_EQ(w->dtMalzeme->rowCount(), 2);
        EXPECT_EQ(w->dtYanUrun->rowCount(), 1);
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT LOTNO, MIKTAR, DEPOKODU FROM URETIM")),
              QStringList({onizleme + QStringLiteral("|25|D2")}));
    EXPECT_EQ(defter(),
              QStringList({QStringLiteral("Recete|C|A2||10"), QStringLiteral("Recete|C|A3||2.5"),
                           QStringLiteral("Uretim|G|A1|D2|25"), QStringLiteral("Uretim_YanUrun|G|A4|D1|5")}));
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}

// An order production takes the picked line and what it still needs; more than that is asked about, and
// No keeps the record on screen unsaved.
TEST_F(UretimPencereTest, OrderProductionAsksBeforeProducingMoreThanTheOrderNeeds)
{
    sql(QStringLiteral(
        "INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, SIPARISLERID, SIPARISID) VALUES "
        "('ESKI', '2026-02-01', 'A1', 'AD', 4, 71, 61)"));
    ui_->pencereler[QStringLiteral("TfrmSiparisListesi")] = [](QDialog* d) {
        auto* p = static_cast<TfrmSiparisListesi*>(d);
        p->SiparisNo = QStringLiteral("S-61");
        p->StokKodu = QStringLiteral("A1");
        p->Birim = QStringLiteral("AD");
        p->SiparislerID = 71;
        p->SiparisBaslikID = 61;
        p->UretimdenKalan = 6;
        p->SecimOK = 1;
        return 1;
    };
    uretimAc(TfrmUretimler::SiparisIcin, [&](TfrmUretimler* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Sipariş için Üretim"));
        ASSERT_TRUE(w->dtUretim->append());
        EXPECT_FALSE(w->btnUrun->isEnabled());
        w->siparisSec();
        EXPECT_EQ(w->dtUretim->value(QStringLiteral("MIKTAR")).toDouble(), 6);
        EXPECT_EQ(w->dtUretim->text(QStringLiteral("URUNKODU")), QStringLiteral("A1"));
        w->dtUretim->setValue(QStringLiteral("MIKTAR"), 8);
        ui_->cevaplar.push_back(QMessageBox::No);
        EXPECT_FALSE(kivra::db::postAlone(w->dtUretim));
        EXPECT_EQ(w->dtUretim->state(), DataSet::Insert);
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("soru: Dikkat Sipariş Miktarının İhtiyaç Olduğundan Daha Fazla Üretim "
                           "Gerçekleştirilecektir. Eminmisiniz ? ....")));
        ui_->cevaplar.push_back(QMessageBox::Yes);
        EXPECT_TRUE(kivra::db::postAlone(w->dtUretim));
    });
    EXPECT_EQ(
        yordam("SP_URETIMMIKTARI", {QStringLiteral("SIPARISLERID")}, {71}, {QStringLiteral("URETIMMIKTARI")}),
        QStringLiteral("12"));
}

// Showing one production: read-only all the way down; an id that is not found opens nothing.
TEST_F(UretimPencereTest, ShowModeIsReadOnlyAndAMissingRecordOpensNothing)
{
    uretimKaydi(5, 4);
    uretimKaydi(6, 3);
    uretimAc(
        TfrmUretimler::Goster,
        [&](TfrmUretimler* w) {
            EXPECT_EQ(w->dtUretim->text(QStringLiteral("LOTNO")), QStringLiteral("L5"));
            EXPECT_FALSE(w->dtUretim->append());
            EXPECT_FALSE(w->dtMalzeme->append());
            EXPECT_FALSE(w->dtUretim->edit());
            EXPECT_FALSE(w->btnKaydetKullan->isEnabled());
            w->kaydetVeKullan();
        },
        5);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMMALZEMELERI")).toInt(), 0);
    ui_->temizle();
    uretimAc(
        TfrmUretimler::Goster, [&](TfrmUretimler*) {}, 999);
    EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Kayıt Bulunamadı...||")));

    // A new stock production after a showing starts from the stock mode, not from the production shown.
    uretimAc(TfrmUretimler::StokIcin, [&](TfrmUretimler* w) {
        EXPECT_TRUE(w->dtUretim->append());
        w->dtUretim->cancel();
    });
}

// Plan modes: without a plan row the window says so and opens nothing; with one the production starts from
// the row and is filled from the plan, its mix split off.
TEST_F(UretimPencereTest, PlanModesNeedAPlanRowAndFillFromIt)
{
    uretimAc(TfrmUretimler::YariMamulPlani, [&](TfrmUretimler*) {});
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Üretime Aktarılacak Plan Seçilmemiştir...||")));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 0);

    auto* w = dmo_->form<TfrmUretimler>();
    w->UrunKodu = QStringLiteral("A1");
    w->Birim = QStringLiteral("AD");
    w->Tarih = QDate(2026, 4, 1);
    w->Miktar = 50;
    w->YariMamulPlanID = 0;
    w->Plan.miktar = 10;
    w->Plan.malzemeler = {{QStringLiteral("A2"), QStringLiteral("KG"), 10, QStringLiteral("A3"),
                           QStringLiteral("AD"), 20, true}};
    w->Plan.personel = {QStringLiteral("P1")};
    w->PlanVar = true;
    uretimAc(TfrmUretimler::YariMamulPlani, [&](TfrmUretimler* u) {
        EXPECT_EQ(u->dtUretim->state(), DataSet::Insert);
        EXPECT_EQ(u->dtUretim->value(QStringLiteral("MIKTAR")).toDouble(), 50);
        EXPECT_EQ(u->dtUretim->value(QStringLiteral("TARIH")).toDate(), QDate(2026, 4, 1));
        u->kaydetVeKullan();
        EXPECT_EQ(u->dtUretim->state(), DataSet::Browse);
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM URETIMMALZEMELERI ORDER BY ID")),
              QStringList({QStringLiteral("A2|40"), QStringLiteral("A3|10")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO FROM URETIMPERSONEL")),
              QStringList({QStringLiteral("P1")}));
    // The plan is the opener's for one opening only.
    EXPECT_FALSE(w->PlanVar);

    // A shipment plan row whose material the stock card does not know: the save and the fill are one unit,
    // so neither stays and the production is still on screen unsaved.
    w->UrunKodu = QStringLiteral("A1");
    w->Birim = QStringLiteral("AD");
    w->Miktar = 5;
    w->SiparislerID = 71;
    w->SiparisID = 61;
    w->SiparisNo = QStringLiteral("S-61");
    w->Plan.miktar = 5;
    w->Plan.malzemeler = {{QStringLiteral("YOK"), QStringLiteral("AD"), 1, {}, {}, 0, false}};
    w->PlanVar = true;
    ui_->temizle();
    uretimAc(TfrmUretimler::SevkiyatPlani, [&](TfrmUretimler* u) {
        EXPECT_EQ(u->dtUretim->text(QStringLiteral("SIPARISNO")), QStringLiteral("S-61"));
        u->dtUretim->setValue(QStringLiteral("LOTNO"), QStringLiteral("SP-1"));
        u->kaydetVeKullan();
        EXPECT_EQ(u->dtUretim->state(), DataSet::Insert);
        EXPECT_EQ(u->dtUretim->text(QStringLiteral("LOTNO")), QStringLiteral("SP-1"));
        u->dtUretim->cancel();
    });
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET WHERE KAYNAK = 'Uretim'")).toInt(), 1);
}

// A batch that covers part of a material row: the row keeps what it covers with the batch and its receipt
// line, the rest waits in a new row without a batch.
TEST_F(UretimPencereTest, ABatchSplitsTheMaterialRowItDoesNotCover)
{
    uretimKaydi(5, 4);
    sql(QStringLiteral(
        "INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (5, 'A2', 'KG', "
        "100)"));
    ui_->pencereler[QStringLiteral("TfrmLotNo")] = [](QDialog* d) {
        auto* p = static_cast<TfrmLotNo*>(d);
        p->LotNo = QStringLiteral("L-60");
        p->TalepGelenID = 71;
        p->KullanilabilirMiktar = 60;
        p->SecimOK = 1;
        return 1;
    };
    uretimAc(TfrmUretimler::StokIcin, [&](TfrmUretimler* w) {
        ASSERT_TRUE(w->dtUretim->locate(QStringLiteral("ID"), 5));
        ASSERT_EQ(w->dtMalzeme->rowCount(), 1);
        w->lotSec();
        EXPECT_EQ(w->dtMalzeme->rowCount(), 2);
    });
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT STOKKODU, BIRIM, MIKTAR, COALESCE(LOTNO, '-'), COALESCE(TALEPGELENID, "
                  "0) FROM URETIMMALZEMELERI ORDER BY ID")),
              QStringList({QStringLiteral("A2|KG|60|L-60|71"), QStringLiteral("A2|KG|40|-|0")}));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SUM(CIKANMIKTAR) FROM STOKHAREKET WHERE KAYNAK = 'Recete'")).toDouble(),
        100.0);
}

// Wastage and product scrap: wastage rows come from the recipe tree and the zero rows go; a scrap row
// converts at the recipe's rate and the header's scrap total follows; a user without the insert right of
// the mode's code gets no wastage rows.
TEST_F(UretimPencereTest, WastageAndScrapRowsFollowTheirRulesUnderTheModesRights)
{
    uretimKaydi(5, 4);
    uretimAc(TfrmUretimler::StokIcin, [&](TfrmUretimler* w) {
        ASSERT_TRUE(w->dtUretim->locate(QStringLiteral("ID"), 5));
        w->fireleriAktar();
        EXPECT_EQ(w->dtFire->rowCount(), 2);
        ASSERT_TRUE(w->dtFire->first() && w->dtFire->edit());
        w->dtFire->setValue(QStringLiteral("MIKTAR"), 1.5);
        ASSERT_TRUE(kivra::db::postAlone(w->dtFire));
        w->sifirFireleriSil();
        EXPECT_EQ(w->dtFire->rowCount(), 1);

        ASSERT_TRUE(w->dtHurda->append());
        EXPECT_EQ(w->dtHurda->text(QStringLiteral("STOKKODU")), QStringLiteral("A1"));
        EXPECT_EQ(w->dtHurda->text(QStringLiteral("DONUSUMSTOKKODU")), QStringLiteral("A9"));
        EXPECT_EQ(w->dtHurda->text(QStringLiteral("DEPOKODU")), QStringLiteral("D1"));
        w->dtHurda->setValue(QStringLiteral("MIKTAR"), 3);
        EXPECT_DOUBLE_EQ(w->dtHurda->value(QStringLiteral("DONUSUMMIKTAR")).toDouble(), 0.6);
        ASSERT_TRUE(kivra::db::postAlone(w->dtHurda));
        EXPECT_DOUBLE_EQ(w->dtUretim->value(QStringLiteral("HATALIMIKTAR")).toDouble(), 3);
    });
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT KAYNAK, ISLEM, STOKKODU, DEPOKODU, GIRENMIKTAR + CIKANMIKTAR FROM "
                                "STOKHAREKET WHERE KAYNAK <> 'Uretim' ORDER BY KAYNAK")),
        QStringList(
            {QStringLiteral("Hurda_Donusum|G|A9|D1|0.6"), QStringLiteral("Uretim_Hurda&Fire|C|A2|D1|1.5")}));

    kisitliKullanici(TfrmUretimler::StokIcinFormKodu, "EKLE");
    sql(QStringLiteral("DELETE FROM URETIMFIREHURDALARI"));
    uretimAc(TfrmUretimler::StokIcin, [&](TfrmUretimler* w) {
        ASSERT_TRUE(w->dtUretim->locate(QStringLiteral("ID"), 5));
        w->fireleriAktar();
        EXPECT_FALSE(w->dtFire->append());
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMFIREHURDALARI")).toInt(), 0);
}

// The report list shows every production with its materials; a double click shows the production.
TEST_F(UretimPencereTest, ReportListOpensTheProductionShown)
{
    uretimKaydi(5, 4);
    uretimKaydi(6, 3);
    sql(QStringLiteral(
        "INSERT INTO URETIMMALZEMELERI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (6, 'A2', 'KG', 7)"));
    int gosterilen = 0;
    ui_->ekran(QStringLiteral("TfrmUretimler"), [&](QDialog* d) {
        auto* u = static_cast<TfrmUretimler*>(d);
        gosterilen = u->dtUretim->value(QStringLiteral("ID")).toInt();
        EXPECT_EQ(u->GirisModu, TfrmUretimler::Goster);
    });
    auto* r = dmo_->form<TfrmUretimRaporu>();
    ui_->ekran(QStringLiteral("TfrmUretimRaporu"), [&](QDialog*) {
        ASSERT_EQ(r->dtUretimler->rowCount(), 2);
        satiraGit(r->gridUretimler, QStringLiteral("L6"), 1);
        EXPECT_EQ(r->dtMalzemeler->rowCount(), 1);
        enter(r->gridUretimler, QStringLiteral("L6"), 1);
    });
    dmo_->ui().showModal(r);
    EXPECT_EQ(gosterilen, 6);
}

// Every ledger row of a production in the stock movement list opens that production, read-only.
TEST_F(UretimPencereTest, StockMovementListOpensTheProductionOfEachOfItsRows)
{
    uretimKaydi(5, 4);
    sql(QStringLiteral(
        "INSERT INTO URETIMYANURUN (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (5, 'A4', 'AD', 1)"));
    sql(QStringLiteral("INSERT INTO URETIMHURDA (URETIMID, STOKKODU, MIKTAR, DONUSUMSTOKKODU, DONUSUMMIKTAR) "
                       "VALUES (5, 'A1', 1, 'A9', 0.2)"));
    QStringList acilanlar;
    ui_->pencereler[QStringLiteral("TfrmUretimler")] = [&](QDialog* d) {
        auto* u = static_cast<TfrmUretimler*>(d);
        acilanlar << QStringLiteral("%1/%2").arg(u->GirisModu).arg(u->KayitID);
        return 0;
    };
    auto* s = dmo_->form<TfrmStokHareket>();
    ui_->ekran(QStringLiteral("TfrmStokHareket"), [&](QDialog*) {
        DataSet* ds = s->listeler[TfrmStokHareket::Uretim];
        ds->open();
        ASSERT_EQ(ds->rowCount(), 3);
        for (int i = 0; i < ds->rowCount(); ++i) {
            ds->setCurrentRow(i);
            EXPECT_TRUE(s->kaynagiAc(TfrmStokHareket::Uretim))
                << ds->text(QStringLiteral("KAYNAK")).toStdString();
        }
    });
    dmo_->ui().showModal(s);
    EXPECT_EQ(acilanlar, QStringList({QStringLiteral("3/5"), QStringLiteral("3/5"), QStringLiteral("3/5")}));
}
