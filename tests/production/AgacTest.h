#pragma once
#include "UretimTest.h"

// Tree-recipe nodes, stock openings and order lines for the tree-recipe tests.
class AgacTest : public UretimTest
{
protected:
    // A node; `ust` 0 for a top node. Returns its id.
    int dugum(const QString& kod, int ust, double miktar = 1)
    {
        return deger(QStringLiteral(
                         "INSERT INTO URETIMTARVO (STOKKODU, PARENTID, MIKTAR) VALUES ('%1', %2, %3) "
                         "RETURNING ID")
                         .arg(kod)
                         .arg(ust)
                         .arg(miktar))
            .toInt();
    }
    void stok(const QString& kod, double miktar)
    {
        sql(QStringLiteral("INSERT INTO DEPODEVIR (STOKKODU, DEVIRMIKTARI, DEPO) VALUES ('%1', %2, 'D1')")
                .arg(kod)
                .arg(miktar));
    }
    // An order line of an item; returns the line's id.
    int siparisSatiri(const QString& kod, double miktar)
    {
        const int s =
            deger(QStringLiteral("INSERT INTO SIPARIS (SIPARISTARIHI) VALUES (CURRENT_DATE) RETURNING ID"))
                .toInt();
        return deger(QStringLiteral(
                         "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, MIKTAR) VALUES (%1, '%2', %3) "
                         "RETURNING ID")
                         .arg(s)
                         .arg(kod)
                         .arg(miktar))
            .toInt();
    }
};
