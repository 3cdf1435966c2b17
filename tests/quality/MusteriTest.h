#pragma once
#include "KaliteTest.h"

// Units AD, warehouse D1, items A1 and B1 with sales prices, accounts C1 and C2 and return fault codes.
class MusteriTest : public KaliteTest
{
protected:
    void SetUp() override
    {
        KaliteTest::SetUp();
        for (const char* s :
             {"INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('AD', 'Adet')",
              "INSERT INTO DEPOTANIMLARI VALUES ('D1', 'Ana Depo')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM, SATISFIYATI, SATISPARABIRIMI) VALUES "
              "('A1', 'Vida M8', 'AD', 4, 'TL')",
              "INSERT INTO STOKKART (STOKKODU, STOKCINSI, BIRIM) VALUES ('B1', 'Somun M8', 'AD')",
              "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme Ltd.')",
              "INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C2', 'Beta A.Ş.')",
              "INSERT INTO MUSTERIIADEHATATANIMI VALUES ('H1', 'Çizik')",
              "INSERT INTO MUSTERIIADEHATATANIMI VALUES ('HATAKODU1234567', 'Uzun kodlu hata')"})
            sql(QString::fromUtf8(s));
    }

    int yeniId(const char* uretec)
    {
        return deger(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(uretec)))
            .toInt();
    }
    // A statement that the database must refuse; returns its error text.
    QString reddedilir(const QString& statement)
    {
        QSqlQuery q(dmo_->pData());
        EXPECT_FALSE(q.exec(statement)) << statement.toStdString();
        return q.lastError().text();
    }
};
