#include "UretimTest.h"

#include "commercial/TfrmStokTedarikci.h"
#include "commercial/rules/TopluSatinalma.h"
#include "platform/db/Connection.h"
#include "platform/db/FbStatement.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "production/MalzemePlaniSekmeleri.h"
#include "production/TfrmMalzemePlani.h"
#include "production/TfrmMalzemeRaporu.h"
#include "production/TfrmSinirliPlan.h"
#include "production/rules/IhtiyacPlaniDeposu.h"
#include "production/rules/ReceteDeposu.h"
#include "tests/support/EkranGoruntusu.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using namespace kivra::uretim;

namespace
{

// Rows of an explosion as "code|quantity|type|level".
QStringList ihtiyacSatirlari(const ReceteKitabi& k, const IhtiyacPatlatmasi& p)
{
    QStringList l;
    for (const IhtiyacSatiri& s : p.satirlar)
        l << QStringLiteral("%1|%2|%3|%4")
                 .arg(k.kod(s.kod))
                 .arg(s.miktar)
                 .arg(s.yariMamul() ? yariMamulTipi() : QString())
                 .arg(kademeEtiketi(s.kademe));
    return l;
}

// P (recipe for 2): M 4, S 1, F 1, Z 0; S (semi-finished, for 1): N 3, T 2; T (semi-finished): K 1;
// F is a finished product with a recipe of its own; Z a semi-finished item with a line of 0.
void ornekKitap(ReceteKitabi& k)
{
    Recete& p = k.receteEkle(QStringLiteral("P"), 2, 0);
    k.satirEkle(p, QStringLiteral("M"), 4);
    k.satirEkle(p, QStringLiteral("S"), 1);
    k.satirEkle(k.kodBul(QStringLiteral("P")), QStringLiteral("F"), 1);
    k.satirEkle(k.kodBul(QStringLiteral("P")), QStringLiteral("Z"), 0);
    Recete& s = k.receteEkle(QStringLiteral("S"), 1, 1);
    k.satirEkle(s, QStringLiteral("N"), 3);
    k.satirEkle(s, QStringLiteral("T"), 2);
    k.satirEkle(k.receteEkle(QStringLiteral("T"), 1, 1), QStringLiteral("K"), 1);
    k.satirEkle(k.receteEkle(QStringLiteral("F"), 1, 0), QStringLiteral("M"), 1);
    k.satirEkle(k.receteEkle(QStringLiteral("Z"), 1, 1), QStringLiteral("T"), 1);
}

} // namespace

// The worked example: bought-in lines of the demanded item at level 0, semi-finished items by level,
// nothing of a finished component, of a zero line (nor its subtree), of a demand not above 0, nor of
// bought-in components below level 1.
TEST(IhtiyacPatlatmaTest, LabelsLevelsAndQuantitiesOfTheWorkedExample)
{
    ReceteKitabi k;
    ornekKitap(k);
    const IhtiyacPatlatmasi p = ToplamSiparisIhtiyaci(k, {{QStringLiteral("P"), 10},
                                                          {QStringLiteral("P"), 0},
                                                          {QStringLiteral("P"), -3},
                                                          {QStringLiteral("S"), 1}});
    EXPECT_EQ(ihtiyacSatirlari(k, p),
              (QStringList{QStringLiteral("M|20||0.Kademe"), QStringLiteral("S|5|Yarı Mamul|1.Kademe"),
                           QStringLiteral("T|10|Yarı Mamul|2.Kademe"), QStringLiteral("N|3||0.Kademe"),
                           QStringLiteral("T|2|Yarı Mamul|1.Kademe")}));
    EXPECT_EQ(p.satirlar.back().talep, 3); // the caller's demand index
    EXPECT_TRUE(p.uyarilar.empty());
    EXPECT_TRUE(ihtiyacUyariMetni(p, {}).isEmpty());

    // Inclusion: semi-finished rows give their non-semi-finished components for what is left to make.
    std::vector<PlanToplami> t{{yariMamulTipi(), QStringLiteral("S"), 5, 1, 0},
                               {yariMamulTipi(), QStringLiteral("T"), 10, 12, 0},
                               {QString(), QStringLiteral("M"), 20, 50, 7}};
    QStringList dahil;
    for (const KalemMiktari& m : yariMamulDahil(k, t))
        dahil << QStringLiteral("%1|%2").arg(m.stokKodu).arg(m.miktar);
    EXPECT_EQ(dahil, (QStringList{QStringLiteral("N|12"), QStringLiteral("K|0"), QStringLiteral("M|20")}));
    EXPECT_FALSE(pozitifse(t[2].acilacak()).isValid());
    EXPECT_EQ(pozitifse(t[0].acilacak()).toDouble(), 4);
}

