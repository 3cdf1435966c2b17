/*
 * Checks the forecast's week calendar, the costing arithmetic and, through the database, the
 * windows that cost a product, plan a year's forecast and cost sales periods. The first tests call
 * the rule functions directly; those on MaliyetTest seed recipes, prices and rates with its
 * helpers, then call procedures or drive windows. A window's script is registered with ui_->ekran,
 * or a ready answer placed in ui_->pencereler, before the call that opens it. Checks inside a
 * script look at the live datasets and widgets, while the SELECTs read what reached the tables,
 * with fields joined by '|' in column order.
 */
#include "UretimTest.h"

#include "tests/support/EkranGoruntusu.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "production/HaftalikMatris.h"
#include "production/TfrmBirimMaliyet.h"
#include "production/TfrmOngoruPlan.h"
#include "production/TfrmSatisMaliyet.h"
#include "production/TfrmSatisMaliyetDonem.h"
#include "production/TfrmUrunListesi.h"
#include "production/TfrmYeniMaliyetHesapla.h"
#include "production/rules/MaliyetDeposu.h"
#include "production/rules/OngoruPlani.h"

#include <QLabel>
#include <QSpinBox>

using namespace kivra::uretim;

namespace
{
// ISO text lets a date be compared with the literals of the case table, and a failure prints
// readable dates.
QString gun(const QDate& d)
{
    return d.toString(Qt::ISODate);
}
} // namespace

// Weeks across year ends: the first week of a year may be the previous year's last (2023 begins on a
// Sunday), the last week of a year may be week 1 of the next, and the two week-1s of 2025 stay apart.
TEST(OngoruHaftalari, IsoWeeksAcrossYearEnds)
{
    // One calendar year: the Monday and ISO key of its first and last week, and the number of
    // weeks that touch it. The key's year is the ISO year, which can differ from yil at both ends.
    struct Durum {
        int yil;
        const char* ilkBas;
        HaftaAnahtari ilk;
        const char* sonBas;
        HaftaAnahtari son;
        size_t sayi;
    };
    // All four years touch 53 weeks for different reasons: 2023 has 2022/52 plus its own 52, 2024
    // and 2025 have their own 52 plus week 1 of the next year, and 2026 has 53 ISO weeks of its
    // own.
    for (const Durum& d : {Durum{2023, "2022-12-26", {2022, 52}, "2023-12-25", {2023, 52}, 53},
                           Durum{2024, "2024-01-01", {2024, 1}, "2024-12-30", {2025, 1}, 53},
                           Durum{2025, "2024-12-30", {2025, 1}, "2025-12-29", {2026, 1}, 53},
                           Durum{2026, "2025-12-29", {2026, 1}, "2026-12-28", {2026, 53}, 53}}) {
        const std::vector<Hafta> h = yilinHaftalari(d.yil);
        // Stops here on a wrong count, because front() and back() below are undefined on an empty
        // vector.
        ASSERT_EQ(h.size(), d.sayi) << d.yil;
        EXPECT_EQ(gun(h.front().bas), QLatin1String(d.ilkBas)) << d.yil;
        EXPECT_EQ(h.front().anahtar, d.ilk) << d.yil;
        EXPECT_EQ(gun(h.back().bas), QLatin1String(d.sonBas)) << d.yil;
        EXPECT_EQ(h.back().anahtar, d.son) << d.yil;
        // Both ends are inclusive: Monday plus 6 days is Sunday.
        EXPECT_EQ(h.front().bit, h.front().bas.addDays(6));
        // Strictly rising keys also rule out duplicates. In 2025 the first key is 2025/1 and the
        // last 2026/1, so ordering by week number alone would fail here.
        for (size_t i = 1; i < h.size(); ++i)
            EXPECT_LT(h[i - 1].anahtar, h[i].anahtar) << d.yil << " " << i;
    }
    // The week is padded to two digits.
    EXPECT_EQ(haftaEtiketi({2025, 1}), QStringLiteral("2025/01"));
}

