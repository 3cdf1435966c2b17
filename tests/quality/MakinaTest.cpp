/*
 * Tests machine maintenance from bare due dates up to the windows that edit them. bakimTarihleri
 * turns a start, an end and a day count into dates, bakimPlaniOlustur writes them as plan rows for
 * the periods of one or all machines, and TfrmMakinaKarti edits periods, plan rows and costs of
 * the machine in KayitID. The window tests keep one order: set KayitID or GirisModu, register a
 * callback under the window's name with ui_->ekran, then open with yetkiyleAc, during which the
 * callback acts. A picker opened from the card needs its own callback registered before the action
 * that opens it.
 */
#include "EkipmanTest.h"
#include "tests/support/EkranGoruntusu.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "quality/TfrmMakinaKarti.h"
#include "quality/TfrmMakinaListesi.h"
#include "quality/TfrmProsesParametre.h"
#include "quality/rules/BakimPlani.h"

#include <QTabWidget>

using kivra::db::postAlone;

namespace
{
// Builds a local date and time, at midnight unless told otherwise. That default matters for plan
// ends: an(2027, 12, 31) is the very start of the day, so a due date on that day is not before it.
QDateTime an(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms));
}
// ISO text lets the dates be compared with plain literals and be readable when a test fails.
QStringList tarihler(const QList<QDate>& l)
{
    QStringList r;
    for (const QDate& d : l)
        r << d.toString(Qt::ISODate);
    return r;
}
} // namespace

// Due dates per period: every `gun` days from the start while the end is later; the first date always.
TEST(BakimTarihleri, DatesFollowThePeriodUntilTheEnd)
{
    // Adding 90 days to 2027-11-26 gives 2028-02-24, past the end, so the fourth date is the last.
    EXPECT_EQ(tarihler(bakimTarihleri(an(2027, 3, 1), an(2027, 12, 31), 90)),
              (QStringList{"2027-03-01", "2027-05-30", "2027-08-28", "2027-11-26"}));
    // The last millisecond of the year decides the weekly cases below: 52 steps of 7 days are 364
    // days, which lead from 2027-01-01 to 2027-12-31. This end is later than that midnight, so 53
    // dates result; with an end at midnight the date drops out and 52 remain.
    const QDateTime yilSonu = an(2027, 12, 31, 23, 59, 59, 999);
    // bas, bit and gun are the arguments, satir the expected number of dates. That number is never
    // below 1, even for a reversed range or a day count of zero or less.
    struct Durum {
        QDateTime bas, bit;
        int gun;
        int satir;
    } durumlar[] = {
        {an(2027, 1, 1), yilSonu, 365, 1},
        {an(2027, 1, 1), yilSonu, 7, 53},
        {an(2027, 1, 1), an(2027, 12, 31), 7, 52},
        {an(2027, 6, 1), an(2027, 1, 1), 30, 1}, // start after the end: the start alone
        {an(2027, 1, 1), yilSonu, 0, 1},         // no day count: never loops
        {an(2027, 1, 1), yilSonu, -3, 1},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(bakimTarihleri(d.bas, d.bit, d.gun).size(), d.satir)
            << d.gun << " " << d.bit.toString().toStdString();
}

// One run writes every period's rows with the plan year, in machine-code order; a second run over the same
// range adds nothing; "only the selected machine" writes that machine's rows alone.
TEST_F(EkipmanTest, PlanGenerationIsIdempotentAndScoped)
{
    const int m2 = makina(QStringLiteral("M2"));
    const int m1 = makina(QStringLiteral("M1"));
    makina(QStringLiteral("M3")); // no periods
    periyot(m1, QStringLiteral("AY3"), 90);
    periyot(m1, QStringLiteral("YIL"), 365);
    periyot(m2, QStringLiteral("HAFTA"), 7);

    // With a machine id the run is limited to that machine. AY3 gives four dates and YIL only the
    // start, because 365 days later lies past the end: five rows, and none for M2.
    auto r = bakimPlaniOlustur(QStringLiteral("pData"), m1, an(2027, 3, 1), an(2027, 12, 31), 2027);
    EXPECT_TRUE(r.tamam) << r.hata.toStdString();
    EXPECT_EQ(r.yazilan, 5);
    // The -1 stands for null, so new rows must have GERCEKLESME unset rather than 0. Start and end
    // are the same day, as each due date becomes a one-day plan row.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT MAKINAKODU, PERIYODKODU, PERYOD, BASLAMA, BITIS, YIL, "
                                "COALESCE(GERCEKLESME, -1) FROM BAKIMPLANI ORDER BY PERIYODKODU, BASLAMA")),
        (QStringList{"M1|AY3|90|2027-03-01|2027-03-01|2027|-1", "M1|AY3|90|2027-05-30|2027-05-30|2027|-1",
                     "M1|AY3|90|2027-08-28|2027-08-28|2027|-1", "M1|AY3|90|2027-11-26|2027-11-26|2027|-1",
                     "M1|YIL|365|2027-03-01|2027-03-01|2027|-1"}));

    // Machine id 0 means all machines. From 2027-03-01 to 2027-12-31 are 305 days, which hold 43
    // full weeks; with the start itself that makes 44 rows for M2.
    r = bakimPlaniOlustur(QStringLiteral("pData"), 0, an(2027, 3, 1), an(2027, 12, 31), 2027);
    EXPECT_TRUE(r.tamam);
    EXPECT_EQ(r.yazilan, 44); // M2's weekly rows only: M1's stand
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPLANI WHERE MAKINAID = %1").arg(m2)), 44);
    r = bakimPlaniOlustur(QStringLiteral("pData"), 0, an(2027, 3, 1), an(2027, 12, 31), 2027);
    EXPECT_EQ(r.yazilan, 0);
    // 5 rows of M1 and 44 of M2; M3 has no period and adds none.
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPLANI")), 49);
}

