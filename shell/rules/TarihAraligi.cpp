/*
 * Works out the year, month or week around a day and checks a range typed by the user.
 */
#include "TarihAraligi.h"

TarihAraligi icindeBulunanAralik(const QDate& bugun, IcindeBulunan secim)
{
    QDate bas, bit;
    switch (secim) {
    case IcindeBulunan::Sene:
        bas = QDate(bugun.year(), 1, 1);
        bit = QDate(bugun.year(), 12, 31);
        break;
    case IcindeBulunan::Ay:
        bas = QDate(bugun.year(), bugun.month(), 1);
        bit = QDate(bugun.year(), bugun.month(), bugun.daysInMonth());
        break;
    case IcindeBulunan::Hafta:
        // On a Wednesday, day 3, this goes back 2 days to Monday; adding 6 then gives Sunday.
        bas = bugun.addDays(1 - bugun.dayOfWeek()); // Monday is 1, Sunday 7
        bit = bas.addDays(6);
        break;
    }
    return {QDateTime(bas, QTime(0, 0)), QDateTime(bit, QTime(0, 0))};
}

AralikHatasi aralikHatasi(const QDate& baslangic, const QDate& bitis)
{
    // Validity is tested first, as comparing an invalid date would mean nothing. Equal dates pass
    // as a one-day range.
    if (!baslangic.isValid() || !bitis.isValid()) return AralikHatasi::BosTarih;
    if (bitis < baslangic) return AralikHatasi::BaslangicBuyuk;
    return AralikHatasi::Yok;
}
