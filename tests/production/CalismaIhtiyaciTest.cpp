/*
 * Checks the material requirement of a planning run at three depths: the pure calculation, its
 * stored form in the database, and the windows that start it and read it. The first test feeds
 * recipes, stock and quantities in directly; the database fixture reaches the same figures through
 * order lines less shipments, so one expected node list serves both. In the database tests the
 * calculation comes first, because the totals, the purchase worksheet and the pick lists work from
 * the rows it stored for the run. Repeated passes must leave the same rows as a single one.
 */
#include "UretimTest.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataTreeModel.h"
#include "platform/db/FbStatement.h"
#include "production/TfrmMalzemeIhtitaci.h"
#include "production/TfrmYariMamulPlanlamaTarvo.h"
#include "production/rules/CalismaIhtiyaciDeposu.h"
#include "tests/support/EkranGoruntusu.h"
#include "tests/support/TestIzgara.h"

#include <QPushButton>
#include <QTabWidget>

using namespace kivra::uretim;

namespace
{

// Nodes as "id|parent|code|level|kind|gross|needed|free stock|need|passed on".
QStringList calismaDugumleri(const CalismaIhtiyaci& c)
{
    // QString::arg fills the lowest marker left and reads %10 as one marker, so the ten values
    // land in order. Doubles print with up to six significant digits and no trailing zeros, so 6.0
    // becomes "6". The last field keeps two cases apart: "0" is a node with sub-nodes that passes
    // nothing on, "-" a node with no sub-nodes at all.
    QStringList l;
    for (const CalismaDugumu& d : c.dugumler)
        l << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                 .arg(d.id)
                 .arg(d.ustId)
                 .arg(d.stokKodu)
                 .arg(d.kademe)
                 .arg(int(d.sinif))
                 .arg(d.miktar)
                 .arg(d.gereken)
                 .arg(d.stok)
                 .arg(d.ihtiyac)
                 .arg(d.altVar ? QString::number(d.gecen) : QStringLiteral("-"));
    return l;
}

// The run of both tests: the order quantities, their recipes and stock.
const QStringList kCalismaBeklenen{
    // P: 10 ordered, 4 in stock: 6 to make and passed on.
    QStringLiteral("1|-1|P|0|2|10|10|4|6|6"),
    // M: 12 of 6 P; 30 in stock, 18 left free.
    QStringLiteral("2|1|M|1|0|20|12|30|0|-"),
    // S: 3 for 6 P, all in stock: nothing passed on.
    QStringLiteral("3|1|S|1|1|5|3|3|0|0"), QStringLiteral("4|3|M|2|0|15|0|18|0|-"),
    QStringLiteral("5|3|T|2|1|10|0|0|0|0"), QStringLiteral("6|5|K|3|0|10|0|0|0|-"),
    // S ordered itself: its stock went to P already (counted once).
    QStringLiteral("7|-1|S|0|1|2|2|0|2|2"), QStringLiteral("8|7|M|1|0|6|6|18|0|-"),
    QStringLiteral("9|7|T|1|1|4|4|0|4|4"), QStringLiteral("10|9|K|2|0|4|4|0|4|-"),
    // F: a surplus (5 ordered, 9 in stock): 0 needed, 0 passed on (never a negative quantity).
    QStringLiteral("11|-1|F|0|2|5|5|9|0|0"), QStringLiteral("12|11|M|1|0|5|0|12|0|-"),
    // B: bought in, no components.
    QStringLiteral("13|-1|B|0|0|70|70|0|70|-")};

} // namespace

