#pragma once
#include "tests/support/OzelSunucu.h"
#include "tests/support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"

#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <vector>

// Two workstations, "isA" and "isB", on a fresh company database of the tests' Firebird server over TCP.
class IkiIstasyonTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        OZEL_SUNUCU_AL(sunucu);
        const QString ad =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            QStringLiteral(".FDB");
        QString hata;
        ASSERT_FALSE(sunucu->sirketKopyasi(ad, &hata).isEmpty()) << hata.toStdString();
        ayarlar = sunucu->ayarlar(ad);
        for (const char* is : {"isA", "isB"})
            ASSERT_TRUE(kivra::db::openConnection(QLatin1String(is), ayarlar).isOpen())
                << QSqlDatabase::database(QLatin1String(is), false).lastError().text().toStdString();
    }
    void TearDown() override
    {
        kumeler.clear();
        for (const char* is : {"isA", "isB"})
            kivra::db::closeConnection(QLatin1String(is));
        DbTest::TearDown();
    }
    // A dataset of a workstation, kept until the test ends.
    kivra::db::DataSet* kume(const char* is)
    {
        kumeler.push_back(std::make_unique<kivra::db::DataSet>(nullptr, QLatin1String(is)));
        return kumeler.back().get();
    }
    // First column of the first row of a query, read by workstation B.
    QVariant sunucudan(const QString& sorgu)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("isB")));
        if (!q.exec(sorgu) || !q.next()) return {};
        return q.value(0);
    }
    // One field changed and saved on its own, as a user does.
    static bool degistir(kivra::db::DataSet* ds, const QString& alan, const QVariant& v)
    {
        return ds->edit() && ds->setValue(alan, v) && kivra::db::postAlone(ds);
    }
    OzelSunucu* sunucu = nullptr;
    kivra::db::ConnectionSettings ayarlar;
    std::vector<std::unique_ptr<kivra::db::DataSet>> kumeler;
};
