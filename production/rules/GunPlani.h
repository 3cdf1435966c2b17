#pragma once
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVector>
#include <array>
#include <optional>

// Capacity day scheduling of a semi-finished plan: from its start, one row per calendar day with what the
// hourly capacity yields in that day's working time less its breaks, until the plan quantity is reached.
namespace kivra::uretim
{

struct CalismaAraligi {
    QTime baslama, bitis;
};

// Working hours per ISO weekday (Monday = 1 ... Sunday = 7; none on a holiday) and the daily breaks.
struct CalismaTakvimi {
    std::array<std::optional<CalismaAraligi>, 8> gunler;
    QVector<CalismaAraligi> molalar;

    std::optional<CalismaAraligi> gun(const QDate& tarih) const { return gunler[tarih.dayOfWeek()]; }
    // Break minutes between two moments (every day's breaks that lie between them).
    int molaDakikasi(const QDateTime& bas, const QDateTime& bit) const;
    // Whole minutes from `bas` to `bit` less the breaks between them.
    int netDakika(const QDateTime& bas, const QDateTime& bit) const;
    // True when some weekday has working minutes left after its breaks.
    bool calismaVar() const;
};

struct GunPlaniSatiri {
    QDateTime baslama, bitis;
    double miktar = 0;
    int netSure = 0;
    int mola = 0;
};

struct GunPlani {
    QVector<GunPlaniSatiri> gunler;
    QString hata; // set when no schedule can be made; then there are no rows
    bool tamam() const { return hata.isEmpty(); }
    QDateTime bitis() const { return gunler.isEmpty() ? QDateTime() : gunler.constLast().bitis; }
};

// A schedule ends after this many calendar days at the latest.
inline constexpr int gunPlaniGunSiniri = 3660;

// Lays `miktar` pieces at `saatlikKapasite` pieces an hour onto the calendar from `baslama`. A start
// outside the day's working hours is moved into them; every day, the first included, is cut once what is
// still needed fits in it (its end then includes the breaks inside it) and nothing follows it; a holiday
// gets a row of 0. Full days are rounded to whole pieces (halves to even); the cut day carries exactly
// what is still needed. A capacity of 0, a calendar without working time or more than the day limit give
// a message and no rows.
GunPlani gunPlaniHesapla(const CalismaTakvimi& takvim, double saatlikKapasite, double miktar,
                         const QDateTime& baslama);

// Minutes of an operation for a plan quantity: 60 / capacity x quantity, whole (halves to even); none for a
// capacity of 0.
std::optional<double> operasyonSuresi(double saatlikKapasite, double miktar);

} // namespace kivra::uretim
