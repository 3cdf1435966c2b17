#pragma once
#include <QString>
#include <QStringList>

// Rules of proformas that are more than one statement: the conversion of a proforma into a sales order.
// A line's quantities, amounts and the container check follow the rules of sales orders (SatisKurallari.h).
namespace proforma
{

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
