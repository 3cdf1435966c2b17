/*
 * Checks how a quantity is spread over working days and how a scheduled day becomes a production
 * record, first as plain calculations and then against the database and the windows. The
 * calculation tests build a calendar in memory and compare the resulting rows as text. The
 * database fixtures are layered: one adds operations and capacities, and the one derived from it
 * adds a recipe tree and a saved plan whose first day row the production tests use. The order
 * plan, day row, production, usage rows matters, since later steps read what earlier ones stored.
 * Expected amounts follow from 480 net minutes a day at 60 pieces an hour.
 */
#include "UretimTest.h"

#include "platform/db/DataSet.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "production/TfrmUretimTarvo.h"
#include "production/TfrmYariMamulPlanlamaTarvo.h"
#include "production/rules/GunPlani.h"
#include "production/rules/GunPlaniDeposu.h"
#include "production/rules/GunUretimi.h"

#include "tests/support/EkranGoruntusu.h"

#include <QLabel>
#include <QTabWidget>

using namespace kivra::uretim;

namespace
{

// 08:00 to 17:00 on the given weekdays (every day when none), one break 12:00 to 13:00.
CalismaTakvimi gunPlaniTakvimi(std::initializer_list<int> gunler = {1, 2, 3, 4, 5, 6, 7},
                               QTime bas = QTime(8, 0), QTime bit = QTime(17, 0),
                               QVector<CalismaAraligi> molalar = {{QTime(12, 0), QTime(13, 0)}})
{
    // Weekdays use ISO numbers, 1 for Monday to 7 for Sunday. A day left out of the list gets no
    // entry, which is how a holiday is expressed here.
    CalismaTakvimi t;
    for (int g : gunler)
        t.gunler[g] = CalismaAraligi{bas, bit};
    t.molalar = molalar;
    return t;
}

// Rows as "yyyy-MM-dd hh:mm-hh:mm miktar net mola".
QStringList gunPlaniMetni(const GunPlani& p)
{
    // The end is printed without its date, so a row shows one day's span. Whole amounts print
    // without decimals, which lets the expected tables say 480 and not 480.0.
    QStringList l;
    for (const GunPlaniSatiri& s : p.gunler)
        l << QStringLiteral("%1-%2 %3 %4 %5")
                 .arg(s.baslama.toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                      s.bitis.toString(QStringLiteral("hh:mm")))
                 .arg(s.miktar)
                 .arg(s.netSure)
                 .arg(s.mola);
    return l;
}

// The text must match the pattern exactly, with two-digit month, day and hour; anything else gives
// an invalid QDateTime and not an error.
QDateTime gunPlaniAn(const char* metin)
{
    return QDateTime::fromString(QLatin1String(metin), QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

// 2026-03-02 is a Monday.
TEST(GunPlani, TheScheduleTable)
{
    // The calendar is held by value because some rows build theirs in place, and a reference to
    // such a temporary would dangle once the table is built.
    struct Durum {
        const char* ad;
        CalismaTakvimi takvim;
        double kapasite, miktar;
        const char* baslama;
        QStringList beklenen;
    };
    const CalismaTakvimi herGun = gunPlaniTakvimi();
    // At 60 an hour one piece takes a minute, and 08:00 to 17:00 less the break leaves 480
    // minutes. So 1000 pieces become 480, 480 and 40, the last ending at 08:40. A cut day steps
    // over the break: 300 pieces use 240 minutes up to 12:00 and 60 more from 13:00, ending at
    // 14:00. In the rounding case 50 minutes at 3 an hour give 2.5, rounded to 2; four such days
    // make 8, and the last 2 pieces take 40 minutes.
    const std::vector<Durum> durumlar = {
        {"two full days and a cut third",
         herGun,
         60,
         1000,
         "2026-03-02 08:00",
         {"2026-03-02 08:00-17:00 480 480 60", "2026-03-03 08:00-17:00 480 480 60",
          "2026-03-04 08:00-08:40 40 40 0"}},
        {"the first day is cut like the last, its end over the break",
         herGun,
         60,
         300,
         "2026-03-02 08:00",
         {"2026-03-02 08:00-14:00 300 300 60"}},
        {"an exact fit ends with the full day",
         herGun,
         60,
         960,
         "2026-03-02 08:00",
         {"2026-03-02 08:00-17:00 480 480 60", "2026-03-03 08:00-17:00 480 480 60"}},
        {"a break inside the cut day",
         herGun,
         60,
         780,
         "2026-03-02 08:00",
         {"2026-03-02 08:00-17:00 480 480 60", "2026-03-03 08:00-14:00 300 300 60"}},
        {"a start at 13:00 counts its afternoon",
         herGun,
         60,
         1000,
         "2026-03-02 13:00",
         {"2026-03-02 13:00-17:00 240 240 0", "2026-03-03 08:00-17:00 480 480 60",
          "2026-03-04 08:00-13:40 280 280 60"}},
        {"a start before the working hours moves to their start",
         herGun,
         60,
         300,
         "2026-03-02 06:00",
         {"2026-03-02 08:00-14:00 300 300 60"}},
        {"a start after the working hours gives that day nothing",
         herGun,
         60,
         300,
         "2026-03-02 18:00",
         {"2026-03-02 17:00-17:00 0 0 0", "2026-03-03 08:00-14:00 300 300 60"}},
        {"holidays get a row of 0",
         gunPlaniTakvimi({1, 2, 3, 4, 5}),
         60,
         1000,
         "2026-03-06 08:00",
         {"2026-03-06 08:00-17:00 480 480 60", "2026-03-07 00:00-00:00 0 0 0", "2026-03-08 00:00-00:00 0 0 0",
          "2026-03-09 08:00-17:00 480 480 60", "2026-03-10 08:00-08:40 40 40 0"}},
        {"full days round halves to even",
         gunPlaniTakvimi({1, 2, 3, 4, 5, 6, 7}, QTime(8, 0), QTime(8, 50), {}),
         3,
         10,
         "2026-03-02 08:00",
         {"2026-03-02 08:00-08:50 2 50 0", "2026-03-03 08:00-08:50 2 50 0", "2026-03-04 08:00-08:50 2 50 0",
          "2026-03-05 08:00-08:50 2 50 0", "2026-03-06 08:00-08:40 2 40 0"}},
    };
    for (const Durum& d : durumlar) {
        // A start outside the working hours is pulled to their nearer edge: 06:00 becomes 08:00,
        // while 18:00 becomes 17:00 and leaves an empty row for that day.
        const GunPlani p = gunPlaniHesapla(d.takvim, d.kapasite, d.miktar, gunPlaniAn(d.baslama));
        EXPECT_TRUE(p.tamam()) << d.ad << ": " << p.hata.toStdString();
        EXPECT_EQ(gunPlaniMetni(p), d.beklenen) << d.ad;
        // Whatever the rounding of full days does, the rows must add up to the ordered quantity,
        // because the last day takes exactly what is left.
        double toplam = 0;
        for (const GunPlaniSatiri& s : p.gunler)
            toplam += s.miktar;
        EXPECT_DOUBLE_EQ(toplam, d.miktar) << d.ad;
    }
}

// Each refusal must come back as a message with no day rows at all, so a caller cannot mistake a
// partly built schedule for a result.
TEST(GunPlani, WhatCannotBeScheduledIsAMessage)
{
    const CalismaTakvimi herGun = gunPlaniTakvimi();
    // An explicit empty list is passed, which is not the same as leaving the argument out: the
    // default would make all seven days working days.
    const CalismaTakvimi tatil = gunPlaniTakvimi({});
    // The working hours equal the default break, so Monday has an entry but no net minute. This
    // differs from having no working day, yet it ends in the same message.
    const CalismaTakvimi hepMola = gunPlaniTakvimi({1}, QTime(12, 0), QTime(13, 0));
    const QDateTime pazartesi = gunPlaniAn("2026-03-02 08:00");
    // Here the calendar is a reference, which is sound because the three calendars are locals that
    // outlive the table.
    struct Durum {
        const char* ad;
        const CalismaTakvimi& takvim;
        double kapasite, miktar;
        // Only a distinctive part of the message is held, so its remaining wording can change
        // without breaking the test.
        const char* mesaj;
    } durumlar[] = {
        {"capacity 0", herGun, 0, 100, "Kapasitesi"},
        {"no working day", tatil, 60, 100, "Çalışma Saati"},
        {"working time all breaks", hepMola, 60, 100, "Çalışma Saati"},
        {"beyond the day limit", herGun, 0.0001, 1e9, "On Yıllık"},
    };
    // The last case must stop at the day limit: 0.0001 an hour is 0.0008 pieces in an eight-hour
    // day, so 1e9 pieces could not be finished in any usable number of days.
    for (const Durum& d : durumlar) {
        const GunPlani p = gunPlaniHesapla(d.takvim, d.kapasite, d.miktar, pazartesi);
        EXPECT_TRUE(p.gunler.isEmpty()) << d.ad;
        EXPECT_TRUE(p.hata.contains(QString::fromUtf8(d.mesaj))) << d.ad << ": " << p.hata.toStdString();
    }
}

// The duration is quantity / hourly capacity * 60, rounded to whole minutes: 300 / 120 * 60 = 150.
// The two halves go in opposite directions, 1.5 up to 2 and 10.5 down to 10, which tells rounding
// to even from rounding halves up.
TEST(GunPlani, OperationMinutesRoundHalvesToEven)
{
    EXPECT_EQ(operasyonSuresi(120, 300), 150.0);
    EXPECT_EQ(operasyonSuresi(80, 2), 2.0);   // 1.5
    EXPECT_EQ(operasyonSuresi(80, 14), 10.0); // 10.5
    // Capacity 0 has no duration; the result tests as false, so the caller has to handle it before
    // using a number.
    EXPECT_FALSE(operasyonSuresi(0, 300));
}

// A1's tree recipe: KES at 120 an hour, then BOY at 60 an hour on machine M1 with labour resource IK1.
class GunPlaniDbTest : public UretimTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rows below refer to items such as A1 and A3 that
        // are not created here.
        UretimTest::SetUp();
        // The operations also prepare the refusals: A2 is given none, and A3 has one with capacity
        // 0. For A1 the last operation, BOY at 60 an hour, sets the pace of the schedule, not KES
        // at 120.
        for (const char* s :
             {"INSERT INTO DINLENMESAATLERI (BASLAMA, BITIS) VALUES ('12:00', '13:00')",
              "INSERT INTO OPERASYONTANIM VALUES ('KES', 'Kesim')",
              "INSERT INTO OPERASYONTANIM VALUES ('BOY', 'Boya')",
              "INSERT INTO BAKIMMAKINALARI (MAKINAKODU, MAKINATANIMI, URETIMPARABIRIMI) VALUES ('M1', "
              "'Pres', 'TL')",
              "INSERT INTO IKATANIMLARI (KAYNAKKODU, KAYNAKTANIMI) VALUES ('IK1', 'Boyacı')",
              "INSERT INTO OPERTARVOLISTE (ID, OPERASYONKODU, STOKKODU, MIKTAR) VALUES (1, 'KES', 'A1', 120)",
              "INSERT INTO OPERTARVOLISTE (ID, OPERASYONKODU, STOKKODU, MIKTAR) VALUES (2, 'BOY', 'A1', 60)",
              "INSERT INTO OPERMAKLISTE (OPERID, MAKINAKODU) VALUES (2, 'M1')",
              "INSERT INTO OPERIKALISTE (OPERID, KAYNAKKODU) VALUES (2, 'IK1')",
              "INSERT INTO OPERTARVOLISTE (ID, OPERASYONKODU, STOKKODU, MIKTAR) VALUES (3, 'KES', 'A3', 0)"})
            sql(QString::fromUtf8(s));
    }

    // Saves a plan and schedules it in one unit, as the window does; the plan's id, 0 when refused.
    int planla(const char* kod, double miktar, const char* baslama, QString* hata)
    {
        // Insert and scheduling share this unit. When scheduling is refused the function returns
        // before the commit, so the plan row does not stay behind without its days.
        kivra::db::TransactionScope birim;
        kivra::db::FbStatement ekle(
            QStringLiteral("pData"),
            QStringLiteral("INSERT INTO YARIMAMULPLANLAMATARVO (STOKKODU, MIKTAR, BIRIM, "
                           "BASLAMA) VALUES (?, ?, 'AD', ?) RETURNING ID"));
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(ekle.execute({QLatin1String(kod), miktar, gunPlaniAn(baslama)}))
            << ekle.lastError().toStdString();
        const int id = ekle.value(0).toInt();
        // The plan is found by its id inside the open unit, before it is committed; the reason for
        // a refusal goes to hata.
        if (!yariMamulPlaniniZamanla(QStringLiteral("pData"), id, hata)) return 0;
        EXPECT_TRUE(birim.commit());
        return id;
    }
};

TEST_F(GunPlaniDbTest, APlanGetsTheLastOperationsResourcesAndItsDays)
{
    QString hata;
    const int id = planla("A1", 1000, "2026-03-02 08:00", &hata);
    ASSERT_GT(id, 0) << hata.toStdString();
    // Each operation's minutes cover the whole plan at its own capacity: KES 1000 / 120 * 60 =
    // 500, BOY 1000 / 60 * 60 = 1000.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OPERASYONKODU, MIKTAR, OPERASYONSURESI FROM OPERLISTEPLAN "
                                      "ORDER BY ID")),
              QStringList({"KES|120|500", "BOY|60|1000"}));
    // KES has no machine or labour in the recipe, so the single rows here and in the next query
    // come from BOY.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT YMID, MAKINAKODU FROM OPERMAKPLAN")),
              QStringList({QStringLiteral("%1|M1").arg(id)}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT YMID, KAYNAKKODU FROM OPERIKAPLAN")),
              QStringList({QStringLiteral("%1|IK1").arg(id)}));
    // Timestamps are cast to text on the server so that the comparison is exact. URET is 0 because
    // none of the days has been produced yet.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT CAST(BASLAMA AS VARCHAR(24)), CAST(BITIS AS VARCHAR(24)), MIKTAR, "
                                "NETSURE, MOLA, URET FROM YARPLANGUN ORDER BY BASLAMA")),
        QStringList({"2026-03-02 08:00:00.0000|2026-03-02 17:00:00.0000|480|480|60|0",
                     "2026-03-03 08:00:00.0000|2026-03-03 17:00:00.0000|480|480|60|0",
                     "2026-03-04 08:00:00.0000|2026-03-04 08:40:00.0000|40|40|0|0"}));
    // The plan's own end is the end of its last day row, and ZAMAN is filled once scheduling has
    // succeeded.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT CAST(BITIS AS VARCHAR(24)), URETIM, ZAMAN IS NOT NULL FROM "
                                      "YARIMAMULPLANLAMATARVO")),
              QStringList({"2026-03-04 08:40:00.0000|0|true"}));
    EXPECT_EQ(yordam("PR_PLANURETIMITOPLAMI", {"IDX"}, {id}, {"TOPURETIM"}), QStringLiteral("0"));

    // Scheduled once; a saved plan keeps its item, quantity and start.
    EXPECT_FALSE(yariMamulPlaniniZamanla(QStringLiteral("pData"), id, &hata));
    EXPECT_EQ(hata, QStringLiteral("Bu Plan Daha Önce Planlanmıştır..."));
    // The change is sent as plain SQL, so the refusal holds without the window taking part.
    EXPECT_FALSE(kivra::db::execInUnit(
        QStringLiteral("pData"), QStringLiteral("UPDATE YARIMAMULPLANLAMATARVO SET MIKTAR = 5"), {}, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("Değişiklik Yapamassınız..."))) << hata.toStdString();
}

