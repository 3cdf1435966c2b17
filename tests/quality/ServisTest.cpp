/*
 * Checks service planning, visits, fault calls and their charges, partly on the database alone and
 * partly through the windows. The helpers write rows with plain SQL, and the tests then read back
 * what the database did in response: the done mark on a plan row, the customer's ledger rows and
 * the stock rows. The window tests set fields on the form, call its methods directly and compare
 * the stored rows afterwards. Links run from machine to plan row to visit result, and from a
 * result or fault call to its parts, so rows must be made in that order.
 */
#include "MusteriTest.h"

#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "quality/TfrmArizaTalep.h"
#include "quality/TfrmPeriyodik.h"
#include "quality/TfrmServisListesi.h"
#include "quality/TfrmServisMakinalari.h"
#include "quality/TfrmServisPlanlama.h"
#include "quality/rules/ServisPlani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

// Product type T1 and two machines of C1 under monthly service: M1 (serial SN1, fee 100) and M2 (fee 80).
class ServisTest : public MusteriTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, and the product type is stored before the machines whose
        // rows name it.
        MusteriTest::SetUp();
        sql(QStringLiteral("INSERT INTO URUNTIPLERI (URUNTIPI) VALUES ('T1')"));
        m1_ = makina("M1", "SN1", 100);
        m2_ = makina("M2", "", 80);
    }
    // Stores a machine of C1 and returns its id, which later rows use as their link. An empty seri
    // is stored as NULL through NULLIF, so M2 has no serial number at all rather than an empty
    // one.
    int makina(const char* kod, const char* seri, double ucret)
    {
        const int id = yeniId("GEN_SERVISMAKINALARI_ID");
        // Each arg() call fills the lowest marker left: the id takes %1, the two texts together
        // take %2 and %3, and the fee takes %4. Changing the order of the calls would put values
        // in the wrong columns.
        sql(QStringLiteral(
                "INSERT INTO SERVISMAKINALARI (ID, MAKINAKODU, SERINO, MUSTERIKODU, URUNTIPI, "
                "SERVISUCRETI, PARABIRIMI, AYLIKSERVIS) VALUES (%1, '%2', NULLIF('%3', ''), 'C1', 'T1', "
                "%4, 'TL', 1)")
                .arg(id)
                .arg(QLatin1String(kod), QLatin1String(seri))
                .arg(ucret));
        return id;
    }
    // Writes a plan row directly, without servisPlani::uret, so a test can choose a date the
    // planner would not give. The year is fixed at 2024 and the serial at SN1, even when the
    // machine is M2.
    int planSatiri(int makinaId, const QString& ay, const char* tarih)
    {
        const int id = yeniId("GEN_SERVISPLANI_ID");
        sql(QStringLiteral(
                "INSERT INTO SERVISPLANI (ID, SERVISID, YIL, AY, PLANTARIHI, MUSTERIKODU, SERINO) VALUES "
                "(%1, %2, 2024, '%3', '%4', 'C1', 'SN1')")
                .arg(id)
                .arg(makinaId)
                .arg(ay, QLatin1String(tarih)));
        return id;
    }
    // SERVISID means something else here than in a plan row: there it holds the machine's id, here
    // the id of the plan row that was visited. Passing a machine id would link the result to the
    // wrong row.
    int sonuc(int planId, double ucret, const char* tarih = "2024-01-20")
    {
        const int id = yeniId("GEN_SERVISSONUCLARI_ID");
        // The marker %1 stands twice, so one arg() fills both the id and the document number: id 7
        // gives 'S-7'. The charge is later recognised by that number.
        sql(QStringLiteral(
                "INSERT INTO SERVISSONUCLARI (ID, SERVISID, YIL, AY, GERCEKLESMETARIHI, MUSTERIKODU, "
                "SERINO, SERVISUCRETI, PARABIRIMI, EVRAKNO) VALUES (%1, %2, 2024, 'Ocak', '%3', 'C1', "
                "'SN1', %4, 'TL', 'S-%1')")
                .arg(id)
                .arg(planId)
                .arg(QLatin1String(tarih))
                .arg(ucret));
        return id;
    }
    // "OK|visit date" of a plan row.
    QString plan(int id)
    {
        // value(0) gives an empty string when the plan row is gone, so a comparison fails instead
        // of reading past the end of the list.
        return satirlar(QStringLiteral("SELECT OK, GERCEKLEMETARIHI FROM SERVISPLANI WHERE ID = %1").arg(id))
            .value(0);
    }
    // Months are counted from 1 while the list starts at 0, so ay(1) is "Ocak" and ay(12)
    // "Aralık". Values outside 1 to 12 are not allowed, as at() does not check them gracefully.
    QString ay(int m) const { return servisPlani::aylar().at(m - 1); }
    int m1_ = 0;
    int m2_ = 0;
};

