#include "CariTest.h"

#include "commercial/CariServisleri.h"

// The ledger row of one stock-ledger row: "account|credit|debit|source", or nothing.
class CariDefterTest : public CariTest
{
protected:
    QStringList defter(int stokHareketId)
    {
        return satirlar(QStringLiteral("SELECT CARIKOD, ALACAK, BORC, KAYNAK FROM CARITICARIHAREKET WHERE "
                                       "STOKHAREKETID = %1")
                            .arg(stokHareketId));
    }
    int defterId(int stokHareketId)
    {
        QSqlQuery q(dmo_->pData());
        q.exec(
            QStringLiteral("SELECT ID FROM CARITICARIHAREKET WHERE STOKHAREKETID = %1").arg(stokHareketId));
        return q.next() ? q.value(0).toInt() : 0;
    }
};

// Each source line owns exactly one ledger row, which follows it through every change and goes with it.
TEST_F(CariDefterTest, OneStockRowOwnsOneLedgerRowThatFollowsIt)
{
    const int id = stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 5, 10);
    const int ilk = defterId(id);
    ASSERT_NE(ilk, 0);
    struct Adim {
        const char* ne;
        QString sql;
        QStringList beklenen;
        bool ayniSatir; // the ledger row keeps its id
    };
    const QString h = QStringLiteral("UPDATE STOKHAREKET SET %1 WHERE ID = %2");
    const QString sh = QStringLiteral("Stok Hareketi");
    const std::vector<Adim> adimlar = {
        {"price changes", h.arg(QStringLiteral("BIRIMFIYAT = 7")).arg(id), {"C1|70||" + sh}, true},
        {"quantity changes", h.arg(QStringLiteral("GIRENMIKTAR = 3")).arg(id), {"C1|21||" + sh}, true},
        {"another account", h.arg(QStringLiteral("MUSTERIKODU = 'C2'")).arg(id), {"C2|21||" + sh}, true},
        {"direction turns",
         h.arg(QStringLiteral("ISLEM = 'C', CIKANMIKTAR = 4")).arg(id),
         {"C2||28|" + sh},
         true},
        {"account code renamed",
         QStringLiteral("UPDATE CARIKART SET HESAPKODU = 'C9' WHERE HESAPKODU = 'C2'"),
         {"C9||28|" + sh},
         true},
        {"item code renamed",
         QStringLiteral("UPDATE STOKKART SET STOKKODU = 'S9' WHERE STOKKODU = 'S1'"),
         {"C9||28|" + sh},
         true},
        {"account removed", h.arg(QStringLiteral("MUSTERIKODU = NULL")).arg(id), {}, false},
        {"account set again", h.arg(QStringLiteral("MUSTERIKODU = 'C1'")).arg(id), {"C1||28|" + sh}, false},
        {"no direction", h.arg(QStringLiteral("ISLEM = 'X'")).arg(id), {}, false},
        {"direction back", h.arg(QStringLiteral("ISLEM = 'G'")).arg(id), {"C1|21||" + sh}, false},
        {"row deleted", QStringLiteral("DELETE FROM STOKHAREKET WHERE ID = %1").arg(id), {}, false},
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(a.ne);
        QString hata;
        ASSERT_TRUE(yaz(a.sql, {}, &hata)) << hata.toStdString();
        EXPECT_EQ(defter(id), a.beklenen);
        if (a.ayniSatir) {
            EXPECT_EQ(defterId(id), ilk);
        }
        // Never a second row for one source row.
        EXPECT_LE(deger(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")).toInt(), 1);
    }
    // The description names the item code as it is now, and the module.
    const int yeni = stokHareketi(QStringLiteral("C1"), QStringLiteral("C"), 2, 1, QStringLiteral("TL"),
                                  QStringLiteral("S9"));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT ACIKLAMA, EVRAKNO, PARABIRIMI, TARIH FROM CARITICARIHAREKET WHERE "
                                "STOKHAREKETID = %1")
                     .arg(yeni)),
        QStringList{QStringLiteral("S9 Stok Kodulu Stok Kaleminin Satinalma Modulunden Stok Cikisi|E-1|TL|"
                                   "2026-03-02")});
    // A stock row without an account posts nothing.
    const int hesapsiz =
        stokHareketi(QVariant(), QStringLiteral("G"), 5, 10, QStringLiteral("TL"), QStringLiteral("S9"));
    EXPECT_TRUE(defter(hesapsiz).isEmpty());
}