// Starting quantities not above 0 are left out; stock nets once per item across the whole run; a surplus
// passes 0 on.
TEST(CalismaIhtiyaciTest, TreeNetsStockOncePerRunAndPassesNoNegatives)
{
    // The second argument of receteEkle is the quantity one recipe yields, and line quantities are
    // divided by it. P yields 2 with 4 M, so 6 P need 6 x 4 / 2 = 12 M, and its single S gives 3.
    ReceteKitabi k;
    Recete& p = k.receteEkle(QStringLiteral("P"), 2, 0);
    k.satirEkle(p, QStringLiteral("M"), 4);
    k.satirEkle(k.kodBul(QStringLiteral("P")), QStringLiteral("S"), 1);
    Recete& s = k.receteEkle(QStringLiteral("S"), 1, 1);
    k.satirEkle(s, QStringLiteral("M"), 3);
    k.satirEkle(k.kodBul(QStringLiteral("S")), QStringLiteral("T"), 2);
    k.satirEkle(k.receteEkle(QStringLiteral("T"), 1, 1), QStringLiteral("K"), 1);
    k.satirEkle(k.receteEkle(QStringLiteral("F"), 1, 0), QStringLiteral("M"), 1);
    // T, K and B have no entry here and count as 0 in stock.
    const QHash<QString, double> stok{{QStringLiteral("P"), 4},
                                      {QStringLiteral("M"), 30},
                                      {QStringLiteral("S"), 3},
                                      {QStringLiteral("F"), 9}};
    // X at -5 and Y at 0 sit between valid entries on purpose, to show that dropping them does not
    // disturb the order of the rest. The last argument gives B a quantity of 8 that must reach its
    // node without lowering the need of 70.
    const CalismaIhtiyaci c = calismaIhtiyaci(k,
                                              {{QStringLiteral("P"), 10},
                                               {QStringLiteral("X"), -5},
                                               {QStringLiteral("S"), 2},
                                               {QStringLiteral("Y"), 0},
                                               {QStringLiteral("F"), 5},
                                               {QStringLiteral("B"), 70}},
                                              stok, {{QStringLiteral("B"), 8}});
    // The walk is depth first in the order of the starting quantities, and that decides who gets
    // the stock. M starts at 30: node 2 takes 12, node 4 needs none and sees 18, node 8 takes 6,
    // and node 12 sees the last 12. The gross column ignores stock: 10 P give 20 M and 5 S, and
    // those 5 S give 15 M.
    EXPECT_EQ(calismaDugumleri(c), kCalismaBeklenen);
    // P, S, F and B remain of the six entries, with S moved up to index 1 because X before it is
    // gone.
    ASSERT_EQ(c.baslangic.size(), 4u);
    EXPECT_EQ(c.baslangic[1].stokKodu, QStringLiteral("S"));
    EXPECT_EQ(c.dugumler.back().bekleyen, 8); // shown, not netted
    EXPECT_TRUE(c.uyarilar.empty());
}

