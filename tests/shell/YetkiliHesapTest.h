#pragma once
#include "tests/support/TestDb.h"

// A company database where a test makes ordinary users with chosen entry rights.
class YetkiliHesapTest : public DbTest
{
protected:
    // A user (person and account, made once with the user name `kullaniciAdi`) whose entry rights are
    // the given ones and 0 elsewhere.
    void yetkiVer(const QString& sicil, const QList<std::pair<int, int>>& haklar,
                  const QString& kullaniciAdi = QStringLiteral("k"))
    {
        if (deger(QStringLiteral("SELECT COUNT(*) FROM KIVRAUSERS WHERE SICILNO = '%1'").arg(sicil))
                .toInt() == 0) {
            sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI) "
                               "VALUES ('1980-01-01', '%1', 'Ad', "
                               "'Soyad', CURRENT_DATE)")
                    .arg(sicil));
            sql(QStringLiteral(
                    "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('%1', '%2', 'x')")
                    .arg(sicil, kullaniciAdi));
        }
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 0 WHERE SICILNO = '%1'").arg(sicil));
        for (const auto& [kod, ok] : haklar)
            sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = %3 WHERE SICILNO = '%1' AND FORMID = %2")
                    .arg(sicil)
                    .arg(kod)
                    .arg(ok));
    }
};