// Receipt, return and shipment lines reach the account ledger through the stock row they post: one
// ledger row a line, rewritten when the line changes and gone with it.
TEST_F(CariDefterTest, SourceLinesOwnOneLedgerRowThroughTheirStockRow)
{
    struct Kaynak {
        const char* tablo;
        const char* islem;
        const char* beklenen;   // after the insert: credit|debit
        const char* duzeltilen; // after the quantity became 7
    };
    const Kaynak kaynaklar[] = {
        {"TALEPGELENLER", "G", "10|", "14|"},
        {"TALEPGELENLER", "C", "|10", "|14"},
        {"SIPARISGIDENLER", "C", "|10", "|14"},
    };
    // Enough stock for the outgoing lines.
    sql(QStringLiteral("INSERT INTO DEPODEVIR (STOKKODU, DEPO, DEVIRMIKTARI, TARIH) VALUES ('S1', 'D1', 100, "
                       "'2026-01-01')"));
    for (const Kaynak& k : kaynaklar) {
        SCOPED_TRACE(std::string(k.tablo) + " " + k.islem);
        const QString tablo = QString::fromLatin1(k.tablo);
        const int id =
            deger(QStringLiteral("SELECT GEN_ID(GEN_%1_ID, 1) FROM RDB$DATABASE").arg(tablo)).toInt();
        const QString ek = tablo == QLatin1String("TALEPGELENLER") ? QStringLiteral(", SONUC, SATINALINANID")
                                                                   : QStringLiteral(", SIPARISLERID");
        const QString ekDeger = tablo == QLatin1String("TALEPGELENLER") ? QStringLiteral(", 'KABUL', 900")
                                                                        : QStringLiteral(", 71");
        QString hata;
        ASSERT_TRUE(
            yaz(QStringLiteral("INSERT INTO %1 (ID, TARIH, STOKKODU, CARIKOD, BIRIM, MIKTAR, BIRIMFIYAT, "
                               "PARABIRIMI, ISLEM, DEPOKODU%2) VALUES (%3, '2026-03-02', 'S1', 'C1', 'AD', "
                               "5, 2, 'TL', '%4', 'D1'%5)")
                    .arg(tablo, ek)
                    .arg(id)
                    .arg(QString::fromLatin1(k.islem), ekDeger),
                {}, &hata))
            << hata.toStdString();
        const QString defter =
            QStringLiteral("SELECT H.ALACAK, H.BORC FROM CARITICARIHAREKET H JOIN STOKHAREKET S ON S.ID = "
                           "H.STOKHAREKETID WHERE S.%1 = %2 AND S.KAYNAK IN ('Satinalma', 'Siparis_Sevk')")
                .arg(tablo == QLatin1String("TALEPGELENLER") ? QStringLiteral("SATINALINANID")
                                                             : QStringLiteral("SIPARISLERID"))
                .arg(id);
        EXPECT_EQ(satirlar(defter), QStringList{QString::fromLatin1(k.beklenen)});
        ASSERT_TRUE(
            yaz(QStringLiteral("UPDATE %1 SET MIKTAR = 7 WHERE ID = %2").arg(tablo).arg(id), {}, &hata))
            << hata.toStdString();
        EXPECT_EQ(satirlar(defter), QStringList{QString::fromLatin1(k.duzeltilen)});
        ASSERT_TRUE(yaz(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(tablo).arg(id), {}, &hata))
            << hata.toStdString();
        EXPECT_TRUE(satirlar(defter).isEmpty());
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")).toInt(), 0);
    }
}

// Every source alike: incoming goods and a collection are credit, outgoing goods and a payment debit. The
// rule of the code and the database's posting are the same decision.
TEST_F(CariDefterTest, DirectionTableIsOneDecisionForEverySource)
{
    struct Satir {
        const char* islem;
        cari::Taraf taraf;
        bool stok; // a stock direction ("G"/"C"); otherwise the money direction of a collection or payment
    };
    const Satir tablo[] = {
        {"G", cari::Taraf::Alacak, true},  {"C", cari::Taraf::Borc, true},  {"X", cari::Taraf::Yok, true},
        {"0", cari::Taraf::Alacak, false}, {"1", cari::Taraf::Borc, false},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(s.islem);
        const QString islem = QString::fromLatin1(s.islem);
        EXPECT_EQ(cari::taraf(islem), s.taraf);
        if (!s.stok) {
            EXPECT_EQ(cari::taraf(islem.toInt()), s.taraf);
        }
        const QString db = deger(QStringLiteral("SELECT COALESCE(CARIYONU(CAST(%1 AS VARCHAR(5))), '-') FROM "
                                                "RDB$DATABASE")
                                     .arg(s.stok ? QLatin1Char('\'') + islem + QLatin1Char('\'') : islem))
                               .toString();
        EXPECT_EQ(db, s.taraf == cari::Taraf::Alacak ? QStringLiteral("A")
                      : s.taraf == cari::Taraf::Borc ? QStringLiteral("B")
                                                     : QStringLiteral("-"));
        if (!s.stok) continue;
        const int id = stokHareketi(QStringLiteral("C1"), islem, 4, 5);
        const QStringList satir = defter(id);
        if (s.taraf == cari::Taraf::Yok) {
            EXPECT_TRUE(satir.isEmpty());
            continue;
        }
        ASSERT_EQ(satir.size(), 1);
        EXPECT_EQ(satir.first(), s.taraf == cari::Taraf::Alacak ? QStringLiteral("C1|20||Stok Hareketi")
                                                                : QStringLiteral("C1||20|Stok Hareketi"));
    }
}

