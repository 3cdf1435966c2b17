#pragma once
#include "GunPlani.h"

#include <QString>

// The day scheduling against the database: the working calendar, and a saved plan's operations,
// resources and day rows.
namespace kivra::uretim
{

// The working hours of every weekday (PR_CALISMASAAT) and the daily breaks.
bool calismaTakvimiOku(const QString& baglanti, CalismaTakvimi& takvim, QString* hata);

struct GunPlaniOperasyonu {
    int id = 0; // the tree recipe's operation
    QString kod;
    double kapasite = 0;
};

// What scheduling a plan writes: the operations of its item's tree recipe and the day rows at the last
// one's capacity.
struct GunPlaniHazirligi {
    QVector<GunPlaniOperasyonu> operasyonlar;
    GunPlani gunler;
};

// Computes the schedule of an item, quantity and start without writing; false with the message for the
// user when none can be made (no operation, a capacity of 0, no working time).
bool yariMamulPlaniHazirla(const QString& baglanti, const QString& stokKodu, double miktar,
                           const QDateTime& baslama, GunPlaniHazirligi& hazirlik, QString* hata);

// Schedules a saved plan of YARIMAMULPLANLAMATARVO once, in the unit of work open on the connection (or one
// of its own): the operations of its item's tree recipe with their minutes, the machines and labour of the
// last operation (kept against its plan row), one row per day at that operation's capacity, and the plan's
// end. False with the message for the user when the plan cannot be scheduled (no operation, a capacity of 0,
// no working time, scheduled already); then nothing of it was written.
bool yariMamulPlaniniZamanla(const QString& baglanti, int planId, QString* hata);

} // namespace kivra::uretim