// Costing figures: a missing rate or forecast shows empty, a line in pieces has no cost per kilo.
TEST(MaliyetKurallari, FiguresGuardTheirDivisions)
{
    // Quantity 3 at 10 lira is 30 lira, and at a rate of 30 that is 1 in the currency.
    EXPECT_EQ(satirMaliyeti(3, 10, 30).tl, 30);
    EXPECT_EQ(satirMaliyeti(3, 10, 30).doviz, 1);
    // A rate of 0 leaves only the currency amount empty; without a price the lira amount is empty
    // too. Empty is kept apart from a cost of 0.
    EXPECT_FALSE(satirMaliyeti(3, 10, 0).doviz);
    EXPECT_FALSE(satirMaliyeti(3, std::nullopt, 30).tl);
    EXPECT_DOUBLE_EQ(*farkliMaliyet(200, 10), 220);
    // The percentage is taken of the evaluated cost, the first argument, not of the calculated
    // one: 20 / 220 gives about 9.09, where 20 / 200 would give 10.
    EXPECT_DOUBLE_EQ(*farkYuzdesi(220, 200), 20.0 / 220 * 100);
    // Comparing the optional with 0 also proves that it holds a value; an evaluated cost of 0, on
    // the next line, gives an empty result instead.
    EXPECT_EQ(farkYuzdesi(100, 100), 0);
    EXPECT_FALSE(farkYuzdesi(0, 50));
    EXPECT_EQ(kiloMaliyeti(20, 4, QStringLiteral("KG")), 5);
    EXPECT_FALSE(kiloMaliyeti(20, 4, QStringLiteral("ADET")));
    EXPECT_FALSE(kiloMaliyeti(20, 0, QStringLiteral("KG")));
}

// The explosion's lines in order with their levels; a priced semi-finished item is shown but its
// components make the total; an unpriced line adds nothing and is counted.
TEST(MaliyetKurallari, TotalsCountOnlyLinesNotExploded)
{
    // P makes 1 from 2 of A and 1 of C; A makes 10 from 5 of B. C gets no price below, so it
    // stands for the unpriced line.
    ReceteKitabi k;
    Recete& p = k.receteEkle(QStringLiteral("P"), 1, 0);
    k.satirEkle(p, QStringLiteral("A"), 2);
    k.satirEkle(k.kodBul(QStringLiteral("P")), QStringLiteral("C"), 1);
    Recete& a = k.receteEkle(QStringLiteral("A"), 10, 1);
    k.satirEkle(a, QStringLiteral("B"), 5);
    FiyatTablosu f;
    f.insert(QStringLiteral("A"), {100, 120});
    f.insert(QStringLiteral("B"), {2, 3});
    // For 4 of P: A is 4 x 2 = 8, B is 8 x 5 / 10 = 4 and C is 4 x 1 = 4. MaxFiyat takes the
    // second price of each pair, so A costs 8 x 120 = 960 and B 4 x 3 = 12.
    const auto satirlar = maliyetSatirlari(k, QStringLiteral("P"), 4, 6, f, HesapTuru::MaxFiyat, 30);
    ASSERT_EQ(satirlar.size(), 3u);
    QStringList l;
    for (const MaliyetSatiri& s : satirlar)
        l << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(s.stokKodu)
                 .arg(s.miktar)
                 .arg(s.seviye)
                 .arg(s.patlatildi)
                 .arg(s.maliyet.tl ? QString::number(*s.maliyet.tl) : QStringLiteral("-"));
    // Fields are code, quantity, level, exploded flag and lira cost. B follows A directly, before
    // C, because a component is listed under its parent.
    EXPECT_EQ(l, (QStringList{QStringLiteral("A 8 1 1 960"), QStringLiteral("B 4 2 0 12"),
                              QStringLiteral("C 4 1 0 -")}));
    // A's 960 is left out because its component B already carries the cost; adding both would
    // count the same material twice. C adds nothing but raises fiyatsiz to 1.
    const MaliyetToplami t = maliyetToplami(satirlar);
    EXPECT_EQ(t.tl, 12);
    EXPECT_DOUBLE_EQ(t.doviz, 12.0 / 30);
    EXPECT_EQ(t.fiyatsiz, 1);
}