// The Part's examples: the day is cut to the month's last day, months before the start are untouched,
// a month planned already keeps its row, and a second run adds nothing.
TEST_F(ServisTest, MonthlyPlanDatesFollowTheExamples)
{
    // The initialisers follow the field order month, year, day. February appears in a common year
    // and in a leap year, giving 28 and 29, and the last case shows that a day which fits the
    // month is left as it is.
    const struct {
        int ay, yil, gun;
        QDate beklenen;
    } tarihler[] = {{11, 2024, 31, {2024, 11, 30}},
                    {12, 2024, 31, {2024, 12, 31}},
                    {2, 2023, 30, {2023, 2, 28}},
                    {2, 2024, 31, {2024, 2, 29}},
                    {4, 2023, 1, {2023, 4, 1}}};
    for (const auto& t : tarihler)
        EXPECT_EQ(servisPlani::planTarihi(t.ay, t.yil, t.gun), t.beklenen) << t.ay << "/" << t.yil;

    const servisPlani::Makina a{m1_, QStringLiteral("C1"), QStringLiteral("SN1")};
    // uret returns the number of rows it added: starting from month 1 it covers the whole year,
    // hence 12.
    EXPECT_EQ(servisPlani::uret(QStringLiteral("pData"), {a}, 1, 2023, 31), 12);
    // Sorted by date because the month names would sort by alphabet. The first four rows are
    // enough to show day 31 kept in January and March and cut to 28 and 30 in February and April.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT AY, PLANTARIHI, MUSTERIKODU, SERINO, OK FROM SERVISPLANI WHERE "
                                      "SERVISID = %1 ORDER BY PLANTARIHI")
                           .arg(m1_))
                  .mid(0, 4),
              (QStringList{
                  QStringLiteral("Ocak|2023-01-31|C1|SN1|0"), QStringLiteral("Şubat|2023-02-28|C1|SN1|0"),
                  QStringLiteral("Mart|2023-03-31|C1|SN1|0"), QStringLiteral("Nisan|2023-04-30|C1|SN1|0")}));
    EXPECT_EQ(servisPlani::uret(QStringLiteral("pData"), {a}, 1, 2023, 31), 0) << "twice adds nothing";

    // This machine has no serial number, and its November row is written by hand on the 5th, a
    // date that day 31 would never produce.
    const servisPlani::Makina b{m2_, QStringLiteral("C1"), {}};
    planSatiri(m2_, ay(11), "2024-11-05");
    // Starting at month 12 leaves December only, so one row is added. The next call starts at 10
    // and finds November and December taken, so again just one row, October, is added.
    EXPECT_EQ(servisPlani::uret(QStringLiteral("pData"), {b}, 12, 2024, 31), 1) << "Aralık alone";
    EXPECT_EQ(servisPlani::uret(QStringLiteral("pData"), {b}, 10, 2024, 31), 1) << "only Ekim is missing";
    // November still stands on the 5th: a month already planned is skipped, not moved to the
    // requested day.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT AY, PLANTARIHI FROM SERVISPLANI WHERE SERVISID = %1 ORDER BY "
                                      "PLANTARIHI")
                           .arg(m2_)),
              (QStringList{QStringLiteral("Ekim|2024-10-31"), QStringLiteral("Kasım|2024-11-05"),
                           QStringLiteral("Aralık|2024-12-31")}));
}