// Nobody writes the ledger but the triggers of its sources.
TEST_F(CariDefterTest, LedgerRefusesHandWrites)
{
    const int id = stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 5, 10);
    QString hata;
    EXPECT_FALSE(
        yaz(QStringLiteral("INSERT INTO CARITICARIHAREKET (CARIKOD, ALACAK) VALUES ('C1', 1)"), {}, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("Elle Yazılamaz"))) << hata.toStdString();
    EXPECT_FALSE(yaz(QStringLiteral("UPDATE CARITICARIHAREKET SET ALACAK = 1"), {}, &hata));
    EXPECT_FALSE(yaz(QStringLiteral("DELETE FROM CARITICARIHAREKET"), {}, &hata));
    EXPECT_EQ(defter(id), QStringList{QStringLiteral("C1|50||Stok Hareketi")});
    // An account with ledger rows is not deleted under them.
    EXPECT_FALSE(yaz(QStringLiteral("DELETE FROM CARIKART WHERE HESAPKODU = 'C1'"), {}, &hata));
    // A long item code and source kind never break the post: the description is cut to its column.
    const QString uzun = QStringLiteral("U").repeated(30);
    sql(QStringLiteral("INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('%1', 'AD')").arg(uzun));
    const int u = stokHareketi(QStringLiteral("C1"), QStringLiteral("C"), 1, 1, QStringLiteral("TL"), uzun);
    ASSERT_TRUE(yaz(QStringLiteral("UPDATE STOKHAREKET SET KAYNAK = '%1' WHERE ID = %2")
                        .arg(QStringLiteral("K").repeated(20))
                        .arg(u)));
    EXPECT_EQ(
        deger(QStringLiteral("SELECT CHAR_LENGTH(ACIKLAMA) FROM CARITICARIHAREKET WHERE STOKHAREKETID = %1")
                  .arg(u))
            .toInt(),
        100);
}

// A balance per currency: the card's opening in the card's currency, each currency netted on its own.
TEST_F(CariDefterTest, BalanceIsReportedPerCurrencyNeverAsOneMixedFigure)
{
    // Opening credit 100, ledger credit 50, debit 200 (lira): debit 50. Dollars: credit 30. Euros equal.
    stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 5, 10);
    stokHareketi(QStringLiteral("C1"), QStringLiteral("C"), 20, 10);
    stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 3, 10, QStringLiteral("USD"));
    stokHareketi(QStringLiteral("C1"), QStringLiteral("G"), 1, 10, QStringLiteral("EUR"));
    stokHareketi(QStringLiteral("C1"), QStringLiteral("C"), 1, 10, QStringLiteral("EUR"));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT PARABIRIMI, A, B FROM SP_CARIBAKIYE('C1')")),
        (QStringList{QStringLiteral("EUR|0|0"), QStringLiteral("TL|0|50"), QStringLiteral("USD|30|0")}));
    // A card without movements shows its opening in its own currency; an unknown account nothing.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARABIRIMI, A, B FROM SP_CARIBAKIYE('C2')")),
              QStringList{QStringLiteral("USD|0|0")});
    EXPECT_TRUE(satirlar(QStringLiteral("SELECT * FROM SP_CARIBAKIYE('YOK')")).isEmpty());
    // Nothing about a balance is stored: deleting a movement changes it at once.
    sql(QStringLiteral("UPDATE CARIKART SET BORCDEVIR = 100 WHERE HESAPKODU = 'C1'"));
    EXPECT_EQ(
        satirlar(QStringLiteral("SELECT PARABIRIMI, A, B FROM SP_CARIBAKIYE('C1') WHERE PARABIRIMI = 'TL'")),
        QStringList{QStringLiteral("TL|0|150")});
}

// The account lookups of the commercial records.
TEST_F(CariDefterTest, AccountLookupsAnswerAndGiveNothingForAnUnknownKey)
{
    sql(QStringLiteral(
        "UPDATE CARIKART SET YETKILIKISI = 'Ali', ISADRESI1 = 'Cad. 1', IL = 'İzmir', YURTDISI = 1, "
        "KARGO = 'Deniz' WHERE HESAPKODU = 'C1'"));
    auto& a = cariAramalari();
    const auto b = a.musteriBilgi(QStringLiteral("C1"));
    EXPECT_EQ(b.unvani, QStringLiteral("Acme Ltd."));
    EXPECT_EQ(b.yetkili, QStringLiteral("Ali"));
    EXPECT_EQ(b.adres, QStringLiteral("Cad. 1\r\r\rİzmir\r"));
    EXPECT_TRUE(a.cariYurtDisi(QStringLiteral("C1")).yurtDisi);
    EXPECT_EQ(a.cariYurtDisi(QStringLiteral("C1")).kargo, QStringLiteral("Deniz"));
    EXPECT_DOUBLE_EQ(a.stokSatisKdv(QStringLiteral("S1")), 0.18);
    EXPECT_TRUE(a.musteriBilgi(QStringLiteral("YOK")).unvani.isEmpty());
    EXPECT_FALSE(a.cariYurtDisi(QStringLiteral("YOK")).yurtDisi);
    EXPECT_DOUBLE_EQ(a.stokSatisKdv(QStringLiteral("YOK")), 0.0);
}
