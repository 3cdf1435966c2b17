/*
 * Checks what happens when stations isA and isB work on account C1 at the same time. One test
 * edits the card through a dataset on each station, the other inserts stock movements while one
 * station's unit is still open. Results are read back from the server rather than from either
 * dataset.
 */
#include "IkiIstasyon.h"

#include "platform/db/FbStatement.h"

using kivra::db::DataSet;

// Two workstations on one account over the Firebird server: the card as the account window reads and
// writes it, and movements of both posting into its ledger.
class CariSunucuTest : public IkiIstasyonTest
{
protected:
    void SetUp() override
    {
        IkiIstasyonTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so seeding has to
        // stop here as well.
        if (IsSkipped() || HasFatalFailure()) return;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("isA")));
        for (const char* s :
             {"INSERT INTO CARIKART (HESAPKODU, UNVANI, PARABIRIMI) VALUES ('C1', 'Acme', 'TL')",
              "INSERT INTO STOKBIRIMLERI (BIRIM) VALUES ('AD')",
              "INSERT INTO STOKKART (STOKKODU, BIRIM) VALUES ('S1', 'AD')"})
            ASSERT_TRUE(q.exec(QLatin1String(s))) << q.lastError().text().toStdString();
    }
    // The card's dataset on a workstation.
    DataSet* kart(const char* is)
    {
        DataSet* ds = kume(is);
        ds->setSelectSql(QStringLiteral("SELECT * FROM CARIKART WHERE HESAPKODU = :HK"));
        ds->setUpdateTable(QStringLiteral("CARIKART"), {QStringLiteral("HESAPKODU")});
        ds->setParam(QStringLiteral("HK"), QStringLiteral("C1"));
        // EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(ds->open());
        return ds;
    }
    QString oku(const QString& sorgu) { return sunucudan(sorgu).toString().trimmed(); }
    // Both quantities are 1, so the movement's amount equals the unit price whichever side it is
    // booked on.
    static bool hareket(const char* is, const QString& islem, double tutar)
    {
        return kivra::db::execInUnit(
            QLatin1String(is),
            QStringLiteral("INSERT INTO STOKHAREKET (STOKKODU, MUSTERIKODU, ISLEM, "
                           "BIRIMFIYAT, GIRENMIKTAR, CIKANMIKTAR) VALUES ('S1', 'C1', ?, "
                           "?, 1, 1)"),
            {islem, tutar});
    }
};

TEST_F(CariSunucuTest, SecondWorkstationEditingTheSameAccountLosesNothingAndIsToldOfAStaleCopy)
{
    DataSet* a = kart("isA");
    // Both copies are opened before the first write, so each station starts from the title "Acme".
    DataSet* b = kart("isB");
    ASSERT_TRUE(degistir(a, QStringLiteral("UNVANI"), QStringLiteral("Acme Ltd.")));
    // B's title is out of date by now, but B changes only the phone number, so the post must pass
    // and leave A's new title in place.
    ASSERT_TRUE(degistir(b, QStringLiteral("TELNO1"), QStringLiteral("0232 000 00 00")))
        << b->lastError().toStdString();
    EXPECT_EQ(oku(QStringLiteral("SELECT UNVANI || '/' || TELNO1 FROM CARIKART WHERE HESAPKODU = 'C1'")),
              QStringLiteral("Acme Ltd./0232 000 00 00"));
    ASSERT_TRUE(degistir(a, QStringLiteral("UNVANI"), QStringLiteral("Acme A.Ş.")));
    // This time both stations change the same column. B's copy is older than "Acme A.Ş.", so its
    // post must be refused rather than overwrite it.
    EXPECT_FALSE(degistir(b, QStringLiteral("UNVANI"), QStringLiteral("Acme Sanayi")));
    EXPECT_TRUE(b->lastError().contains(QStringLiteral("başka bir kullanıcı tarafından değiştirildi")))
        << b->lastError().toStdString();
    EXPECT_EQ(oku(QStringLiteral("SELECT UNVANI FROM CARIKART WHERE HESAPKODU = 'C1'")),
              QStringLiteral("Acme A.Ş."));
}

TEST_F(CariSunucuTest, MovementsOfTwoWorkstationsAtOnceEachPostTheirLedgerRow)
{
    {
        // A posts and holds its unit open while B posts and commits.
        kivra::db::TransactionScope birimA(QStringLiteral("isA"));
        ASSERT_TRUE(hareket("isA", QStringLiteral("G"), 40));
        ASSERT_TRUE(hareket("isB", QStringLiteral("C"), 100));
        // Only B's row is counted: A's is not committed yet and so not visible from outside its
        // unit.
        EXPECT_EQ(oku(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")), QStringLiteral("1"));
        ASSERT_TRUE(birimA.commit());
    }
    EXPECT_EQ(oku(QStringLiteral("SELECT COUNT(*) FROM CARITICARIHAREKET")), QStringLiteral("2"));
    // The movements of 100 (C) and 40 (G) leave 100 - 40 = 60 on the B side and 0 on the A side,
    // in the card's currency TL.
    EXPECT_EQ(oku(QStringLiteral("SELECT PARABIRIMI || ':' || CAST(A AS INTEGER) || '/' || CAST(B AS "
                                 "INTEGER) FROM SP_CARIBAKIYE('C1')")),
              QStringLiteral("TL:0/60"));
}