// Fixture for the costing tests: two suppliers are always present, while prices, rates and recipes
// are added by each test through the helpers, so a missing price or rate is a deliberate part of a
// case.
class MaliyetTest : public UretimTest
{
protected:
    void SetUp() override
    {
        UretimTest::SetUp();
        sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('T1', 'Tedarikçi Bir')"));
        sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('T2', 'Tedarikçi İki')"));
    }
    // Adds one price-list row; date, unit and both day counts are fixed because the tests vary
    // only supplier, item, price and currency. The three texts are filled in by one arg call,
    // leaving %4 for the number, which arg writes with a decimal point in any locale.
    void fiyat(const QString& tedarikci, const QString& kod, double f,
               const QString& para = QStringLiteral("TL"))
    {
        sql(QStringLiteral("INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, "
                           "SONFIYATTARIHI, BIRIM, VADEGUN, TESLIMATGUN) VALUES ('%1', '%2', '%3', %4, "
                           "'2025-01-01', 'AD', 30, 7)")
                .arg(tedarikci, kod, para)
                .arg(f));
    }
    // Adds the rate of one currency for one day only. The tests give the buying and selling rates
    // different values so that the expected figures show which of them was used.
    void kur(const QString& kod, const QDate& t, double alis, double satis)
    {
        sql(QStringLiteral(
                "INSERT INTO DOVIZKURLARI (TARIH, KURKODU, ALIS, SATIS) VALUES ('%1', '%2', %3, %4)")
                .arg(t.toString(Qt::ISODate), kod)
                .arg(alis)
                .arg(satis));
    }
    // The product A1 (recipe quantity 1): semi-finished A2 2 pieces (its recipe of 10 holds A3 5) and A4 1.
    int urunAgaci()
    {
        const int p = recete(QStringLiteral("A1"), 1);
        satir(p, QStringLiteral("A2"), 2);
        satir(p, QStringLiteral("A4"), 1);
        // A2's recipe is for 10 pieces, so one A1 needs 2 x 5 / 10 = 1 of A3. The returned id is
        // that of A1's recipe, which urunSecilir needs.
        satir(recete(QStringLiteral("A2"), 10, 1), QStringLiteral("A3"), 5);
        return p;
    }
    // The recipe picker answers with a product.
    void urunSecilir(const QString& kod, int receteId)
    {
        // The handler fills the result fields and reports acceptance itself, so no row has to be
        // picked in the list. It captures by value because it is stored and runs after this helper
        // has returned.
        ui_->pencereler[QStringLiteral("TfrmUrunListesi")] = [kod, receteId](QDialog* d) {
            auto* u = static_cast<TfrmUrunListesi*>(d);
            u->StokKodu = kod;
            u->Birim = QStringLiteral("AD");
            u->StokCinsi = QStringLiteral("Kalem");
            u->ReceteID = receteId;
            u->SecimOK = 1;
            return 1;
        };
    }
};

// The rate of lira is 1, of a currency without a rate that day 0; the recipe's unit and quantity.
TEST_F(MaliyetTest, RateAndRecipeUnitProcedures)
{
    kur(QStringLiteral("USD"), QDate(2025, 3, 1), 30, 31);
    // Lira needs no row in DOVIZKURLARI. For USD the buying rate 30 is returned, not the selling
    // rate 31, and the rate of 1 March is not carried over to 2 March.
    EXPECT_EQ(yordam("SP_DOVIZKURU", {"DK", "T"}, {"TL", QDate(2025, 3, 1)}, {"KUR"}), QStringLiteral("1"));
    EXPECT_EQ(yordam("SP_DOVIZKURU", {"DK", "T"}, {"USD", QDate(2025, 3, 1)}, {"KUR"}), QStringLiteral("30"));
    EXPECT_EQ(yordam("SP_DOVIZKURU", {"DK", "T"}, {"USD", QDate(2025, 3, 2)}, {"KUR"}), QStringLiteral("0"));
    recete(QStringLiteral("A5"), 10);
    EXPECT_EQ(yordam("SP_RECETEBIRIM", {"SK"}, {"A5"}, {"BR", "MK"}), QStringLiteral("AD|10"));
}