// A chain of seven nested semi-finished items is written down to level 6; the seventh is told once,
// and a sibling of the deep chain is still exploded.
TEST(IhtiyacPatlatmaTest, SevenLevelChainStopsAtSixAndWarnsOnce)
{
    ReceteKitabi k;
    Recete& kok = k.receteEkle(QStringLiteral("U"), 1, 0);
    k.satirEkle(kok, QStringLiteral("Y1"), 1);
    k.satirEkle(k.kodBul(QStringLiteral("U")), QStringLiteral("B"), 2);
    for (int i = 1; i <= 7; ++i) {
        Recete& r = k.receteEkle(QStringLiteral("Y%1").arg(i), 1, 1);
        if (i < 7) k.satirEkle(r, QStringLiteral("Y%1").arg(i + 1), 2);
    }
    const IhtiyacPatlatmasi p =
        ToplamSiparisIhtiyaci(k, {{QStringLiteral("U"), 1}, {QStringLiteral("U"), 1}});
    QStringList beklenen;
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        for (int i = 1; i <= 6; ++i)
            beklenen << QStringLiteral("Y%1|%2|Yarı Mamul|%1.Kademe").arg(i).arg(1 << (i - 1));
        beklenen << QStringLiteral("B|2||0.Kademe");
    }
    EXPECT_EQ(ihtiyacSatirlari(k, p), beklenen);
    ASSERT_EQ(p.uyarilar.size(), 1u);
    const QString metin = ihtiyacUyariMetni(p, QStringLiteral("destek@ornek.test"));
    EXPECT_TRUE(metin.startsWith(QStringLiteral("Üretim Reçetesi Maksimum 6 Kademeye Göre Planlanmıştır.\n")))
        << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("destek@ornek.test")));
    EXPECT_EQ(metin.count(QStringLiteral("Maksimum 6 Kademeye")), 1);
}

class IhtiyacPlaniTest : public UretimTest
{
protected:
    // The worked example in the database with A-codes: A1 = P, A2 = M, A3 = S, A4 = N, A5 = T, A6 = K,
    // A7 = F.
    void ornekReceteler()
    {
        const int p = recete(QStringLiteral("A1"), 2);
        satir(p, QStringLiteral("A2"), 4);
        satir(p, QStringLiteral("A3"), 1);
        satir(p, QStringLiteral("A7"), 1);
        const int s = recete(QStringLiteral("A3"), 1, 1);
        satir(s, QStringLiteral("A4"), 3);
        satir(s, QStringLiteral("A5"), 2);
        satir(recete(QStringLiteral("A5"), 1, 1), QStringLiteral("A6"), 1);
        satir(recete(QStringLiteral("A7"), 1), QStringLiteral("A2"), 1);
    }
    ReceteKitabi kitap()
    {
        ReceteKitabi k;
        EXPECT_TRUE(receteKitabiYukle(QStringLiteral("pData"), k));
        return k;
    }
    QStringList toplamlar(const std::vector<PlanToplami>& t)
    {
        QStringList l;
        for (const PlanToplami& s : t)
            l << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(s.tip, s.stokKodu)
                     .arg(s.miktar)
                     .arg(s.stok)
                     .arg(s.bekleyen)
                     .arg(pozitifse(s.acilacak()).toString());
        return l;
    }
};

