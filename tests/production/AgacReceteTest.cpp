#include "AgacTest.h"

#include "production/rules/AgacRecete.h"
#include "production/rules/SiparisRezervasyonu.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionScope.h"

#include <thread>

using namespace kivra::uretim;

namespace
{
class AgacReceteTest : public AgacTest
{
protected:
    // ID|PARENTID|KADEME|TIP of every node, in id order.
    QStringList agac()
    {
        return satirlar(QStringLiteral(
            "SELECT ID, COALESCE(PARENTID, -1), KADEME, TIP, STOKKODU FROM URETIMTARVO ORDER BY ID"));
    }
    // STOKKODU|KADEME|need|usable stock|to make of an evaluation, in stored order.
    QStringList degerlendirme(int kontrolId)
    {
        return satirlar(
            QStringLiteral("SELECT STOKKODU, KADEME, SIPARISICINGEREKENMIKTAR, STOKBAKIYE, "
                           "IHTIYACMIKTARI FROM URETIMTARVOKONTROL WHERE STOKREZERKONTROL_ID = %1 "
                           "ORDER BY IDX")
                .arg(kontrolId));
    }
};
} // namespace

// A new top node has no parent, depth 0 and type 0 (a parent written as 0 means none); a child makes its
// parent semi-finished and is a material one level below, whatever depth or type it was given.
TEST_F(AgacReceteTest, NodesTakeTheirDepthAndTypeFromTheTree)
{
    const int u = dugum(QStringLiteral("A1"), 0);
    EXPECT_EQ(agac(), QStringList{QStringLiteral("%1|-1|0|0|A1").arg(u)});
    const int y = dugum(QStringLiteral("A2"), u, 2);
    sql(QStringLiteral("INSERT INTO URETIMTARVO (STOKKODU, PARENTID, KADEME) VALUES ('A3', %1, 0)").arg(y));
    const int m = deger(QStringLiteral("SELECT ID FROM URETIMTARVO WHERE STOKKODU = 'A3'")).toInt();
    EXPECT_EQ(agac(), QStringList({QStringLiteral("%1|-1|0|1|A1").arg(u),
                                   QStringLiteral("%1|%2|1|1|A2").arg(y).arg(u),
                                   QStringLiteral("%1|%2|2|2|A3").arg(m).arg(y)}));
    // A typed depth never sticks.
    sql(QStringLiteral("UPDATE URETIMTARVO SET KADEME = 7 WHERE ID = %1").arg(m));
    EXPECT_EQ(deger(QStringLiteral("SELECT KADEME FROM URETIMTARVO WHERE ID = %1").arg(m)).toInt(), 2);
}

// Deleting a node takes its sub-nodes with it and touches no other node but its parent, which becomes a
// material again when it has no other child (a product when it is at the top).
TEST_F(AgacReceteTest, DeletingANodeTakesItsSubtreeAndLeavesOthersAlone)
{
    const int u = dugum(QStringLiteral("A1"), 0);
    const int y1 = dugum(QStringLiteral("A2"), u);
    const int y2 = dugum(QStringLiteral("A3"), u);
    dugum(QStringLiteral("A4"), y1);
    dugum(QStringLiteral("A5"), y1);
    const int x = dugum(QStringLiteral("A6"), y2);
    const int baska = dugum(QStringLiteral("A7"), 0);
    dugum(QStringLiteral("A8"), baska);
    QStringList once = agac();

    sql(QStringLiteral("DELETE FROM URETIMTARVO WHERE ID = %1").arg(y1));
    QStringList beklenen;
    for (const QString& s : once)
        if (!s.contains(QStringLiteral("|A2")) && !s.contains(QStringLiteral("|A4")) &&
            !s.contains(QStringLiteral("|A5")))
            beklenen << s;
    EXPECT_EQ(agac(), beklenen) << "the parent keeps another child and stays semi-finished";

    sql(QStringLiteral("DELETE FROM URETIMTARVO WHERE ID = %1").arg(x));
    EXPECT_EQ(deger(QStringLiteral("SELECT TIP FROM URETIMTARVO WHERE ID = %1").arg(y2)).toInt(), 2);
    sql(QStringLiteral("DELETE FROM URETIMTARVO WHERE ID = %1").arg(y2));
    EXPECT_EQ(deger(QStringLiteral("SELECT TIP FROM URETIMTARVO WHERE ID = %1").arg(u)).toInt(), 0);
    EXPECT_EQ(agac().filter(QStringLiteral("|A7")).size() + agac().filter(QStringLiteral("|A8")).size(), 2);
    EXPECT_EQ(agac().size(), 3);
}

