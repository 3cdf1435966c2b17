#pragma once
#include "KaliteTest.h"

// Machines with periods and items, written as the windows would leave them.
class EkipmanTest : public KaliteTest
{
protected:
    // A machine card; returns its ID.
    int makina(const QString& kod, int pasif = 0)
    {
        sql(QStringLiteral(
                "INSERT INTO BAKIMMAKINALARI (MAKINAKODU, MAKINATANIMI, URETIMPARABIRIMI, AKTIFPASIF) "
                "VALUES ('%1', '%1 Tanım', 'TL', %2)")
                .arg(kod)
                .arg(pasif));
        return deger(QStringLiteral("SELECT ID FROM BAKIMMAKINALARI WHERE MAKINAKODU = '%1'").arg(kod))
            .toInt();
    }
    // A period of a card with `kalem` maintenance items; returns its ID.
    int periyot(int kart, const QString& kod, int gun, int kalem = 0)
    {
        sql(QStringLiteral(
                "INSERT INTO BAKIMPERIYODIKTANIMLARI (KARTID, PERIYODKODU, PERIYODTANIMI, GUN) VALUES "
                "(%1, '%2', '%2 periyot', %3)")
                .arg(kart)
                .arg(kod)
                .arg(gun));
        const int id = deger(QStringLiteral("SELECT MAX(ID) FROM BAKIMPERIYODIKTANIMLARI")).toInt();
        for (int i = 1; i <= kalem; ++i)
            sql(QStringLiteral(
                    "INSERT INTO BAKIMTANIMLARI (BAKIMID, BAKIMKODU, BAKIMTANIMI) VALUES (%1, 'B%2', "
                    "'Kalem %2')")
                    .arg(id)
                    .arg(i));
        return id;
    }
    int sayi(const QString& sorgu) { return deger(QStringLiteral("SELECT COUNT(*) FROM ") + sorgu).toInt(); }
};
