#pragma once
#include "TopluSatinalma.h"

#include <QString>
#include <QVariantList>
#include <vector>

// Plan-based purchasing: the worksheet of a material plan and the purchase orders opened from it.
namespace satinalma
{

// A worksheet row as the checks see it.
struct CalismaSatiri {
    bool sat = true;
    QString tedarikci;
    double miktar = 0;
    double birimFiyat = 0;
};
// The first row to buy without a supplier, a quantity or a unit price; -1 when every such row is complete.
int eksikSatir(const std::vector<CalismaSatiri>& satirlar);

// The order lines of a plan's worksheet (rows to buy with a quantity, summed per group, ordered by supplier):
// the query the preview shows and the orders are made from. Parameter :PLANID.
QString planSiparisSatirlariSorgusu();

// Builds the worksheet of plan `planId` when it has none: one row per item of `kalemler` (maps with STOKKODU
// and ACILACAKMIKTAR) with a quantity to buy, its stock unit, today's date, and the item's supplier when
// exactly one supplier lists it. One unit of work; the rows written (0 when the plan had its worksheet),
// -1 on a refusal.
int calismaSayfasiKur(const QString& baglanti, int planId, const QVariantList& kalemler,
                      QString* hata = nullptr);

// Takes price, currency, payment and delivery days of every row with a supplier from that supplier's price
// list (none when it lists no price), the deadline its delivery days after the row's date. One statement.
bool fiyatlariAktar(const QString& baglanti, int planId, QString* hata = nullptr);

// Opens the purchase orders of plan `planId` as person `sicilNo` through the bulk purchasing
// (satinalma::topluTalepAc): one order per supplier with a line per item, unit, currency, price, date and
// deadline, approved only when the person holds the approval right, and the plan marked purchased in the
// same unit of work only while it is not (a second workstation finds it taken and opens nothing). The
// number of orders opened; 0 with kAcilacakTalepYok when there is nothing to order, -1 on a refusal
// (*hata says why, kPlanSatinAlinmis when the plan was purchased already). All or nothing.
int planSiparisleriniAc(const QString& baglanti, int planId, const QString& sicilNo, QString* hata = nullptr);

} // namespace satinalma
