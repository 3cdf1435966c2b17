/*
 * Exercises concurrent row edits, number taking, a killed client and database creation against a
 * Firebird server reached over TCP. The fixture seeds two LOKASYON rows through isA; the tests
 * then open their own datasets on isA or isB, or start KIVRA_ISTASYON as a separate process with
 * the same connection settings. Results are mostly read back through isB, so a change made by isA
 * or by a child process shows up there only once it is committed.
 */
#include "IkiIstasyon.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionScope.h"

#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>

using kivra::db::DataSet;

// Several workstations on one Firebird server over TCP, as users run Kivra.
class SunucuTest : public IkiIstasyonTest
{
protected:
    void SetUp() override
    {
        IkiIstasyonTest::SetUp();
        // A skip or a fatal assertion in the base SetUp returns only from that function. Without
        // this check the inserts below would run on a connection that may never have been opened.
        if (IsSkipped() || HasFatalFailure()) return;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("isA")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO LOKASYON (ID, LOKASYONKODU, LOKASYONTANIMI) VALUES (1, 'A', 'İlk')")));
        // Row 2 exists for its code VAR, which a later test tries to give to row 1.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO LOKASYON (ID, LOKASYONKODU) VALUES (2, 'VAR')")));
        // The two rows carry explicit ids, so the sequence is moved far above 1 and 2 to keep
        // generated ids from colliding with them.
        ASSERT_TRUE(q.exec(QStringLiteral("ALTER SEQUENCE GEN_LOKASYON_ID RESTART WITH 100")));
    }
    DataSet* lokasyon(const char* is)
    {
        DataSet* ds = kume(is);
        ds->setSelectSql(QStringLiteral("SELECT * FROM LOKASYON ORDER BY ID"));
        ds->setUpdateTable(QStringLiteral("LOKASYON"));
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(ds->open());
        return ds;
    }
    QStringList istasyon(const QStringList& args) const
    {
        // Puts the connection settings between the command and its own arguments: {"numara", "10"}
        // becomes {"numara", path, user, password, "10"}.
        return QStringList{args.value(0), ayarlar.path, ayarlar.user, ayarlar.password} + args.mid(1);
    }
};

TEST_F(SunucuTest, TwoWorkstationsEditingOneRowLoseNoUpdateAndAreToldClearly)
{
    DataSet* a = lokasyon("isA");
    DataSet* b = lokasyon("isB");
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("A'nın")));
    // B opened its dataset before A's save and still holds the first caption. Saving a different
    // column must succeed and leave A's caption as it is.
    ASSERT_TRUE(degistir(b, QStringLiteral("SAPLOKASYONKODU"), QStringLiteral("S1")))
        << b->lastError().toStdString();
    EXPECT_EQ(sunucudan(QStringLiteral(
                            "SELECT LOKASYONTANIMI || '/' || SAPLOKASYONKODU FROM LOKASYON WHERE ID = 1"))
                  .toString(),
              QStringLiteral("A'nın/S1"));
    // A changes the field again: B's copy (read back after its own save) is stale once more.
    ASSERT_TRUE(degistir(a, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("A'nın yenisi")));
    ui_->temizle();
    EXPECT_FALSE(degistir(b, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("B'nin")));
    EXPECT_TRUE(b->lastError().contains(QStringLiteral("başka bir kullanıcı tarafından değiştirildi")))
        << b->lastError().toStdString();
    // The refused save leaves B with the server's value, so the same change tried again starts
    // from a current row and goes through.
    EXPECT_EQ(b->text(QStringLiteral("LOKASYONTANIMI")), QStringLiteral("A'nın yenisi"));
    ASSERT_TRUE(degistir(b, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("B'nin")));
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT LOKASYONTANIMI FROM LOKASYON WHERE ID = 1")).toString(),
              QStringLiteral("B'nin"));
}