// A run in USD through the dialog: the rate follows the currency, the lines come in explosion order with
// their levels, the priced semi-finished line is not counted beside its component, the unpriced line is
// counted; the database's totals agree.
TEST_F(MaliyetTest, UnitCostRunThroughTheDialog)
{
    const int p = urunAgaci();
    // Today is taken from the server, since the run looks up the rate of its own day and the local
    // clock could be on another date.
    const QDate bugun = dmo_->SunucuZamani().date();
    kur(QStringLiteral("USD"), bugun, 30, 32);
    fiyat(QStringLiteral("T1"), QStringLiteral("A2"), 100);
    fiyat(QStringLiteral("T1"), QStringLiteral("A3"), 2);
    fiyat(QStringLiteral("T2"), QStringLiteral("A3"), 1, QStringLiteral("USD")); // 30 and 32 in lira
    urunSecilir(QStringLiteral("A1"), p);
    // Registered before the costing window is shown, because maliyetHesapla opens this dialog from
    // inside that window's script.
    ui_->ekran(QStringLiteral("TfrmYeniMaliyetHesapla"), [&](QDialog* d) {
        auto* w = static_cast<TfrmYeniMaliyetHesapla*>(d);
        w->urunSec();
        // Choosing the product brings in its recipe's quantity and unit; the rate starts at 1 and
        // changes as soon as the currency is set, before anything is saved.
        EXPECT_EQ(w->dtCalisma->value(QStringLiteral("MIKTAR")).toDouble(), 1);
        EXPECT_EQ(w->dtCalisma->text(QStringLiteral("BIRIM")), QStringLiteral("AD"));
        EXPECT_EQ(w->dtCalisma->value(QStringLiteral("KURDEGERI")).toDouble(), 1);
        w->dtCalisma->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("USD"));
        EXPECT_EQ(w->dtCalisma->value(QStringLiteral("KURDEGERI")).toDouble(), 30);
        w->dtCalisma->setValue(QStringLiteral("MIKTAR"), 4);
        ekranVeGoruntusu(w, "YeniMaliyetHesapla", 80);
        w->tamam();
    });
    auto* w = dmo_->form<TfrmBirimMaliyet>();
    ui_->ekran(QStringLiteral("TfrmBirimMaliyet"), [&](QDialog*) {
        w->maliyetHesapla();
        ASSERT_EQ(w->dtCalismalar->rowCount(), 1);
        // Four A1 need 8 of A2, 4 of A3 and 4 of A4. A3 is taken at 2 lira rather than at the
        // dollar price worth 30 or 32, giving 4 x 2 = 8; A2's 800 is not added, and A4 is the one
        // line without a price.
        EXPECT_EQ(w->dtUrunler->value(QStringLiteral("TLMALZEMEMALIYETI")).toDouble(), 8);
        EXPECT_EQ(w->dtUrunler->value(QStringLiteral("FIYATSIZ")).toInt(), 1);
        EXPECT_EQ(w->dtSatirlar->rowCount(), 3);
        ekranVeGoruntusu(w, "BirimMaliyet", 80);
    });
    dmo_->ui().showModal(w);
    // COALESCE turns an empty cost into -1, so that an unpriced line cannot be mistaken for one
    // that costs 0.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT STOKKODU, MIKTAR, SEVIYENO, COALESCE(TLMALIYET, -1), PATLATILDI FROM MALIYETDETAY "
                  "ORDER BY ID")),
              (QStringList{QStringLiteral("A2|8|1|800|1"), QStringLiteral("A3|4|2|8|0"),
                           QStringLiteral("A4|4|1|-1|0")}));
    // The product row's stored totals stand beside those returned by SP_BIRIMTOPLAMMALIYET for the
    // same row: 8 lira, and 8 / 30 = 0.2667 in USD. The procedure takes U.ID as its argument, so
    // the join needs no condition of its own.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT M.SICILNO, M.URUNKODU, M.RECETEID, U.STOKKODU, U.MIKTAR, "
                                "ROUND(U.MALZEMEMALIYETI, 4), U.TLMALZEMEMALIYETI, T.TLM, ROUND(T.M, 4), "
                                "T.FIYATSIZ FROM MALZEMEMALIYET M JOIN MALZEMEMALIYETLERI U ON U.MALIYETID = "
                                "M.ID LEFT JOIN SP_BIRIMTOPLAMMALIYET(U.ID) T ON 1 = 1")),
        QStringList{QStringLiteral("P1|A1|%1|A1|4|0.2667|8|8|0.2667|1").arg(p)});
}

