/*
 * Exercises the list of people due for a refresher at a location, the request opened from it and a
 * trainer's weekly plan. Most tests go through ac, which shows the window with ISG selected and
 * runs the test's steps while it is up. A step then selects a location and calls listeyiOlustur,
 * which checks the planner's right, counts the people and fetches them in portions. The
 * ilerlemeNoktasi hook is called between portions, which lets a test press a button, close the
 * window or call back into it in the middle of a fetch.
 */
#include "EgitimTest.h"

#include "platform/widgets/DataGrid.h"
#include "training/TfrmEgitimLokasyonBazli.h"
#include "training/TfrmEgitimTalebi.h"
#include "training/TfrmEgitmenEgitimPlani.h"
#include <QLabel>
#include <QPushButton>

using kivra::db::DataSet;

// P1 plans trainings at IST; ISG is a refresher of 365 days.
class LokasyonBazliTest : public EgitimTest
{
protected:
    void SetUp() override
    {
        EgitimTest::SetUp();
        // P1 gets IST alone, so ANK can serve as the location without the right.
        sql(QStringLiteral("INSERT INTO EGITIMLOKPLANLAM (LOKASYONKODU, SICILNO) VALUES ('IST', 'P1')"));
        // The last training on 2025-06-01 plus 365 days falls due on 2026-06-01. The planned date
        // differs from both, so a mixed-up column would show.
        sql(QStringLiteral(
            "INSERT INTO EGITIMLISTESI (SICILNO, EGITIMKODU, EGITIMTARIHI, PLANLANAEGITIMTARIHI) "
            "VALUES ('P2', 'ISG', '2025-06-01', '2026-05-20')"));
        w = dmo_->form<TfrmEgitimLokasyonBazli>();
    }
    // Shows the window and runs `act` inside it. A failed ASSERT in the handler leaves only the
    // handler, so `act` is skipped while the rest of the test continues. The location is left to
    // `act`, since the tests choose different ones.
    void ac(const std::function<void()>& act)
    {
        ui_->ekran(QStringLiteral("TfrmEgitimLokasyonBazli"), [&](QDialog*) {
            ASSERT_TRUE(w->dtEgitim->locate(QStringLiteral("EGITIMKODU"), QStringLiteral("ISG")));
            act();
        });
        dmo_->ui().showModal(w);
    }
    TfrmEgitimLokasyonBazli* w = nullptr;
};

// Only a planner of the location lists it; the list shows every active person there with the last,
// next and last planned dates and the days left.
TEST_F(LokasyonBazliTest, DueListByLocationRight)
{
    ac([&] {
        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("ANK")));
        w->listeyiOlustur();
        // The refusal must come before the query: the list is not even open, and for that reason
        // the request below is refused as empty.
        EXPECT_FALSE(w->dtListe->isOpen());
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Yetkili Değilsiniz. İşlem İptal Edilmiştir....||")));
        w->talepOlustur();
        EXPECT_TRUE(ui_->gosterilenler.contains(
            QStringLiteral("mesaj: Dikkat Eğitim Listesi Boş... İşlem İptal Edilmiştir...||")));

        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST")));
        w->listeyiOlustur();
        // Beklenen is the number of people counted for the list; after a complete fetch it equals
        // the row count.
        EXPECT_EQ(w->Beklenen, 4);
        ASSERT_EQ(w->dtListe->rowCount(), 4);
        ASSERT_TRUE(w->dtListe->locate(QStringLiteral("SICILNO"), QStringLiteral("P2")));
        EXPECT_EQ(w->dtListe->value(QStringLiteral("SONEGITIMTARIHI")).toDate(), QDate(2025, 6, 1));
        EXPECT_EQ(w->dtListe->value(QStringLiteral("GELECEKTARIH")).toDate(), QDate(2026, 6, 1));
        EXPECT_EQ(w->dtListe->value(QStringLiteral("SONPLANLAMA")).toDate(), QDate(2026, 5, 20));
        // Computed from the server's date, so the test holds on any day: on 2026-05-22 it expects
        // 10, and after the due date a negative number.
        EXPECT_EQ(w->dtListe->value(QStringLiteral("KALANGUN")).toInt(),
                  int(dmo_->SunucuZamani().date().daysTo(QDate(2026, 6, 1))));
        EXPECT_EQ(w->dtListe->text(QStringLiteral("ADISOYADI")), QStringLiteral("Ayşe Çelik"));
    });
    // Once P1 plans at ANK too, ANK is listed.
    sql(QStringLiteral("INSERT INTO EGITIMLOKPLANLAM (LOKASYONKODU, SICILNO) VALUES ('ANK', 'P1')"));
    // The same form is shown a second time, so the right added in between has to be read anew and
    // not remembered from the first showing.
    ac([&] {
        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("ANK")));
        w->listeyiOlustur();
        EXPECT_EQ(w->dtListe->rowCount(), 2);
    });
}

