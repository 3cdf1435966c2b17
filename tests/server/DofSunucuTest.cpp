#include "IkiIstasyon.h"

#include "platform/db/FbStatement.h"

// Corrective actions saved from two workstations over the Firebird server: the series gives each number
// once, a workstation that meets the other's open save waits, is refused and saves on the next try.
TEST_F(IkiIstasyonTest, CorrectiveActionNumbersFromTwoWorkstationsNeverRepeat)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("isA")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, "
                              "DURUM) VALUES ('1980-01-01', 'P1', 'Ali', 'Şahin', '2020-01-01', 0)")))
        << q.lastError().text().toStdString();
    const auto kaydet = [](const char* is) {
        return kivra::db::execInUnit(
            QLatin1String(is), QStringLiteral("INSERT INTO DOFALIYETLER (TAKIPSICILNO) VALUES ('P1')"), {});
    };
    {
        kivra::db::TransactionScope birimA(QStringLiteral("isA"));
        ASSERT_TRUE(kaydet("isA"));
        EXPECT_FALSE(kaydet("isB")); // the series row is A's until A ends its unit
        ASSERT_TRUE(birimA.commit());
    }
    ASSERT_TRUE(kaydet("isB"));
    for (const char* is : {"isA", "isB", "isA"})
        ASSERT_TRUE(kaydet(is));
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT COUNT(DISTINCT RAPORNO) || '/' || COUNT(*) FROM DOFALIYETLER"))
                  .toString(),
              QStringLiteral("5/5"));
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT SONNO FROM OTOMATIKSAYILANDIRMA WHERE FILEID = 4")).toInt(),
              5);
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT COUNT(*) FROM BILGILENDIRME WHERE DOF_TAKIP_ID IS NOT NULL"))
                  .toInt(),
              5);
}