// A plan run writes its header (server moment, the user) and the exploded rows in one unit; the totals
// net against stock and awaited purchases read in grouped queries that agree with the procedures; the
// inclusion pass gives the same rows however often it runs.
TEST_F(IhtiyacPlaniTest, PlanRunTotalsNettingAndRepeatableInclusion)
{
    ornekReceteler();
    sql(QStringLiteral("INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Alfa')"));
    sql(QStringLiteral("INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A2', 'D1', 6)"));
    sql(QStringLiteral("INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A3', 'D1', 1)"));
    sql(QStringLiteral("INSERT INTO TALEP (ID, TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (1, '2026-01-10', "
                       "'P1', 'C1')"));
    for (const char* s : {"(1, 'A2', 'AD', 5, 2, 'TL', 0)", "(1, 'A2', 'AD', 100, 2, 'TL', 1)"})
        sql(QStringLiteral("INSERT INTO TALEPLER (TALEPID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI, "
                           "KAPATILDI) VALUES %1")
                .arg(QLatin1String(s)));

    const ReceteKitabi k = kitap();
    const IhtiyacYazimi y =
        malzemePlaniOlustur(QStringLiteral("pData"), QStringLiteral("P1"), k, {{QStringLiteral("A1"), 10}});
    ASSERT_TRUE(y.tamam) << y.hata.toStdString();
    EXPECT_EQ(y.satirSayisi, 3);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SICILNO, SATINALMA, TRIM(IIF(ABS(DATEDIFF(SECOND FROM TARIH TO "
                                      "CURRENT_TIMESTAMP)) < 60, 'T', 'F')) FROM PLANANA WHERE ID = %1")
                           .arg(y.planId)),
              QStringList{QStringLiteral("P1|0|T")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR, COALESCE(TIP, ''), KADEME FROM PLANDETAY "
                                      "WHERE ANAPLANID = %1 ORDER BY ID")
                           .arg(y.planId)),
              (QStringList{QStringLiteral("A2|20||0.Kademe"), QStringLiteral("A3|5|Yarı Mamul|1.Kademe"),
                           QStringLiteral("A5|10|Yarı Mamul|2.Kademe")}));

    StokDurumu d;
    ASSERT_TRUE(stokDurumuOku(QStringLiteral("pData"), d));
    for (const char* kod : {"A2", "A3", "A5"}) {
        EXPECT_EQ(d.stokMiktari(QLatin1String(kod)), yordam("SP_STOKBAKIYE", {QStringLiteral("SK")},
                                                            {QLatin1String(kod)}, {QStringLiteral("BAKIYE")})
                                                         .toDouble())
            << kod;
    }
    EXPECT_EQ(yordam("SP_SATINALMABEKLEYEN", {QStringLiteral("SK")}, {QStringLiteral("A2")},
                     {QStringLiteral("SIPMIKTAR"), QStringLiteral("GELMIKTAR")}),
              QStringLiteral("5|0"));
    EXPECT_EQ(d.bekleyenMiktar(QStringLiteral("A2")), 5);

    std::vector<PlanToplami> t;
    ASSERT_TRUE(planToplamlariOku(QStringLiteral("pData"), y.planId, d, t));
    EXPECT_EQ(toplamlar(t),
              (QStringList{QStringLiteral("|A2|20|6|5|9"), QStringLiteral("Yarı Mamul|A3|5|1|0|4"),
                           QStringLiteral("Yarı Mamul|A5|10|0|0|10")}));
    for (int tekrar = 0; tekrar < 2; ++tekrar)
        ASSERT_TRUE(yariMamulDahilEt(QStringLiteral("pData"), k, y.planId, t));
    std::vector<PlanToplami> ym;
    ASSERT_TRUE(planYmToplamlariOku(QStringLiteral("pData"), y.planId, d, ym));
    // A2 gross 20; A4 = 4 to make of A3 x 3; A6 = 10 of A5 x 1.
    EXPECT_EQ(toplamlar(ym), (QStringList{QStringLiteral("|A2|20|6|5|9"), QStringLiteral("|A4|12|0|0|12"),
                                          QStringLiteral("|A6|10|0|0|10")}));

    // Deleting the plan takes its rows with it.
    ASSERT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("DELETE FROM PLANANA WHERE ID = ?"), {y.planId}));
    EXPECT_EQ(deger(QStringLiteral("SELECT (SELECT COUNT(*) FROM PLANDETAY) + (SELECT COUNT(*) FROM "
                                   "PLANDETAY_YM) FROM RDB$DATABASE"))
                  .toInt(),
              0);
}

