#include "StokTest.h"

#include "commercial/TfrmMusteriSiparisListesi.h"
#include "commercial/TfrmSiparisHareket.h"
#include "commercial/rules/SevkiyatKurallari.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "tests/support/EkranGoruntusu.h"

// Sales shipments over the stock fixture: order 61 of C1 with lines 71 (A1, 100), 72 (B1, 50) and
// 73 (A1, 20); 200 of A1 and 100 of B1 in warehouse D1, the sales warehouse of the parameters.
class SevkiyatTest : public StokTest
{
protected:
    void SetUp() override
    {
        StokTest::SetUp();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        sql(QStringLiteral(
            "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI) VALUES (61, 'C1', '2026-01-05')"));
        for (const char* s : {"(71, 61, 'A1', 'AD', 100, 2, 'TL')", "(72, 61, 'B1', 'AD', 50, 3, 'TL')",
                              "(73, 61, 'A1', 'AD', 20, 2, 'TL')"})
            sql(QStringLiteral("INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, "
                               "PARABIRIMI) VALUES ") +
                QLatin1String(s));
        devir("A1", "D1", 200);
        devir("B1", "D1", 100);
        sql(QStringLiteral(
            "UPDATE YAZPARAMETRE SET SATISDEPO = 'D1', SATISEVRAKCINSI = 'İrsaliye', STOKEKSI = 0"));
    }
    // A shipment header of C1 out of D1; returns its id.
    int sevkiyat(const char* islem = "C")
    {
        const int id = yeniId("GEN_SIPARISGIDEN_ID");
        sql(QStringLiteral(
                "INSERT INTO SIPARISGIDEN (ID, MUSTERIKODU, TARIH, ISLEM, DEPOKODU) VALUES (%1, 'C1', "
                "'2026-01-20', '%2', 'D1')")
                .arg(id)
                .arg(QLatin1String(islem)));
        return id;
    }
    int sevk(int baslik, int siparisSatiri, const char* stok, double miktar, int kapat = 0,
             const char* islem = "C")
    {
        const int id = yeniId("GEN_SIPARISGIDENLER_ID");
        sql(QStringLiteral(
                "INSERT INTO SIPARISGIDENLER (ID, SIPARISGIDENID, TARIH, STOKKODU, CARIKOD, BIRIM, "
                "MIKTAR, BIRIMFIYAT, PARABIRIMI, ISLEM, DEPOKODU, SIPARISLERID, KAPATILDI) VALUES "
                "(%1, %2, '2026-01-20', '%3', 'C1', 'AD', %4, 2, 'TL', '%5', 'D1', %6, %7)")
                .arg(id)
                .arg(baslik)
                .arg(QLatin1String(stok))
                .arg(miktar)
                .arg(QLatin1String(islem))
                .arg(siparisSatiri)
                .arg(kapat));
        return id;
    }
    int kapali(int siparisSatiri)
    {
        return deger(QStringLiteral("SELECT KAPAT FROM SIPARISLER WHERE ID = %1").arg(siparisSatiri)).toInt();
    }
};

// A shipment line posts its ledger row with the ids crosswise, closes its order line when it says so, and
// reopens it only when no other line still closes it; a deleted line takes its ledger row along.
TEST_F(SevkiyatTest, ShipmentLinesPostTheLedgerAndCloseAndReopenOrderLines)
{
    const int h = sevkiyat();
    EXPECT_FALSE(deger(QStringLiteral("SELECT SEVKIYATNO FROM SIPARISGIDEN WHERE ID = %1").arg(h)).isNull());
    const int a = sevk(h, 71, "A1", 60, 1);
    const int b = sevk(h, 71, "A1", 10, 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT CIKANMIKTAR FROM STOKHAREKET WHERE KAYNAK = 'Siparis_Sevk' AND "
                                  "SIPARISLERID = %1 AND SIPARISGIDENLERID = 71")
                       .arg(a)),
              60.0);
    EXPECT_EQ(cikti("SP_SIPARISTOPLAMSEVK", {"SIPARISID"}, {71}, "GIDENMIKTAR"), 70.0);
    EXPECT_EQ(depoBakiye("D1", "A1"), 130.0);
    EXPECT_EQ(kapali(71), 1);
    sql(QStringLiteral("UPDATE SIPARISGIDENLER SET KAPATILDI = 0, MIKTAR = 65 WHERE ID = %1").arg(a));
    EXPECT_EQ(kapali(71), 1) << "the other line still closes it";
    EXPECT_EQ(sayi(QStringLiteral("SELECT CIKANMIKTAR FROM STOKHAREKET WHERE SIPARISLERID = %1 AND KAYNAK = "
                                  "'Siparis_Sevk'")
                       .arg(a)),
              65.0);
    sql(QStringLiteral("DELETE FROM SIPARISGIDENLER WHERE ID = %1").arg(b));
    EXPECT_EQ(kapali(71), 0);
    EXPECT_EQ(defterSatiri("Siparis_Sevk", "SIPARISLERID", b), 0);
    // Goods taken back do not reduce what was shipped.
    sevk(sevkiyat("G"), 71, "A1", 5, 0, "G");
    EXPECT_EQ(cikti("SP_SIPARISTOPLAMSEVK", {"SIPARISID"}, {71}, "GIDENMIKTAR"), 65.0);
    // A deleted shipment takes its lines and their ledger rows along.
    sql(QStringLiteral("DELETE FROM SIPARISGIDEN WHERE ID = %1").arg(h));
    EXPECT_EQ(defterSatiri("Siparis_Sevk", "SIPARISLERID", a), 0);
}