// A plan row is done while any visit result points to it; the charge of a result (on the customer's debit
// side, what he owes) follows it in place and goes with it; moving the last result away or deleting it
// reopens the row.
TEST_F(ServisTest, PlanRowIsDoneWhileAResultPointsToItAndTheChargeFollows)
{
    // Two plan rows are needed so that a result can later be moved from one to the other.
    const int ocak = planSatiri(m1_, ay(1), "2024-01-15");
    const int subat = planSatiri(m1_, ay(2), "2024-02-15");
    const int r1 = sonuc(ocak, 100, "2024-01-20");
    EXPECT_EQ(plan(ocak), QStringLiteral("1|2024-01-20"));
    // The marker stays open so the same query can be filled with r1 more than once, before and
    // after its result is deleted.
    const QString defter =
        QStringLiteral("SELECT CARIKOD, TARIH, ALACAK, BORC, ACIKLAMA, KAYNAK, EVRAKNO FROM "
                       "CARITICARIHAREKET WHERE SERVISID = %1");
    // The fee stands in BORC and ALACAK is NULL, which shows as the empty part between the two
    // bars. The text is built from the year, the month and the serial of the result.
    EXPECT_EQ(
        satirlar(defter.arg(r1)),
        QStringList{
            QStringLiteral("C1|2024-01-20||100|2024\\Ocak servis bedeli Seri No:SN1|Servis|S-%1").arg(r1)});
    // The ledger row's own id is kept, so that the check after the fee change can tell an updated
    // row from one deleted and written anew.
    const QString ilk =
        satirlar(QStringLiteral("SELECT ID FROM CARITICARIHAREKET WHERE SERVISID = %1").arg(r1)).value(0);
    sql(QStringLiteral("UPDATE SERVISSONUCLARI SET SERVISUCRETI = 120 WHERE ID = %1").arg(r1));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT ID, BORC FROM CARITICARIHAREKET WHERE SERVISID = %1").arg(r1)),
              QStringList{ilk + QStringLiteral("|120")})
        << "the same row changed";

    // With a second result on January, deleting the first must leave the row done. The visit date
    // becomes that of the remaining result, the 25th.
    const int r2 = sonuc(ocak, 50, "2024-01-25");
    sql(QStringLiteral("DELETE FROM SERVISSONUCLARI WHERE ID = %1").arg(r1));
    EXPECT_EQ(plan(ocak), QStringLiteral("1|2024-01-25")) << "another result still points to it";
    EXPECT_TRUE(satirlar(defter.arg(r1)).isEmpty());
    // Moving r2 clears January's mark but not its visit date, so "0|2024-01-25" is expected. A
    // reader of the plan must go by OK and not by the presence of a date.
    sql(QStringLiteral("UPDATE SERVISSONUCLARI SET SERVISID = %1 WHERE ID = %2").arg(subat).arg(r2));
    EXPECT_EQ(plan(ocak), QStringLiteral("0|2024-01-25")) << "the last result moved away";
    EXPECT_EQ(plan(subat), QStringLiteral("1|2024-01-25"));
    sql(QStringLiteral("DELETE FROM SERVISSONUCLARI WHERE ID = %1").arg(r2));
    EXPECT_EQ(plan(subat), QStringLiteral("0|2024-01-25"));
    // Counted over the whole ledger: with both results deleted, no charge may be left under either
    // id.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")).toInt(), 0);

    // A result is refused without its fee, and its charge cannot be written or removed by hand.
    EXPECT_TRUE(
        reddedilir(QStringLiteral("INSERT INTO SERVISSONUCLARI (SERVISID, GERCEKLESMETARIHI, MUSTERIKODU, "
                                  "SERVISUCRETI, PARABIRIMI) VALUES (%1, '2024-01-01', 'C1', 0, 'TL')")
                       .arg(ocak))
            .contains(QLatin1String("CHK4_SERVISSONUCLARI")));
    // A new result is made because the earlier charges are gone, and an UPDATE or DELETE that
    // matches no row would raise no error to check.
    const int r3 = sonuc(ocak, 10);
    EXPECT_FALSE(
        reddedilir(QStringLiteral("UPDATE CARITICARIHAREKET SET ALACAK = 1 WHERE SERVISID = %1").arg(r3))
            .isEmpty());
    EXPECT_FALSE(
        reddedilir(QStringLiteral("DELETE FROM CARITICARIHAREKET WHERE SERVISID = %1").arg(r3)).isEmpty());
    // Deleting the machine takes its plan, the results and their charges.
    sql(QStringLiteral("DELETE FROM SERVISMAKINALARI WHERE ID = %1").arg(m1_));
    // RDB$DATABASE holds exactly one row, so the two counts come back as one sum. Counts cannot be
    // negative, so 0 proves both tables empty.
    EXPECT_EQ(deger(QStringLiteral("SELECT (SELECT COUNT(*) FROM SERVISSONUCLARI) + (SELECT COUNT(*) FROM "
                                   "CARITICARIHAREKET) FROM RDB$DATABASE"))
                  .toInt(),
              0);
}