namespace
{

// Rebuilds the plain test's input as database rows, so that kCalismaBeklenen holds here too once
// the codes are swapped. A change to a recipe, an opening stock or an order line below has to be
// matched in that list.
class CalismaIhtiyaciDbTest : public UretimTest
{
protected:
    // A1 = P, A2 = M, A3 = S, A4 = T, A5 = K, A6 = F, A7 = B as in the plain test; orders shipped in part
    // (the shipments take their stock: A1 4 and A7 0 are left).
    void SetUp() override
    {
        // Ordered less shipped must give the plain test's quantities: 12 - 2 = 10 for A1 and 100 -
        // 30 = 70 for A7, while A3 and A6 ship nothing. The openings allow for the shipments as
        // well: A1 opens at 6 to end at 4, A7 at 30 to end at 0. A5 gets one supplier price and A7
        // two, which the worksheet test relies on.
        UretimTest::SetUp();
        const int p = recete(QStringLiteral("A1"), 2);
        satir(p, QStringLiteral("A2"), 4);
        satir(p, QStringLiteral("A3"), 1);
        const int s = recete(QStringLiteral("A3"), 1, 1);
        satir(s, QStringLiteral("A2"), 3);
        satir(s, QStringLiteral("A4"), 2);
        satir(recete(QStringLiteral("A4"), 1, 1), QStringLiteral("A5"), 1);
        satir(recete(QStringLiteral("A6"), 1), QStringLiteral("A2"), 1);
        for (
            const char* q :
            {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Alfa')",
             "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta')",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A1', 'D1', 6)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A2', 'D1', 30)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A3', 'D1', 3)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A6', 'D1', 9)",
             "INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI) VALUES ('A7', 'D1', 30)",
             "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, "
             "BIRIM, VADEGUN, TESLIMATGUN) VALUES ('C1', 'A5', 'TL', 3, CURRENT_DATE, 'AD', 0, 0)",
             "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, "
             "BIRIM, VADEGUN, TESLIMATGUN) VALUES ('C1', 'A7', 'TL', 3, CURRENT_DATE, 'AD', 0, 0)",
             "INSERT INTO TEDARIKCIFIYATLISTESI (TEDARIKCIKODU, STOKKODU, PARABIRIMI, FIYAT, SONFIYATTARIHI, "
             "BIRIM, VADEGUN, TESLIMATGUN) VALUES ('C2', 'A7', 'TL', 4, CURRENT_DATE, 'AD', 0, 0)",
             "INSERT INTO SIPARIS (ID, SIPARISNO, MUSTERIKODU, SIPARISTARIHI) VALUES (1, 'S1', 'C1', "
             "'2026-01-01')",
             "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (11, 1, 'A1', 'AD', "
             "12)",
             "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (12, 1, 'A3', 'AD', 2)",
             "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (13, 1, 'A6', 'AD', 5)",
             "INSERT INTO SIPARISLER (ID, SIPARISID, STOKKODU, BIRIM, MIKTAR) VALUES (14, 1, 'A7', 'AD', "
             "100)"})
            sql(QString::fromUtf8(q));
        // A USER_TRANSACTION context variable lives only as long as its transaction in Firebird,
        // so it is set in the same block as the two updates that mark the order and its lines.
        // Split into separate transactions, the updates would run without it.
        ASSERT_TRUE(kivra::db::execInUnit(
            QStringLiteral("pData"),
            QStringLiteral("EXECUTE BLOCK AS BEGIN RDB$SET_CONTEXT('USER_TRANSACTION', 'SIPARISONAY', '1'); "
                           "UPDATE SIPARIS SET KABULEDILDI = 1 WHERE ID = 1; "
                           "UPDATE SIPARISLER SET OK = 1 WHERE SIPARISID = 1; END"),
            {}));
        // Each short tuple is widened by replacing its closing bracket with the shared columns, so
        // a tuple may hold only that one ")". The first becomes (11, 'A1', 2, '2026-01-05', 'C1',
        // 'AD', 'C', 'D1', 0).
        for (const char* q : {"(11, 'A1', 2)", "(14, 'A7', 30)"})
            sql(QStringLiteral("INSERT INTO SIPARISGIDENLER (SIPARISLERID, STOKKODU, MIKTAR, TARIH, CARIKOD, "
                               "BIRIM, ISLEM, DEPOKODU, KAPATILDI) VALUES %1")
                    .arg(QString::fromLatin1(q).replace(QStringLiteral(")"),
                                                        QStringLiteral(", '2026-01-05', 'C1', 'AD', 'C', "
                                                                       "'D1', 0)"))));
        plan_ = deger(QStringLiteral("INSERT INTO SATPLANLAMA (SICILNO) VALUES ('P1') RETURNING ID")).toInt();
    }
    // Selects the columns in the order calismaDugumleri prints them, so both can be held against
    // the same list. The passed-on quantity is cast to text so that '-' can stand in for NULL, and
    // goes through INTEGER first to lose its decimals; that rounds fractions, so it suits whole
    // figures only.
    QStringList agac()
    {
        return satirlar(
            QStringLiteral("SELECT ID, PARENTID, STOKKODU, KADEME, TIP, MIKTAR, SIPARISICINGEREKEN, "
                           "STOKBAKIYE, IHTIYACMIKTARI, COALESCE(CAST(CAST(GECMIKTAR AS INTEGER) AS "
                           "VARCHAR(20)), '-') FROM "
                           "SATINALMAGEREKEN WHERE SATPLANLAMAID = %1 ORDER BY ID")
                .arg(plan_));
    }
    // Id of the run under test, set as the last step of SetUp.
    int plan_ = 0;
};

} // namespace

