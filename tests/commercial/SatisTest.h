/*
 * Lays the data under tests of sales orders. SetUp lets the stock fixture build its records first,
 * then adds a second person and logs P1 in. siparis writes an order and its lines straight by SQL
 * and returns the order's id, which satir turns into the id of one of its lines.
 */
#pragma once
#include "StokTest.h"

#include "platform/db/FbStatement.h"

// Sales orders over the stock fixture: P1 logged in, P2 a second person; orders of C1 at 2 TL a unit.
class SatisTest : public StokTest
{
protected:
    void SetUp() override
    {
        StokTest::SetUp();
        sql(QStringLiteral(
            "INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM) VALUES "
            "('1981-01-01', 'P2', 'Mehmet', 'Öztürk', '2020-01-01', 0)"));
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
    }
    void abone(int olay, const char* sicil)
    {
        // The subscription holds the event's ID, looked up from its number; a number missing from
        // KIVRAAKSIYON inserts no row and raises no error.
        sql(QStringLiteral(
                "INSERT INTO KIVRAAKSIYONLISTESI (AKSIYONID, SICILNO) SELECT ID, '%1' FROM KIVRAAKSIYON "
                "WHERE AKSIYONNO = %2")
                .arg(QLatin1String(sicil))
                .arg(olay));
    }
    // An order of C1 with lines (item, quantity); returns its id.
    int siparis(const QList<QPair<const char*, int>>& satirlar)
    {
        // Drawn beforehand because the lines need the header's id.
        const int id = yeniId("GEN_SIPARIS_ID");
        sql(QStringLiteral(
                "INSERT INTO SIPARIS (ID, MUSTERIKODU, SIPARISTARIHI, TARIH, SONTESLIMTARIHI, PARABIRIMI, "
                "SIPARISSICILNO) VALUES (%1, 'C1', '2026-01-10', '2026-01-10', '2026-03-01', 'TL', 'P1')")
                .arg(id));
        for (const auto& [stok, miktar] : satirlar)
            sql(QStringLiteral(
                    "INSERT INTO SIPARISLER (SIPARISID, STOKKODU, BIRIM, MIKTAR, BIRIMFIYAT) VALUES (%1, "
                    "'%2', 'AD', %3, 2)")
                    .arg(id)
                    .arg(QLatin1String(stok))
                    .arg(miktar));
        return id;
    }
    int satir(int siparisId, const char* stok)
    {
        // If an item stands on several lines the lowest id wins; with no such line MIN is null and
        // the result is 0.
        return deger(QStringLiteral("SELECT MIN(ID) FROM SIPARISLER WHERE SIPARISID = %1 AND STOKKODU = '%2'")
                         .arg(siparisId)
                         .arg(QLatin1String(stok)))
            .toInt();
    }
};