// "Sorguyu Durdur.." during a long fetch keeps the rows fetched so far.
TEST_F(LokasyonBazliTest, StoppingKeepsTheRowsFetched)
{
    // The loop runs from 1000 to 1349 and adds 350 people at IST; with the four already there the
    // list expects 354.
    sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 1350) DO BEGIN "
        "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, LOKASYONKODU) "
        "VALUES ('1980-01-01', 'K' || :I, 'A', 'B', '2020-01-01', 'IST'); I = I + 1; END END"));
    ac([&] {
        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST")));
        // The button is clicked from inside the running fetch, as a user would do it. The fetch
        // must notice this before it takes the next portion, or more than 200 rows would arrive.
        w->ilerlemeNoktasi = [&](int n) {
            if (n >= 200) w->btnDurdur->click();
        };
        w->listeyiOlustur();
        w->ilerlemeNoktasi = nullptr;
        // Stopping leaves the expected total alone, so the label can show how much is missing: 200
        // of 354.
        EXPECT_EQ(w->Beklenen, 354);
        EXPECT_EQ(w->dtListe->rowCount(), 200);
        EXPECT_EQ(w->lblSayi->text(), QStringLiteral("200/354"));
    });
}

// While a fetch runs, a second "Listeyi Oluştur..." does nothing and the lists and buttons wait; closing
// the window stops the fetch and closes it once the rows fetched so far are in. Nothing but Turkish
// reaches the user.
TEST_F(LokasyonBazliTest, OneFetchAtATimeAndClosingStopsIt)
{
    // Again 350 extra people, so that the fetch is still far from its end at the 100 and 200 row
    // points.
    sql(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 1350) DO BEGIN "
        "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, LOKASYONKODU) "
        "VALUES ('1980-01-01', 'K' || :I, 'A', 'B', '2020-01-01', 'IST'); I = I + 1; END END"));
    // Kept outside the handler because visibility has to be read while the handler runs but is
    // checked after the window has gone.
    bool kapandi = false;
    ac([&] {
        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST")));
        QList<int> noktalar;
        w->ilerlemeNoktasi = [&](int n) {
            noktalar << n;
            if (n == 100) {
                EXPECT_TRUE(w->sorguSuruyor());
                EXPECT_FALSE(w->lokasyonIzgara->isEnabled());
                // Both calls re-enter the window during its own fetch. They have to return at
                // once: a nested fetch would add points to noktalar, and a message would show up
                // in the check at the end.
                w->listeyiOlustur();
                w->talepOlustur();
            }
            // Closing here cannot end the window at once, as the fetch is still on the call stack;
            // it stops the fetch first.
            if (n == 200) w->close();
        };
        w->listeyiOlustur();
        // The hook refers to the local noktalar and has to be cleared before that goes out of
        // scope.
        w->ilerlemeNoktasi = nullptr;
        // No third point: the fetch reported at 100 and 200 and ended there.
        EXPECT_EQ(noktalar, (QList<int>{100, 200}));
        EXPECT_FALSE(w->sorguSuruyor());
        EXPECT_EQ(w->dtListe->rowCount(), 200);
        // Gives the event loop a moment, so that a close put off until the end of the fetch can
        // take effect.
        QTest::qWait(20);
        kapandi = !w->isVisible();
    });
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(ui_->gosterilenler.filter(QStringLiteral("mesaj:")), QStringList{});
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(QLatin1Char('|')).toStdString();
}