// A calculation writes the starting quantities (ordered less shipped) and the tree in one unit; a second
// calculation rebuilds them; the totals and the worksheet follow, and a second fill rebuilds it too.
TEST_F(CalismaIhtiyaciDbTest, CalculationAndWorksheetRebuildInsteadOfAppending)
{
    // Turns P, M, S, T, K, F, B into A1 to A7. The bar after the letter ties the match to the code
    // field, and the new codes end in a digit, so a later round cannot hit an earlier replacement:
    // "1|-1|P|0" becomes "1|-1|A1|0".
    QStringList beklenen = kCalismaBeklenen;
    for (int i = 0; i < 7; ++i)
        beklenen.replaceInStrings(QString(QChar(u"PMSTKFB"[i])) + QLatin1Char('|'),
                                  QStringLiteral("A%1|").arg(i + 1));
    // The second pass expects exactly what the first did, node ids 1 to 13 included, so leftover
    // rows or ids that ran on would fail it.
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        const CalismaHesabi h = calismaIhtiyaciHesapla(QStringLiteral("pData"), plan_);
        ASSERT_TRUE(h.tamam) << h.hata.toStdString();
        EXPECT_EQ(h.baslangicSayisi, 4);
        EXPECT_EQ(h.dugumSayisi, 13);
        EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR FROM SATINSTOK "
                                          "WHERE PLANID = %1 ORDER BY ID")
                               .arg(plan_)),
                  (QStringList{QStringLiteral("A1|10"), QStringLiteral("A3|2"), QStringLiteral("A6|5"),
                               QStringLiteral("A7|70")}));
        EXPECT_EQ(agac(), beklenen);
    }
    // Totals add up the need per item over the whole tree and leave out items whose need is 0. A5
    // has 0 + 4 = 4 and A7 has 70, while A2 is covered by stock at each of its nodes and does not
    // appear.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SK, TOPLAMMIKTAR FROM SP_SATMALZEMELISTE(%1)").arg(plan_)),
              (QStringList{QStringLiteral("A5|4"), QStringLiteral("A7|70")}));
    // A3 totals 0 + 2 and A4 0 + 4. A1 also has a need, 6, but is a product and stays out of this
    // list.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SK, TOPLAMMIKTAR FROM SP_SATYARMAMUL(%1)").arg(plan_)),
              (QStringList{QStringLiteral("A3|2"), QStringLiteral("A4|4")}));

    // The return value is the number of worksheet rows, and it must stay 2 on the second fill.
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        QString hata;
        EXPECT_EQ(calismaSatinalmaDoldur(QStringLiteral("pData"), plan_, &hata), 2) << hata.toStdString();
        // One price-list supplier is proposed, two give none; prices are not filled
        // in.
        EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR, BIRIM, COALESCE(TEDARIKCIKODU, '-'), "
                                          "PARABIRIMI, SATIN, COALESCE(BIRIMFIYAT, '-') FROM "
                                          "SATPLANSATINALMA "
                                          "WHERE SATPLANLAMAID = %1 ORDER BY STOKKODU")
                               .arg(plan_)),
                  (QStringList{QStringLiteral("A5|4|AD|C1|TL|1|-"), QStringLiteral("A7|70|AD|-|TL|1|-")}));
    }

    // Deleting the run takes its rows with it.
    ASSERT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("DELETE FROM SATPLANLAMA WHERE ID = ?"), {plan_}));
    // RDB$DATABASE always holds one row, which makes it a handy source for a single computed
    // value. Counts cannot be negative, so a sum of 0 proves all three tables empty.
    EXPECT_EQ(deger(QStringLiteral("SELECT (SELECT COUNT(*) FROM SATINSTOK) + (SELECT COUNT(*) FROM "
                                   "SATINALMAGEREKEN) + (SELECT COUNT(*) FROM SATPLANSATINALMA) FROM "
                                   "RDB$DATABASE"))
                  .toInt(),
              0);
}

