/*
 * Shows the personnel plan form for two users in turn and checks that a user's own notifications
 * become calendar events. The first showing also goes through the view buttons and paints each
 * view; the second reuses the same form and so proves that events, title and view are set afresh.
 */
#include "BildirimTest.h"

#include "organisation/TfrmPersonelPlani.h"
#include "platform/widgets/Scheduler.h"

#include <QGroupBox>

using kivra::widgets::Scheduler;

TEST_F(BildirimTest, PersonnelPlanShowsTheUsersNotificationsAsEvents)
{
    // The id is kept so that the time can be fixed below and the event recognised by it later.
    const int a =
        bildirim(QStringLiteral("P1"), QStringLiteral("DOF"), QStringLiteral("DOF Faaliyeti Acildi"));
    // A fixed time puts this notification on a known day, apart from the other one.
    sql(QStringLiteral("UPDATE BILGILENDIRME SET BILGIZAMANI = '2026-03-03 10:15:00' WHERE ID = %1").arg(a));
    bildirim(QStringLiteral("P1"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    bildirim(QStringLiteral("P2"), QStringLiteral("Stok"), QStringLiteral("Stok Kritik"));
    auto* w = dmo_->form<TfrmPersonelPlani>();
    ui_->ekran(QStringLiteral("TfrmPersonelPlani"), [&](QDialog*) {
        EXPECT_EQ(w->kutu()->title(), QStringLiteral("P1 Ali Şahin"));
        auto* takvim = w->takvim();
        // Two of the three notifications belong to P1; the one for P2 must not appear.
        ASSERT_EQ(takvim->events().size(), 2);
        EXPECT_EQ(takvim->view(), Scheduler::Day);
        const auto olaylar = takvim->eventsOn(QDate(2026, 3, 3));
        ASSERT_EQ(olaylar.size(), 1);
        EXPECT_EQ(olaylar[0].id, a);
        EXPECT_EQ(olaylar[0].caption, QStringLiteral("DOF Faaliyeti Acildi"));
        EXPECT_EQ(olaylar[0].message, QStringLiteral("DOF Faaliyeti Acildi açıklaması"));
        // A notification has only one moment, so its event has no length.
        EXPECT_EQ(olaylar[0].start, olaylar[0].finish);
        EXPECT_EQ(olaylar[0].start.time(), QTime(10, 15));

        const auto dugmeler = w->gorunumDugmeleri();
        QStringList basliklar;
        for (auto* d : dugmeler)
            basliklar << d->text();
        EXPECT_EQ(basliklar, (QStringList{QStringLiteral("Günlük"), QStringLiteral("Haftalık"),
                                          QStringLiteral("Haftalar"), QStringLiteral("Yıllık"),
                                          QStringLiteral("Zaman")}));
        takvim->setDate(QDate(2026, 3, 3));
        dugmeler[1]->trigger(); // the working days of this week, from today
        EXPECT_EQ(takvim->view(), Scheduler::WorkWeek);
        // Day 1 is Monday in Qt, and four days later is Friday.
        EXPECT_EQ(takvim->firstDay().dayOfWeek(), 1);
        EXPECT_EQ(takvim->firstDay().daysTo(takvim->lastDay()), 4);
        EXPECT_LE(takvim->firstDay(), QDate::currentDate());
        dugmeler[2]->trigger();
        // Six days between first and last make a full week.
        EXPECT_EQ(takvim->firstDay().daysTo(takvim->lastDay()), 6);
        dugmeler[3]->trigger();
        EXPECT_EQ(takvim->firstDay(), QDate(QDate::currentDate().year(), 1, 1));
        dugmeler[4]->trigger();
        EXPECT_EQ(takvim->view(), Scheduler::TimeLine);
        // Every view paints without trouble.
        for (auto* d : dugmeler) {
            d->trigger();
            takvim->grab();
        }
    });
    dmo_->ui().showModal(w);

    // A user without notifications sees an empty calendar, on the day view again.
    dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P3");
    ui_->ekran(QStringLiteral("TfrmPersonelPlani"), [&](QDialog*) {
        EXPECT_TRUE(w->takvim()->events().isEmpty());
        // The loop above ended on the time line, so the day view here must come from the new
        // showing.
        EXPECT_EQ(w->takvim()->view(), Scheduler::Day);
        EXPECT_EQ(w->kutu()->title(), QStringLiteral("P3 Mehmet Öz"));
    });
    dmo_->ui().showModal(w);
}
