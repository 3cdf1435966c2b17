#pragma once
#include "ReceteKitabi.h"
#include "UretimKayitKurallari.h"
#include "commercial/rules/TopluSatinalma.h"

#include <QDate>

// The database side of the production plans: the demand of the unproduced semi-finished plans, and the
// semi-finished requirement taken into planning.
namespace kivra::uretim
{

// A plan row as the production window fills from it: its quantity, materials (with the mix settings and
// the mix code's unit of a semi-finished plan), operations and personnel in stored order. `yariMamul`
// chooses the semi-finished plans, otherwise the shipment plans.
bool planBilgisiOku(const QString& baglanti, bool yariMamul, int planId, PlanBilgisi& plan,
                    QString* hata = nullptr);

// Every unproduced semi-finished plan as a demand of its quantity (stock not deducted).
bool planTalepleri(const QString& baglanti, std::vector<Talep>& talepler, QString* hata = nullptr);

// "İhtiyaçların Tümünü Planlamaya Al": a semi-finished plan dated `tarih` for each semi-finished item of
// the plan requirement (PLANIHTIYAC) whose total, less its stock, its awaited purchases and what its
// unproduced plans already make, is above 0, for that remainder; so taking it twice adds nothing. One unit
// of work; the number of plans made, -1 on a refusal (*hata says why).
int ihtiyaclariPlanlamayaAl(const QString& baglanti, const QDate& tarih, QString* hata = nullptr);

// The price-list terms of a supplier for an item; `var` is false without a row.
struct TedarikciFiyati {
    bool var = false;
    double fiyat = 0;
    QString paraBirimi;
    int vade = 0;
    int gun = 0;
};
TedarikciFiyati tedarikciFiyati(const QString& baglanti, const QString& tedarikci, const QString& stokKodu);

// The purchase worksheet of the plan requirement (the connection's own YMPLANSATINALMA), built anew: one
// row per bought-in item of PLANIHTIYAC for its total less stock and awaited purchases (whatever its sign),
// dated `tarih`, with the item's only price-list supplier and that supplier's terms when it has exactly
// one. One unit of work.
bool satinalmaCizelgesiKur(const QString& baglanti, const QDate& tarih, QString* hata = nullptr);

// Opens the worksheet's rows with a quantity above 0 as purchase orders, one per supplier, each row a line
// (satinalma::topluTalepAc: approved only when the user holds the approval right, rows without a supplier
// listed and left); the rows ordered leave the worksheet in the same unit of work, so a second
// confirmation finds nothing to order.
satinalma::TopluTalepSonucu satinalmaEmirleriAc(const QString& baglanti, const QString& sicilNo);

} // namespace kivra::uretim