// Two planners at once: each connection's work table holds its own run only, and each plan run makes a
// plan of its own.
TEST_F(IhtiyacPlaniTest, TwoPlannersKeepTheirOwnWorkTablesAndPlans)
{
    ornekReceteler();
    const ReceteKitabi k = kitap();
    const QString b = QStringLiteral("planlayiciB");
    {
        auto db = kivra::db::openConnection(b, dmo_->pDataAyarlari);
        ASSERT_TRUE(db.isOpen());
        const IhtiyacYazimi ya = ihtiyacTablosunaYaz(QStringLiteral("pData"), IhtiyacTablosu::PlanIhtiyac, k,
                                                     {{QStringLiteral("A1"), 10}});
        const IhtiyacYazimi yb =
            ihtiyacTablosunaYaz(b, IhtiyacTablosu::PlanIhtiyac, k, {{QStringLiteral("A3"), 1}});
        ASSERT_TRUE(ya.tamam && yb.tamam) << ya.hata.toStdString() << yb.hata.toStdString();
        // A's second run replaces its first; B's rows stay.
        ASSERT_TRUE(ihtiyacTablosunaYaz(QStringLiteral("pData"), IhtiyacTablosu::PlanIhtiyac, k,
                                        {{QStringLiteral("A1"), 2}})
                        .tamam);
        StokDurumu d;
        std::vector<PlanToplami> ta, tb;
        ASSERT_TRUE(ihtiyacToplamlariOku(QStringLiteral("pData"), IhtiyacTablosu::PlanIhtiyac, d, ta));
        ASSERT_TRUE(ihtiyacToplamlariOku(b, IhtiyacTablosu::PlanIhtiyac, d, tb));
        EXPECT_EQ(toplamlar(ta),
                  (QStringList{QStringLiteral("|A2|4|0|0|4"), QStringLiteral("Yarı Mamul|A3|1|0|0|1"),
                               QStringLiteral("Yarı Mamul|A5|2|0|0|2")}));
        EXPECT_EQ(toplamlar(tb),
                  (QStringList{QStringLiteral("|A4|3|0|0|3"), QStringLiteral("Yarı Mamul|A5|2|0|0|2")}));
        EXPECT_EQ(satirlar(QStringLiteral("SELECT TIP, STOKKODU, MIKTAR FROM SP_PLANSATINIHTIYAC")),
                  QStringList{QStringLiteral("|A2|4")});

        const IhtiyacYazimi p1 = malzemePlaniOlustur(QStringLiteral("pData"), QStringLiteral("P1"), k,
                                                     {{QStringLiteral("A1"), 10}});
        const IhtiyacYazimi p2 = malzemePlaniOlustur(b, QStringLiteral("P1"), k, {{QStringLiteral("A3"), 1}});
        ASSERT_TRUE(p1.tamam && p2.tamam);
        EXPECT_NE(p1.planId, p2.planId);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANDETAY WHERE ANAPLANID = %1").arg(p1.planId))
                      .toInt(),
                  3);
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANDETAY WHERE ANAPLANID = %1").arg(p2.planId))
                      .toInt(),
                  2);
        kivra::db::closeConnection(b);
    }
    QSqlDatabase::removeDatabase(b);
}

