/*
 * Writes plans and productions with plain SQL, then reads back the material, operation and flag
 * rows the database is expected to derive from them. The fixture first stores two recipes, and its
 * helpers insert a plan or production and hand back its ID, which the tests use to find the
 * derived rows. Some tests also call the C++ rules or the plan reader with the same numbers, so
 * both sides have to agree. Expected values depend on the recipe base quantities set in the
 * fixture, so changing a recipe there changes results in several tests.
 */
#include "UretimTest.h"

#include "platform/db/FbStatement.h"
#include "production/rules/PlanDeposu.h"
#include "production/rules/PlanHesaplari.h"

#include <cmath>

using kivra::db::execInUnit;

// Product A1 (recipe 100) of 2 KG of A2, 1 of semi-finished A3 with a mix of 20 % A4 inside its share, and
// operation KES at 120 an hour costing 3; A3 (recipe 4, semi-finished) of 3 of A5 and operation BOY
// at 60 an hour. A6 has no recipe.
class PlanTetikleyiciTest : public UretimTest
{
protected:
    // Stores the recipes that the plans below are scaled from. It does so before any plan exists,
    // because details are derived when a plan is written: a plan inserted earlier would find no
    // recipe lines to take.
    void SetUp() override
    {
        // The base fixture goes first, since the recipe and SQL helpers used next come from it.
        UretimTest::SetUp();
        // The returned recipe ID ties the lines below to their recipe. The 100 is the quantity the
        // recipe is written for, so a plan of 500 multiplies its lines by 5.
        const int a1 = recete(QStringLiteral("A1"), 100);
        // The base here is 4, not 100, so a plan of 20 also scales by 5. The different base shows
        // whether the scaling really divides by the recipe's own quantity.
        const int a3 = recete(QStringLiteral("A3"), 4, 1);
        for (const QString& s :
             {QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')"),
              QStringLiteral("INSERT INTO OPERASYONTANIM VALUES ('BOY', 'Boya')"),
              QStringLiteral(
                  "INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (%1, 'A2', "
                  "'KG', 2)")
                  .arg(a1),
              QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR, KARISIMKODU, "
                             "KARISIMORANI, ORANDAHIL) VALUES (%1, 'A3', 'AD', 1, 'A4', 20, 1)")
                  .arg(a1),
              QStringLiteral("INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR, BIRIMMALIYET, "
                             "PARABIRIMI, MAKINAKODU) VALUES (%1, 'KES', 120, 3, 'TL', 'M1')")
                  .arg(a1),
              QStringLiteral(
                  "INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR) VALUES (%1, 'A5', "
                  "'AD', 3)")
                  .arg(a3),
              QStringLiteral("INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MIKTAR, BIRIMMALIYET, "
                             "PARABIRIMI) VALUES (%1, 'BOY', 60, 0.5, 'TL')")
                  .arg(a3)})
            sql(s);
    }

    // Runs one insert and returns the highest ID in the table as the ID of the new row. This holds
    // only while IDs rise and nothing else writes to that table in between. A failed insert is
    // reported but does not stop the helper, so the caller may then get the ID of an older row.
    int yaz(const QString& ekle, const QString& tablo)
    {
        QString hata;
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns int.
        EXPECT_TRUE(execInUnit(QStringLiteral("pData"), ekle, {}, &hata)) << hata.toStdString();
        return deger(QStringLiteral("SELECT MAX(ID) FROM %1").arg(tablo)).toInt();
    }
    // Inserts a shipment plan with a fixed shipment date; the production date can be chosen
    // because material rows take their date from it. This table spells its production date column
    // PLANURETIMRARIHI, while the semi-finished plans use PLANURETIMTARIHI, so statements cannot
    // be copied between the two without changing it.
    int sevkPlani(const char* kod, double miktar, const char* uretim = "2026-03-02")
    {
        return yaz(QStringLiteral("INSERT INTO SEVKIYATPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMRARIHI, "
                                  "PLANSEVKTARIHI) VALUES ('%1', 'AD', %2, '%3', '2026-03-09')")
                       .arg(QLatin1String(kod))
                       .arg(miktar)
                       .arg(QLatin1String(uretim)),
                   QStringLiteral("SEVKIYATPLANLAMA"));
    }
    // The semi-finished counterpart, with a fixed production date. Its IDs are counted in its own
    // table and can equal those of shipment plans.
    int yariPlan(const char* kod, double miktar)
    {
        return yaz(QStringLiteral("INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, PLANURETIMTARIHI) "
                                  "VALUES ('%1', 'AD', %2, '2026-03-02')")
                       .arg(QLatin1String(kod))
                       .arg(miktar),
                   QStringLiteral("YARIMAMULPLANLAMA"));
    }
    // Plan IDs are passed as text and placed in the statement without quotes, so a caller can give
    // either a number or NULL for a plan the production does not belong to. The product is A1
    // whatever the plan is for; the tests link the two by plan ID alone.
    int uretim(const QString& lot, const QString& ymPlan, const QString& sevkPlan)
    {
        return yaz(
            QStringLiteral("INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, YARIMAMULPLANID, "
                           "PLANID) VALUES ('%1', '2026-03-02', 'A1', 'AD', 5, %2, %3)")
                .arg(lot, ymPlan, sevkPlan),
            QStringLiteral("URETIM"));
    }
    // For statements that must succeed; the database message is shown if one does not.
    void calistir(const QString& s)
    {
        QString hata;
        EXPECT_TRUE(execInUnit(QStringLiteral("pData"), s, {}, &hata)) << hata.toStdString();
    }
    // For statements that must fail. It returns the error text so that the caller can compare the
    // exact message the user would see; if the statement succeeds, the text of the statement
    // itself is printed.
    QString reddedilen(const QString& s)
    {
        QString hata;
        EXPECT_FALSE(execInUnit(QStringLiteral("pData"), s, {}, &hata)) << s.toStdString();
        return hata;
    }
    // The 'g' format drops trailing zeros, so 600.0 becomes "600" and 2.5 stays "2.5". Twelve
    // digits hide the tiny rounding errors of double arithmetic in text comparisons.
    static QString sayi(double d) { return QString::number(d, 'g', 12); }
    // Works for both plan tables, as they share the ID and URETIM column names. A NULL or missing
    // value would also read as 0.
    int uretildi(const char* tablo, int id)
    {
        return deger(QStringLiteral("SELECT URETIM FROM %1 WHERE ID = %2").arg(QLatin1String(tablo)).arg(id))
            .toInt();
    }
};

