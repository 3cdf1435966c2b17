#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Purchase orders opened in bulk from a worksheet of a requirement (a material plan, the requirement of
// the semi-finished plans): one order per supplier, one line per worksheet row, all in one unit of work.
namespace satinalma
{

// A worksheet row to order.
struct IsTablosuSatiri {
    QString stokKodu;
    QString tedarikciKodu;
    QString birim;
    QDate tarih;
    double miktar = 0;
    QString paraBirimi;
    double birimFiyat = 0;
    QDate terminTarihi;
    QVariant vade; // payment days, copied only when the caller asks
};

struct TopluTalep {
    QString sicilNo;      // the requester: the user of the login
    QString ozelKod;      // written on every order header
    int planId = 0;       // a material plan: the orders point to it and it is marked purchased
    bool vadeYaz = false; // copy the rows' payment days into the lines
};

struct TopluTalepSonucu {
    enum Durum { Acildi, AcilacakYok, PlanAlinmis, Hata } durum = Hata;
    QStringList emirNolari;      // the orders opened, in supplier order
    bool onayli = false;         // opened approved (the requester holds the approval right)
    QStringList tedarikcisizler; // items with a quantity that were left out for want of a supplier
    QString hata;
};

// Opens the orders of the rows with a quantity above 0 that name a supplier, grouped by supplier (one
// header per supplier, its rows as lines in worksheet order); the numbers come from series 1 in the
// inserting transaction. The orders are approved by the requester only when he holds the approval
// right, else they wait for approval as any other order. With a plan, the orders carry its id and the
// plan is marked purchased only when it was not yet: a plan purchased meanwhile (another workstation)
// opens nothing (PlanAlinmis). Nothing to order writes nothing (AcilacakYok). All or nothing.
TopluTalepSonucu topluTalepAc(const QString& baglanti, const std::vector<IsTablosuSatiri>& satirlar,
                              const TopluTalep& talep);

// What the user is told after topluTalepAc: the success text (with the orders left waiting for approval
// and the items left without a supplier), "nothing to order", the plan purchased meanwhile, or the error.
QString topluTalepMetni(const TopluTalepSonucu& sonuc);

inline const QString kTalepAcildi = QStringLiteral("Satın Alma Talepleri Açılmıştır....");
inline const QString kAcilacakTalepYok =
    QStringLiteral("Sipariş Edilecek Miktarı Olan Kalem Bulunmadığından Satın Alma Talebi Açılmamıştır...");
inline const QString kPlanSatinAlinmis =
    QStringLiteral("Dikkat...Bu Planlama İçin Satın Alma Siparişi Açılmıştır...");

} // namespace satinalma
