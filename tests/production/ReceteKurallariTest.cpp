#include "production/rules/ReceteKitabi.h"
#include "tests/support/TestDb.h"

using namespace kivra::uretim;

namespace
{

// A book from lines "P:q|C:m,D:n" (item P makes q units from m of C and n of D); a '*' after the item
// marks a semi-finished recipe.
ReceteKitabi receteKitabiKur(const QStringList& tanimlar)
{
    ReceteKitabi k;
    for (const QString& t : tanimlar) {
        const QString bas = t.section(QLatin1Char('|'), 0, 0);
        QString kod = bas.section(QLatin1Char(':'), 0, 0);
        const bool ym = kod.endsWith(QLatin1Char('*'));
        if (ym) kod.chop(1);
        Recete& r = k.receteEkle(kod, bas.section(QLatin1Char(':'), 1).toDouble(), ym ? 1 : 0);
        const QString satirlar = t.section(QLatin1Char('|'), 1);
        for (const QString& s : satirlar.split(QLatin1Char(','), Qt::SkipEmptyParts))
            k.satirEkle(r, s.section(QLatin1Char(':'), 0, 0), s.section(QLatin1Char(':'), 1).toDouble());
    }
    return k;
}

QString sinifAdi(KalemSinifi s)
{
    switch (s) {
    case KalemSinifi::DisaridanAlinan:
        return QStringLiteral("alınan");
    case KalemSinifi::YariMamul:
        return QStringLiteral("yarı");
    case KalemSinifi::Mamul:
        return QStringLiteral("mamul");
    }
    return {};
}

// "level:code:quantity:class:parent" per row.
QStringList patlatmaMetni(const ReceteKitabi& k, const Patlatma& p)
{
    QStringList l;
    for (const auto& s : p.satirlar)
        l << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(s.seviye)
                 .arg(k.kod(s.kod))
                 .arg(s.miktar)
                 .arg(sinifAdi(s.sinif), k.kod(s.ustKod));
    return l;
}

} // namespace

TEST(ReceteKurallari, PerUnitQuantityIsLineOverRecipe)
{
    struct Durum {
        double satir, recete, beklenen;
    } durumlar[] = {{25, 10, 2.5}, {1, 1, 1}, {3, 4, 0.75}, {0.5, 0.25, 2}, {7, 0, 0}, {7, -2, 0}};
    for (const Durum& d : durumlar)
        EXPECT_DOUBLE_EQ(birimMiktar(d.satir, d.recete), d.beklenen) << d.satir << "/" << d.recete;
    const ReceteKitabi k = receteKitabiKur({QStringLiteral("P:10|A:25")});
    const Recete* r = k.recete(QStringLiteral("P"));
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(birimMiktar(*r, r->satirlar[0]), 2.5);
}

TEST(ReceteKurallari, ItemClassFollowsRecipeAndProductType)
{
    const ReceteKitabi k = receteKitabiKur({QStringLiteral("P:1|Y:1,A:1"), QStringLiteral("Y*:1|A:1")});
    const std::pair<const char*, KalemSinifi> durumlar[] = {{"P", KalemSinifi::Mamul},
                                                            {"Y", KalemSinifi::YariMamul},
                                                            {"A", KalemSinifi::DisaridanAlinan},
                                                            {"YOK", KalemSinifi::DisaridanAlinan}};
    for (const auto& [kod, sinif] : durumlar)
        EXPECT_EQ(sinifAdi(kalemSinifi(k, QLatin1String(kod))), sinifAdi(sinif)) << kod;
}