// A currency without a rate: "Tamam" says so, the dialog stays open and no run is saved; "İptal" drops it.
TEST_F(MaliyetTest, RunWithoutRateIsRefused)
{
    const int p = urunAgaci();
    urunSecilir(QStringLiteral("A1"), p);
    // Visibility is noted inside the script, between tamam and iptal; after showModal returns the
    // dialog is closed either way.
    bool acik = false;
    ui_->ekran(QStringLiteral("TfrmYeniMaliyetHesapla"), [&](QDialog* d) {
        auto* w = static_cast<TfrmYeniMaliyetHesapla*>(d);
        w->urunSec();
        w->dtCalisma->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("EUR"));
        w->tamam();
        acik = w->isVisible();
        w->iptal();
    });
    auto* w = dmo_->form<TfrmBirimMaliyet>();
    ui_->ekran(QStringLiteral("TfrmBirimMaliyet"), [&](QDialog*) { w->maliyetHesapla(); });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(acik);
    // Comparing the whole filtered list, not just searching it, also proves that the warning came
    // only once.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("mesaj:")),
              QStringList{QStringLiteral(
                  "mesaj: Dikkat Kur Değeri Sıfır olarak görülmektedir. Döviz Değerlerini Giriniz...||")});
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM MALZEMEMALIYET")).toInt(), 0);
    EXPECT_EQ(dmo_->form<TfrmYeniMaliyetHesapla>()->SecimOK, 0);
}