// Every part takes its item out of stock for the customer through one ledger row that follows it; a
// fault call charges its fee while it is above 0.
TEST_F(ServisTest, PartsLeaveStockAndAFaultCallChargesItsFee)
{
    // This visit's fee of 100 is part of the customer's total checked near the end of the test.
    const int r = sonuc(planSatiri(m1_, ay(1), "2024-01-15"), 100);
    const int ariza = yeniId("GEN_SERVISARIZATALEP_ID");
    sql(QStringLiteral(
            "INSERT INTO SERVISARIZATALEP (ID, MUSTERIKODU, SERINO, MUDAHALEZAMANI, ARIZASERVISUCRETI, "
            "PARABIRIMI) VALUES (%1, 'C1', 'SN9', '2024-03-01', 50, 'TL')")
            .arg(ariza));
    // The brackets make the leading space of the text visible in the comparison. It is part of the
    // expected value.
    const QString ucret =
        QStringLiteral(
            "SELECT BORC, '[' || ACIKLAMA || ']', KAYNAK FROM CARITICARIHAREKET WHERE ARIZAID = %1")
            .arg(ariza);
    EXPECT_EQ(satirlar(ucret),
              QStringList{QStringLiteral("50|[ ariza için servis bedeli Seri No:SN9]|Ariza Servisi")});
    // Setting the fee to 0 removes the ledger row, and raising it to 70 must create one again. A
    // negative fee is refused by the check constraint, while 0 is accepted.
    sql(QStringLiteral("UPDATE SERVISARIZATALEP SET ARIZASERVISUCRETI = 0 WHERE ID = %1").arg(ariza));
    EXPECT_TRUE(satirlar(ucret).isEmpty()) << "no fee, no charge";
    sql(QStringLiteral("UPDATE SERVISARIZATALEP SET ARIZASERVISUCRETI = 70 WHERE ID = %1").arg(ariza));
    EXPECT_EQ(satirlar(ucret).value(0).section('|', 0, 0), QStringLiteral("70"));
    EXPECT_TRUE(
        reddedilir(
            QStringLiteral("UPDATE SERVISARIZATALEP SET ARIZASERVISUCRETI = -5 WHERE ID = %1").arg(ariza))
            .contains(QLatin1String("CHK4_SERVISARIZATALEP")));

    // Serves both part tables, which differ in the name of the parent column: SERVISID for a
    // visit, ARIZAID for a fault call. The generator's name is built from the table's name. The
    // unit price is fixed at 4, so a charge is four times the quantity.
    auto parca = [&](const char* tablo, const char* ustAlan, int ust, double miktar) {
        const int id = yeniId(QStringLiteral("GEN_%1_ID").arg(QLatin1String(tablo)).toLatin1().constData());
        sql(QStringLiteral("INSERT INTO %1 (ID, %2, STOKKODU, BIRIM, MIKTAR, BIRIMFIYATI, PARABIRIMI, TARIH, "
                           "MUSTERIKODU) VALUES (%3, %4, 'A1', 'AD', %5, 4, 'TL', '2024-03-01', 'C1')")
                .arg(QLatin1String(tablo), QLatin1String(ustAlan))
                .arg(id)
                .arg(ust)
                .arg(miktar));
        return id;
    };
    const int p1 = parca("SERVISPARCA", "SERVISID", r, 2);
    const int p2 = parca("SERVISPARCA", "SERVISID", r, 3);
    const int k1 = parca("SERVISKULLANILAN", "ARIZAID", ariza, 5);
    // The LEFT JOIN keeps a stock row that has no charge, which would then show an empty BORC
    // instead of vanishing from the list.
    const QString stok =
        QStringLiteral("SELECT H.KAYNAK, H.ISLEM, H.CIKANMIKTAR, C.BORC FROM STOKHAREKET H LEFT JOIN "
                       "CARITICARIHAREKET C ON C.STOKHAREKETID = H.ID ORDER BY H.ID");
    // Quantities 2, 3 and 5 at price 4 give charges of 8, 12 and 20, in the order the parts were
    // added.
    EXPECT_EQ(satirlar(stok), (QStringList{QStringLiteral("Servis|C|2|8"), QStringLiteral("Servis|C|3|12"),
                                           QStringLiteral("Ariza|C|5|20")}));
    sql(QStringLiteral("UPDATE SERVISKULLANILAN SET MIKTAR = 1 WHERE ID = %1").arg(k1));
    sql(QStringLiteral("DELETE FROM SERVISPARCA WHERE ID = %1").arg(p1));
    // The call's part now costs 1 x 4 = 4 and the visit's remaining part 3 x 4 = 12. With the
    // visit fee of 100 and the call's fee of 70 that makes the 186 expected below.
    EXPECT_EQ(satirlar(stok), (QStringList{QStringLiteral("Servis|C|3|12"), QStringLiteral("Ariza|C|1|4")}));
    // The customer owes the visit fee, the call's fee and the parts alike: nothing stands on his credit side.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT SUM(BORC), SUM(COALESCE(ALACAK, 0)) FROM CARITICARIHAREKET WHERE "
                                "CARIKOD = 'C1'")),
        QStringList{QStringLiteral("186|0")});
    EXPECT_TRUE(reddedilir(QStringLiteral("UPDATE SERVISPARCA SET MIKTAR = 0 WHERE ID = %1").arg(p2))
                    .contains(QLatin1String("CHK5_SERVISPARCA")));
    // Deleting the call takes its part, the part's stock row and the fee's charge, while the stock
    // row of the visit's part stays.
    sql(QStringLiteral("DELETE FROM SERVISARIZATALEP WHERE ID = %1").arg(ariza));
    EXPECT_EQ(satirlar(stok), QStringList{QStringLiteral("Servis|C|3|12")});
    EXPECT_TRUE(satirlar(ucret).isEmpty());
}

