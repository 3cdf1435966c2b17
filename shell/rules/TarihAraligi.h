#pragma once
#include <QDate>
#include <QDateTime>

// The ranges "İçinde Bulunan....": the year, month or week (Monday to Sunday) around a day.
enum class IcindeBulunan { Sene = 0, Ay = 1, Hafta = 2 };

struct TarihAraligi {
    QDateTime baslangic; // the first day at 00:00
    QDateTime bitis;     // the date of the last day
};

TarihAraligi icindeBulunanAralik(const QDate& bugun, IcindeBulunan secim);

// Why a range typed by the user cannot be used; empty when it can.
enum class AralikHatasi { Yok, BosTarih, BaslangicBuyuk };
AralikHatasi aralikHatasi(const QDate& baslangic, const QDate& bitis);
