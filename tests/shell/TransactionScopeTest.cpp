#include "LokasyonTest.h"

#include "platform/db/Connection.h"
#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

#include <QSqlQuery>
#include <stdexcept>

using kivra::db::DataSet;
using kivra::db::TransactionScope;

// Units of work: datasets, procedure calls and statements join the open scope; it commits when told and
// rolls back otherwise; a second user sees nothing until the commit.
class TransactionScopeTest : public LokasyonTest
{
protected:
    void SetUp() override
    {
        LokasyonTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(kivra::db::openConnection(QStringLiteral("ikinci"), dmo_->pDataAyarlari).isOpen());
    }
    void TearDown() override
    {
        kivra::db::closeConnection(QStringLiteral("ikinci"));
        DbTest::TearDown();
    }
    bool ekle(const QString& kod)
    {
        if (!ds->append()) return false;
        ds->setValue(QStringLiteral("LOKASYONKODU"), kod);
        return ds->post();
    }
    // What another workstation sees.
    int digerindeSayi(const QString& tablo)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("ikinci")));
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tablo) || !q.next()) return -1;
        return q.value(0).toInt();
    }
};

TEST_F(TransactionScopeTest, CommittedUnitIsSeenWholeAndOnlyAfterTheCommit)
{
    {
        TransactionScope unit;
        ASSERT_TRUE(ekle(QStringLiteral("A")));
        ASSERT_TRUE(ekle(QStringLiteral("B")));
        kivra::db::FbStatement st(
            QStringLiteral("pData"),
            QStringLiteral("UPDATE LOKASYON SET LOKASYONTANIMI = ? WHERE LOKASYONKODU = ?"));
        ASSERT_TRUE(st.execute({QStringLiteral("Birinci"), QStringLiteral("A")}))
            << st.lastError().toStdString();
        EXPECT_EQ(st.rowsAffected(), 1);
        kivra::db::StoredProc proc(QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITIONWRITE"),
                                   {QStringLiteral("SNO"), QStringLiteral("FORMID"), QStringLiteral("TP"),
                                    QStringLiteral("LE"), QStringLiteral("HE"), QStringLiteral("WI")});
        for (auto [k, v] : {std::pair{"SNO", QVariant(QStringLiteral("S1"))},
                            {"FORMID", 7},
                            {"TP", 1},
                            {"LE", 2},
                            {"HE", 3},
                            {"WI", 4}})
            proc.setParam(QLatin1String(k), v);
        ASSERT_TRUE(proc.exec());

        // The unit reads its own writes; another workstation sees none of them yet.
        DataSet okuyan(nullptr);
        okuyan.setSelectSql(QStringLiteral("SELECT LOKASYONKODU, LOKASYONTANIMI FROM LOKASYON ORDER BY 1"));
        ASSERT_TRUE(okuyan.open());
        ASSERT_EQ(okuyan.rowCount(), 2);
        EXPECT_EQ(okuyan.text(QStringLiteral("LOKASYONTANIMI")), QStringLiteral("Birinci"));
        EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 0);
        EXPECT_TRUE(TransactionScope::inProgress(QStringLiteral("pData")));
        EXPECT_TRUE(unit.commit());
    }
    EXPECT_FALSE(TransactionScope::inProgress(QStringLiteral("pData")));
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 2);
    EXPECT_EQ(digerindeSayi(QStringLiteral("FORMPOSITION WHERE SICILNO = 'S1'")), 1);
}

TEST_F(TransactionScopeTest, FailureInTheMiddleLeavesNothingAndTellsAfterTheRollback)
{
    ASSERT_TRUE(ekle(QStringLiteral("VAR")));
    ui_->temizle();
    {
        TransactionScope unit;
        ASSERT_TRUE(ekle(QStringLiteral("YENI1")));
        ASSERT_TRUE(ekle(QStringLiteral("YENI2")));
        // The injected failure: the third row breaks the unique code.
        EXPECT_FALSE(ekle(QStringLiteral("VAR")));
        // No box waits while the unit holds its rows.
        EXPECT_TRUE(ui_->hatalar().isEmpty());
        ds->cancel();
        // An action that ignored the refusal still cannot commit half of its work.
        EXPECT_FALSE(unit.commit());
        EXPECT_FALSE(unit.lastError().isEmpty());
    }
    EXPECT_EQ(ui_->hatalar().size(), 1);
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT LIST(LOKASYONKODU) FROM LOKASYON")).toString(),
              QStringLiteral("VAR"));
    // The next post outside a unit commits at once.
    ASSERT_TRUE(ds->open());
    ASSERT_TRUE(ekle(QStringLiteral("SONRA")));
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 2);
}