// A period of 0 days is refused by the database with its message; it can never reach the generation.
TEST_F(EkipmanTest, PeriodOfZeroDaysIsRefused)
{
    const int m = makina(QStringLiteral("M1"));
    auto* w = qobject_cast<TfrmMakinaKarti*>(dmo_->formlar().instance(QStringLiteral("TfrmMakinaKarti")));
    ASSERT_TRUE(w);
    // The card loads the machine named in KayitID, so this has to be set before yetkiyleAc opens
    // it.
    w->KayitID = m;
    ui_->ekran(QStringLiteral("TfrmMakinaKarti"), [&](QDialog*) {
        ASSERT_TRUE(w->dtPeriyot->append());
        w->dtPeriyot->setValue(QStringLiteral("PERIYODKODU"), QStringLiteral("X"));
        w->dtPeriyot->setValue(QStringLiteral("GUN"), 0);
        EXPECT_FALSE(postAlone(w->dtPeriyot));
        // Gives up the refused row, so that it is not left open for editing when the card closes.
        w->dtPeriyot->cancel();
    });
    yetkiyleAc(w);
    // The refusal has to reach the user as the database's own message, not just as a false result
    // from the post.
    EXPECT_TRUE(ui_->hatalar().join('|').contains(QStringLiteral("Periyod Gün Sayısı 0'dan Büyük")))
        << ui_->gosterilenler.join('\n').toStdString();
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPERIYODIKTANIMLARI")), 0);
}

// Deleting a period group takes its items and its plan rows not realised yet; realised rows stay.
TEST_F(EkipmanTest, PeriodGroupDeleteKeepsRealisedRows)
{
    const int m = makina(QStringLiteral("M1"));
    const int p = periyot(m, QStringLiteral("AY"), 30, 2);
    const int diger = periyot(m, QStringLiteral("YIL"), 365, 1);
    // The end is exclusive: 30-day steps give 2027-01-01, 2027-01-31 and 2027-03-02, while the
    // next one, 2027-04-01, equals the end and is left out.
    ASSERT_TRUE(bakimPlaniOlustur(QStringLiteral("pData"), m, an(2027, 1, 1), an(2027, 4, 1), 2027).tamam);
    // Marks only the middle of the three AY rows as realised, so open rows both before and after
    // it have to go.
    sql(QStringLiteral("UPDATE BAKIMPLANI SET GERCEKLESME = 1 WHERE BAKIMID = %1 AND BASLAMA = '2027-01-31'")
            .arg(p));
    QString hata;
    ASSERT_TRUE(periyotGrubunuSil(QStringLiteral("pData"), p, &hata)) << hata.toStdString();
    // The 0 stands for null: the realised row survives but loses its link to the deleted period,
    // while PERIYODKODU still tells which period it came from. The YIL row keeps its link.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT PERIYODKODU, BASLAMA, COALESCE(BAKIMID, 0) FROM BAKIMPLANI ORDER BY "
                                "PERIYODKODU, BASLAMA")),
        (QStringList{"AY|2027-01-31|0", QStringLiteral("YIL|2027-01-01|%1").arg(diger)}));
    // The two items of AY are gone and the single item of YIL is left.
    EXPECT_EQ(sayi(QStringLiteral("BAKIMTANIMLARI")), 1);
    // The card cannot go while plan rows name it; without them its periods and items go with it.
    QSqlQuery q(dmo_->pData());
    // Run directly on a query because failure is the expected result, and the error text is needed
    // to see that the plan's foreign key caused it.
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM BAKIMMAKINALARI WHERE ID = %1").arg(m)));
    EXPECT_TRUE(q.lastError().text().contains(QStringLiteral("FK_BAKIMPLANI_1")));
    // Plan rows have to go first; only then does the database accept the delete of the card.
    sql(QStringLiteral("DELETE FROM BAKIMPLANI"));
    sql(QStringLiteral("DELETE FROM BAKIMMAKINALARI WHERE ID = %1").arg(m));
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPERIYODIKTANIMLARI")) + sayi(QStringLiteral("BAKIMTANIMLARI")), 0);
}

