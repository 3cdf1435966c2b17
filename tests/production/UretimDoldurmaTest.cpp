#include "UretimTest.h"

#include "production/rules/UretimDoldurma.h"

using namespace kivra::uretim;

// The computations of the fill rules, as tables.
TEST(UretimKurallari, ScalingMixBatchConversionTargetAndEfficiency)
{
    // Recipe 10 with a line of 4, production 25: 10.
    EXPECT_DOUBLE_EQ(olcekle(4, 10, 25), 10);
    EXPECT_DOUBLE_EQ(olcekle(4, 0, 25), 0);

    const struct {
        double miktar, oran;
        bool dahil;
        double malzeme, karisim;
    } karisimlar[] = {
        {50, 20, true, 40, 10}, {50, 20, false, 50, 10}, {50, 0, true, 50, 0}, {80, 100, true, 0, 80}};
    for (const auto& k : karisimlar) {
        const KarisimBolumu b = karisimBol(k.miktar, k.oran, k.dahil);
        EXPECT_DOUBLE_EQ(b.malzeme, k.malzeme) << k.miktar << " " << k.oran << " " << k.dahil;
        EXPECT_DOUBLE_EQ(b.karisim, k.karisim) << k.miktar << " " << k.oran << " " << k.dahil;
    }

    const struct {
        double miktar, kullanilabilir, satir, kalan;
    } lotlar[] = {{100, 60, 60, 40}, {60, 60, 60, 0}, {30, 60, 30, 0}};
    for (const auto& l : lotlar) {
        const LotBolumu b = lotaBol(l.miktar, l.kullanilabilir);
        EXPECT_DOUBLE_EQ(b.satir, l.satir) << l.miktar;
        EXPECT_DOUBLE_EQ(b.kalan, l.kalan) << l.miktar;
    }

    // 120 pieces an hour, 300 pieces: 150 minutes; no capacity, no target.
    EXPECT_EQ(hedefSure(300, 120), std::optional<double>(150));
    EXPECT_EQ(hedefSure(300, 0), std::nullopt);
    EXPECT_EQ(verim(150, 200), std::optional<double>(75));
    EXPECT_EQ(verim(150, 0), std::nullopt);

    // 10 pieces convert into 2 kg: scrap 3 gives 0.6; a recipe without a rate gives nothing.
    EXPECT_DOUBLE_EQ(*donusumMiktari(3, 2.0, 10.0), 0.6);
    EXPECT_EQ(donusumMiktari(3, QVariant(), 10.0), std::nullopt);
    EXPECT_EQ(donusumMiktari(3, 2.0, 0.0), std::nullopt);

    EXPECT_EQ(dakikaFarki(QDateTime(QDate(2026, 3, 2), QTime(8, 0)),
                          QDateTime(QDate(2026, 3, 2), QTime(10, 30, 59))),
              150);
    EXPECT_EQ(
        dakikaFarki(QDateTime(QDate(2026, 3, 2), QTime(22, 0)), QDateTime(QDate(2026, 3, 3), QTime(6, 0))),
        480);
    EXPECT_EQ(dakikaFarki(QDateTime(), QDateTime(QDate(2026, 3, 3), QTime(6, 0))), 0);
}

// A plan row's materials: scaled from the plan's quantity, a mix code split off after its material.
TEST(UretimKurallari, PlanMaterialsSplitTheirMixOnlyForSemiFinishedPlans)
{
    PlanBilgisi plan;
    plan.miktar = 4;
    plan.malzemeler = {
        {QStringLiteral("M1"), QStringLiteral("KG"), 8, QStringLiteral("K1"), QStringLiteral("LT"), 20, true},
        {QStringLiteral("M2"), QStringLiteral("KG"), 8, QStringLiteral("K2"), QStringLiteral("LT"), 20,
         false},
        {QStringLiteral("M3"), QStringLiteral("AD"), 2, {}, {}, 0, false}};
    plan.operasyonlar = {{QStringLiteral("OP1"), QStringLiteral("TL"), QStringLiteral("MK1"), 5.0, 60.0, 30}};
    const auto yazi = [](const std::vector<UretimMalzemesi>& l) {
        QStringList s;
        for (const auto& m : l)
            s << QStringLiteral("%1 %2 %3").arg(m.stokKodu, m.birim).arg(m.miktar);
        return s;
    };
    // Production 100 of a plan of 4: each plan quantity × 25.
    EXPECT_EQ(
        yazi(planMalzemeleri(plan, 100, true)),
        QStringList({QStringLiteral("M1 KG 160"), QStringLiteral("K1 LT 40"), QStringLiteral("M2 KG 200"),
                     QStringLiteral("K2 LT 40"), QStringLiteral("M3 AD 50")}));
    EXPECT_EQ(
        yazi(planMalzemeleri(plan, 100, false)),
        QStringList({QStringLiteral("M1 KG 200"), QStringLiteral("M2 KG 200"), QStringLiteral("M3 AD 50")}));
    const auto op = planOperasyonlari(plan, 100);
    ASSERT_EQ(op.size(), 1u);
    EXPECT_EQ(op[0].hedefSure, std::optional<double>(750));
    EXPECT_EQ(op[0].makinaKodu, QStringLiteral("MK1"));
}