// Each shipment takes the next number of series 2, and the numbers never repeat.
TEST_F(SevkiyatTest, ShipmentNumbersComeFromTheSeries)
{
    const int a = sevkiyat(), b = sevkiyat();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT SEVKIYATNO) FROM SIPARISGIDEN WHERE ID IN (%1, %2)")
                       .arg(a)
                       .arg(b)),
              2.0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 2")), 2.0);
}

// A line of an item with three final-inspection criteria gets three empty result rows.
TEST_F(SevkiyatTest, LineGetsTheFinalInspectionRowsOfItsItem)
{
    for (const char* k : {"K1", "K2", "K3"}) {
        sql(QStringLiteral("INSERT INTO GIRISKONTROLTANIMLARI (KRITERKODU, KRITERTANIMI) VALUES ('%1', 'Ölçü "
                           "%1')")
                .arg(QLatin1String(k)));
        sql(QStringLiteral("INSERT INTO SONSTOKTANIMLARI (STOKKODU, KONTROLKODU) VALUES ('A1', '%1')")
                .arg(QLatin1String(k)));
    }
    const int a = sevk(sevkiyat(), 71, "A1", 1);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM SONKONTROLSONUCLARI WHERE HAREKETID = %1 AND SONUC IS "
                            "NULL")
                 .arg(a)),
        3.0);
    sevk(sevkiyat(), 72, "B1", 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SONKONTROLSONUCLARI")), 3.0);
}

// Prepared from an order: one line per order line with something left, for what is left; lines fully
// shipped or shipped beyond their order are skipped.
TEST_F(SevkiyatTest, PreparedShipmentTakesOnlyWhatIsLeft)
{
    sql(QStringLiteral(
        "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI) "
        "VALUES (74, 61, 'B1', 'AD', 10, 3, 'TL')"));
    const int h = sevkiyat();
    sevk(h, 71, "A1", 60);
    sevk(h, 72, "B1", 50);
    sevk(h, 74, "B1", 12);
    QString hata;
    const int id = sevkiyat::siparistenHazirla(QStringLiteral("pData"), 61, &hata);
    ASSERT_GT(id, 0) << hata.toStdString();
    EXPECT_EQ(
        deger(QStringLiteral("SELECT LIST(SIPARISLERID || ':' || CAST(MIKTAR AS INTEGER), ',') FROM "
                             "(SELECT SIPARISLERID, MIKTAR FROM SIPARISGIDENLER WHERE SIPARISGIDENID = %1 "
                             "ORDER BY SIPARISLERID)")
                  .arg(id))
            .toString(),
        QStringLiteral("71:40,73:20"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MUSTERIKODU || '/' || ISLEM || '/' || DEPOKODU || '/' || EVRAKCINSI "
                             "FROM SIPARISGIDEN WHERE ID = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("C1/C/D1/İrsaliye"));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MIN(SONUC) || MIN(CARIKOD) FROM SIPARISGIDENLER WHERE SIPARISGIDENID "
                             "= %1")
                  .arg(id))
            .toString(),
        QStringLiteral("KABULC1"));

    // Short of stock: nothing at all is written, and the item is named.
    sql(QStringLiteral("DELETE FROM SIPARISGIDEN WHERE ID = %1").arg(id));
    sql(QStringLiteral("UPDATE DEPODEVIR SET DEVIRMIKTARI = 90 WHERE STOKKODU = 'A1'"));
    const double basliklar = sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARISGIDEN"));
    EXPECT_EQ(sevkiyat::siparistenHazirla(QStringLiteral("pData"), 61, &hata), 0);
    EXPECT_TRUE(hata.contains(stok::kEksiBakiye)) << hata.toStdString();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM SIPARISGIDEN")), basliklar);
}