// The copy button: a machine with two periods of three items gives the current card two periods and six
// items; copying twice duplicates them; a cancelled pick copies nothing.
TEST_F(EkipmanTest, CopyPeriodsFromAnotherMachine)
{
    const int kaynak = makina(QStringLiteral("KAYNAK"));
    const int hedef = makina(QStringLiteral("HEDEF"));
    periyot(kaynak, QStringLiteral("AY"), 30, 3);
    periyot(kaynak, QStringLiteral("YIL"), 365, 3);
    // The target already has a period of its own, which shows that a copy adds to the card and
    // does not replace what is there.
    periyot(hedef, QStringLiteral("ESKI"), 10);
    auto* w = dmo_->form<TfrmMakinaKarti>();
    w->KayitID = hedef;
    ui_->ekran(QStringLiteral("TfrmMakinaKarti"), [&](QDialog*) {
        // Registered before periyotKopyala, which opens the picker and returns only when the pick
        // is done; this callback chooses the source machine.
        ui_->ekran(QStringLiteral("TfrmMakinaListesi"), [&](QDialog* d) {
            enter(static_cast<TfrmMakinaListesi*>(d)->izgara(), QStringLiteral("KAYNAK"));
        });
        w->periyotKopyala();
        // ESKI plus the two copied periods; the open card has to show them without being reopened.
        EXPECT_EQ(w->dtPeriyot->rowCount(), 3);
        // With no callback left for the picker, it closes without a choice, and the row count must
        // stay at 3.
        ui_->pencereler.remove(QStringLiteral("TfrmMakinaListesi"));
        w->periyotKopyala(); // closed without a pick
        EXPECT_EQ(w->dtPeriyot->rowCount(), 3);
    });
    yetkiyleAc(w);
    // The LEFT JOIN keeps ESKI in the result with 0 items. Ordering by id shows that copied
    // periods follow the existing one in their source order.
    EXPECT_EQ(satirlar(QStringLiteral(
                           "SELECT P.PERIYODKODU, P.GUN, COUNT(B.ID) FROM BAKIMPERIYODIKTANIMLARI P LEFT "
                           "JOIN BAKIMTANIMLARI B ON B.BAKIMID = P.ID WHERE P.KARTID = %1 GROUP BY P.ID, "
                           "P.PERIYODKODU, P.GUN ORDER BY P.ID")
                           .arg(hedef)),
              (QStringList{"ESKI|10|0", "AY|30|3", "YIL|365|3"}));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT B.BAKIMKODU FROM BAKIMTANIMLARI B JOIN BAKIMPERIYODIKTANIMLARI P ON "
                                "P.ID = B.BAKIMID WHERE P.KARTID = %1 AND P.PERIYODKODU = 'AY' ORDER BY B.ID")
                     .arg(hedef)),
        (QStringList{"B1", "B2", "B3"}));
}