// A shipment plan of 500: materials scaled from the recipe of 100 and dated on the production date,
// the operation with quantity, cost and target minutes, as the rules compute them.
TEST_F(PlanTetikleyiciTest, ShipmentPlanTakesMaterialsAndOperationsFromTheRecipe)
{
    // 500 / 100 gives a factor of 5, so 2 KG of A2 becomes 10 and 1 of A3 becomes 5. The mix A4
    // gets no row of its own.
    const int id = sevkPlani("A1", 500);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, BIRIM, MIKTAR, TARIH FROM SEVKPLANLAMAMALZEME WHERE "
                                      "SEVKID = %1 ORDER BY ID")
                           .arg(id)),
              (QStringList{QStringLiteral("A2|KG|10|2026-03-02"), QStringLiteral("A3|AD|5|2026-03-02")}));
    // Quantity is 120 x 5 = 600 and cost 3 x 5 = 15, while unit cost and hourly capacity are
    // copied unscaled. Target minutes come from the plan quantity: 500 / 120 x 60 = 250.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT OPERASYONKODU, PARABIRIMI, BIRIMALIYET, MALIYET, MIKTAR, MAKINAKODU, "
                                "SAATLIKKAPASITE, HEDEFSURE FROM SEVKPLANLAMAOPERASYON WHERE YARIID = %1")
                     .arg(id)),
        QStringList{QStringLiteral("KES|TL|3|15|600|M1|120|250")});

    using namespace kivra::uretim;
    // The same recipe line, base and plan quantity go through the C++ rule, which must give the
    // values just read from the database. If one side's formula changes, the other has to follow.
    const PlanOperasyonu op =
        planOperasyonu({QStringLiteral("KES"), QStringLiteral("TL"), QStringLiteral("M1"), 120, 3}, 100, 500);
    // The target is optional, so a missing one shows as -1 here and fails the comparison instead
    // of reading an empty value.
    EXPECT_EQ(sayi(op.miktar) + '|' + sayi(op.maliyet) + '|' + sayi(op.hedefSure.value_or(-1)),
              QStringLiteral("600|15|250"));
    EXPECT_DOUBLE_EQ(planMalzemesi({QStringLiteral("A2"), QStringLiteral("KG"), 2}, 100, 500).miktar, 10);

    // A product without a recipe plans nothing.
    const int bos = sevkPlani("A6", 5);
    // Counts cannot be negative, so a sum of 0 means both tables are empty for this plan.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM SEVKPLANLAMAMALZEME WHERE SEVKID = %1").arg(bos)).toInt() +
            deger(QStringLiteral("SELECT COUNT(*) FROM SEVKPLANLAMAOPERASYON WHERE YARIID = %1").arg(bos))
                .toInt(),
        0);
}