// The three refusals happen at different points: no operation for the item, an operation without
// capacity, and a calendar without working time. None of them may leave a row behind.
TEST_F(GunPlaniDbTest, AnItemWithoutOperationsOrCapacityWritesNothing)
{
    QString hata;
    EXPECT_EQ(planla("A2", 100, "2026-03-02 08:00", &hata), 0);
    EXPECT_TRUE(hata.contains(QStringLiteral("Operasyon Tanımlı Değil"))) << hata.toStdString();
    EXPECT_EQ(planla("A3", 100, "2026-03-02 08:00", &hata), 0);
    EXPECT_TRUE(hata.contains(QStringLiteral("Kapasitesi"))) << hata.toStdString();
    // Turns all weekdays into holidays. It comes last because A1 could be scheduled up to this
    // point.
    sql(QStringLiteral("UPDATE CALISMAGUNLERI SET TATIL = 1, BASLAMA = NULL, BITIS = NULL"));
    EXPECT_EQ(planla("A1", 100, "2026-03-02 08:00", &hata), 0);
    EXPECT_TRUE(hata.contains(QStringLiteral("Çalışma Saati"))) << hata.toStdString();
    // The counts are added up in one query, and since a count is not negative, a sum of 0 means
    // that all three tables are empty. RDB$DATABASE is Firebird's one-row system table.
    EXPECT_EQ(
        deger(QStringLiteral("SELECT (SELECT COUNT(*) FROM YARIMAMULPLANLAMATARVO) + (SELECT COUNT(*) FROM "
                             "OPERLISTEPLAN) + (SELECT COUNT(*) FROM YARPLANGUN) FROM RDB$DATABASE"))
            .toInt(),
        0);
}