namespace
{
// Product A1: recipe of 10 with lines A2 (4, by-product A4 of 2 into D1) and A3 (1), operations OP1 at
// 120 an hour and OP2 at 1 an hour.
class UretimDoldurmaTest : public UretimTest
{
protected:
    void SetUp() override
    {
        UretimTest::SetUp();
        const int r = recete(QStringLiteral("A1"), 10, 0, {}, QStringLiteral("D2"));
        sql(QStringLiteral(
                "INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR, DEPOKODU, GRUPKODU, "
                "YANURUNSTOKKODU, YANURUNMIKTARI, YANURUNDEPOKODU) VALUES (%1, 'A2', 'KG', 4, 'D2', "
                "'G1', 'A4', 2, 'D1')")
                .arg(r));
        satir(r, QStringLiteral("A3"), 1);
        for (const char* s : {"INSERT INTO OPERASYONTANIM VALUES ('OP1', 'Kesim')",
                              "INSERT INTO OPERASYONTANIM VALUES ('OP2', 'Paketleme')"})
            sql(QString::fromUtf8(s));
        sql(QStringLiteral(
                "INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR, MAKINAKODU) VALUES "
                "(%1, 'OP1', 120, 'MK1')")
                .arg(r));
        sql(QStringLiteral(
                "INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR) VALUES (%1, 'OP2', 1)")
                .arg(r));
    }
    int uretim(const QString& urun, double miktar, const QString& lot = QStringLiteral("L1"))
    {
        sql(QStringLiteral(
                "INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU, NETSURE) VALUES "
                "('%1', '2026-03-02', '%2', 'AD', %3, 'D1', 200)")
                .arg(lot, urun)
                .arg(miktar));
        return deger(QStringLiteral("SELECT ID FROM URETIM WHERE LOTNO = '%1'").arg(lot)).toInt();
    }
};
} // namespace

// Filling from the recipe scales each line, gives each operation its target and the by-products their
// share; filling again adds nothing.
TEST_F(UretimDoldurmaTest, RecipeFillScalesLinesTargetsAndByProductsOnce)
{
    const int u = uretim(QStringLiteral("A1"), 25);
    const UretimDolumu d = recetedenDoldur(QStringLiteral("pData"), u);
    ASSERT_EQ(d.durum, UretimDolumu::Tamam) << d.hata.toStdString();
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT STOKKODU, GRUPKODU, BIRIM, DEPOKODU, MIKTAR FROM URETIMMALZEMELERI "
                                "WHERE URETIMID = %1 ORDER BY ID")
                     .arg(u)),
        QStringList({QStringLiteral("A2|G1|KG|D2|10"), QStringLiteral("A3||AD||2.5")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OPERASYONKODU, MAKINAKODU, SAATLIKKAPASITE, HEDEFSURE, MIKTAR, "
                                      "GERCEKLESENSURE FROM URETIMOPERASYON WHERE URETIMID = %1 ORDER BY ID")
                           .arg(u)),
              QStringList({QStringLiteral("OP1|MK1|120|12.5|25|200"), QStringLiteral("OP2||1|1500|25|200")}));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT STOKKODU, DEPOKODU, BIRIM, MIKTAR, LOTNO FROM URETIMYANURUN WHERE "
                                "URETIMID = %1")
                     .arg(u)),
        QStringList({QStringLiteral("A4|D1|AD|5|L1")}));
    EXPECT_EQ(d.malzeme + d.operasyon + d.yanUrun, 5);

    // A second fill finds every list filled.
    const UretimDolumu ikinci = recetedenDoldur(QStringLiteral("pData"), u);
    EXPECT_EQ(ikinci.durum, UretimDolumu::Tamam);
    EXPECT_EQ(ikinci.malzeme + ikinci.operasyon + ikinci.yanUrun, 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMMALZEMELERI")).toInt(), 2);

    // Each list is filled while it alone is empty.
    sql(QStringLiteral("DELETE FROM URETIMOPERASYON"));
    EXPECT_EQ(recetedenDoldur(QStringLiteral("pData"), u).operasyon, 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMMALZEMELERI")).toInt(), 2);
}

// A recipe operation of capacity 120 and a production of 300: 150 minutes.
TEST_F(UretimDoldurmaTest, TargetMinutesFollowTheProductionQuantity)
{
    const int u = uretim(QStringLiteral("A1"), 300);
    ASSERT_EQ(recetedenDoldur(QStringLiteral("pData"), u).durum, UretimDolumu::Tamam);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT HEDEFSURE FROM URETIMOPERASYON WHERE OPERASYONKODU = 'OP1'")).toDouble(),
        150.0);
}