// A run that fails writes nothing: an unknown user leaves no plan header behind.
TEST_F(IhtiyacPlaniTest, RefusedRunLeavesNoPlan)
{
    ornekReceteler();
    const IhtiyacYazimi y = malzemePlaniOlustur(QStringLiteral("pData"), QStringLiteral("YOK"), kitap(),
                                                {{QStringLiteral("A1"), 10}});
    EXPECT_FALSE(y.tamam);
    EXPECT_TRUE(y.hata.startsWith(QStringLiteral("Sicil No Personel Kartında"))) << y.hata.toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANANA")).toInt(), 0);
}

// The windows of requirement planning over the worked example: an approved order of C1 with A1 12 (2 shipped,
// so 10 open) and A7 3 (5 in stock, so nothing open); stock A2 6 and A3 1; an open purchase of A2 5.
class IhtiyacPencereTest : public IhtiyacPlaniTest
{
protected:
    void SetUp() override
    {
        IhtiyacPlaniTest::SetUp();
        ornekReceteler();
        for (
            const char* s :
            {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Alfa')",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A1', 'D1', 2)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A2', 'D1', 6)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A3', 'D1', 1)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A7', 'D1', 5)",
             "INSERT INTO TALEP (ID, TALEPTARIHI, SICILNO, TEDARIKCIKODU) VALUES (900, '2026-01-10', 'P1', "
             "'C1')",
             "INSERT INTO TALEPLER (TALEPID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT, PARABIRIMI) VALUES (900, "
             "'A2', 'AD', "
             "5, 2, 'TL')",
             "INSERT INTO SIPARIS (ID, SIPARISNO, MUSTERIKODU, SIPARISTARIHI) VALUES (1, 'S1', 'C1', "
             "'2026-01-01')",
             "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (11, 1, 'A1', 'AD', 12)",
             "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (12, 1, 'A7', 'AD', 3)"})
            sql(QString::fromUtf8(s));
        onayla(1);
        sql(QStringLiteral(
            "INSERT INTO SIPARISGIDENLER (SIPARISLERID, TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, "
            "ISLEM, DEPOKODU, KAPATILDI) VALUES (11, '2026-01-05', 'A1', 'C1', 'AD', 2, 'C', 'D1', 0)"));
    }
    void onayla(int siparis)
    {
        ASSERT_TRUE(kivra::db::execInUnit(
            QStringLiteral("pData"),
            QStringLiteral("EXECUTE BLOCK (S INTEGER = ?) AS BEGIN RDB$SET_CONTEXT('USER_TRANSACTION', "
                           "'SIPARISONAY', '1'); UPDATE SIPARIS SET KABULEDILDI = 1 WHERE ID = :S; "
                           "UPDATE SIPARISLER SET OK = 1 WHERE SIPARISID = :S; END"),
            {siparis}));
    }
    // A grid's rows as the user sees them, cells joined with "|".
    static QStringList gorunen(kivra::widgets::DataGrid* g)
    {
        QStringList l;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            QStringList s;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                s << g->model()->index(r, c).data().toString();
            l << s.join(QLatin1Char('|'));
        }
        return l;
    }
    static QPushButton* dugme(QWidget* w, const QString& metin)
    {
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == metin && b->isVisible()) return b;
        ADD_FAILURE() << "no button " << metin.toStdString();
        return nullptr;
    }
};