// Moving a node carries its sub-nodes and keeps every depth right; a node never goes under itself or its
// own sub-nodes; the parents' types follow.
TEST_F(AgacReceteTest, MovingANodeKeepsDepthsRightAndRefusesLoops)
{
    const int u = dugum(QStringLiteral("A1"), 0);
    const int y = dugum(QStringLiteral("A2"), u);
    const int m = dugum(QStringLiteral("A3"), y);
    const int t = dugum(QStringLiteral("A4"), m);
    const int b = dugum(QStringLiteral("A5"), 0);

    sql(QStringLiteral("UPDATE URETIMTARVO SET PARENTID = %1 WHERE ID = %2").arg(b).arg(m));
    EXPECT_EQ(
        agac(),
        QStringList({QStringLiteral("%1|-1|0|1|A1").arg(u), QStringLiteral("%1|%2|1|2|A2").arg(y).arg(u),
                     QStringLiteral("%1|%2|1|1|A3").arg(m).arg(b),
                     QStringLiteral("%1|%2|2|2|A4").arg(t).arg(m), QStringLiteral("%1|-1|0|1|A5").arg(b)}));

    // To the top: parent 0 means none.
    sql(QStringLiteral("UPDATE URETIMTARVO SET PARENTID = 0 WHERE ID = %1").arg(m));
    EXPECT_EQ(agac().filter(QStringLiteral("|A3")), QStringList{QStringLiteral("%1|-1|0|1|A3").arg(m)});
    EXPECT_EQ(agac().filter(QStringLiteral("|A4")),
              QStringList{QStringLiteral("%1|%2|1|2|A4").arg(t).arg(m)});
    EXPECT_EQ(agac().filter(QStringLiteral("|A5")), QStringList{QStringLiteral("%1|-1|0|0|A5").arg(b)});

    QSqlQuery q(dmo_->pData());
    for (int hedef : {m, t}) {
        EXPECT_FALSE(
            q.exec(QStringLiteral("UPDATE URETIMTARVO SET PARENTID = %1 WHERE ID = %2").arg(hedef).arg(m)));
        EXPECT_TRUE(q.lastError().text().contains(QStringLiteral("Kendi Alt Ürününün")))
            << q.lastError().text().toStdString();
    }
}

// The roll-up: a material shows its usage times its prices, a product or semi-finished node its unit
// cost from the sub-nodes (not times its own usage); labour accumulates upwards. Each price once.
TEST_F(AgacReceteTest, RollUpOfASmallTree)
{
    // U (product) <- Y (semi, 2 per U) <- M1 (2.5 per Y), M2 (1 per Y); U <- M3 (4 per U).
    const QVector<AgacDugumu> dugumler = {
        {1, 0, QStringLiteral("U"), 1, 1},    {2, 1, QStringLiteral("Y"), 2, 1},
        {3, 2, QStringLiteral("M1"), 2.5, 2}, {4, 2, QStringLiteral("M2"), 1, 2},
        {5, 1, QStringLiteral("M3"), 4, 2},   {6, 0, QStringLiteral("M1"), 3, 2},
    };
    QHash<QString, AgacStokFiyati> fiyatlar = {{QStringLiteral("U"), {0, 0, 1}},
                                               {QStringLiteral("Y"), {0, 0, 0.5}},
                                               {QStringLiteral("M1"), {4, 6, 0}},
                                               {QStringLiteral("M2"), {1, 2, 0}},
                                               {QStringLiteral("M3"), {0.5, 0.5, 0}}};
    QStringList sorulan;
    const auto m = agacMaliyetleri(dugumler, [&](const QString& kod) {
        sorulan << kod;
        return fiyatlar.value(kod);
    });
    struct Beklenen {
        int id;
        double mn, mx, isc, birikim;
    };
    for (const Beklenen& b :
         {Beklenen{3, 10, 15, 0, 0}, Beklenen{4, 1, 2, 0, 0}, Beklenen{2, 11, 17, 0.5, 0.5},
          Beklenen{5, 2, 2, 0, 0}, Beklenen{1, 24, 36, 1, 2}, Beklenen{6, 12, 18, 0, 0}}) {
        SCOPED_TRACE(b.id);
        EXPECT_DOUBLE_EQ(m.value(b.id).minimum, b.mn);
        EXPECT_DOUBLE_EQ(m.value(b.id).maksimum, b.mx);
        EXPECT_DOUBLE_EQ(m.value(b.id).iscilik, b.isc);
        EXPECT_DOUBLE_EQ(m.value(b.id).birikimliIscilik, b.birikim);
    }
    sorulan.sort();
    EXPECT_EQ(sorulan, QStringList({QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3"),
                                    QStringLiteral("U"), QStringLiteral("Y")}));
    // A loop of parents (never made by the database) is left out instead of looping.
    const auto dongu =
        agacMaliyetleri({{1, 2, QStringLiteral("M1"), 1, 2}, {2, 1, QStringLiteral("M1"), 1, 2}},
                        [&](const QString& kod) { return fiyatlar.value(kod); });
    EXPECT_TRUE(dongu.isEmpty());
}