// A semi-finished plan copies the mix columns of its lines; its operations follow the same rules.
TEST_F(PlanTetikleyiciTest, SemiFinishedPlanCopiesMixColumns)
{
    // The factor is 250 / 100 = 2.5, which gives 5 of A2 and a fractional 2.5 of A3: quantities
    // are not rounded to whole pieces.
    const int a1 = yariPlan("A1", 250);
    const int a3 = yariPlan("A3", 20);
    // COALESCE makes NULL visible in the joined text. A2 has no mix, so its code and rate are
    // NULL, yet its ORANDAHIL is 0. The rate of 20 is a percentage and stays as it is when the
    // quantity is scaled.
    EXPECT_EQ(satirlar(QStringLiteral(
                           "SELECT STOKKODU, BIRIM, MIKTAR, COALESCE(KARISIMKODU, '-'), "
                           "COALESCE(KARISIMORANI, -1), COALESCE(ORANDAHIL, -1) FROM YARIPLANLAMAMALZEME "
                           "WHERE YARIID = %1 ORDER BY ID")
                           .arg(a1)),
              (QStringList{QStringLiteral("A2|KG|5|-|-1|0"), QStringLiteral("A3|AD|2.5|A4|20|1")}));
    EXPECT_EQ(
        satirlar(
            QStringLiteral("SELECT STOKKODU, MIKTAR FROM YARIPLANLAMAMALZEME WHERE YARIID = %1").arg(a3)),
        QStringList{QStringLiteral("A5|15")});
    // With a factor of 20 / 4 = 5, quantity is 60 x 5 = 300 and cost 0.5 x 5 = 2.5. The target is
    // 20 / 60 x 60 = 20 minutes.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OPERASYONKODU, BIRIMALIYET, MALIYET, MIKTAR, SAATLIKKAPASITE, "
                                      "HEDEFSURE FROM YARIPLANLAMAOPERASYON WHERE YARIID = %1")
                           .arg(a3)),
              QStringList{QStringLiteral("BOY|0.5|2.5|300|60|20")});
    // The rules: a capacity of 0 gives no target minutes (the recipe itself refuses one).
    EXPECT_FALSE(
        kivra::uretim::planOperasyonu({QStringLiteral("BOY"), {}, {}, 0, 1}, 4, 20).hedefSure.has_value());
}

