#include "training/rules/EgitimKurallari.h"

#include <gtest/gtest.h>

using namespace egitim;

// Eight hours make a day, halves round to the even neighbour, a one-day training ends on its start.
TEST(EgitimKurallari, ProposedEndDate)
{
    const QDate bas(2026, 3, 10);
    const struct {
        int saat;
        QDate bitis;
    } durumlar[] = {{8, bas}, {16, bas.addDays(1)}, {12, bas.addDays(1)}, {4, bas},
                    {0, bas}, {20, bas.addDays(1)}, {28, bas.addDays(3)}, {40, bas.addDays(4)}};
    for (const auto& d : durumlar)
        EXPECT_EQ(onerilenBitisTarihi(bas, d.saat), d.bitis) << d.saat;
    EXPECT_FALSE(onerilenBitisTarihi(QDate(), 8).isValid());
}

// The week of a planned start runs from Monday 00:00 to Sunday's last moment; a Sunday belongs to the
// week that began on the Monday before.
TEST(EgitimKurallari, WeekFromMonday)
{
    const QDateTime pazartesi(QDate(2026, 3, 9), QTime(0, 0));
    for (int gun = 0; gun < 7; ++gun) {
        const QDateTime an(QDate(2026, 3, 9).addDays(gun), QTime(14, 30));
        EXPECT_EQ(haftaBasi(an), pazartesi) << gun;
        EXPECT_EQ(haftaSonu(an), QDateTime(QDate(2026, 3, 15), QTime(23, 59, 59, 999))) << gun;
    }
    EXPECT_EQ(haftaBasi(QDateTime(QDate(2026, 3, 16), QTime(0, 0))),
              QDateTime(QDate(2026, 3, 16), QTime(0, 0)));
}

// Approve, cancel and delete: refused on a completed request whatever the right, and without the
// approval right of the location.
TEST(EgitimKurallari, RequestActionMatrix)
{
    EXPECT_EQ(talepKarari(false, true), TalepKarari::Izin);
    EXPECT_EQ(talepKarari(false, false), TalepKarari::YetkiYok);
    EXPECT_EQ(talepKarari(true, true), TalepKarari::Tamamlanmis);
    EXPECT_EQ(talepKarari(true, false), TalepKarari::Tamamlanmis);
}

// Trainer assignment: an external training needs a firm, an internal one a trainer who is not one of
// its trainees.
TEST(EgitimKurallari, AssignmentDecision)
{
    const struct {
        int tip;
        const char* egitmen;
        const char* firma;
        bool katilimci;
        AtamaKarari karar;
    } durumlar[] = {
        {1, "", "F1", false, AtamaKarari::Uygun},           {1, "P2", "", false, AtamaKarari::EgitmenYok},
        {1, "P2", "F1", true, AtamaKarari::Uygun},          {0, "", "F1", false, AtamaKarari::EgitmenYok},
        {0, "  ", "", false, AtamaKarari::EgitmenYok},      {0, "P2", "", false, AtamaKarari::Uygun},
        {0, "P2", "", true, AtamaKarari::EgitmenKatilimci},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(
            atamaKarari(d.tip, QString::fromLatin1(d.egitmen), QString::fromLatin1(d.firma), d.katilimci),
            d.karar)
            << d.tip << d.egitmen << d.firma << d.katilimci;
}