// The price list's figures from the database: supplier prices in lira at today's rates, labour from the
// operations' resources; kept until a change, then computed again.
TEST_F(AgacReceteTest, PriceListFiguresComeFromPricesAndLabourAndFollowChanges)
{
    sql(QStringLiteral(
        "INSERT INTO DOVIZKURLARI (TARIH, KURKODU, ALIS, SATIS) VALUES (CURRENT_DATE, 'USD', 2, 3)"));
    for (const char* s :
         {"INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
          "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('T1', 'A2', 'TL', 4, CURRENT_DATE, "
          "'AD', 0, 0)",
          "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
          "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('T2', 'A2', 'USD', 2, CURRENT_DATE, "
          "'AD', 0, 0)",
          "INSERT INTO OPERASYONTANIM VALUES ('OP1', 'Kesim')",
          "INSERT INTO IKATANIMLARI (KAYNAKKODU, KAYNAKTANIMI, IKAMALIYET) VALUES ('I1', 'Usta', 60)",
          "INSERT INTO IKATANIMLARI (KAYNAKKODU, KAYNAKTANIMI, IKAMALIYET) VALUES ('I2', 'Çırak', 30)"})
        sql(QString::fromUtf8(s));
    const int op = deger(QStringLiteral("INSERT INTO OPERTARVOLISTE (OPERASYONKODU, STOKKODU, MIKTAR) VALUES "
                                        "('OP1', 'A1', 10) RETURNING ID"))
                       .toInt();
    sql(QStringLiteral("INSERT INTO OPERIKALISTE (KAYNAKKODU, OPERID) VALUES ('I1', %1)").arg(op));
    sql(QStringLiteral("INSERT INTO OPERIKALISTE (KAYNAKKODU, OPERID) VALUES ('I2', %1)").arg(op));
    const int u = dugum(QStringLiteral("A1"), 0);
    const int m = dugum(QStringLiteral("A2"), u, 2.5);

    AgacMaliyetOnbellegi onbellek(QStringLiteral("pData"));
    bool tamam = false;
    EXPECT_DOUBLE_EQ(onbellek.maliyet(m, &tamam).minimum, 10); // 2.5 x 4 (lira)
    EXPECT_TRUE(tamam) << onbellek.hata().toStdString();
    EXPECT_DOUBLE_EQ(onbellek.maliyet(m).maksimum, 15); // 2.5 x (2 dollars x 3)
    EXPECT_DOUBLE_EQ(onbellek.maliyet(u).maksimum, 15);
    EXPECT_DOUBLE_EQ(onbellek.maliyet(u).iscilik, 9); // (60 + 30) / 10 per piece

    sql(QStringLiteral("UPDATE URETIMTARVO SET MIKTAR = 1 WHERE ID = %1").arg(m));
    EXPECT_DOUBLE_EQ(onbellek.maliyet(m).minimum, 10) << "kept until told of the change";
    onbellek.gecersizKil();
    EXPECT_DOUBLE_EQ(onbellek.maliyet(m).minimum, 4);
    EXPECT_DOUBLE_EQ(onbellek.maliyet(u).minimum, 4);
}