// "Tüm Verileri Sil" keeps the rows a visit was recorded for, with their results and charges, and says so;
// the planning window's bulk writes keep the record guards of 920.
TEST_F(ServisTest, DeleteAllKeepsDoneRowsAndBulkWritesKeepTheGuards)
{
    const int ocak = planSatiri(m1_, ay(1), "2024-01-15");
    planSatiri(m1_, ay(2), "2024-02-15");
    planSatiri(m1_, ay(3), "2024-03-15");
    const int r = sonuc(ocak, 100);
    // Empties the recorded messages, so the one looked for after the window closes comes from this
    // run.
    ui_->temizle();
    goster<TfrmServisPlanlama>(QStringLiteral("TfrmServisPlanlama"), 0, [&](TfrmServisPlanlama* w) {
        // Moving to the machine is what fills dtPlan with its three rows. A failed ASSERT leaves
        // only this lambda, and the checks after the window still run.
        ASSERT_TRUE(w->dtMakinalar->locate(QStringLiteral("ID"), m1_));
        ASSERT_EQ(w->dtPlan->rowCount(), 3);
        w->tumunuSil();
        EXPECT_EQ(w->dtPlan->rowCount(), 1);
    });
    // February and March had no result and are gone; January keeps both its id and its mark.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT ID, OK FROM SERVISPLANI")),
              QStringList{QStringLiteral("%1|1").arg(ocak)});
    EXPECT_EQ(
        deger(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET WHERE SERVISID = %1").arg(r)).toInt(),
        1);
    EXPECT_TRUE(ui_->gosterilenler.join('\n').contains(
        QStringLiteral("Servisi Yapılmış 1 Plan Kaydı Silinmemiştir")));

    // Without the delete and insert rights nothing is deleted or planned.
    planSatiri(m1_, ay(4), "2024-04-15");
    kullaniciP2({920}, 920, {QStringLiteral("SIL"), QStringLiteral("EKLE")});
    goster<TfrmServisPlanlama>(QStringLiteral("TfrmServisPlanlama"), 0, [&](TfrmServisPlanlama* w) {
        ASSERT_TRUE(w->dtMakinalar->locate(QStringLiteral("ID"), m1_));
        // Both calls must have no effect. The 2 rows counted afterwards are the done January row
        // and the open April row, so a delete or an added month would change the number.
        w->yapilmayanlariSil();
        w->cbSadeceSecilen->setChecked(true);
        w->planla();
    });
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SERVISPLANI")).toInt(), 2);
}