// A production that is not on file, or whose recipe has no lines, gets nothing.
TEST_F(UretimDoldurmaTest, MissingProductionOrEmptyRecipeFillsNothing)
{
    EXPECT_EQ(recetedenDoldur(QStringLiteral("pData"), 999).durum, UretimDolumu::Hata);
    recete(QStringLiteral("A5"), 1);
    const int u = uretim(QStringLiteral("A5"), 3);
    const UretimDolumu d = recetedenDoldur(QStringLiteral("pData"), u);
    EXPECT_EQ(d.durum, UretimDolumu::Tamam);
    EXPECT_EQ(d.malzeme + d.operasyon + d.yanUrun, 0);
}

// Wastage rows come one per recipe line with quantity 0 while there are none; the zero rows then go.
TEST_F(UretimDoldurmaTest, WastageFromTheRecipeAndTheZeroRowsDeleted)
{
    const int u = uretim(QStringLiteral("A1"), 25);
    EXPECT_EQ(sifirFireleriSil(QStringLiteral("pData"), u), 0);
    UretimDolumu d = fireleriAktar(QStringLiteral("pData"), u);
    ASSERT_EQ(d.durum, UretimDolumu::Tamam) << d.hata.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT STOKKODU, BIRIM, DEPOKODU, MIKTAR FROM URETIMFIREHURDALARI ORDER BY ID")),
              QStringList({QStringLiteral("A2|KG|D1|0"), QStringLiteral("A3|AD|D1|0")}));
    EXPECT_EQ(fireleriAktar(QStringLiteral("pData"), u).fire, 0);
    // Rows 0, 0, 5, 0: only the 5 stays.
    sql(QStringLiteral("INSERT INTO URETIMFIREHURDALARI (URETIMID, STOKKODU, MIKTAR) VALUES (%1, 'A2', 5)")
            .arg(u));
    sql(QStringLiteral("INSERT INTO URETIMFIREHURDALARI (URETIMID, STOKKODU, MIKTAR) VALUES (%1, 'A3', 0)")
            .arg(u));
    EXPECT_EQ(sifirFireleriSil(QStringLiteral("pData"), u), 3);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM URETIMFIREHURDALARI")),
              QStringList({QStringLiteral("A2|5")}));
}

// A plan fill writes the plan's materials (mix split), operations and personnel and the recipe's
// by-products, all in one unit: a refused row leaves nothing.
TEST_F(UretimDoldurmaTest, PlanFillIsOneUnit)
{
    const int u = uretim(QStringLiteral("A1"), 100);
    PlanBilgisi plan;
    plan.miktar = 4;
    plan.malzemeler = {{QStringLiteral("A2"), QStringLiteral("KG"), 8, QStringLiteral("A3"),
                        QStringLiteral("AD"), 20, true}};
    plan.operasyonlar = {{QStringLiteral("OP1"), {}, {}, {}, 60.0, 30}};
    plan.personel = {QStringLiteral("P1")};
    UretimDolumu d = plandanDoldur(QStringLiteral("pData"), u, plan, true);
    ASSERT_EQ(d.durum, UretimDolumu::Tamam) << d.hata.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, BIRIM, MIKTAR FROM URETIMMALZEMELERI ORDER BY ID")),
              QStringList({QStringLiteral("A2|KG|160"), QStringLiteral("A3|AD|40")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OPERASYONKODU, HEDEFSURE FROM URETIMOPERASYON")),
              QStringList({QStringLiteral("OP1|750")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO FROM URETIMPERSONEL WHERE URETIMID = %1").arg(u)),
              QStringList({QStringLiteral("P1")}));
    EXPECT_EQ(d.yanUrun, 1);

    // A material the stock card does not know: nothing of the second production is written.
    const int v = uretim(QStringLiteral("A1"), 4, QStringLiteral("L2"));
    plan.malzemeler.push_back({QStringLiteral("YOK"), QStringLiteral("AD"), 1, {}, {}, 0, false});
    d = plandanDoldur(QStringLiteral("pData"), v, plan, false);
    EXPECT_EQ(d.durum, UretimDolumu::Hata);
    EXPECT_TRUE(d.hata.startsWith(QStringLiteral("Stok Kodu Alanı Stok Kartında Tanımlı Olmalıdır.")))
        << d.hata.toStdString();
    for (const char* t : {"URETIMMALZEMELERI", "URETIMOPERASYON", "URETIMPERSONEL", "URETIMYANURUN"})
        EXPECT_EQ(
            deger(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE URETIMID = %2").arg(QLatin1String(t)).arg(v))
                .toInt(),
            0)
            << t;
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET WHERE URETIMID = %1").arg(v)).toInt(),
              1);
}