// The full plan tab by tab against the hand-computed rows: order balances, the explosion into a new plan,
// the netted totals, the semi-finished inclusion (twice, same rows), and the plan reports on the new plan.
TEST_F(IhtiyacPencereTest, MaterialPlanTabByTab)
{
    auto* w = dmo_->form<TfrmMalzemePlani>();
    ui_->ekran(QStringLiteral("TfrmMalzemeRaporu"), [&](QDialog* d) {
        auto* r = static_cast<TfrmMalzemeRaporu*>(d);
        EXPECT_EQ(r->dtPlanlar->value(QStringLiteral("ID")).toInt(), w->plan->planId());
        EXPECT_EQ(gorunen(r->gridIhtiyac),
                  (QStringList{QStringLiteral("A2|Kalem 2|20|6|5|9"), QStringLiteral("A4|Kalem 4|12|0|0|12"),
                               QStringLiteral("A6|Kalem 6|10|0|0|10")}));
        EXPECT_EQ(gorunen(r->gridYariMamul), (QStringList{QStringLiteral("Yarı Mamul|A3|Kalem 3|5|1|4"),
                                                          QStringLiteral("Yarı Mamul|A5|Kalem 5|10|0|10")}));
        EXPECT_EQ(r->satinalinacaklar().size(), 3);
        ekranVeGoruntusu(r, "MalzemeRaporu", 80);
        // Plan-based purchasing gets the plan and its quantities to buy; a purchased plan is refused.
        r->tedarikcileriBelirle();
        sql(QStringLiteral("UPDATE PLANANA SET SATINALMA = 1"));
        r->tedarikcileriBelirle();
    });
    ui_->ekran(QStringLiteral("TfrmMalzemePlani"), [&](QDialog*) {
        EXPECT_EQ(gorunen(w->gridSiparisBakiye),
                  (QStringList{QStringLiteral("A1|Kalem 1|12|2|0|10"), QStringLiteral("A7|Kalem 7|3|0|5|")}));
        dugme(w->sekmeler->widget(0), QStringLiteral("Sonraki Adıma Geç"))->click();
        EXPECT_EQ(w->sekmeler->currentIndex(), 1);
        ASSERT_GT(w->plan->planId(), 0);
        EXPECT_EQ(gorunen(w->plan->gridDetay),
                  (QStringList{QStringLiteral("A2|Kalem 2|20||||0.Kademe"),
                               QStringLiteral("A3|Kalem 3|5|||Yarı Mamul|1.Kademe"),
                               QStringLiteral("A5|Kalem 5|10|||Yarı Mamul|2.Kademe")}));
        // A row's supplier from the item's supplier picker, saved at once and shown by name.
        ui_->ekran(QStringLiteral("TfrmStokTedarikci"), [&](QDialog* d) {
            auto* t = static_cast<TfrmStokTedarikci*>(d);
            EXPECT_EQ(t->StokKodu, QStringLiteral("A2"));
            t->TedarikciKodu = QStringLiteral("C1");
            t->secimTamam();
        });
        ASSERT_TRUE(w->plan->dtPlanDetay->first());
        w->plan->tedarikciSec();
        EXPECT_EQ(
            deger(QStringLiteral("SELECT TEDARIKCIKODU FROM PLANDETAY WHERE STOKKODU = 'A2'")).toString(),
            QStringLiteral("C1"));
        EXPECT_EQ(w->plan->dtPlanDetay->text(QStringLiteral("TEDARIKCIADI")), QStringLiteral("Alfa"));
        w->plan->toplamlariHesapla();
        EXPECT_EQ(gorunen(w->plan->gridToplam),
                  (QStringList{QStringLiteral("|A2|Kalem 2|20|6|5|9"),
                               QStringLiteral("Yarı Mamul|A3|Kalem 3|5|1|0|4"),
                               QStringLiteral("Yarı Mamul|A5|Kalem 5|10|0|0|10")}));
        for (int tekrar = 0; tekrar < 2; ++tekrar)
            w->plan->yariMamulDahilEt();
        EXPECT_EQ(gorunen(w->plan->gridYm),
                  (QStringList{QStringLiteral("A2|Kalem 2|20|6|5|9"), QStringLiteral("A4|Kalem 4|12|0|0|12"),
                               QStringLiteral("A6|Kalem 6|10|0|0|10")}));
        w->sekmeler->setCurrentIndex(3);
        ekranVeGoruntusu(w, "MalzemePlani", 80);
        w->plan->raporDugmesi->click();
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(ui_->gosterilenler.count(QStringLiteral("pencere: TfrmPlanSatinalma")), 1)
        << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANAGORESATINALMA")).toInt(), 3);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Dikkat...Bu Planlama İçin Satın Alma Siparişi Açılmıştır...||")));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANANA")).toInt(), 1);
}