// Hand edits survive updates that do not touch item, quantity or production date (the shipment date
// among them); a change of quantity rebuilds materials and operations of that plan only; personnel rows
// stay, and go with their plan.
TEST_F(PlanTetikleyiciTest, DetailsAreRebuiltOnlyOnRelevantChange)
{
    const int s = sevkPlani("A1", 500);
    // Serves as the control: its own hand edit must outlast everything done to the shipment plan.
    const int y = yariPlan("A1", 500);
    ASSERT_EQ(s, y); // the same ID in both kinds: neither touches the other's rows
    // 11 differs from the 10 the recipe gives, so a later read tells at once whether the row was
    // kept or rebuilt. The machine M9 below marks the operation in the same way.
    calistir(
        QStringLiteral("UPDATE SEVKPLANLAMAMALZEME SET MIKTAR = 11 WHERE SEVKID = %1 AND STOKKODU = 'A2'")
            .arg(s));
    calistir(QStringLiteral("UPDATE SEVKPLANLAMAOPERASYON SET MAKINAKODU = 'M9' WHERE YARIID = %1").arg(s));
    calistir(
        QStringLiteral("INSERT INTO SEVKPLANPERSONEL (YARIID, OPERASYONKODU, SICILNO, MIKTAR) VALUES (%1, "
                       "'KES', 'P1', 250)")
            .arg(s));
    calistir(QStringLiteral("INSERT INTO PLANURETIMEK (PLANID, ALAN_I) VALUES (%1, 'x')").arg(s));
    calistir(QStringLiteral("UPDATE YARIPLANLAMAMALZEME SET MIKTAR = 7 WHERE YARIID = %1 AND STOKKODU = 'A2'")
                 .arg(y));

    // Queries again on every call, so each check sees the row as the latest update left it.
    const auto malzeme = [&] {
        return deger(QStringLiteral(
                         "SELECT MIKTAR FROM SEVKPLANLAMAMALZEME WHERE SEVKID = %1 AND STOKKODU = 'A2'")
                         .arg(s))
            .toDouble();
    };
    calistir(
        QStringLiteral("UPDATE SEVKIYATPLANLAMA SET PLANSEVKTARIHI = '2026-04-01', BASLAMA = '08:00' WHERE "
                       "ID = %1")
            .arg(s));
    EXPECT_EQ(malzeme(), 11);
    EXPECT_EQ(deger(QStringLiteral("SELECT MAKINAKODU FROM SEVKPLANLAMAOPERASYON WHERE YARIID = %1").arg(s)),
              QStringLiteral("M9"));

    // The factor is now 10: A2 returns to the recipe's 2 x 10 = 20, the machine to M1, and the
    // target doubles to 500 minutes. Both hand edits are lost, which is the price of a relevant
    // change.
    calistir(QStringLiteral("UPDATE SEVKIYATPLANLAMA SET MIKTAR = 1000 WHERE ID = %1").arg(s));
    EXPECT_EQ(malzeme(), 20);
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT MAKINAKODU, HEDEFSURE FROM SEVKPLANLAMAOPERASYON WHERE YARIID = %1")
                     .arg(s)),
        QStringList{QStringLiteral("M1|500")});
    // The production date counts as relevant because material rows carry it as TARIH. Both rows
    // must show the new date.
    calistir(
        QStringLiteral("UPDATE SEVKIYATPLANLAMA SET PLANURETIMRARIHI = '2026-03-05' WHERE ID = %1").arg(s));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SEVKPLANLAMAMALZEME WHERE SEVKID = %1 AND TARIH = "
                                   "'2026-03-05'")
                        .arg(s))
                  .toInt(),
              2);
    // Two rebuilds have happened by now. Personnel rows are entered by hand and cannot be derived
    // from the recipe, so a rebuild that deleted them would lose them for good.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SEVKPLANPERSONEL WHERE YARIID = %1").arg(s)).toInt(),
              1);
    // Still the hand-set 7, although a plan with the same ID was rebuilt twice in the other table.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MIKTAR FROM YARIPLANLAMAMALZEME WHERE YARIID = %1 AND STOKKODU = 'A2'")
                  .arg(y))
            .toDouble(),
        7);

    // Deleting a plan takes its materials, operations, personnel and parameters with it.
    calistir(QStringLiteral("DELETE FROM SEVKIYATPLANLAMA WHERE ID = %1").arg(s));
    // Each entry holds the table together with its key column, since that column is SEVKID, YARIID
    // or PLANID depending on the table.
    for (const char* t : {"SEVKPLANLAMAMALZEME WHERE SEVKID", "SEVKPLANLAMAOPERASYON WHERE YARIID",
                          "SEVKPLANPERSONEL WHERE YARIID", "PLANURETIMEK WHERE PLANID"})
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM %1 = %2").arg(QLatin1String(t)).arg(s)).toInt(),
                  0)
            << t;
    calistir(QStringLiteral("INSERT INTO YARIPLANPERSONEL (YARIID, SICILNO) VALUES (%1, 'P1')").arg(y));
    // The plan has no production, so the delete is allowed, and the person added just before must
    // go with it.
    calistir(QStringLiteral("DELETE FROM YARIMAMULPLANLAMA WHERE ID = %1").arg(y));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM YARIPLANPERSONEL")).toInt(), 0);
}