// What a row can reserve: its usable stock while something remains to be made, else what the order
// needs of it; nothing at or below 0.
TEST_F(AgacReceteTest, ReservableQuantityOfARow)
{
    const int satir = siparisSatiri(QStringLiteral("A7"), 1);
    const SiparisDegerlendirmesi d = siparisSatiriniDegerlendir(QStringLiteral("pData"), satir);
    ASSERT_GT(d.kontrolId, 0) << d.hata.toStdString();
    struct Durum {
        double bakiye, ihtiyac, gec, rezerve;
    };
    for (const Durum& c : {Durum{20, 0, 5, 25}, Durum{20, 10, 5, 20}, Durum{20, 0, -20, 0}}) {
        sql(QStringLiteral(
                "UPDATE URETIMTARVOKONTROL SET STOKBAKIYE = %1, IHTIYACMIKTARI = %2, GECMIKTAR = %3 "
                "WHERE STOKREZERKONTROL_ID = %4")
                .arg(c.bakiye)
                .arg(c.ihtiyac)
                .arg(c.gec)
                .arg(d.kontrolId));
        EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT REZERVEMIKTARI FROM URETIMTARVOKONTROL WHERE "
                                              "STOKREZERKONTROL_ID = %1")
                                   .arg(d.kontrolId))
                             .toDouble(),
                         c.rezerve);
    }
    ASSERT_EQ(rezerveEt(QStringLiteral("pData"), d.kontrolId).durum, RezervasyonSonucu::Tamam);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKREZERVASYON")).toInt(), 0);
}

// An order line of 100 whose item has 30 usable: 70 to make, spread down the tree net of each level's
// stock; the reservations take what each row can give; a second reservation is refused and writes
// nothing; the next evaluation of the item nets what is reserved already.
TEST_F(AgacReceteTest, EvaluationReservesOnceAndNetsExistingReservations)
{
    const int u = dugum(QStringLiteral("A1"), 0);
    const int y = dugum(QStringLiteral("A2"), u, 2); // 2 per A1
    dugum(QStringLiteral("A3"), y, 3);               // 3 per A2
    dugum(QStringLiteral("A4"), u, 1);               // 1 per A1
    stok(QStringLiteral("A1"), 30);
    stok(QStringLiteral("A2"), 100);
    stok(QStringLiteral("A3"), 50);
    stok(QStringLiteral("A4"), 500);
    const int satir = siparisSatiri(QStringLiteral("A1"), 100);

    const SiparisDegerlendirmesi d = siparisSatiriniDegerlendir(QStringLiteral("pData"), satir);
    ASSERT_GT(d.kontrolId, 0) << d.hata.toStdString();
    EXPECT_TRUE(d.yeni);
    EXPECT_EQ(degerlendirme(d.kontrolId),
              QStringList({QStringLiteral("A1|0|100|30|70"), QStringLiteral("A2|1|140|100|40"),
                           QStringLiteral("A3|2|120|50|70"), QStringLiteral("A4|1|70|500|0")}));
    EXPECT_EQ(siparisSatiriniDegerlendir(QStringLiteral("pData"), satir).kontrolId, d.kontrolId)
        << "an evaluation once made is shown as it is";

    const RezervasyonSonucu r = rezerveEt(QStringLiteral("pData"), d.kontrolId);
    ASSERT_EQ(r.durum, RezervasyonSonucu::Tamam) << r.hata.toStdString();
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR, SIPARISLERID FROM STOKREZERVASYON ORDER BY ID")),
        QStringList({QStringLiteral("A1|30|%1").arg(satir), QStringLiteral("A2|100|%1").arg(satir),
                     QStringLiteral("A3|50|%1").arg(satir), QStringLiteral("A4|70|%1").arg(satir)}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKREZERVASYON WHERE TARIH = (SELECT TARIH FROM "
                                   "STOKREZERKONTOL WHERE ID = %1)")
                        .arg(d.kontrolId))
                  .toInt(),
              4);

    EXPECT_EQ(rezerveEt(QStringLiteral("pData"), d.kontrolId).durum, RezervasyonSonucu::ZatenRezerve);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKREZERVASYON")).toInt(), 4);
    // Nor does any other road write a second reservation or change or drop the reserved evaluation.
    QSqlQuery q(dmo_->pData());
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO STOKREZERVASYON (STOKKODU, MIKTAR, STOKREZERKONTROLID) "
                                       "VALUES ('A1', 1, %1)")
                            .arg(d.kontrolId)));
    EXPECT_FALSE(
        q.exec(QStringLiteral("UPDATE STOKREZERKONTOL SET REZERVE = 0 WHERE ID = %1").arg(d.kontrolId)));
    EXPECT_FALSE(
        q.exec(QStringLiteral("UPDATE URETIMTARVOKONTROL SET STOKBAKIYE = 0 WHERE STOKREZERKONTROL_ID = %1")
                   .arg(d.kontrolId)));
    EXPECT_TRUE(degerlendirmeyiBirak(QStringLiteral("pData"), d.kontrolId));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMTARVOKONTROL")).toInt(), 4);

    // A second line of the item: only the unreserved stock is usable.
    const int ikinci = siparisSatiri(QStringLiteral("A1"), 10);
    const SiparisDegerlendirmesi d2 = siparisSatiriniDegerlendir(QStringLiteral("pData"), ikinci);
    ASSERT_GT(d2.kontrolId, 0) << d2.hata.toStdString();
    EXPECT_EQ(degerlendirme(d2.kontrolId),
              QStringList({QStringLiteral("A1|0|10|0|10"), QStringLiteral("A2|1|20|0|20"),
                           QStringLiteral("A3|2|60|0|60"), QStringLiteral("A4|1|10|430|0")}));
}