// The stock check of a line: an outgoing line may empty the warehouse but not go below; an edit counts only
// its change; an incoming line is not checked.
TEST_F(SevkiyatTest, OutgoingLinesKeepTheWarehouseAtOrAboveZero)
{
    sql(QStringLiteral("UPDATE DEPODEVIR SET DEVIRMIKTARI = 10 WHERE STOKKODU = 'A1'"));
    struct Durum {
        const char* ad;
        int satir;
        const char* islem;
        double miktar;
        bool gecer;
    };
    const int h = sevkiyat();
    const int var = sevk(h, 71, "A1", 4);
    for (const Durum& d :
         {Durum{"new 6 of the 6 left", 0, "C", 6, true}, Durum{"new 6.5 of the 6 left", 0, "C", 6.5, false},
          Durum{"edit 4 to 10", var, "C", 10, true}, Durum{"edit 4 to 10.5", var, "C", 10.5, false},
          Durum{"incoming 1000", 0, "G", 1000, true}}) {
        SCOPED_TRACE(d.ad);
        kivra::db::TransactionScope birim;
        const auto r = sevkiyat::satirStokDenetimi(QStringLiteral("pData"), d.satir, QLatin1String(d.islem),
                                                   QStringLiteral("D1"), QStringLiteral("A1"), d.miktar);
        EXPECT_EQ(r.yeterli, d.gecer) << r.hata.toStdString();
    }
}

// "Sipariş Sevkiyat" of the order window: the shipment window opens on a shipment prepared from the order;
// a line typed over the stock is refused with the message and stays in edit.
TEST_F(SevkiyatTest, ShipmentWindowPreparesFromAnOrderAndRefusesAShortage)
{
    auto* w = dmo_->form<TfrmSiparisHareket>();
    w->GirisModu = TfrmSiparisHareket::SiparistenHazirla;
    w->KayitID = 61;
    QStringList satirlar;
    bool eksik = true, baslikAcik = true;
    ui_->temizle();
    ui_->ekran(QStringLiteral("TfrmSiparisHareket"), [&](QDialog* d) {
        for (int r = 0; r < w->dtSatir->rowCount(); ++r) {
            w->dtSatir->setCurrentRow(r);
            satirlar << w->dtSatir->text(QStringLiteral("STOKKODU")) + QLatin1Char(':') +
                            QString::number(w->dtSatir->value(QStringLiteral("MIKTAR")).toDouble());
        }
        baslikAcik = w->baslikKutusu->isEnabled();
        d->resize(1366, 740);
        EXPECT_TRUE(ekranGoruntusu(d, QStringLiteral("siparis-hareket")));
        w->dtSatir->setCurrentRow(1);
        ASSERT_TRUE(w->dtSatir->edit());
        // 50 of B1 are left in D1 besides the line's own 50.
        w->dtSatir->setValue(QStringLiteral("MIKTAR"), 101);
        eksik = kivra::db::postAlone(w->dtSatir);
        EXPECT_TRUE(w->dtSatir->isEditing());
        w->dtSatir->cancel();
        w->sayfalar->setCurrentIndex(1);
        EXPECT_TRUE(ekranGoruntusu(d, QStringLiteral("siparis-hareket-kontrol")));
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(satirlar, (QStringList{"A1:100", "B1:50", "A1:20"}));
    EXPECT_FALSE(baslikAcik) << "a saved shipment's header is not typed into";
    EXPECT_FALSE(eksik);
    EXPECT_EQ(ui_->gosterilenler.filter(stok::kEksiBakiye).size(), 1);
}

// The order-line choice of a line: a single line takes what is left of it; a whole order gives one line per
// open order line with its ordered quantity, saved together.
TEST_F(SevkiyatTest, OrderLinesChosenFromTheCustomersOpenOrders)
{
    sql(QStringLiteral("EXECUTE PROCEDURE SP_SIPARISONAYLA(61, 1, 'P1')"));
    sql(QStringLiteral("UPDATE DEPODEVIR SET DEVIRMIKTARI = 500"));
    const int h = sevkiyat();
    sevk(h, 71, "A1", 30);
    auto* w = dmo_->form<TfrmSiparisHareket>();
    auto* p = dmo_->form<TfrmMusteriSiparisListesi>();
    for (int tur : {1, 2}) {
        SCOPED_TRACE(tur);
        w->GirisModu = 2;
        w->KayitID = h;
        ui_->ekran(QStringLiteral("TfrmMusteriSiparisListesi"), [&](QDialog*) {
            if (tur == 2) {
                p->tumSiparisiSec();
                return;
            }
            ASSERT_TRUE(p->dtSatir->locate(QStringLiteral("ID"), 71));
            emit p->satirIzgarasi->rowActivated(p->dtSatir->currentRow());
        });
        ui_->ekran(QStringLiteral("TfrmSiparisHareket"), [&](QDialog*) {
            if (tur == 1) {
                ASSERT_TRUE(w->dtSatir->append());
            }
            w->siparisSec();
            if (w->dtSatir->isEditing()) {
                ASSERT_TRUE(kivra::db::postAlone(w->dtSatir));
            }
        });
        dmo_->ui().showModal(w);
    }
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT LIST(SIPARISLERID || ':' || CAST(MIKTAR AS INTEGER), ',') FROM (SELECT * "
                        "FROM SIPARISGIDENLER WHERE SIPARISGIDENID = %1 ORDER BY ID)")
                        .arg(h))
                  .toString(),
              QStringLiteral("71:30,71:70,71:100,72:50,73:20"));
}