// The plan over marked lines: ticking the order marks both its lines; the totals follow the lines' open
// quantities as they stand (a changed quantity, a closed line), with stock counted when asked; the
// explosion takes the positive balances only.
TEST_F(IhtiyacPencereTest, LimitedPlanFollowsTheMarkedLinesOpenQuantities)
{
    auto* w = dmo_->form<TfrmSinirliPlan>();
    ui_->ekran(QStringLiteral("TfrmSinirliPlan"), [&](QDialog*) {
        ASSERT_EQ(w->dtSiparisler->rowCount(), 1);
        ASSERT_TRUE(w->isaretle(w->dtSiparisler, true));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SINIRLIPLAN")).toInt(), 2);
        QStringList isaretler;
        for (int r = 0; r < w->dtSatirlar->rowCount(); ++r)
            isaretler << w->dtSatirlar->value(r, w->dtSatirlar->fieldIndex(QStringLiteral("MALZEMEPLANI")))
                             .toString();
        EXPECT_EQ(isaretler, (QStringList{QStringLiteral("1"), QStringLiteral("1")})) << "lines re-read";
        ekranVeGoruntusu(w, "SinirliPlanSecim", 80);
        dugme(w->sekmeler->widget(0), QStringLiteral("Sonraki Adıma Geç"))->click();
        EXPECT_EQ(w->sekmeler->currentIndex(), 1);
        EXPECT_EQ(gorunen(w->gridToplam), (QStringList{QStringLiteral("A1|Kalem 1|AD|10|0|10"),
                                                       QStringLiteral("A7|Kalem 7|AD|3|5|3")}));
        w->stokDahil->setChecked(true);
        EXPECT_EQ(gorunen(w->gridToplam), (QStringList{QStringLiteral("A1|Kalem 1|AD|10|0|10"),
                                                       QStringLiteral("A7|Kalem 7|AD|3|5|-2")}));
        ekranVeGoruntusu(w, "SinirliPlanToplam", 80);
        // The line's quantity changes and the other line is closed: the totals follow.
        sql(QStringLiteral("UPDATE SIPARISLER SET MIKTAR = 15 WHERE ID = 11"));
        sql(QStringLiteral("UPDATE SIPARISLER SET KAPAT = 1 WHERE ID = 12"));
        w->toplamlariHesapla();
        EXPECT_EQ(gorunen(w->gridToplam), QStringList{QStringLiteral("A1|Kalem 1|AD|13|0|13")});
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SINIRLIPLAN")).toInt(), 2) << "marks stay";
        dugme(w->sekmeler->widget(1), QStringLiteral("Sonraki Adıma Geç"))->click();
        ASSERT_GT(w->plan->planId(), 0);
        EXPECT_EQ(
            satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM PLANDETAY WHERE ANAPLANID = %1 ORDER BY ID")
                         .arg(w->plan->planId())),
            (QStringList{QStringLiteral("A2|26"), QStringLiteral("A3|6.5"), QStringLiteral("A5|13")}));
        ekranVeGoruntusu(w, "SinirliPlan", 80);
        // Unticking the order clears its lines' marks.
        w->sekmeler->setCurrentIndex(0);
        ASSERT_TRUE(w->isaretle(w->dtSiparisler, false));
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SINIRLIPLAN")).toInt(), 0);
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}

// Without the insert right of the plan window no plan is made; a user without the edit right cannot mark.
TEST_F(IhtiyacPencereTest, RightsGuardThePlanAndTheMarks)
{
    kisitliKullanici(TfrmMalzemePlani::FormKodu, "EKLE");
    auto* w = dmo_->form<TfrmMalzemePlani>();
    ui_->ekran(QStringLiteral("TfrmMalzemePlani"), [&](QDialog*) {
        dugme(w->sekmeler->widget(0), QStringLiteral("Sonraki Adıma Geç"))->click();
        EXPECT_EQ(w->plan->planId(), 0);
    });
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM PLANANA")).toInt(), 0);

    sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET DUZELT = 0 WHERE FORMID = %1")
            .arg(TfrmSinirliPlan::FormKodu));
    auto* s = dmo_->form<TfrmSinirliPlan>();
    ui_->ekran(QStringLiteral("TfrmSinirliPlan"),
               [&](QDialog*) { EXPECT_FALSE(s->isaretle(s->dtSiparisler, true)); });
    dmo_->ui().showModal(s);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SINIRLIPLAN")).toInt(), 0);
}

