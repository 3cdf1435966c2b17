#pragma once
#include <QString>
#include <QStringList>

// Rules of proformas that are more than one statement: the five quantities of a line kept consistent, the
// container check of a loading vehicle and the conversion of a proforma into a sales order.
namespace proforma
{

// The quantity a user typed on a line, which drives the other four.
enum class Surucu { Yok = 0, Miktar = 1, BirimII = 2, NetAgirlik = 3, BrutAgirlik = 4, Hacim = 5 };

// The five quantities of a line.
struct Miktarlar {
    double miktar = 0;
    double birimIIMiktari = 0;
    double netAgirlik = 0;
    double brutAgirlik = 0;
    double hacim = 0;
};

// The item's figures: the unit-II ratio and, per one unit II, net and gross weight and gross volume.
struct Fiziki {
    double oran = 0;
    double net = 0;
    double brut = 0;
    double hacim = 0;
};

// Derives the other four quantities from the driver's value in `m`, always through the unit-II quantity.
// Nothing is derived (false, `m` unchanged) for a zero quantity or when the figure the driver is divided
// by is zero.
bool turet(Surucu surucu, const Fiziki& f, Miktarlar& m);

inline const QString kHacimYetmez =
    QStringLiteral("Dikkat...! Seçilen Konteyner, Toplam Hacmi Karşılamıyor....");
inline const QString kYukYetmez =
    QStringLiteral("Dikkat...! Seçilen Konteyner, Toplam Yükü Karşılamıyor....");

// The warnings of the container check: the total volume over the vehicle's, the total gross weight over
// its load. Warnings only: the vehicle stays.
QStringList konteynerUyarilari(double toplamHacim, double toplamBrut, double maxHacim, double maxAgirlik);

inline const QString kDahaOnceAktarildi =
    QStringLiteral("Dikkat Bu Proforma Siparişe Daha Önce Aktarılmıştır...");
inline const QString kKesirliMiktar =
    QStringLiteral("Sipariş Miktarı Tam Sayı Olmalıdır. Kesirli Miktarlı Proforma Satırı Siparişe "
                   "Aktarılamaz...");
inline const QString kItemNoSayiDegil =
    QStringLiteral("Item No Sayı Olmalıdır. Sayı Olmayan Item No Siparişe Aktarılamaz...");
inline const QString kProformaYok = QStringLiteral("Aradığınız Proforma Bulunamamıştır...");

// Turns proforma `proformaId` into a new sales order opened by `sicilNo`, in one unit of work: the
// proforma is first marked converted on condition that it was not (a second conversion, also from another
// workstation, is refused), then the order header, one order line per proforma line, the payment plan and
// the loading details (one row) are written. Lines whose quantity is not whole or whose item number is not
// a number are refused before anything is written. Returns the new order's ID, 0 with the reason in *hata.
int siparisOlustur(const QString& baglanti, int proformaId, const QString& sicilNo, QString* hata = nullptr);

} // namespace proforma