// A refused calculation changes nothing: the run keeps what its last calculation wrote.
TEST_F(CalismaIhtiyaciDbTest, RefusedCalculationLeavesTheRunAsItWas)
{
    // A complete first calculation is needed, so that there is something for the refused one to
    // damage.
    ASSERT_TRUE(calismaIhtiyaciHesapla(QStringLiteral("pData"), plan_).tamam);
    const QStringList once = agac();
    // A check the last node breaks refuses the second calculation as a whole.
    sql(QStringLiteral("ALTER TABLE SATINALMAGEREKEN ADD CONSTRAINT CHK9_TEST CHECK (STOKKODU <> 'A7')"));
    // Firebird does not test existing rows when a CHECK is added, so the stored A7 node stays and
    // only writing it again fails. A7 is the last of the 13 nodes, so the refusal comes late and
    // everything done before it must be rolled back.
    const CalismaHesabi h = calismaIhtiyaciHesapla(QStringLiteral("pData"), plan_);
    EXPECT_FALSE(h.tamam);
    EXPECT_FALSE(h.hata.isEmpty());
    EXPECT_EQ(agac(), once);
    // The constraint is on the tree table only, so this shows that the starting quantities belong
    // to the same unit.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SATINSTOK WHERE PLANID = %1").arg(plan_)).toInt(),
              4);
    EXPECT_FALSE(calismaIhtiyaciHesapla(QStringLiteral("pData"), plan_ + 100).tamam); // no such run
}

namespace
{
// Finds a button by its exact text anywhere below the widget, on tabs not in front as well.
QPushButton* calismaDugmesi(QWidget* w, const QString& metin)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == metin) return b;
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // pointer, so the failure is recorded and null returned.
    ADD_FAILURE() << "no button " << metin.toStdString();
    return nullptr;
}
} // namespace