// The forecast: "OK" makes the weeks of the year once; the material matrix is one recipe level deep, keyed
// by ISO year and week, and a second calculation replaces the year's rows instead of adding to them.
TEST_F(MaliyetTest, ForecastWeeksAndMaterialMatrix)
{
    const int p = recete(QStringLiteral("A1"), 10);
    // Ten A1 take 5 of A2, so the material need is half the planned quantity: 3 gives 1.5, 100
    // gives 50 and 4 gives 2.
    satir(p, QStringLiteral("A2"), 5);
    satir(recete(QStringLiteral("A2"), 1, 1), QStringLiteral("A3"), 7); // not exploded further
    urunSecilir(QStringLiteral("A1"), p);
    // A row of another year, which must survive the calculation for 2025: only the rows of the
    // planned year may be replaced.
    sql(QStringLiteral("INSERT INTO ONGORUPLANMALZEME (STOKKODU, HAFTA, YIL, BASLAMA, BITIS, MIKTAR) VALUES "
                       "('A9', 3, 2024, '2024-01-15', '2024-01-21', 9)"));
    auto* w = dmo_->form<TfrmOngoruPlan>();
    ui_->ekran(QStringLiteral("TfrmOngoruPlan"), [&](QDialog*) {
        EXPECT_EQ(w->seYil->value(), dmo_->SunucuZamani().date().year());
        w->seYil->setValue(2025);
        ASSERT_TRUE(w->dtUrunler->append());
        w->urunSec();
        w->haftalariOlustur();
        w->haftalariOlustur();
        ASSERT_EQ(w->dtHaftalar->rowCount(), 53);
        // Finds the week by its starting date, because week number 1 occurs twice among the weeks
        // of 2025. A failed ASSERT leaves only this lambda, not the test.
        const auto miktar = [&](const char* bas, int m) {
            ASSERT_TRUE(w->dtHaftalar->locate(QStringLiteral("BASTARIH"),
                                              QDate::fromString(QLatin1String(bas), Qt::ISODate)));
            ASSERT_TRUE(w->dtHaftalar->edit());
            w->dtHaftalar->setValue(QStringLiteral("MIKTAR"), m);
            ASSERT_TRUE(kivra::db::postAlone(w->dtHaftalar));
        };
        miktar("2024-12-30", 3);
        miktar("2025-03-17", 100);
        miktar("2025-12-29", 4);
        ekranVeGoruntusu(w, "OngoruPlan", 80);
        w->sayfalar->setCurrentIndex(1);
        // The two week-1 quantities land in separate columns: the week of 2024-12-30 is 2025/1 and
        // that of 2025-12-29 is 2026/1. With the week number alone as key, 3 and 4 would share a
        // cell.
        EXPECT_EQ(w->planMatrisi->hucre({QStringLiteral("A1"), QStringLiteral("Kalem 1")}, {2025, 1}),
                  QStringLiteral("3"));
        EXPECT_EQ(w->planMatrisi->hucre({QStringLiteral("A1"), QStringLiteral("Kalem 1")}, {2026, 1}),
                  QStringLiteral("4"));
        w->sayfalar->setCurrentIndex(2);
        w->malzemeIhtiyaciniHesapla();
        w->malzemeIhtiyaciniHesapla();
        EXPECT_EQ(w->malzemeMatrisi->hucre({QStringLiteral("A2")}, {2025, 12}), QStringLiteral("50"));
        ekranVeGoruntusu(w, "OngoruMalzemeMatrisi", 80);
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM ONGORUPLANDETAY WHERE YIL = 2025 AND BIRIM = 'AD'"))
                  .toInt(),
              53);
    // In this table YIL is the planned year, so both A2 rows of week 1 carry 2025 and only BASLAMA
    // tells them apart. A3 does not appear, and no row is doubled by the second calculation.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT STOKKODU, HAFTA, YIL, BASLAMA, MIKTAR, BIRIM FROM ONGORUPLANMALZEME "
                                "ORDER BY YIL, BASLAMA")),
        (QStringList{QStringLiteral("A9|3|2024|2024-01-15|9|"), QStringLiteral("A2|1|2025|2024-12-30|1.5|AD"),
                     QStringLiteral("A2|12|2025|2025-03-17|50|AD"),
                     QStringLiteral("A2|1|2025|2025-12-29|2|AD")}));
}