// A plan is for a positive quantity; a second parameter row of a plan is refused.
TEST_F(PlanTetikleyiciTest, RefusedRowsSayWhy)
{
    // Zero is tried as well as a negative number because it is the boundary: the quantity must be
    // strictly greater than 0. Both plan tables must answer with the same text.
    for (const char* m : {"0", "-5"}) {
        EXPECT_EQ(reddedilen(QStringLiteral("INSERT INTO YARIMAMULPLANLAMA (STOKKODU, BIRIM, MIKTAR, "
                                            "PLANURETIMTARIHI) VALUES ('A3', 'AD', %1, CURRENT_DATE)")
                                 .arg(QLatin1String(m))),
                  QStringLiteral("Miktar Alanı 0'dan büyük geçerli bir değer olmalıdır..."));
        EXPECT_EQ(reddedilen(QStringLiteral("INSERT INTO SEVKIYATPLANLAMA (STOKKODU, BIRIM, MIKTAR, "
                                            "PLANURETIMRARIHI, PLANSEVKTARIHI) VALUES ('A1', 'AD', %1, "
                                            "CURRENT_DATE, CURRENT_DATE)")
                                 .arg(QLatin1String(m))),
                  QStringLiteral("Miktar Alanı 0'dan büyük geçerli bir değer olmalıdır..."));
    }
    const int s = sevkPlani("A1", 5);
    // The first parameter row is accepted, which shows that the refusal after it is due to the
    // duplicate alone.
    calistir(QStringLiteral("INSERT INTO PLANURETIMEK (PLANID) VALUES (%1)").arg(s));
    EXPECT_EQ(reddedilen(QStringLiteral("INSERT INTO PLANURETIMEK (PLANID) VALUES (%1)").arg(s)),
              QStringLiteral("Bir Plan için Yalnızca Bir Üretim Parametre Kaydı Tanımlanabilir..."));
}

