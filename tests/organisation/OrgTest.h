#pragma once
#include "tests/support/TestDb.h"
#include "tests/support/TestIzgara.h"

// Company database with a few persons, and helpers to work in a list window as a user.
class OrgTest : public DbTest, protected TestIzgara
{
protected:
    void kisiEkle(const QString& sicil, const QString& adi, const QString& soyadi, int durum = 0,
                  const QString& lokasyon = {})
    {
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM, "
                           "LOKASYONKODU) "
                           "VALUES ('1980-01-01', '%1', '%2', '%3', '2020-01-01', %4, %5)")
                .arg(sicil, adi, soyadi)
                .arg(durum)
                .arg(lokasyon.isEmpty() ? QStringLiteral("NULL")
                                        : QLatin1Char('\'') + lokasyon + QLatin1Char('\'')));
    }

    // Two active persons, P001 and P002, and a passive one, P003.
    void ucKisiEkle()
    {
        kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"));
        kisiEkle(QStringLiteral("P002"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        kisiEkle(QStringLiteral("P003"), QStringLiteral("Şükrü"), QStringLiteral("Güneş"), 1);
    }
    // Three active persons, P1, P2 and P3.
    void ucAktifKisiEkle()
    {
        kisiEkle(QStringLiteral("P1"), QStringLiteral("Ali"), QStringLiteral("Şahin"));
        kisiEkle(QStringLiteral("P2"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        kisiEkle(QStringLiteral("P3"), QStringLiteral("Mehmet"), QStringLiteral("Öz"));
    }
};