// Field rules of the card: a period code brings its days (still typed over), clearing a plan row's start
// clears "done", and picking another machine for a work centre keeps the row under its own card.
TEST_F(EkipmanTest, CardFieldRules)
{
    sql(QStringLiteral(
        "INSERT INTO BAKIMPERIYOTLARI (PERIYOTKODU, PERIYOTTANIMI, SURE) VALUES ('AY', 'Aylık', 30)"));
    const int m1 = makina(QStringLiteral("M1"));
    makina(QStringLiteral("M2"));
    const int p = periyot(m1, QStringLiteral("ESKI"), 5);
    // The range is a single day long, so the five-day period gives exactly one plan row to edit
    // below.
    ASSERT_TRUE(bakimPlaniOlustur(QStringLiteral("pData"), m1, an(2027, 1, 1), an(2027, 1, 2), 2027).tamam);
    auto* w = dmo_->form<TfrmMakinaKarti>();
    w->KayitID = m1;
    ui_->ekran(QStringLiteral("TfrmMakinaKarti"), [&](QDialog* d) {
        ASSERT_TRUE(w->dtPeriyot->edit());
        w->dtPeriyot->setValue(QStringLiteral("PERIYODKODU"), QStringLiteral("AY"));
        // Setting the code fetches SURE from BAKIMPERIYOTLARI and replaces the old 5 days at once,
        // before any post.
        EXPECT_EQ(w->dtPeriyot->value(QStringLiteral("GUN")).toInt(), 30);
        // The days are typed after the code, because setting the code would overwrite them; 28 has
        // to survive the post.
        w->dtPeriyot->setValue(QStringLiteral("GUN"), 28);
        ASSERT_TRUE(postAlone(w->dtPeriyot));

        ASSERT_EQ(w->dtPlan->rowCount(), 1);
        ASSERT_TRUE(w->dtPlan->edit());
        // An actual start marks the row as done. It is posted in that state first, so that the
        // clearing below works on a stored row.
        w->dtPlan->setValue(QStringLiteral("GERCEKBAS"), an(2027, 1, 3, 8));
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("GERCEKLESME")).toInt(), 1);
        ASSERT_TRUE(postAlone(w->dtPlan));
        ASSERT_TRUE(w->dtPlan->edit());
        w->dtPlan->setValue(QStringLiteral("GERCEKBAS"), QVariant());
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("GERCEKLESME")).toInt(), 0);
        ASSERT_TRUE(postAlone(w->dtPlan));

        // The new row must be open before kaynakMakinaSec is called, since the picked machine is
        // written into it.
        ASSERT_TRUE(w->dtKaynak->append());
        ui_->ekran(QStringLiteral("TfrmMakinaListesi"), [&](QDialog* l) {
            enter(static_cast<TfrmMakinaListesi*>(l)->izgara(), QStringLiteral("M2"));
        });
        EXPECT_EQ(w->kaynakMakinaSec(), QStringLiteral("M2"));
        EXPECT_EQ(w->dtKaynak->text(QStringLiteral("MAKINATANIMI")), QStringLiteral("M2 Tanım"));
        ASSERT_TRUE(postAlone(w->dtKaynak));
        w->sayfalar()->setCurrentIndex(0);
        ekranVeGoruntusu(d, "makina_karti", 150);
        w->sayfalar()->setCurrentIndex(2);
        ekranVeGoruntusu(d, "makina_karti_bakim", 150);
    });
    yetkiyleAc(w);
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT PERIYODKODU, GUN FROM BAKIMPERIYODIKTANIMLARI WHERE ID = %1").arg(p)),
        QStringList{"AY|28"});
    // 'yok' replaces a null GERCEKBAS, so this checks that both the flag and the cleared date were
    // stored.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT GERCEKLESME, COALESCE(GERCEKBAS, 'yok') FROM BAKIMPLANI")),
              QStringList{"0|yok"});
    // MAKINAKODU stays with the card's machine M1 and the pick goes to KAYNAKMAKINAKODU. The
    // capacity of 1 was not entered here, so it comes with the new row.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT MAKINAKODU, KAYNAKMAKINAKODU, SAATLIKKAPASITE FROM MAKINAKAYNAKLAR")),
        QStringList{"M1|M2|1"});
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join('\n').toStdString();
}