// Sales costing: a product is exploded when saved new, again on a change of product or quantity only; a
// line's quantity reprices it, its difference percent evaluates it; a period is copied at today's prices
// when today has a rate, otherwise it stays empty and the rate download is offered.
TEST_F(MaliyetTest, SalesCostingExplodesOnlyOnProductOrQuantityChange)
{
    const int p = urunAgaci();
    const QDate bugun = dmo_->SunucuZamani().date();
    // Only yesterday gets a rate. That is enough for the first period, and leaves today without
    // one for the copying step further down.
    kur(QStringLiteral("USD"), bugun.addDays(-1), 20, 21);
    fiyat(QStringLiteral("T1"), QStringLiteral("A2"), 100);
    fiyat(QStringLiteral("T1"), QStringLiteral("A3"), 2);
    urunSecilir(QStringLiteral("A1"), p);
    // Reads the lines back from the table in ID order, so index 1 is A3 in the checks below. The
    // two costs are the calculated and the evaluated one, with -1 for empty.
    const auto cizgiler = [&] {
        return satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR, SEVIYENO, COALESCE(HESAPTLMALIYET, -1), "
                                       "COALESCE(TLMALIYET, -1), FARKYUZDE "
                                       "FROM SATMALIYETURUNDETAY ORDER BY ID"));
    };
    ui_->ekran(QStringLiteral("TfrmSatisMaliyetDonem"), [&](QDialog* d) {
        auto* w = static_cast<TfrmSatisMaliyetDonem*>(d);
        w->dtDonem->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("USD"));
        // The rate follows the rate date as well as the currency: yesterday's buying rate is 20.
        w->dtDonem->setValue(QStringLiteral("KURTARIHI"), bugun.addDays(-1));
        EXPECT_EQ(w->dtDonem->value(QStringLiteral("KURDEGERI")).toDouble(), 20);
        w->tamam();
    });
    auto* w = dmo_->form<TfrmSatisMaliyet>();
    ui_->cevaplar = {QMessageBox::Yes, QMessageBox::No};
    ui_->pencereler[QStringLiteral("TfrmSatisMaliyetDetayi")] = [](QDialog*) { return 0; };
    ui_->ekran(QStringLiteral("TfrmSatisMaliyet"), [&](QDialog*) {
        w->maliyetHesapla();
        ASSERT_EQ(w->veri.donemler->rowCount(), 1);
        ASSERT_TRUE(w->veri.urunler->append());
        w->urunSec();
        ASSERT_TRUE(kivra::db::postAlone(w->veri.urunler));
        // Work that the save leaves in the event loop has to run before the lines are read; the
        // later calls after a save serve the same purpose.
        QCoreApplication::processEvents();
        // For one A1: 2 of A2 at 100 is 200, 1 of A3 at 2 is 2, and A4 has no price. The product's
        // total is 2, since A2 is exploded into A3.
        EXPECT_EQ(cizgiler(), (QStringList{QStringLiteral("A2|2|1|200|200|0"), QStringLiteral("A3|1|2|2|2|0"),
                                           QStringLiteral("A4|1|1|-1|-1|0")}));
        EXPECT_EQ(w->veri.urunler->value(QStringLiteral("HSTLML")).toDouble(), 2);
        EXPECT_EQ(w->veri.urunler->value(QStringLiteral("FIYATSIZ")).toInt(), 1);
        EXPECT_EQ(w->veri.kalemler->rowCount(), 1);

        ASSERT_TRUE(w->veri.satirlar->locate(QStringLiteral("STOKKODU"), QStringLiteral("A3")));
        ASSERT_TRUE(w->veri.satirlar->edit());
        // Ten percent raises A3 from 2 to 2.2, and the product's evaluated total with it. The
        // grid's FARK is 0.2 / 2.2 x 100 = 9.0909, shown with a decimal comma.
        w->veri.satirlar->setValue(QStringLiteral("FARKYUZDE"), 10);
        ASSERT_TRUE(kivra::db::postAlone(w->veri.satirlar));
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(w->veri.urunler->value(QStringLiteral("TLML")).toDouble(), 2.2);
        const int fark = w->gridUrunler->dataModel()->columnOf(QStringLiteral("FARK"));
        EXPECT_EQ(w->gridUrunler->dataModel()->index(0, fark).data().toString().left(6),
                  QStringLiteral("9,0909"));

        // Another field of the product: the lines and their evaluation stay.
        ASSERT_TRUE(w->veri.urunler->edit());
        w->veri.urunler->setValue(QStringLiteral("BIRIM"), QStringLiteral("KG"));
        ASSERT_TRUE(kivra::db::postAlone(w->veri.urunler));
        QCoreApplication::processEvents();
        // The 2.2 and the 10 are the proof: exploding the product again would have reset A3 to 2
        // and 0.
        EXPECT_EQ(cizgiler().value(1), QStringLiteral("A3|1|2|2|2.2|10"));

        ASSERT_TRUE(w->veri.kalemler->edit());
        // Labour of 7.8 plus evaluated material of 2.2 makes 10 lira, and at the period's rate of
        // 20 that is 0.5.
        w->veri.kalemler->setValue(QStringLiteral("ISCILIKMALIYETI"), 7.8);
        w->kalemleriKaydet();
        EXPECT_EQ(w->lbToplamTl->text(), QStringLiteral("10"));
        EXPECT_EQ(w->lbToplam->text(), QStringLiteral("0,5"));
        ekranVeGoruntusu(w, "SatisMaliyet", 80);

        // A line's quantity reprices it.
        ASSERT_TRUE(w->veri.satirlar->locate(QStringLiteral("STOKKODU"), QStringLiteral("A3")));
        ASSERT_TRUE(w->veri.satirlar->edit());
        w->veri.satirlar->setValue(QStringLiteral("MIKTAR"), 3);
        ASSERT_TRUE(kivra::db::postAlone(w->veri.satirlar));
        QCoreApplication::processEvents();
        // Three at 2 lira is 6 for both costs. Repricing also drops the earlier 10 percent, so the
        // evaluated cost starts again from the calculated one.
        EXPECT_EQ(cizgiler().value(1), QStringLiteral("A3|3|2|6|6|0"));

        // The quantity of the product: built again, not appended.
        ASSERT_TRUE(w->veri.urunler->edit());
        w->veri.urunler->setValue(QStringLiteral("MIKTAR"), 2);
        ASSERT_TRUE(kivra::db::postAlone(w->veri.urunler));
        QCoreApplication::processEvents();
        // The quantity of 3 typed above is replaced by the recipe's 1, and the count of 3 shows
        // that the old lines were removed. A3 stays at 1 although the product's quantity is now 2.
        EXPECT_EQ(cizgiler().value(1), QStringLiteral("A3|1|2|2|2|0"));
        EXPECT_EQ(cizgiler().size(), 3);

        // Copying at today's prices: today has no rate, so the new period stays empty.
        w->fiyatlariGuncelle();
        // The new period is created and becomes the current one even without a rate; only its
        // products are missing.
        EXPECT_EQ(w->veri.donemler->rowCount(), 2);
        EXPECT_TRUE(w->veri.urunler->isEmpty());
        kur(QStringLiteral("USD"), bugun, 40, 41);
        // Back to the first period, because the current one is empty and a copy of it would have
        // no products to price.
        ASSERT_TRUE(w->veri.donemler->first());
        ui_->cevaplar = {QMessageBox::Yes};
        w->fiyatlariGuncelle();
        EXPECT_EQ(w->veri.donemler->rowCount(), 3);
        EXPECT_EQ(w->veri.urunler->rowCount(), 1);
        EXPECT_EQ(w->veri.satirlar->rowCount(), 3);
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("soru: Günlük Döviz Bilgileri Bulunamamıştır. Merkez Bankasından Aktarılsın mı...?")));
    // The third period holds the priced copy: A3 costs 2 lira / 40 = 0.05 in USD at today's rate,
    // while the labour cost of 7.8 is carried over unchanged.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT Z.KURDEGERI, L.STOKKODU, L.HESAPMALIYET, L.FARKYUZDE, K.ISCILIKMALIYETI "
                  "FROM SATMALIYETZAMANLARI Z JOIN SATMALIYETURUNLERI U ON U.SATMALIYETZAMANID = "
                  "Z.ID JOIN SATMALIYETURUNDETAY L ON L.MALIYETURUNID = U.ID JOIN "
                  "SATMALIYETDETAYLARI K ON K.SATMALIYETURUNLERI_ID = U.ID WHERE Z.ID = 3 AND "
                  "L.STOKKODU = 'A3'")),
              QStringList{QStringLiteral("40|A3|0.05|0|7.8")});
}