// The plan reports: the orders opened from a plan with their lines; a plan that is not found opens
// nothing; deleting a plan takes its rows and leaves its orders.
TEST_F(IhtiyacPencereTest, PlanReportsShowOrdersAndDeletePlans)
{
    const IhtiyacYazimi y = malzemePlaniOlustur(QStringLiteral("pData"), QStringLiteral("P1"), kitap(),
                                                {{QStringLiteral("A1"), 10}});
    ASSERT_TRUE(y.tamam);
    satinalma::IsTablosuSatiri s;
    s.stokKodu = QStringLiteral("A2");
    s.tedarikciKodu = QStringLiteral("C1");
    s.birim = QStringLiteral("AD");
    s.miktar = 9;
    s.paraBirimi = QStringLiteral("TL");
    s.birimFiyat = 3;
    satinalma::TopluTalep t;
    t.sicilNo = QStringLiteral("P1");
    t.planId = y.planId;
    const satinalma::TopluTalepSonucu acilan = satinalma::topluTalepAc(QStringLiteral("pData"), {s}, t);
    ASSERT_EQ(acilan.durum, satinalma::TopluTalepSonucu::Acildi) << acilan.hata.toStdString();

    auto* w = dmo_->form<TfrmMalzemeRaporu>();
    w->GirisModu = 1;
    w->KayitID = y.planId + 100;
    ui_->temizle();
    dmo_->ui().showModal(w);
    EXPECT_TRUE(
        ui_->gosterilenler.contains(QStringLiteral("mesaj: Aradığınız Malzeme Planı Bulunamamıştır...||")));

    w->KayitID = y.planId;
    ui_->ekran(QStringLiteral("TfrmMalzemeRaporu"), [&](QDialog*) {
        w->siparisleriGoster();
        ASSERT_EQ(w->dtSiparisler->rowCount(), 1);
        EXPECT_EQ(w->dtSiparisSatirlari->rowCount(), 1);
        EXPECT_EQ(w->dtSiparisSatirlari->value(QStringLiteral("KALANMIKTAR")).toDouble(), 9.0);
        EXPECT_EQ(w->dtSiparisSatirlari->value(QStringLiteral("TOPLAMFIYAT")).toDouble(), 27.0);
        // A purchased plan is not handed to purchasing again.
        w->tedarikcileriBelirle();
        auto* gezgin = w->findChild<kivra::widgets::DataNavigator*>();
        ASSERT_TRUE(gezgin);
        gezgin->trigger(kivra::widgets::DataNavigator::Delete);
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->gosterilenler.contains(
        QStringLiteral("mesaj: Dikkat...Bu Planlama İçin Satın Alma Siparişi Açılmıştır...||")));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT (SELECT COUNT(*) FROM PLANANA) + (SELECT COUNT(*) FROM PLANDETAY) FROM "
                             "RDB$DATABASE"))
            .toInt(),
        0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM TALEP WHERE PLANLAMADANGELENID = %1").arg(y.planId))
                  .toInt(),
              1);
}