TEST_F(TransactionScopeTest, ExceptionAndMissingCommitRollBack)
{
    try {
        TransactionScope unit;
        ASSERT_TRUE(ekle(QStringLiteral("A")));
        throw std::runtime_error("kesildi");
    } catch (const std::runtime_error&) {
    }
    {
        TransactionScope unit;
        ASSERT_TRUE(ekle(QStringLiteral("B")));
    } // left without commit: a refusal on the road
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM LOKASYON")).toInt(), 0);
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 0);
}

TEST_F(TransactionScopeTest, NestedScopesJoinTheOuterOne)
{
    {
        TransactionScope outer;
        {
            TransactionScope inner;
            ASSERT_TRUE(ekle(QStringLiteral("A")));
            EXPECT_TRUE(inner.commit());
        }
        // The inner commit is the outer unit's business: nothing is visible yet.
        EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 0);
        ASSERT_TRUE(ekle(QStringLiteral("B")));
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 2);
    {
        TransactionScope outer;
        ASSERT_TRUE(ekle(QStringLiteral("C")));
        {
            TransactionScope inner;
            ASSERT_TRUE(ekle(QStringLiteral("D")));
        } // the inner part gave up: the whole unit goes
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 2);
}

TEST_F(TransactionScopeTest, UnitOnAnotherConnectionDoesNotCaptureThisOne)
{
    TransactionScope other(QStringLiteral("ikinci"));
    ASSERT_TRUE(ekle(QStringLiteral("A"))); // pData: committed at once
    other.rollback();
    EXPECT_EQ(digerindeSayi(QStringLiteral("LOKASYON")), 1);
}

// A write outside any unit is caught, whichever road it takes; the same writes in a unit, through the
// single-row helpers, and reads pass unseen.
TEST_F(TransactionScopeTest, WriteOutsideAUnitIsCaught)
{
    QStringList yakalanan;
    kivra::db::setStrayWriteWatcher(
        [&yakalanan](const QString&, const QString& sql) { yakalanan << sql.section(u' ', 0, 1); });
    struct Yol {
        const char* ad;
        std::function<bool()> yaz;
        const char* beklenen; // first words of the statement caught outside a unit
    };
    kivra::db::FbStatement guncelle(QStringLiteral("pData"),
                                    QStringLiteral("UPDATE LOKASYON SET LOKASYONTANIMI = 'x' WHERE ID = ?"));
    kivra::db::FbStatement oku(QStringLiteral("pData"), QStringLiteral("SELECT COUNT(*) FROM LOKASYON"));
    kivra::db::StoredProc yaz(QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITIONWRITE"),
                              {QStringLiteral("SNO"), QStringLiteral("FORMID"), QStringLiteral("TP"),
                               QStringLiteral("LE"), QStringLiteral("HE"), QStringLiteral("WI")});
    yaz.setParam(QStringLiteral("SNO"), QStringLiteral("S1"));
    int sira = 0;
    const Yol yollar[] = {
        {"dataset post", [&] { return ekle(QStringLiteral("K%1").arg(++sira)); }, "INSERT INTO"},
        {"dataset delete", [&] { return ds->remove(); }, "DELETE FROM"},
        {"procedure", [&] { return yaz.exec(); }, "EXECUTE PROCEDURE"},
        {"statement", [&] { return guncelle.execute({1}); }, "UPDATE LOKASYON"},
        {"read", [&] { return oku.execute({}); }, nullptr},
    };
    for (const Yol& y : yollar) {
        SCOPED_TRACE(y.ad);
        for (bool birimde : {false, true}) {
            yakalanan.clear();
            if (birimde) {
                ASSERT_TRUE(kivra::db::inUnit(QStringLiteral("pData"), y.yaz));
            } else {
                ASSERT_TRUE(y.yaz());
            }
            if (birimde || !y.beklenen)
                EXPECT_TRUE(yakalanan.isEmpty()) << yakalanan.join(u',').toStdString();
            else
                EXPECT_EQ(yakalanan, QStringList{QString::fromUtf8(y.beklenen)});
        }
    }
    // A record button and a grid's move save the row in a unit of their own.
    yakalanan.clear();
    for (const char* kod : {"T1", "T2"}) {
        ASSERT_TRUE(ds->append());
        ds->setValue(QStringLiteral("LOKASYONKODU"), QString::fromLatin1(kod));
        ASSERT_TRUE(kivra::db::postAlone(ds));
    }
    ASSERT_TRUE(ds->edit());
    ds->setValue(QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Taşındı"));
    ASSERT_TRUE(ds->first());
    ASSERT_TRUE(kivra::db::removeAlone(ds));
    EXPECT_TRUE(yakalanan.isEmpty()) << yakalanan.join(u',').toStdString();
    EXPECT_EQ(deger(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON WHERE LOKASYONKODU = 'T2'")),
              QStringLiteral("Taşındı"));
    kivra::db::setStrayWriteWatcher({});
}