// The request opened from the list gets the location, the training and the persons as the list's
// filter shows them, handed over explicitly.
TEST_F(LokasyonBazliTest, RequestTakesTheFilteredPersons)
{
    auto* talep = dmo_->form<TfrmEgitimTalebi>();
    ac([&] {
        ASSERT_TRUE(w->dtLokasyon->locate(QStringLiteral("LOKASYONKODU"), QStringLiteral("IST")));
        w->listeyiOlustur();
        // Column 1 holds the sicil number; the filter leaves two of the four people, and
        // TekrarSiciller must hold exactly those.
        w->listeIzgara->filterModel()->setColumnFilter(1, QStringLiteral("P2 or P3"));
        // Registered inside the first handler because talepOlustur shows the request window on top
        // of the list.
        ui_->ekran(QStringLiteral("TfrmEgitimTalebi"), [&](QDialog*) {
            EXPECT_EQ(talep->GirisModu, TfrmEgitimTalebi::TekrarTalebi);
            EXPECT_EQ(talep->dtTalep->text(QStringLiteral("LOKASYONKODU")), QStringLiteral("IST"));
            EXPECT_EQ(talep->dtTalep->text(QStringLiteral("EGITIMKODU")), QStringLiteral("ISG"));
            EXPECT_EQ(talep->TekrarSiciller, (QStringList{QStringLiteral("P2"), QStringLiteral("P3")}));
            // Drops the pending request, so no unsaved record is left when the window closes.
            talep->dtTalep->cancel();
        });
        w->talepOlustur();
    });
}

// The trainer's week runs from the Monday before a Sunday start.
TEST_F(LokasyonBazliTest, TrainerWeekFromMonday)
{
    // The request is stored first because the plan row below names it as TALEPID 1.
    sql(QStringLiteral("INSERT INTO EGITIMTALEBI (ID, EGITIMKODU) VALUES (1, 'ISG')"));
    sql(QStringLiteral(
        "INSERT INTO EGITIMPLANII (TALEPID, EGITIMKODU, EGITIMVERENSICILNO, PLANLANANBASLAMATARIH, "
        "LOKASYONKODU) VALUES (1, 'ISG', 'P4', '2026-03-09 08:00', 'IST')"));
    // This one falls on the Monday after the week of 9 to 15 March, so it must stay out of the
    // list and the count remains 1.
    sql(QStringLiteral(
        "INSERT INTO EGITIMPLANI (EGITIMKODU, SICILNO, EGITIMYILI, EGITIMBASLAMA, EGITIMBITIS, "
        "EGITIMSURE, PERSONELDEGKRITERI, EGITMENDEGKRITERI) VALUES ('KALITE', 'P4', 2026, "
        "'2026-03-16', '2026-03-16', 2, 'SINAV', 'SINAV')"));
    auto* p = dmo_->form<TfrmEgitmenEgitimPlani>();
    p->EgitmenSicilNo = QStringLiteral("P4");
    // The start goes back six days to Monday 9 March and loses its time of day. Moving on to the
    // next Monday would miss the ISG training and show KALITE instead.
    p->BaslamaTarihi = QDateTime(QDate(2026, 3, 15), QTime(10, 0)); // a Sunday
    ui_->ekran(QStringLiteral("TfrmEgitmenEgitimPlani"), [&](QDialog*) {
        EXPECT_EQ(p->T1, QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
        ASSERT_EQ(p->liste()->rowCount(), 1);
        EXPECT_EQ(p->liste()->text(QStringLiteral("EGITIMKODU")), QStringLiteral("ISG"));
    });
    dmo_->ui().showModal(p);
}