// The produced flag is whether a production of the plan exists: two productions of one plan, one
// deleted, leave it produced; moving a production to another plan moves the flag; the flag never
// rebuilds the plan's details. A produced semi-finished plan cannot be deleted.
TEST_F(PlanTetikleyiciTest, ProducedFlagFollowsProductions)
{
    const int y = yariPlan("A3", 10);
    const int y2 = yariPlan("A3", 20);
    const int s = sevkPlani("A1", 10);
    // The recipe gives 3 x 10 / 4 = 7.5, so 99 can only survive if the flag updates below leave
    // the details alone.
    calistir(QStringLiteral("UPDATE YARIPLANLAMAMALZEME SET MIKTAR = 99 WHERE YARIID = %1").arg(y));
    // Three plans exist but two are listed: the shipment plan does not appear in PLANLAMALISTESI.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANLAMALISTESI")).toInt(), 2);

    // The first production belongs to both plans, the second only to the semi-finished one.
    // Deleting the first must therefore clear one flag and keep the other.
    const int u1 = uretim(QStringLiteral("L1"), QString::number(y), QString::number(s));
    const int u2 = uretim(QStringLiteral("L2"), QString::number(y), QStringLiteral("NULL"));
    EXPECT_EQ(uretildi("YARIMAMULPLANLAMA", y), 1);
    EXPECT_EQ(uretildi("SEVKIYATPLANLAMA", s), 1);
    EXPECT_EQ(uretildi("YARIMAMULPLANLAMA", y2), 0);
    // With its flag set, the first plan has left the list, and only the unproduced one of 20
    // remains.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM PLANLAMALISTESI")),
              QStringList{QStringLiteral("A3|20")});
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MIKTAR FROM YARIPLANLAMAMALZEME WHERE YARIID = %1").arg(y)).toDouble(),
        99);

    EXPECT_EQ(reddedilen(QStringLiteral("DELETE FROM YARIMAMULPLANLAMA WHERE ID = %1").arg(y)),
              QStringLiteral("Bu Yarı Mamul Planı için Üretim Gerçekleştirilmiştir.Planı Silmek İstiyorsanız "
                             "Öncelikle Üretim Bölümündeki İlgili Kaydı Siliniz."));

    // The semi-finished plan still has the second production, so its flag stays at 1; the shipment
    // plan has lost its only one and falls back to 0.
    calistir(QStringLiteral("DELETE FROM URETIM WHERE ID = %1").arg(u1));
    EXPECT_EQ(uretildi("YARIMAMULPLANLAMA", y), 1);
    EXPECT_EQ(uretildi("SEVKIYATPLANLAMA", s), 0);

    // One update changes both links, so the old plan must be cleared and two new ones set at once.
    // The second link was NULL until now, which covers going from no plan to a plan.
    calistir(QStringLiteral("UPDATE URETIM SET YARIMAMULPLANID = %1, PLANID = %2 WHERE ID = %3")
                 .arg(y2)
                 .arg(s)
                 .arg(u2));
    EXPECT_EQ(uretildi("YARIMAMULPLANLAMA", y), 0);
    EXPECT_EQ(uretildi("YARIMAMULPLANLAMA", y2), 1);
    EXPECT_EQ(uretildi("SEVKIYATPLANLAMA", s), 1);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT MIKTAR FROM YARIPLANLAMAMALZEME WHERE YARIID = %1").arg(y)).toDouble(),
        99);

    // Removing the last production clears both flags, and both semi-finished plans come back into
    // the list.
    calistir(QStringLiteral("DELETE FROM URETIM WHERE ID = %1").arg(u2));
    EXPECT_EQ(uretildi("YARIMAMULPLANLAMA", y2), 0);
    EXPECT_EQ(uretildi("SEVKIYATPLANLAMA", s), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANLAMALISTESI")).toInt(), 2);
}

// What the production window fills from: a semi-finished plan's rows with the mix unit and its people, a
// shipment plan's rows without mix.
TEST_F(PlanTetikleyiciTest, PlanRowsAsTheProductionReadsThem)
{
    const int y = yariPlan("A1", 250);
    const int s = sevkPlani("A1", 100);
    calistir(QStringLiteral("INSERT INTO YARIPLANPERSONEL (YARIID, SICILNO) VALUES (%1, 'P1')").arg(y));
    using namespace kivra::uretim;
    PlanBilgisi p;
    // ASSERT is used for the read and for the sizes because the lines after them index into the
    // result.
    ASSERT_TRUE(planBilgisiOku(QStringLiteral("pData"), true, y, p));
    ASSERT_EQ(p.malzemeler.size(), 2u);
    EXPECT_EQ(p.miktar, 250);
    // The second material is A3, the line with the mix. Its unit AD is not part of the recipe line
    // inserted by the fixture.
    const PlanMalzemesi& m = p.malzemeler[1];
    EXPECT_EQ(m.stokKodu + '|' + sayi(m.miktar) + '|' + m.karisimKodu + '|' + m.karisimBirimi + '|' +
                  sayi(m.karisimOrani) + '|' + QString::number(m.oranDahil),
              QStringLiteral("A3|2.5|A4|AD|20|1"));
    ASSERT_EQ(p.operasyonlar.size(), 1u);
    // 250 / 120 x 60 = 125 minutes.
    EXPECT_EQ(p.operasyonlar[0].hedefSure, 125);
    EXPECT_EQ(p.personel, QStringList{QStringLiteral("P1")});
    // The same object is filled again on purpose: two materials instead of four, and no P1 in the
    // personnel, show that the earlier plan's rows do not linger. A3 has no mix here although its
    // recipe line does.
    ASSERT_TRUE(planBilgisiOku(QStringLiteral("pData"), false, s, p));
    EXPECT_EQ(p.malzemeler.size(), 2u);
    EXPECT_TRUE(p.malzemeler[1].karisimKodu.isEmpty());
    EXPECT_TRUE(p.personel.isEmpty());
}
