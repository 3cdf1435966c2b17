#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

// Plan-based purchasing: the worksheet of a material plan and the purchase orders opened from it.
namespace satinalma
{

inline const QString kPlanSatinAlindi =
    QStringLiteral("Dikkat...Bu Planlama İçin Satın Alma Siparişi Açılmıştır...");
inline const QString kAcilacakSiparisYok = QStringLiteral("Açılacak Satın Alma Siparişi Bulunamamıştır...");

// A worksheet row as the checks see it.
struct CalismaSatiri {
    bool sat = true;
    QString tedarikci;
    double miktar = 0;
    double birimFiyat = 0;
};
// The first row to buy without a supplier, a quantity or a unit price; -1 when every such row is complete.
int eksikSatir(const std::vector<CalismaSatiri>& satirlar);

// An order line: the summed quantity of the worksheet rows of one supplier, item, unit, currency, price,
// order date and deadline.
struct SiparisSatiri {
    QString tedarikci, stokKodu, birim, paraBirimi;
    double birimFiyat = 0, miktar = 0;
    QDate tarih, termin;
};
// An order: one supplier, dated by its first line.
struct SiparisGrubu {
    QString tedarikci;
    QDate tarih;
    std::vector<SiparisSatiri> satirlar;
};
// One order per run of lines of the same supplier, in the lines' order.
std::vector<SiparisGrubu> siparisleriGrupla(const std::vector<SiparisSatiri>& satirlar);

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

// Opens the purchase orders of plan `planId` as person `sicilNo` and marks the plan purchased, in one unit
// of work: the plan is taken only while it is not purchased (a second workstation finds it taken and
// opens nothing). The orders are not approved; approval is the purchase approvers' road. The number of
// orders opened; 0 with kAcilacakSiparisYok when there is nothing to order, -1 on a refusal (*hata says why,
// kPlanSatinAlindi when the plan was purchased already). Nothing is written unless orders are opened.
int planSiparisleriniAc(const QString& baglanti, int planId, const QString& sicilNo, QString* hata = nullptr);

} // namespace satinalma