TEST_F(SunucuTest, RefusedSaveIsFollowedByAGoodOne)
{
    DataSet* a = lokasyon("isA");
    DataSet* b = lokasyon("isB");
    ASSERT_TRUE(a->edit());
    a->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("VAR"));
    // Row 2 already has the code VAR, so the save is refused. The edit stays open: the next value
    // is set without another call of edit().
    EXPECT_FALSE(kivra::db::postAlone(a));
    // B can save the same row in between, which shows that A's refused save left no lock on it.
    ASSERT_TRUE(degistir(b, QStringLiteral("LOKASYONTANIMI"), QStringLiteral("Başkası")));
    a->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("B"));
    ASSERT_TRUE(kivra::db::postAlone(a)) << a->lastError().toStdString();
    EXPECT_EQ(
        sunucudan(QStringLiteral("SELECT LOKASYONKODU || '/' || LOKASYONTANIMI FROM LOKASYON WHERE ID = 1"))
            .toString(),
        QStringLiteral("B/Başkası"));
}

TEST_F(SunucuTest, EightWritersTakeNumbersWithoutDuplicateOrFailure)
{
    constexpr int kYazici = 8, kAdet = 10;
    std::vector<std::unique_ptr<QProcess>> yazicilar;
    // All writers are started before the first is waited for, so that they take numbers at the
    // same time.
    for (int i = 0; i < kYazici; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(KIVRA_ISTASYON),
                 istasyon({QStringLiteral("numara"), QString::number(kAdet)}));
        yazicilar.push_back(std::move(p));
    }
    QStringList numaralar, hatalar;
    for (auto& p : yazicilar) {
        ASSERT_TRUE(p->waitForFinished(120000));
        for (const QString& satir : QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (satir.startsWith(QLatin1String("NO "))) numaralar << satir.mid(3);
            if (satir.startsWith(QLatin1String("HATA "))) hatalar << satir;
        }
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
    // With 8 writers of 10 numbers each, 80 lines show that none is missing, and a set of 80 shows
    // that none was given twice.
    EXPECT_EQ(numaralar.size(), kYazici * kAdet);
    EXPECT_EQ(QSet<QString>(numaralar.begin(), numaralar.end()).size(), kYazici * kAdet);
    EXPECT_EQ(sunucudan(QStringLiteral("SELECT COUNT(DISTINCT SIPARISNO) FROM SIPARIS")).toInt(),
              kYazici * kAdet);
}

TEST_F(SunucuTest, KilledClientLosesNothingCommittedAndHoldsNothing)
{
    QProcess p;
    p.start(QStringLiteral(KIVRA_ISTASYON), istasyon({QStringLiteral("oldur")}));
    QString cikti;
    // Output may arrive in pieces, so it is gathered until ACIK appears. The wait also ends when
    // the process stops or stays silent for 30 seconds.
    while (!cikti.contains(QLatin1String("ACIK")) && p.waitForReadyRead(30000))
        cikti += QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_TRUE(cikti.contains(QLatin1String("ACIK"))) << cikti.toStdString();
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished();
    // The inner query sorts the codes because LIST joins rows in the order it receives them.
    EXPECT_EQ(sunucudan(QStringLiteral(
                            "SELECT LIST(LOKASYONKODU, ',') FROM (SELECT LOKASYONKODU FROM LOKASYON WHERE "
                            "LOKASYONKODU STARTING 'K' ORDER BY 1)"))
                  .toString(),
              QStringLiteral("K1,K2,K3"));
    // The dead client's open work is gone with it: its rows and locks are free.
    DataSet* a = lokasyon("isA");
    ASSERT_TRUE(a->append());
    a->setValue(QStringLiteral("LOKASYONKODU"), QStringLiteral("K4"));
    EXPECT_TRUE(kivra::db::postAlone(a)) << a->lastError().toStdString();
}

TEST_F(SunucuTest, MissingDatabaseOnTheServerIsCreatedThroughIt)
{
    dmo_->pConfigAyarlari = sunucu->ayarlar(QStringLiteral("YENI-CONFIG.FDB"));
    ASSERT_TRUE(dmo_->pConfigBaglan()) << ui_->hatalar().join(QLatin1Char('\n')).toStdString();
    QSqlQuery q(dmo_->pConfig());
    // The system flag leaves out Firebird's own tables, so a database created without its schema
    // would count 0.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0")) &&
                q.next());
    EXPECT_GT(q.value(0).toInt(), 0);
}