// "Tamam" plans the chosen months of the year for every machine after the question, or for the current
// one alone when the box is ticked.
TEST_F(ServisTest, PlanningWindowPlansTheCurrentMachineOrAllOfThem)
{
    goster<TfrmServisPlanlama>(QStringLiteral("TfrmServisPlanlama"), 0, [&](TfrmServisPlanlama* w) {
        // The window's starting values are January and day 1. They are checked before the test
        // changes them.
        EXPECT_EQ(w->cbBaslangicAyi->currentText(), QStringLiteral("Ocak"));
        EXPECT_EQ(w->sbGun->value(), 1);
        ASSERT_TRUE(w->dtMakinalar->locate(QStringLiteral("ID"), m2_));
        // The list starts at 0, so index 10 is November and 11 is December.
        w->cbBaslangicAyi->setCurrentIndex(10);
        w->sbYil->setValue(2024);
        w->sbGun->setValue(31);
        w->cbSadeceSecilen->setChecked(true);
        // With the box ticked only M2 is planned, from November to the year's end, which gives the
        // 2 rows checked next.
        w->planla();
        EXPECT_EQ(w->dtPlan->rowCount(), 2);
        // The answer is queued before the call that asks. This run covers all machines and must
        // stop at No, so M1 gets no November row.
        ui_->cevaplar.push_back(QMessageBox::No);
        w->cbSadeceSecilen->setChecked(false);
        w->planla();
        // The last run starts in December and goes ahead: M1 gets its row, and M2 already has one
        // for that month.
        w->cbBaslangicAyi->setCurrentIndex(11);
        w->planla();
    });
    // The rows of M2 end in a bare bar because its serial number is NULL.
    EXPECT_EQ(satirlar(QStringLiteral(
                  "SELECT M.MAKINAKODU, P.AY, P.PLANTARIHI, P.SERINO FROM SERVISPLANI P JOIN "
                  "SERVISMAKINALARI M ON M.ID = P.SERVISID ORDER BY M.MAKINAKODU, P.PLANTARIHI")),
              (QStringList{QStringLiteral("M1|Aralık|2024-12-31|SN1"), QStringLiteral("M2|Kasım|2024-11-30|"),
                           QStringLiteral("M2|Aralık|2024-12-31|")}));
    // One question for the refused run and one for the accepted run. The run with the ticked box
    // asks nothing.
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("Makinalar için Servis Planı Yapılacaktır.!")).size(),
              2);
}

