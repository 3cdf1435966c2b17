#pragma once
#include "UretimDoldurma.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The production of a day row of a scheduled semi-finished plan: materials, warehouse, batch series and
// by-products from the item's tree recipe; operations, machines and labour from the plan.
namespace kivra::uretim
{

// Minutes of a production window: gross from start to end, net = gross − breaks − stops.
struct GunUretimSuresi {
    int brut = 0, mola = 0, durus = 0, net = 0;
};
GunUretimSuresi gunUretimSuresi(const QDateTime& baslama, const QDateTime& bitis, int mola, int durus = 0);

// "Verim (%)" of an operation or a labour row: quantity / (net minutes × hourly capacity / 60) × 100; none
// when net minutes × capacity is 0.
std::optional<double> gunUretimVerimi(double miktar, double netSure, double saatKapasite);

// A new production of a day row as it is inserted: the plan's item and unit, the day's date, quantity and
// times, the warehouse and batch series of the item's tree-recipe node, and the minutes of the window.
struct GunUretimBasligi {
    int gunId = 0, planId = 0;
    QString urunKodu, birim, depoKodu;
    QVariant otoLotNo;
    QDate tarih;
    double miktar = 0;
    QDateTime baslama, bitis;
    GunUretimSuresi sure;
};

// The production of a day row (0 when it has none), or -1 with the message on a read error.
int gunUretimi(const QString& baglanti, int gunId, QString* hata = nullptr);
// What a new production of a day row starts with; false with the message when the day row is not found.
bool gunUretimBasligi(const QString& baglanti, int gunId, GunUretimBasligi& baslik, QString* hata = nullptr);

// The usage fill, once per production (nothing while it has materials): the tree recipe's materials for
// its quantity, the plan's operations with their capacities, its machines, its labour each with the
// capacity of its own operation, and the by-products; every row carries the production's date, times,
// quantity and net minutes as a new row of its kind does. One unit of work.
UretimDolumu gunUretiminiDoldur(const QString& baglanti, int uretimId);
// One wastage row of quantity 0 per tree-recipe material, while the production has no wastage rows.
UretimDolumu gunFireleriniAktar(const QString& baglanti, int uretimId);

} // namespace kivra::uretim