// Without the rights of 1400 nothing is written through the card: periods, plan rows, costs and the copy.
TEST_F(EkipmanTest, CardWritesPassTheGuardsOf1400)
{
    const int m = makina(QStringLiteral("M1"));
    const int kaynak = makina(QStringLiteral("K"));
    periyot(kaynak, QStringLiteral("AY"), 30, 1);
    periyot(m, QStringLiteral("YIL"), 365);
    ASSERT_TRUE(bakimPlaniOlustur(QStringLiteral("pData"), m, an(2027, 1, 1), an(2027, 1, 2), 2027).tamam);
    // The login changes only after the test data exists. P2 may open the card under 1400 but has
    // none of the three write rights there.
    kullaniciP2({1400}, 1400, {QStringLiteral("EKLE"), QStringLiteral("DUZELT"), QStringLiteral("SIL")});
    auto* w = dmo_->form<TfrmMakinaKarti>();
    w->KayitID = m;
    ui_->ekran(QStringLiteral("TfrmMakinaKarti"), [&](QDialog*) {
        EXPECT_FALSE(w->dtPeriyot->append());
        EXPECT_FALSE(w->dtPlan->edit());
        EXPECT_FALSE(w->dtMaliyet->append());
        EXPECT_FALSE(w->dtPlanBakim->append());
        EXPECT_FALSE(w->dtPlan->remove());
        // If the copy got past the rights check, this callback would really pick K, and the period
        // count below would rise from 1 to 2.
        ui_->ekran(QStringLiteral("TfrmMakinaListesi"), [&](QDialog* l) {
            enter(static_cast<TfrmMakinaListesi*>(l)->izgara(), QStringLiteral("K"));
        });
        w->periyotKopyala();
    });
    yetkiyleAc(w);
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPERIYODIKTANIMLARI WHERE KARTID = %1").arg(m)), 1);
    EXPECT_EQ(sayi(QStringLiteral("BAKIMPLANI")), 1);
    EXPECT_EQ(sayi(QStringLiteral("BAKIMARIZAMALIYET")), 0);
    // The copy has to be refused before the picker opens, not after the user has chosen a machine.
    EXPECT_TRUE(ui_->gosterilenler.filter(QStringLiteral("pencere: TfrmMakinaListesi")).isEmpty());
}

// The machine picker lists passive machines; the parameter picker hands back the current process parameter
// whatever grid is double-clicked, and edits nothing in that mode.
TEST_F(EkipmanTest, PickersHandBackTheirRow)
{
    makina(QStringLiteral("AKTIF"));
    const int pasif = makina(QStringLiteral("PASIF"), 1);
    auto* ml = dmo_->form<TfrmMakinaListesi>();
    ui_->ekran(QStringLiteral("TfrmMakinaListesi"), [&](QDialog*) {
        EXPECT_EQ(sutun(ml->izgara(), 0), (QStringList{"AKTIF", "PASIF"}));
        enter(ml->izgara(), QStringLiteral("PASIF"));
    });
    yetkiyleAc(ml);
    EXPECT_EQ(ml->SecimOK, 1);
    EXPECT_EQ(ml->MakinaID, pasif);
    EXPECT_EQ(ml->MakinaTanimi, QStringLiteral("PASIF Tanım"));

    sql(QStringLiteral(
        "INSERT INTO PROSPARAMS (PARAMETREKODU, PARAMETRETANIMI) VALUES ('BASINC', 'Basınç')"));
    sql(QStringLiteral("INSERT INTO PROSPARAMS (PARAMETREKODU, PARAMETRETANIMI) VALUES ('ISI', 'Isı')"));
    sql(QStringLiteral(
        "INSERT INTO BAKIMPERIYOTLARI (PERIYOTKODU, PERIYOTTANIMI, SURE) VALUES ('AY', 'Aylık', 30)"));
    auto* pp = dmo_->form<TfrmProsesParametre>();
    // Has to be set before opening, since the picker mode also makes the window's data sets refuse
    // changes.
    pp->GirisModu = TfrmProsesParametre::Secici;
    ui_->ekran(QStringLiteral("TfrmProsesParametre"), [&](QDialog* d) {
        EXPECT_FALSE(pp->dtParametre->append());
        EXPECT_FALSE(pp->dtPeriyot->edit());
        // ISI is the second of the two parameters, so a result that merely took the first row,
        // BASINC, would be noticed.
        satiraGit(pp->izgaralar().first(), QStringLiteral("ISI"));
        pp->sayfalar()->setCurrentIndex(3);
        ekranVeGoruntusu(d, "proses_parametre", 100);
        auto* periyotlar = pp->izgaralar().at(4);
        // The grid is reached by its position, so this stops the test if the grids are reordered
        // and index 4 is no longer the period grid.
        ASSERT_EQ(periyotlar->dataSet(), pp->dtPeriyot);
        enter(periyotlar, QStringLiteral("AY"));
    });
    yetkiyleAc(pp, 0);
    EXPECT_EQ(pp->SecimOK, 1);
    // The pick was made on the period AY, yet the result is the current row of the parameter grid.
    EXPECT_EQ(pp->ParametreKodu, QStringLiteral("ISI"));
}