// The visit window takes the plan row from the open-plan picker of the result's customer; the saved
// result marks the row done and the picker no longer offers it.
TEST_F(ServisTest, VisitTakesItsPlanRowFromTheOpenPlanPicker)
{
    const int ocak = planSatiri(m1_, ay(1), "2024-01-15");
    const int subat = planSatiri(m1_, ay(2), "2024-02-15");
    goster<TfrmPeriyodik>(QStringLiteral("TfrmPeriyodik"), 0, [&](TfrmPeriyodik* w) {
        ASSERT_TRUE(w->dtSonuc->append());
        // The customer is set before planSec because the picker lists the open plan rows of that
        // customer.
        w->dtSonuc->setValue(QStringLiteral("MUSTERIKODU"), QStringLiteral("C1"));
        // Starts at -1, a count no list can have, so a picker that never opened would fail the
        // check.
        int sunulan = -1;
        // The handler is registered first, since it runs inside planSec while the picker is open.
        // It writes to sunulan by reference.
        ui_->ekran(QStringLiteral("TfrmServisListesi"), [&](QDialog* d) {
            auto* p = static_cast<TfrmServisListesi*>(d);
            sunulan = p->liste()->rowCount();
            ASSERT_TRUE(p->liste()->locate(QStringLiteral("ID"), ocak));
            EXPECT_EQ(p->liste()->text(QStringLiteral("MAKINAKODU")).trimmed(), QStringLiteral("M1"));
            // Stands for the user activating the row. The handler does not accept the dialog
            // itself, so the picker has to take the row and close on this signal.
            emit p->izgara()->rowActivated(p->liste()->currentRow());
        });
        w->planSec();
        EXPECT_EQ(sunulan, 2);
        EXPECT_EQ(w->dtSonuc->value(QStringLiteral("SERVISID")).toInt(), ocak);
        // The fee of 100 comes from machine M1 and was not typed into the result.
        EXPECT_EQ(w->dtSonuc->value(QStringLiteral("SERVISUCRETI")).toDouble(), 100);
        // Saving is the step that marks the January row done; until then the picker would still
        // offer it.
        EXPECT_TRUE(kivra::db::postAlone(w->dtSonuc));
        ui_->ekran(QStringLiteral("TfrmServisListesi"), [&](QDialog* d) {
            auto* p = static_cast<TfrmServisListesi*>(d);
            sunulan = p->liste()->rowCount();
            // Only February is left, so it is the current row without any search.
            EXPECT_EQ(p->liste()->value(QStringLiteral("ID")).toInt(), subat);
            d->reject();
        });
        w->planSec();
        EXPECT_EQ(sunulan, 1);
        EXPECT_EQ(w->dtSonuc->value(QStringLiteral("SERVISID")).toInt(), ocak)
            << "a closed picker changes nothing";
    });
    // Only the mark is compared, as the test gives the result no visit date of its own.
    EXPECT_EQ(plan(ocak).section('|', 0, 0), QStringLiteral("1"));
    // The test set nothing but the customer, so year, month and serial must have been carried over
    // by the pick.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT YIL, AY, SERINO FROM SERVISSONUCLARI")),
              QStringList{QStringLiteral("2024|Ocak|SN1")});
}

// A machine typed without a serial number takes its machine code as one.
TEST_F(ServisTest, MachineWithoutSerialTakesItsCode)
{
    goster<TfrmServisMakinalari>(QStringLiteral("TfrmServisMakinalari"), 0, [&](TfrmServisMakinalari* w) {
        ASSERT_TRUE(w->dtMakina->append());
        w->dtMakina->setValue(QStringLiteral("MAKINAKODU"), QStringLiteral("M9"));
        // The serial is filled as soon as the code is set, before the row is saved.
        EXPECT_EQ(w->dtMakina->text(QStringLiteral("SERINO")), QStringLiteral("M9"));
        // A serial the user typed wins: changing the code afterwards must not overwrite it.
        w->dtMakina->setValue(QStringLiteral("SERINO"), QStringLiteral("X-1"));
        w->dtMakina->setValue(QStringLiteral("MAKINAKODU"), QStringLiteral("M10"));
        EXPECT_EQ(w->dtMakina->text(QStringLiteral("SERINO")), QStringLiteral("X-1"));
        // Drops the unsaved row, so nothing is left pending when the window closes.
        w->dtMakina->cancel();
    });
}