// Leaving without reserving drops the evaluation with its tree; the next opening makes a new one. An item
// without a tree recipe is evaluated on its own.
TEST_F(AgacReceteTest, LeavingWithoutReservingDropsTheEvaluation)
{
    stok(QStringLiteral("A5"), 3);
    const int satir = siparisSatiri(QStringLiteral("A5"), 10);
    const SiparisDegerlendirmesi d = siparisSatiriniDegerlendir(QStringLiteral("pData"), satir);
    ASSERT_GT(d.kontrolId, 0) << d.hata.toStdString();
    EXPECT_EQ(degerlendirme(d.kontrolId), QStringList{QStringLiteral("A5|0|10|3|7")});
    EXPECT_TRUE(degerlendirmeyiBirak(QStringLiteral("pData"), d.kontrolId));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKREZERKONTOL")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMTARVOKONTROL")).toInt(), 0);
    const SiparisDegerlendirmesi yeni = siparisSatiriniDegerlendir(QStringLiteral("pData"), satir);
    EXPECT_TRUE(yeni.yeni);
    EXPECT_NE(yeni.kontrolId, d.kontrolId);
    // Deleting the order line takes its evaluation and reservations with it.
    ASSERT_EQ(rezerveEt(QStringLiteral("pData"), yeni.kontrolId).durum, RezervasyonSonucu::Tamam);
    sql(QStringLiteral("DELETE FROM SIPARISLER WHERE ID = %1").arg(satir));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKREZERVASYON")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMTARVOKONTROL")).toInt(), 0);
}

// Two workstations reserve the same evaluation at once: the one that meets the other's open unit is
// refused and writes nothing; the first one's reservations stand alone.
TEST_F(AgacReceteTest, TwoWorkstationsReservingAtOnceReserveOnce)
{
    stok(QStringLiteral("A6"), 8);
    const int satir = siparisSatiri(QStringLiteral("A6"), 5);
    const SiparisDegerlendirmesi d = siparisSatiriniDegerlendir(QStringLiteral("pData"), satir);
    ASSERT_GT(d.kontrolId, 0) << d.hata.toStdString();

    RezervasyonSonucu birinci, ikinci;
    {
        auto a = kivra::db::openConnection(QStringLiteral("istasyonA"), dmo_->pDataAyarlari);
        ASSERT_TRUE(a.isOpen());
        {
            kivra::db::TransactionScope birim(QStringLiteral("istasyonA"));
            birinci = rezerveEt(QStringLiteral("istasyonA"), d.kontrolId); // joins the open unit
            std::thread b([&] {
                {
                    auto db = kivra::db::openConnection(QStringLiteral("istasyonB"), dmo_->pDataAyarlari);
                    ikinci = rezerveEt(QStringLiteral("istasyonB"), d.kontrolId);
                    kivra::db::closeConnection(db.connectionName());
                }
                QSqlDatabase::removeDatabase(QStringLiteral("istasyonB"));
            });
            b.join();
            EXPECT_TRUE(birim.commit()) << birim.lastError().toStdString();
        }
        kivra::db::closeConnection(a.connectionName());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("istasyonA"));
    EXPECT_EQ(birinci.durum, RezervasyonSonucu::Tamam) << birinci.hata.toStdString();
    EXPECT_NE(ikinci.durum, RezervasyonSonucu::Tamam) << ikinci.hata.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM STOKREZERVASYON")),
              QStringList{QStringLiteral("A6|5")});
    // And after the first committed, a later one is refused as reserved.
    EXPECT_EQ(rezerveEt(QStringLiteral("pData"), d.kontrolId).durum, RezervasyonSonucu::ZatenRezerve);
}
