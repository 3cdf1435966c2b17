#include "IkiIstasyon.h"

#include "commercial/rules/ProformaKurallari.h"

// A proforma converted from two workstations over the Firebird server: the
// first conversion holds the proforma, the second is refused while it runs and
// after it committed; one order exists.
TEST_F(IkiIstasyonTest, AProformaIsConvertedOnceFromTwoWorkstations)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("isA")));
    for (const char* s : {"INSERT INTO CARIKART (HESAPKODU, UNVANI) VALUES ('C1', 'Acme')",
                          "INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')",
                          "INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('S1', 'AD')",
                          "INSERT INTO PROFORMA (ID, MUSTERIKODU, PROFORMATARIHI) VALUES (7, "
                          "'C1', '2026-02-01')",
                          "INSERT INTO PROFORMADETAYLARI (PROFORMAID, STOKKODU, BIRIM, MIKTAR, "
                          "BIRIMFIYAT) VALUES (7, 'S1', 'AD', "
                          "3, 10)"})
        ASSERT_TRUE(q.exec(QLatin1String(s))) << s << q.lastError().text().toStdString();
    QString hataA, hataB;
    {
        kivra::db::TransactionScope birimA(QStringLiteral("isA"));
        ASSERT_GT(proforma::siparisOlustur(QStringLiteral("isA"), 7, QStringLiteral("P1"), &hataA), 0)
            << hataA.toStdString();
        // B meets A's open conversion: refused after the lock wait, nothing of it
        // written.
        EXPECT_EQ(proforma::siparisOlustur(QStringLiteral("isB"), 7, QStringLiteral("P2"), &hataB), 0);
        EXPECT_FALSE(hataB.isEmpty());
        ASSERT_TRUE(birimA.commit());
    }
    hataB.clear();
    EXPECT_EQ(proforma::siparisOlustur(QStringLiteral("isB"), 7, QStringLiteral("P2"), &hataB), 0);
    EXPECT_EQ(hataB, proforma::kDahaOnceAktarildi);
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT COUNT(*) || '/' || MIN(SIPARISSICILNO) "
                                       "|| '/' || MIN(PROFORMAID) FROM "
                                       "SIPARIS"))
                  .toString(),
              QStringLiteral("1/P1/7"));
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT COUNT(*) FROM SIPARISLER")).toInt(), 1);
}