TEST_F(GunPlaniDbTest, TheCalendarIsReadByIsoWeekday)
{
    // Only Monday is changed. A reader that numbered weekdays from Sunday or from 0 would then
    // return these hours on the wrong date.
    sql(QStringLiteral("UPDATE CALISMAGUNLERI SET BASLAMA = '07:30', BITIS = '15:00' WHERE HAFTAGUNU = 1"));
    CalismaTakvimi t;
    QString hata;
    ASSERT_TRUE(calismaTakvimiOku(QStringLiteral("pData"), t, &hata)) << hata.toStdString();
    const QDate pazartesi(2026, 3, 2);
    ASSERT_TRUE(t.gun(pazartesi));
    EXPECT_EQ(t.gun(pazartesi)->baslama, QTime(7, 30));
    // Tuesday keeps 17:00, which shows that Monday's change did not reach its neighbour.
    EXPECT_EQ(t.gun(pazartesi.addDays(1))->bitis, QTime(17, 0));
    EXPECT_FALSE(t.gun(pazartesi.addDays(5))); // Saturday
    EXPECT_FALSE(t.gun(pazartesi.addDays(6)));
    EXPECT_EQ(t.molalar.size(), 1);
    // The same break minutes as the database's own rule.
    const QDateTime bas(pazartesi, QTime(11, 30)), bit(pazartesi.addDays(1), QTime(12, 15));
    // The span holds Monday's full break and the first 15 minutes of Tuesday's, 75 minutes in all,
    // so both a whole and a cut break are compared. The number becomes text because the
    // procedure's result is read as text.
    EXPECT_EQ(QString::number(t.molaDakikasi(bas, bit)),
              yordam("PR_DINLENCE", {"BAS", "BIT"}, {bas, bit}, {"SURE"}));
}