TEST(ReceteKurallari, CyclesAreFoundAndNamed)
{
    struct Durum {
        QStringList kitap;
        const char* bas;
        QStringList yol;
    };
    const Durum durumlar[] = {
        {{QStringLiteral("A*:1|B:1"), QStringLiteral("B*:1|C:1")}, "A", {}},
        {{QStringLiteral("A*:1|A:1")}, "A", {QStringLiteral("A"), QStringLiteral("A")}},
        {{QStringLiteral("A*:1|B:1"), QStringLiteral("B*:1|A:1")},
         "A",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}},
        // The cycle lies below the item: it is still found, through the item on it.
        {{QStringLiteral("P:1|X:1,B:1"), QStringLiteral("B*:1|C:1"), QStringLiteral("C*:1|D:1,B:2")},
         "P",
         {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")}},
        // A diamond is not a cycle.
        {{QStringLiteral("P:1|B:1,C:1"), QStringLiteral("B*:1|D:1"), QStringLiteral("C*:1|D:1"),
          QStringLiteral("D*:1|E:1")},
         "P",
         {}},
    };
    for (const Durum& d : durumlar) {
        const ReceteKitabi k = receteKitabiKur(d.kitap);
        EXPECT_EQ(dongu(k, QLatin1String(d.bas)), d.yol) << d.kitap.join(QLatin1Char(' ')).toStdString();
    }

    // A line that would close a cycle, before it is written.
    const ReceteKitabi k =
        receteKitabiKur({QStringLiteral("P:1|B:1"), QStringLiteral("B*:1|C:1"), QStringLiteral("C*:1|D:1")});
    EXPECT_EQ(
        donguKapatir(k, QStringLiteral("C"), QStringLiteral("P")),
        (QStringList{QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(donguKapatir(k, QStringLiteral("D"), QStringLiteral("D")),
              (QStringList{QStringLiteral("D"), QStringLiteral("D")}));
    EXPECT_TRUE(donguKapatir(k, QStringLiteral("P"), QStringLiteral("D")).isEmpty());
    EXPECT_TRUE(donguKapatir(k, QStringLiteral("B"), QStringLiteral("YENI")).isEmpty());
    const std::vector<bool> uyeler = donguUyeleri(receteKitabiKur(durumlar[3].kitap));
    EXPECT_EQ(std::count(uyeler.begin(), uyeler.end(), true), 2);
}

// Three levels by hand: P (made 2 at a time) takes 4 Y1 and 6 A; Y1 (semi-finished, made 10) takes 5 Y2,
// 20 B and 1 M (a finished product with a recipe: written, never walked); Y2 (semi-finished, made 1)
// takes 3 C. Demand: 5 P.
TEST(ReceteKurallari, ExplosionOfAThreeLevelBook)
{
    const ReceteKitabi k =
        receteKitabiKur({QStringLiteral("P:2|Y1:4,A:6"), QStringLiteral("Y1*:10|Y2:5,B:20,M:1"),
                         QStringLiteral("Y2*:1|C:3"), QStringLiteral("M:1|A:1")});
    const std::vector<Talep> talep{
        {QStringLiteral("P"), 5}, {QStringLiteral("A"), 9}, {QStringLiteral("YOK"), 1}};
    // Y1 = 5 * 4/2 = 10; Y2 = 10 * 5/10 = 5; C = 5 * 3 = 15; B = 10 * 20/10 = 20; M = 10 * 1/10 = 1; A = 15.
    const QStringList tum{QStringLiteral("1:Y1:10:yarı:P"),   QStringLiteral("2:Y2:5:yarı:Y1"),
                          QStringLiteral("3:C:15:alınan:Y2"), QStringLiteral("2:B:20:alınan:Y1"),
                          QStringLiteral("2:M:1:mamul:Y1"),   QStringLiteral("1:A:15:alınan:P")};
    Patlatma p = patlat(k, talep, 6);
    EXPECT_EQ(patlatmaMetni(k, p), tum);
    EXPECT_TRUE(p.uyarilar.empty());
    for (const auto& s : p.satirlar)
        EXPECT_EQ(s.talep, 0);

    // Cap 2: Y2 is written at level 2 but not walked; its recipe holds no semi-finished item, so no warning.
    p = patlat(k, talep, 2);
    EXPECT_EQ(patlatmaMetni(k, p), (QStringList{tum[0], tum[1], tum[3], tum[4], tum[5]}));
    EXPECT_TRUE(p.uyarilar.empty());

    // Cap 1: Y1 is not walked and its semi-finished component Y2 is the warning.
    p = patlat(k, talep, 1);
    EXPECT_EQ(patlatmaMetni(k, p), (QStringList{tum[0], tum[5]}));
    ASSERT_EQ(p.uyarilar.size(), 1u);
    EXPECT_EQ(p.uyarilar[0].tur, PatlatmaUyarisi::SeviyeSiniri);
    EXPECT_EQ(p.uyarilar[0].stokKodu, QStringLiteral("Y1"));
    EXPECT_EQ(p.uyarilar[0].bilesen, QStringLiteral("Y2"));
    EXPECT_TRUE(patlat(k, talep, 0).satirlar.empty());

    // The same item demanded twice is exploded for each demand, from the same worked-out expansion.
    p = patlat(k, {{QStringLiteral("Y1"), 10}, {QStringLiteral("Y1"), 20}}, 6);
    ASSERT_EQ(p.satirlar.size(), 8u);
    EXPECT_DOUBLE_EQ(p.satirlar[1].miktar, 15);
    EXPECT_DOUBLE_EQ(p.satirlar[5].miktar, 30);
    EXPECT_EQ(p.satirlar[5].talep, 1);
}

// A cycle is reported instead of being written down to the cap: the item on it is written once and not
// walked, and the rest of the book is exploded.
TEST(ReceteKurallari, ExplosionReportsACycle)
{
    const ReceteKitabi k = receteKitabiKur(
        {QStringLiteral("P:1|B:1,A:2"), QStringLiteral("B*:1|C:2"), QStringLiteral("C*:1|B:1,D:1")});
    const Patlatma p = patlat(k, {{QStringLiteral("P"), 1}}, 6);
    EXPECT_EQ(patlatmaMetni(k, p),
              (QStringList{QStringLiteral("1:B:1:yarı:P"), QStringLiteral("1:A:2:alınan:P")}));
    ASSERT_TRUE(p.dongu());
    ASSERT_EQ(p.uyarilar.size(), 1u);
    EXPECT_EQ(p.uyarilar[0].yol,
              (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("B")}));
}