// The calculation window of a new run: its tabs, the calculation and the worksheet fill by their buttons
// (pressed twice: rebuilt, not appended), a supplier proposed where one price list names the item.
TEST_F(CalismaIhtiyaciDbTest, CalculationWindowFillsTheRunTabByTab)
{
    auto* w = dmo_->form<TfrmMalzemeIhtitaci>();
    w->GirisModu = 1;
    w->KayitID = plan_;
    // The steps are registered under the window's name before showModal is called. They have to
    // end with close(), since the modal call returns only once the window is closed.
    ui_->ekran(QStringLiteral("TfrmMalzemeIhtitaci"), [&](QDialog*) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Malzeme Ihtiyaç Hesapla"));
        QStringList sekmeler;
        for (int i = 0; i < w->sekmeler->count(); ++i)
            sekmeler << w->sekmeler->tabText(i);
        EXPECT_EQ(
            sekmeler,
            (QStringList{QStringLiteral("Açık Sipariş Listesi"), QStringLiteral("Kümülatif Sipariş Listesi"),
                         QStringLiteral("Malzeme İhtiyacı Hesabı"), QStringLiteral("Toplam Malzeme İhtiyacı"),
                         QStringLiteral("Yarı Mamul İhtiyacı")}));
        EXPECT_EQ(w->dtSiparisler->rowCount(), 1);
        EXPECT_EQ(w->dtSatirlar->rowCount(), 4);
        // Ordered less shipped per item, the same figures the calculation takes as its starting
        // quantities.
        EXPECT_EQ(TestIzgara::sutun(w->gridKumulatif, 4),
                  (QStringList{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("5"),
                               QStringLiteral("70")}));
        w->sekmeler->setCurrentIndex(2);
        for (int i = 0; i < 2; ++i)
            calismaDugmesi(w, QStringLiteral("Malzeme İhtiyacını Hesapla"))->click();
        EXPECT_EQ(w->dtBaslangic->rowCount(), 4);
        EXPECT_EQ(w->dtAgac->rowCount(), 13);
        // The tree model counts only rows without a parent at its root, nodes 1, 7, 11 and 13,
        // while the data set above holds all 13.
        EXPECT_EQ(w->agacModeli->rowCount(), 4) << "four top nodes";
        ekranVeGoruntusu(w, "MalzemeIhtitaciAgac", 80);
        w->sekmeler->setCurrentIndex(3);
        EXPECT_EQ(TestIzgara::sutun(w->gridMalzeme, 0),
                  (QStringList{QStringLiteral("A5"), QStringLiteral("A7")}));
        for (int i = 0; i < 2; ++i)
            calismaDugmesi(w, QStringLiteral("Satınalma Emrini Tamamla..."))->click();
        // The worksheet grid lists A7 before A5, unlike the totals grid, so the empty supplier in
        // the next check belongs to A7, which has two price lists, and C1 to A5.
        EXPECT_EQ(TestIzgara::sutun(w->gridSatinalma, 0),
                  (QStringList{QStringLiteral("A7"), QStringLiteral("A5")}));
        EXPECT_EQ(TestIzgara::sutun(w->gridSatinalma, 3), (QStringList{QString(), QStringLiteral("C1")}));
        ekranVeGoruntusu(w, "MalzemeIhtitaciSatinalma", 80);
        w->sekmeler->setCurrentIndex(4);
        EXPECT_EQ(TestIzgara::sutun(w->gridYariMamul, 2),
                  (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
        // The worksheet's rows are edited only; the totals and the tree are read-only.
        EXPECT_FALSE(w->dtSatinalma->append());
        EXPECT_FALSE(w->dtAgac->edit());
        w->close();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}

// The day scheduling chooses its item through the run list and the requirement view: a double click on a
// semi-finished row gives the plan its code and total; closing the view without one changes nothing.
TEST_F(CalismaIhtiyaciDbTest, SchedulingPicksTheItemFromARunsSemiFinishedNeed)
{
    // The requirement view shows stored needs, so the run has to be calculated before it is
    // opened.
    ASSERT_TRUE(calismaIhtiyaciHesapla(QStringLiteral("pData"), plan_).tamam);
    // The pass without a choice comes first, then the one that picks A4.
    for (bool sec : {false, true}) {
        ui_->ekran(QStringLiteral("TfrmSatinAlmaPlanlamaListe"), [&](QDialog* liste) {
            auto* g = liste->findChild<kivra::widgets::DataGrid*>();
            ASSERT_TRUE(g);
            TestIzgara::enter(g, QStringLiteral("P1"), 1);
        });
        // Both pickers open from inside stokSec, so their steps are registered before the
        // scheduling window is shown. The cast below is unchecked and rests on the window name
        // given here.
        ui_->ekran(QStringLiteral("TfrmUretimPlanlama"), [&](QDialog* d) {
            auto* v = static_cast<TfrmUretimPlanlama*>(d);
            EXPECT_EQ(v->SecimOK, 0);
            EXPECT_EQ(TestIzgara::sutun(v->gridYariMamul, 0),
                      (QStringList{QStringLiteral("A3"), QStringLiteral("A4")}));
            if (!sec) {
                v->close();
                return;
            }
            v->sekmeler->setCurrentIndex(2);
            TestIzgara::enter(v->gridYariMamul, QStringLiteral("A4"));
        });
        auto* w = dmo_->form<TfrmYariMamulPlanlamaTarvo>();
        ui_->ekran(QStringLiteral("TfrmYariMamulPlanlamaTarvo"), [&](QDialog*) {
            // The choice is written into the plan's current row, so a new row must be open before
            // stokSec runs. Picking A4 brings its total of 4 along; without a choice the code
            // stays empty and the quantity 0.
            ASSERT_TRUE(w->dtPlan->append());
            w->stokSec();
            EXPECT_EQ(w->dtPlan->text(QStringLiteral("STOKKODU")), sec ? QStringLiteral("A4") : QString());
            EXPECT_EQ(w->dtPlan->value(QStringLiteral("MIKTAR")).toDouble(), sec ? 4.0 : 0.0);
            // Drops the unsaved row, so the next pass does not start with a plan left by this one.
            w->dtPlan->cancel();
            w->close();
        });
        dmo_->ui().showModal(w);
    }
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
}