// The window saves a new plan and schedules it in one unit; a plan that cannot be scheduled is refused
// with the reason and stays on screen; a saved plan is not changed.
TEST_F(GunPlaniDbTest, TheWindowSchedulesANewPlanOnce)
{
    auto* w = dmo_->form<TfrmYariMamulPlanlamaTarvo>();
    // Registers the steps to run while the window is open; they run from showModal further down,
    // so this has to come first.
    ui_->ekran(QStringLiteral("TfrmYariMamulPlanlamaTarvo"), [&](QDialog*) {
        // Opens a new row and fills it as a user would. The unit is left out on purpose: it must
        // follow from the item code, as the check for AD below shows.
        auto yeni = [&](const char* kod, double miktar) {
            ASSERT_TRUE(w->dtPlan->append());
            w->dtPlan->setValue(QStringLiteral("STOKKODU"), QLatin1String(kod));
            w->dtPlan->setValue(QStringLiteral("MIKTAR"), miktar);
            w->dtPlan->setValue(QStringLiteral("BASLAMA"), gunPlaniAn("2026-03-02 08:00"));
        };
        yeni("A2", 100);
        EXPECT_EQ(w->dtPlan->text(QStringLiteral("BIRIM")), QStringLiteral("AD"));
        EXPECT_FALSE(kivra::db::postAlone(w->dtPlan));
        // A refused post keeps the row in insert state with its values, so it has to be cancelled
        // before another row is started.
        EXPECT_EQ(w->dtPlan->state(), kivra::db::DataSet::Insert);
        EXPECT_TRUE(
            ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("Operasyon Tanımlı Değil")))
            << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        w->dtPlan->cancel();

        yeni("A1", 1000);
        ASSERT_TRUE(kivra::db::postAlone(w->dtPlan))
            << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        // Lets events still queued after the post run before the dependent data sets are counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(w->dtGun->rowCount(), 3);
        EXPECT_EQ(w->dtOperasyon->rowCount(), 2);
        EXPECT_EQ(w->dtIka->rowCount(), 1);
        // The end comes from the scheduling and was not entered in the window, so the data set
        // must show the stored row again after the post.
        EXPECT_EQ(w->dtPlan->value(QStringLiteral("BITIS")).toDateTime(), gunPlaniAn("2026-03-04 08:40"));
        EXPECT_TRUE(w->lblGunToplami->text().contains(QStringLiteral("Planlanan Miktar: 1000")))
            << w->lblGunToplami->text().toStdString();
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("YariMamulPlanlamaTarvo")));
        auto* sekmeler = w->findChild<QTabWidget*>();
        // The second tab is shown just for its picture; the first is selected again before the
        // steps go on.
        sekmeler->setCurrentIndex(1);
        EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("YariMamulPlanlamaTarvoTakvim")));
        sekmeler->setCurrentIndex(0);

        // The calendar: a working Saturday needs its hours; weekdays are neither added nor removed.
        ui_->temizle();
        // Weekday 6 is Saturday, a holiday without hours until now. Clearing the messages first
        // makes sure that the text found below belongs to this step.
        ASSERT_TRUE(w->dtTakvim->locate(QStringLiteral("HAFTAGUNU"), 6));
        ASSERT_TRUE(w->dtTakvim->edit());
        w->dtTakvim->setValue(QStringLiteral("TATIL"), 0);
        EXPECT_FALSE(kivra::db::postAlone(w->dtTakvim));
        EXPECT_TRUE(
            ui_->gosterilenler.join(QLatin1Char('\n')).contains(QStringLiteral("Başlama ve Bitiş Saati")))
            << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
        // The refused post left the row in edit state, so the hours can be added without calling
        // edit again.
        w->dtTakvim->setValue(QStringLiteral("BASLAMA"), QTime(9, 0));
        w->dtTakvim->setValue(QStringLiteral("BITIS"), QTime(13, 0));
        EXPECT_TRUE(kivra::db::postAlone(w->dtTakvim));
        EXPECT_FALSE(w->dtTakvim->append());

        ui_->temizle();
        // The refusal comes when editing starts, not at the post, so no value of a saved plan can
        // be typed over.
        EXPECT_FALSE(w->dtPlan->edit());
        EXPECT_TRUE(ui_->gosterilenler.contains(QStringLiteral("mesaj: Değişiklik Yapamassınız...||")))
            << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    });
    // Runs the steps registered above; the checks after it read what the window really stored.
    dmo_->ui().showModal(w);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM YARPLANGUN")).toInt(), 3);
    // One plan, not two: the refused A2 row left nothing in the database.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM YARIMAMULPLANLAMATARVO")).toInt(), 1);
    // The Saturday hours saved in the window are the ones the database's own procedure returns.
    EXPECT_EQ(yordam("PR_CALISMASAAT", {"G"}, {6}, {"BAS", "BIT"}),
              QStringLiteral("09:00:00.000|13:00:00.000"));
}

TEST(GunUretimi, DurationsAndEfficiency)
{
    const QDateTime bas(QDate(2026, 3, 2), QTime(8, 0)), bit(QDate(2026, 3, 2), QTime(17, 0));
    // Gross is the plain span, 9 hours or 540 minutes. Net takes off the break and, when given,
    // the stops: 540 - 60 - 30 = 450.
    const GunUretimSuresi s = gunUretimSuresi(bas, bit, 60);
    EXPECT_EQ(s.brut, 540);
    EXPECT_EQ(s.net, 480);
    EXPECT_EQ(gunUretimSuresi(bas, bit, 60, 30).net, 450);
    // Efficiency compares the output with what the net time allows: 450 minutes at 80 an hour
    // allow 600 pieces, and 480 of 600 is 80 percent. The -1 makes a missing value fail the check.
    EXPECT_DOUBLE_EQ(gunUretimVerimi(480, 450, 80).value_or(-1), 80);
    // Without net time or without capacity the allowed output is 0, so there is no percentage and
    // the result is empty.
    EXPECT_FALSE(gunUretimVerimi(480, 0, 80));
    EXPECT_FALSE(gunUretimVerimi(480, 450, 0));
}

// A1's tree: 0.25 KG of A2 from D2 and 2 of semi-finished A3 from D1 per piece, by-product A4 0.1 a piece;
// a plan of 1000 from Monday 08:00 whose first day is 480 pieces from 08:00 to 17:00.
class GunUretimiTest : public GunPlaniDbTest
{
protected:
    void SetUp() override
    {
        GunPlaniDbTest::SetUp();
        // Parents are inserted before the rows that point to them. A5 hangs below A3 and not
        // directly below A1, so it must not appear among the materials used for A1.
        for (const char* s : {"INSERT INTO URETIMRECETESI (STOKKODU, MIKTAR, BIRIM) VALUES ('A1', 1, 'AD')",
                              "UPDATE STOKKART SET BIRIM = 'KG' WHERE STOKKODU = 'A2'",
                              "INSERT INTO URETIMTARVO (ID, PARENTID, STOKKODU, DEPOKODU, MIKTAR, TIP) "
                              "VALUES (1, NULL, 'A1', 'D1', 1, 0)",
                              "INSERT INTO URETIMTARVO (ID, PARENTID, STOKKODU, DEPOKODU, MIKTAR, TIP) "
                              "VALUES (2, 1, 'A2', 'D2', 0.25, 2)",
                              "INSERT INTO URETIMTARVO (ID, PARENTID, STOKKODU, DEPOKODU, MIKTAR, TIP) "
                              "VALUES (3, 1, 'A3', 'D1', 2, 1)",
                              "INSERT INTO URETIMTARVO (ID, PARENTID, STOKKODU, DEPOKODU, MIKTAR, TIP) "
                              "VALUES (4, 3, 'A5', 'D1', 7, 2)",
                              "INSERT INTO RECETEYANURUN (STOKKODU, YANURUNSTOKKODU, MIKTAR, BIRIM) VALUES "
                              "('A1', 'A4', 0.1, 'AD')",
                              "INSERT INTO URETIMDURUSKODU (DURUSKODU, DURUSTANIMI) VALUES ('AR', 'Arıza')"})
            sql(QString::fromUtf8(s));
        QString hata;
        plan_ = planla("A1", 1000, "2026-03-02 08:00", &hata);
        // A fatal failure here makes the test framework skip the test body, so no test runs with a
        // plan id of 0.
        ASSERT_GT(plan_, 0) << hata.toStdString();
        // The lowest id is taken as the first day, which relies on day rows being written in date
        // order.
        gun_ = deger(QStringLiteral("SELECT MIN(ID) FROM YARPLANGUN")).toInt();
    }
    // Inserts the production of the first day as the window does; its id.
    int uretimEkle(QString* hata = nullptr)
    {
        // The header values are read from the day row, so the insert below carries the same date,
        // quantity and times that the window would offer.
        GunUretimBasligi b;
        EXPECT_TRUE(gunUretimBasligi(QStringLiteral("pData"), gun_, b));
        kivra::db::FbStatement ekle(
            QStringLiteral("pData"),
            QStringLiteral(
                "INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, DEPOKODU, BASLAMA, BITIS, "
                "BRUTSURE, MOLA, NETSURE, YMGUNID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "RETURNING ID"));
        kivra::db::TransactionScope birim;
        // The batch number grows with each attempt, also a failed one. A second insert for the
        // same day is therefore refused because of the day row and not because of a repeated
        // batch.
        if (!ekle.execute({QStringLiteral("L%1").arg(++lot_), b.tarih, b.urunKodu, b.birim, b.miktar,
                           b.depoKodu, b.baslama, b.bitis, b.sure.brut, b.sure.mola, b.sure.net, b.gunId})) {
            if (hata) *hata = ekle.lastUserMessage();
            // Returning without the commit abandons the unit; 0 tells the caller that nothing was
            // saved.
            return 0;
        }
        const int id = ekle.value(0).toInt();
        EXPECT_TRUE(birim.commit());
        return id;
    }
    // Reads, in this order, the day row's produced flag, produced quantity and stop minutes, then
    // the production count on its plan. Tests use it to see what a change in the productions did
    // to both.
    QStringList gunSatiri()
    {
        return satirlar(
            QStringLiteral("SELECT G.URET, G.URETIMMIKTARI, G.DURUSTOPLAMI, P.URETIM FROM YARPLANGUN G "
                           "JOIN YARIMAMULPLANLAMATARVO P ON P.ID = G.YMID WHERE G.ID = %1")
                .arg(gun_));
    }
    int plan_ = 0, gun_ = 0, lot_ = 0;
};

// The header a day row starts with, the fill from the tree and the plan (once), the ledger, the day row's
// totals kept from the productions and their stops, one production per day row.
TEST_F(GunUretimiTest, ADayRowIsProducedOnceAndPostsItsRows)
{
    GunUretimBasligi b;
    ASSERT_TRUE(gunUretimBasligi(QStringLiteral("pData"), gun_, b));
    EXPECT_EQ(b.urunKodu, QStringLiteral("A1"));
    EXPECT_EQ(b.tarih, QDate(2026, 3, 2));
    EXPECT_EQ(b.miktar, 480);
    EXPECT_EQ(b.depoKodu, QStringLiteral("D1"));
    EXPECT_EQ(b.sure.brut, 540);
    EXPECT_EQ(b.sure.mola, 60);
    EXPECT_EQ(b.sure.net, 480);
    // 0 means that the day row has no production yet; after the insert the same call returns the
    // new id.
    EXPECT_EQ(gunUretimi(QStringLiteral("pData"), gun_), 0);

    // A labour resource of the plan's first operation too: each row takes its own operation's capacity.
    sql(QStringLiteral("INSERT INTO IKATANIMLARI (KAYNAKKODU, KAYNAKTANIMI) VALUES ('IK2', 'Kesimci')"));
    // The lowest operation id of the plan is KES, so IK2 should get 120 an hour while IK1 keeps
    // the 60 of BOY.
    sql(QStringLiteral(
            "INSERT INTO OPERIKAPLAN (YMID, OPERID, KAYNAKKODU, SICILNO) SELECT %1, MIN(ID), 'IK2', 'P1' "
            "FROM OPERLISTEPLAN WHERE YMID = %1")
            .arg(plan_));

    const int id = uretimEkle();
    ASSERT_GT(id, 0);
    EXPECT_EQ(gunUretimi(QStringLiteral("pData"), gun_), id);
    // The insert names only the day row, yet the plan's id is present in YMTARVOID: it is filled
    // in on the database side.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT YMTARVOID, COALESCE(YARIMAMULPLANID, 0) FROM URETIM")),
              QStringList({QStringLiteral("%1|0").arg(plan_)}));
    // Saving the header alone already marks the day as produced and counts it on the plan, before
    // any usage rows exist.
    EXPECT_EQ(gunSatiri(), QStringList({"1|480|0|1"}));

    UretimDolumu d = gunUretiminiDoldur(QStringLiteral("pData"), id);
    ASSERT_EQ(d.durum, UretimDolumu::Tamam) << d.hata.toStdString();
    // Amounts are per piece times 480: A2 0.25 * 480 = 120 and A3 2 * 480 = 960, each from its own
    // depot. A5 is absent because the fill stops at the direct children of A1.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT STOKKODU, DEPOKODU, BIRIM, MIKTAR, TARIH FROM URETIMMALZEMELERI "
                                "ORDER BY ID")),
        QStringList({"A2|D2|KG|120|2026-03-02", "A3|D1|AD|960|2026-03-02"}));
    // With no stop recorded, DURUSSURE holds the 60 break minutes, so 540 - 60 = 480 net for both
    // operations.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT OPERASYONKODU, SAATKAPASITE, MIKTAR, BRUTSURE, DURUSSURE, NETSURE "
                                "FROM OPERLISTEURETIM ORDER BY ID")),
        QStringList({"KES|120|480|540|60|480", "BOY|60|480|540|60|480"}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT MAKINAKODU FROM URETIMMAKINA")), QStringList({"M1"}));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT IKAKODU, COALESCE(SICILNO, '-'), SAATKAPASITE, MIKTAR, NETSURE FROM "
                                "URETIMPERSONEL ORDER BY IKAKODU")),
        QStringList({"IK1|-|60|480|480", "IK2|P1|120|480|480"}));
    // The by-product is 0.1 * 480 = 48 and takes over the batch, depot and date of the production.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR, LOTNO, DEPOKODU, TARIH FROM URETIMYANURUN")),
              QStringList({"A4|48|L1|D1|2026-03-02"}));
    // The ledger mirrors the production: product and by-product come in (G), materials go out (C),
    // with one quantity column 0 in each row.
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT STOKKODU, ISLEM, GIRENMIKTAR, CIKANMIKTAR, DEPOKODU, TARIH FROM "
                                "STOKHAREKET ORDER BY STOKKODU")),
        QStringList({"A1|G|480|0|D1|2026-03-02", "A2|C|0|120|D2|2026-03-02", "A3|C|0|960|D1|2026-03-02",
                     "A4|G|48|0|D1|2026-03-02"}));
    // A second fill adds nothing and reports 0 for all four kinds, so repeating it cannot double
    // the stock movements.
    d = gunUretiminiDoldur(QStringLiteral("pData"), id);
    EXPECT_EQ(d.malzeme + d.operasyon + d.personel + d.yanUrun, 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIMMALZEMELERI")).toInt(), 2);

    // A stop of 30 net minutes: the header and the day row follow.
    QString hata;
    ASSERT_TRUE(
        kivra::db::execInUnit(QStringLiteral("pData"),
                              QStringLiteral("INSERT INTO URETIMDURUSLARI (URETIMID, DURUSKODU, BASLAMA, "
                                             "BITIS, BRUTSURE, NETSURE) VALUES (?, 'AR', '2026-03-02 "
                                             "10:00', '2026-03-02 10:30', 30, 30)"),
                              {id}, &hata))
        << hata.toStdString();
    EXPECT_EQ(yordam("SP_DURUSTOPLAMI", {"YIX"}, {id}, {"DTOPLAM"}), QStringLiteral("30"));
    // Inserting the stop alone is enough: the header goes from 480 to 450 net minutes, and no call
    // from the test recalculates it.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT DURUSSURE, NETSURE FROM URETIM")), QStringList({"30|450"}));
    EXPECT_EQ(gunSatiri(), QStringList({"1|480|30|1"}));

    // One production per day row, also when a second workstation tries; the plan keeps its productions.
    EXPECT_EQ(uretimEkle(&hata), 0);
    EXPECT_EQ(hata, QStringLiteral("Bu Gün Planı için Üretim Kaydı Daha Önce Yapılmıştır..."));
    // A plan with a production cannot be deleted; the production has to go first.
    EXPECT_FALSE(kivra::db::execInUnit(QStringLiteral("pData"),
                                       QStringLiteral("DELETE FROM YARIMAMULPLANLAMATARVO WHERE ID = ?"),
                                       {plan_}, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("Üretim Kaydı Vardır"))) << hata.toStdString();

    // Deleting the production undoes its effects: the day row returns to unproduced with its stop
    // minutes cleared, and the ledger rows disappear, including those of its materials and
    // by-product.
    ASSERT_TRUE(kivra::db::execInUnit(QStringLiteral("pData"),
                                      QStringLiteral("DELETE FROM URETIM WHERE ID = ?"), {id}, &hata));
    EXPECT_EQ(gunSatiri(), QStringList({"0|0|0|0"}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM STOKHAREKET")).toInt(), 0);
}

// Wastage from the tree once, then the rows of quantity 0 removed.
TEST_F(GunUretimiTest, WastageFromTheTreeAndZeroRowsRemoved)
{
    const int id = uretimEkle();
    ASSERT_GT(id, 0);
    UretimDolumu d = gunFireleriniAktar(QStringLiteral("pData"), id);
    ASSERT_EQ(d.durum, UretimDolumu::Tamam) << d.hata.toStdString();
    // One row each for A2 and A3, the direct children in the tree. The repeated call adds 0, so
    // quantities already entered are not overwritten or doubled.
    EXPECT_EQ(d.fire, 2);
    EXPECT_EQ(gunFireleriniAktar(QStringLiteral("pData"), id).fire, 0);
    QString hata;
    // Gives A3 a real quantity and leaves A2 at 0, so the clean-up has one row to keep and one to
    // remove.
    ASSERT_TRUE(kivra::db::execInUnit(
        QStringLiteral("pData"),
        QStringLiteral("UPDATE URETIMFIREHURDALARI SET MIKTAR = 5 WHERE STOKKODU = 'A3'"), {}, &hata));
    EXPECT_EQ(sifirFireleriSil(QStringLiteral("pData"), id, &hata), 1) << hata.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOKKODU, MIKTAR, DEPOKODU, TARIH FROM URETIMFIREHURDALARI")),
              QStringList({"A3|5|D1|2026-03-02"}));
}

// A double click on a day row opens its production: a new one from the day row, saved with its usage by
// one button (a missing batch is refused and the header stays); opened again it shows that production.
TEST_F(GunUretimiTest, TheDayRowOpensItsProduction)
{
    auto* plan = dmo_->form<TfrmYariMamulPlanlamaTarvo>();
    // Counts the openings, because the same handler serves both: the first must find a new record
    // and the second the saved one.
    int acilis = 0;
    ui_->ekran(QStringLiteral("TfrmUretimTarvo"), [&](QDialog* d) {
        auto* w = static_cast<TfrmUretimTarvo*>(d);
        if (++acilis == 1) {
            ASSERT_EQ(w->dtUretim->state(), kivra::db::DataSet::Insert);
            EXPECT_EQ(w->dtUretim->text(QStringLiteral("URUNKODU")), QStringLiteral("A1"));
            EXPECT_EQ(w->dtUretim->value(QStringLiteral("NETSURE")).toInt(), 480);
            EXPECT_EQ(w->dtUretim->text(QStringLiteral("DEPOKODU")), QStringLiteral("D1"));
            // The batch is still empty, so saving has to fail with a message and leave the record
            // in insert state; the retry below then works on the same header.
            w->malzemeleriKullan();
            EXPECT_EQ(w->dtUretim->state(), kivra::db::DataSet::Insert);
            EXPECT_FALSE(ui_->hatalar().isEmpty());
            w->dtUretim->setValue(QStringLiteral("LOTNO"), QStringLiteral("L7"));
            w->malzemeleriKullan();
            EXPECT_EQ(w->dtUretim->state(), kivra::db::DataSet::Browse);
            EXPECT_EQ(w->dtMalzeme->rowCount(), 2);
            EXPECT_EQ(w->dtOperasyon->rowCount(), 2);
            // Only IK1 is expected, since this test adds no labour resource to KES.
            EXPECT_EQ(w->dtPersonel->rowCount(), 1);
            EXPECT_EQ(w->dtYanUrun->rowCount(), 1);
            EXPECT_TRUE(ekranGoruntusu(w, QStringLiteral("UretimTarvo")));
        } else {
            EXPECT_EQ(w->dtUretim->state(), kivra::db::DataSet::Browse);
            EXPECT_EQ(w->dtUretim->text(QStringLiteral("LOTNO")), QStringLiteral("L7"));
        }
    });
    ui_->ekran(QStringLiteral("TfrmYariMamulPlanlamaTarvo"), [&](QDialog*) {
        ASSERT_TRUE(plan->dtGun->first());
        // Opens the production window from inside the plan window, so the handler registered above
        // runs to its end before this call returns.
        plan->gunUretiminiAc();
        // The plan window must show the new totals as soon as the production window has closed,
        // without the test reloading anything.
        EXPECT_EQ(plan->dtGun->value(QStringLiteral("URET")).toInt(), 1);
        EXPECT_EQ(plan->dtGun->value(QStringLiteral("URETIMMIKTARI")).toDouble(), 480);
        plan->gunUretiminiAc();
    });
    dmo_->ui().showModal(plan);
    EXPECT_EQ(acilis, 2);
    // The second opening showed the existing record and did not create another.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM URETIM")).toInt(), 1);
}

// Two workstations open the same unproduced day row and save its production at once: one is saved, the
// other is refused with the message, and the day row counts one production.
TEST_F(GunUretimiTest, TwoWorkstationsProducingOneDayRowSaveOnce)
{
    // Inserts directly on the connection it is given, without the window or the helper, so only
    // the database can refuse the second record. The outcome comes back as text, to be checked
    // once both stations are done.
    const auto ekle = [this](QSqlDatabase db, const char* lot) {
        QSqlQuery q(db);
        if (!q.exec(
                QStringLiteral("INSERT INTO URETIM (LOTNO, TARIH, URUNKODU, BIRIM, MIKTAR, YMGUNID) VALUES "
                               "('%1', '2026-03-02', 'A1', 'AD', 480, %2)")
                    .arg(QLatin1String(lot))
                    .arg(gun_)))
            return QStringLiteral("hata: ") + q.lastError().text();
        return QStringLiteral("tamam");
    };
    // Both results live outside the two steps, so they can be compared after the stations have
    // finished.
    QString birinci, ikinci;
    ASSERT_NO_FATAL_FAILURE(ikiIstasyon([&](QSqlDatabase a) { birinci = ekle(a, "LA"); },
                                        [&](QSqlDatabase b) { ikinci = ekle(b, "LB"); }));
    EXPECT_EQ(birinci, QStringLiteral("tamam"));
    // The batches LA and LB differ, so the refusal comes from the shared day row.
    EXPECT_TRUE(ikinci.startsWith(QStringLiteral("hata"))) << ikinci.toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT LOTNO FROM URETIM")), QStringList({"LA"}));
    // The quantity stays 480 and the plan counts one production, so the refused insert left no
    // trace in the totals.
    EXPECT_EQ(gunSatiri(), QStringList({"1|480|0|1"}));
}
